/*
 * Shows the program's notices, questions and file or print dialogs through one Dialogs object: the
 * one installed by setDialogs() or, failing that, a Qt implementation made on the first call of
 * dialogs(). The helpers ahead of the class turn the program's icons and filter strings into Qt's
 * and choose a parent window. The notices about file names at the end go through avviso(), so an
 * installed object receives them too.
 */
#include "ui/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>

#include "core/Cartella.h"
#include "ui/StampaSuFile.h"

namespace ui {

namespace {

// Without an owner the active modal widget comes before the active window: a box opened over a
// modal dialog must belong to it, or it could end up behind it. The result may be null, which
// gives a dialog without a parent.
QWidget* proprietario(QWidget* owner = nullptr) {
  if (owner) return owner->window();
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

// The program's name, not the executable's (Qt's application name).
QString titoloProgramma() { return QStringLiteral("Zozuzoz"); }

QString titolo(Icona icona) {
  switch (icona) {
    case Icona::Avviso: return QStringLiteral("Attenzione");
    case Icona::Informazione: return QStringLiteral("Informazione");
    case Icona::Errore: return QStringLiteral("Errore");
    case Icona::Domanda: return QStringLiteral("Conferma");
    case Icona::Nessuna: break;
  }
  return titoloProgramma();
}

QMessageBox::Icon iconaQt(Icona icona) {
  switch (icona) {
    case Icona::Avviso: return QMessageBox::Warning;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Errore: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Nessuna: break;
  }
  return QMessageBox::NoIcon;
}

// "Immagini|*.jpg;*.png|Tutti i file|*.*" becomes Qt's "Immagini (*.jpg *.png);;Tutti i file (*)".
QString filtroQt(const QString& filtro) {
  if (!filtro.contains(QLatin1Char('|'))) return filtro;
  QStringList parti = filtro.split(QLatin1Char('|'));
  QStringList voci;
  // Captions and patterns go in pairs, so a last caption without a pattern is left out:
  // "Immagini|*.jpg|Tutti" gives one entry.
  for (int i = 0; i + 1 < parti.size(); i += 2) {
    QString modelli = parti[i + 1];
    modelli.replace(QLatin1Char(';'), QLatin1Char(' '));
    // "*.*" asks for a dot in the name; "*" also matches files without an extension.
    modelli.replace(QLatin1String("*.*"), QLatin1String("*"));
    QString nome = parti[i];
    // A caption with a bracket is used as it stands and modelli is dropped, so its own brackets
    // must hold the patterns.
    voci << (nome.contains(QLatin1Char('(')) ? nome : nome + QStringLiteral(" (") + modelli + QLatin1Char(')'));
  }
  return voci.join(QStringLiteral(";;"));
}

// An entry such as "Tutti i file (*.*) (*)" keeps its own brackets in the
// caption: the trailing patterns must not be shown after it.
bool nascondiModelli(const QString& filtri) {
  // Two bracket groups at the end of one entry are enough, since the option that hides the
  // patterns applies to the whole dialog.
  static const QRegularExpression doppio(QStringLiteral("\\([^()]*\\)\\s*\\([^()]*\\)\\s*$"));
  for (const QString& voce : filtri.split(QStringLiteral(";;")))
    if (doppio.match(voce).hasMatch()) return true;
  return false;
}

// A small dialog is as wide as its fields, and the window manager cuts its
// title to that width ("Nume… mpare"): room for the title in a bold face,
// and for the frame's icon and buttons on each side, since a centred title
// has the same margin both ways.
int larghezzaPerTitolo(const QWidget& w, const QString& titolo) {
  QFont grassetto = w.font();
  grassetto.setBold(true);
  constexpr int kPulsantiCornice = 4 * 24;
  // A title 150 pixels wide in bold gives 150 + 2 * 96 = 342.
  return QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * kPulsantiCornice;
}

class DialoghiQt : public Dialogs {
 public:
  void notifica(Icona icona, const QString& testo) override {
    QMessageBox box(iconaQt(icona), titolo(icona), testo, QMessageBox::Ok | QMessageBox::Cancel, proprietario());
    // The captions are set by hand so that they do not depend on a Qt translation being loaded.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
  }

  void messaggio(const QString& testo) override {
    QMessageBox box(QMessageBox::NoIcon, titoloProgramma(), testo, QMessageBox::Ok, proprietario());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
  }

  bool domanda(const QString& testo, Icona icona) override {
    // With Icona::Nessuna the box has no picture but is still titled "Conferma", not with the
    // program's name. Esc or closing the window counts as No, so the result is then false.
    QMessageBox box(iconaQt(icona), titolo(icona == Icona::Nessuna ? Icona::Domanda : icona), testo,
                    QMessageBox::Yes | QMessageBox::No, proprietario());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }

  bool inputQuery(const QString& titolo, const QString& prompt, QString& valore) override {
    QInputDialog d(proprietario());
    d.setWindowTitle(titolo);
    d.setLabelText(prompt);
    d.setInputMode(QInputDialog::TextInput);
    // Its layout sets the dialog's own minimum size: the field widens it.
    if (auto* campo = d.findChild<QLineEdit*>()) {
      // The dialog adds its margins around the field, so they come off here: for a width of 342
      // and margins of 9 the field gets 324.
      const QStyle* s = d.style();
      campo->setMinimumWidth(larghezzaPerTitolo(d, titolo) - s->pixelMetric(QStyle::PM_LayoutLeftMargin) -
                             s->pixelMetric(QStyle::PM_LayoutRightMargin));
    }
    d.setTextValue(valore);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annulla"));
    if (d.exec() != QDialog::Accepted) return false;
    valore = d.textValue();
    return true;
  }

  QString apriFile(QWidget* owner, const QString& titolo, const QString& filtro,
                   const QString& cartella) override {
    const QString filtri = filtroQt(filtro);
    QFileDialog::Options opzioni;
    if (nascondiModelli(filtri)) opzioni |= QFileDialog::HideNameFilterDetails;
    return QFileDialog::getOpenFileName(proprietario(owner), titolo, cartella, filtri, nullptr, opzioni);
  }

  bool stampa(QWidget* owner, QPrinter& printer) override {
    // The dialog works on the caller's printer itself, so the choices the user accepts are found
    // there afterwards.
    QPrintDialog d(&printer, proprietario(owner));
    d.setWindowTitle(QStringLiteral("Stampa"));
    sorvegliaDialogoStampa(&d);
    return d.exec() == QDialog::Accepted;
  }
};

// Not owned: whoever installs an object keeps it alive until another one, or nullptr, takes its
// place.
Dialogs* installati = nullptr;

}  // namespace

bool fileSpecialeRifiutato(const QString& path, const QString& seguito) {
  if (!core::FileSpeciale(path)) return false;
  avvisoFileSpeciale(path, seguito);
  return true;
}

void avvisoFileSpeciale(const QString& path, const QString& seguito) {
  avviso(QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" non è un file normale ") + seguito);
}

void avvisoNomeRiservato(const QString& nome, const QString& rimedio) {
  avviso(QStringLiteral("Attenzione: il nome del file ") + nome +
         QStringLiteral(" è riservato ai file temporanei del programma.\n\r\n\r") + rimedio);
}

Dialogs& dialogs() {
  static DialoghiQt qt;
  return installati ? *installati : qt;
}

void setDialogs(Dialogs* d) { installati = d; }

}  // namespace ui
