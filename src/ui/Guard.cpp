#include "ui/Guard.h"

#include <QString>
#include <exception>

#include "core/Errori.h"
#include "ui/Dialogs.h"

namespace ui {

namespace {
void mostra(const QString& dettaglio) {
  QString testo = QStringLiteral("Attenzione: si è verificato un errore imprevisto; l'operazione non è stata completata.");
  if (!dettaglio.trimmed().isEmpty()) testo += QStringLiteral("\n\n") + dettaglio;
  try {
    errore(testo);
  } catch (...) {
    // Nothing left to tell the user with; the program goes on regardless.
  }
}
}  // namespace

void guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const core::NomeNonAdatto& n) {
    // Not unexpected: a name the program does not open has its own notice.
    try {
      avviso(core::AvvisoNomeNonAdatto(n));
    } catch (...) {
    }
  } catch (const std::exception& e) {
    // A full disk, a missing permission, a folder in a file's place: what
    // stands in the way, not an unexpected failure.
    if (const core::FileImpedito* f = core::Impedito(e)) {
      try {
        avviso(core::AvvisoImpedimento(*f));
      } catch (...) {
      }
      return;
    }
    mostra(QString::fromUtf8(e.what()));
  } catch (...) {
    mostra(QString());
  }
}

}  // namespace ui
