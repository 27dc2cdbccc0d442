/*
 * Builds the program's long-lived screens in one fixed order and destroys them in reverse. Ordine
 * fills a queue of creation closures, CreaProssima runs the front one, and each finished instance
 * moves to the Create list, which is what DistruggiIstanze walks. AvviaIstanze makes and shows the
 * login window at once, then leaves the rest to Turni, one per turn of the event loop; CreaIstanze
 * makes everything before returning. Either way CompletaTutte can drain the queue early. Queue and
 * list are function statics without locking, so all of this belongs on the GUI thread.
 */
#include "app/Istanze.h"

#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "articles/DatiPneumatici.h"
#include "articles/Giacenza.h"
#include "articles/ExpMagazzino.h"
#include "articles/Magazzino.h"
#include "articles/MenuRiepilogo.h"
#include "articles/Riepilogo.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "movements/Carichi.h"
#include "movements/ExpCarichi.h"
#include "movements/ImportaMagazzino.h"
#include "movements/MenuCarico.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/RiepilogoCarico.h"
#include "movements/Sospese.h"
#include "movements/StampaCarico.h"
#include "movements/TrovaCarichi.h"
#include "ddt/DDT.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/ExpDDT.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/Logo.h"
#include "ddt/MenuDDT.h"
#include "ddt/Numerazione.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "invoices/DatiFattura.h"
#include "invoices/ExpFatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/Fatture.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/MenuFatture.h"
#include "invoices/NumerazioneFat.h"
#include "invoices/RiepFatture.h"
#include "invoices/SospeseFat.h"
#include "invoices/StampaFat.h"
#include "invoices/Statistiche.h"
#include "invoices/TrovaFatture.h"
#include "registries/Clienti.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/Fornitori.h"
#include "registries/Ricontatta.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"
#include "shell/AllegaCartella.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/CambiaPassword.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Iban.h"
#include "shell/Info.h"
#include "shell/PartitaIva.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "ui/Controlli.h"
#include "ui/Destinazioni.h"
#include "ui/Form.h"

namespace app {
namespace {

// What teardown needs for one instance: its registered name, the object to delete, and a closure
// that nulls the global pointer, whose concrete type is lost once it is held as ui::Form.
struct Creata {
  const char* classe;
  ui::Form* form;
  std::function<void()> svuota;
};

// The instances made so far, in order, and the ones still to make.
std::vector<Creata>& Create() {
  static std::vector<Creata> v;
  return v;
}

// An empty queue means either that creation has not begun or that it has finished; callers tell
// the two apart by looking at Create as well.
std::deque<std::function<void()>>& InAttesa() {
  static std::deque<std::function<void()>> v;
  return v;
}

// Default factory for Crea: a plain new with no parent, freed later by DistruggiIstanze.
template <class T>
T* Nuova() {
  return new T;
}

// Queues the creation of one start-up instance, registered under the name of
// its class; fabbrica makes it where the start-up instance differs from a
// screen made for use.
template <class T>
void Crea(T*& riferimento, T* (*fabbrica)() = &Nuova<T>) {
  // Its own Q_OBJECT, or the name would be its base's.
  static_assert(std::is_same_v<decltype(&T::qt_metacall), int (T::*)(QMetaObject::Call, int, void**)>,
                "a start-up screen needs its own Q_OBJECT");
  // The global pointer is captured by reference because the closure runs turns later, so
  // riferimento must outlive the queue. Until then the pointer keeps its old value, and code
  // running between turns may find a screen not made yet.
  InAttesa().push_back([&riferimento, fabbrica] {
    const char* classe = T::staticMetaObject.className();
    riferimento = fabbrica();
    ui::registraIstanza(QString::fromLatin1(classe), riferimento);
    // Recorded last, so the list holds just the instances that were fully built and registered.
    Create().push_back({classe, riferimento, [&riferimento] { riferimento = nullptr; }});
  });
}

// Only queues, building nothing. TfrmPassword has to stay first: AvviaIstanze runs the front entry
// and then shows frmPassword.
void Ordine() {
  // The full order; each screen's line goes in its place when its class exists.
  Crea<TfrmPassword>(frmPassword);
  Crea<TfrmAvvio>(frmAvvio);
  Crea<TfrmCambiaPassword>(frmCambiaPassword);
  Crea<TfrmGuida>(frmGuida);
  Crea<TfrmInfo>(frmInfo);
  Crea<TfrmSplash>(frmSplash);
  Crea<TfrmFornitori>(frmFornitori);
  Crea<TfrmCodFisc>(frmCodFisc);
  Crea<TfrmPartitaIva>(frmPartitaIva);
  Crea<TfrmCarta>(frmCarta);
  Crea<TfrmIban>(frmIban);
  Crea<TfrmAllegaCartella>(frmAllegaCartella);
  Crea<TfrmTrovaFornitori>(frmTrovaFornitori);
  Crea<TfrmExpFornitori>(frmExpFornitori);
  Crea<TfrmRicontattaFor>(frmRicontattaFor);
  Crea<TfrmMagazzino>(frmMagazzino);
  Crea<TfrmGiacenza>(frmGiacenza);
  Crea<TfrmSottoscorta>(frmSottoscorta);
  Crea<TfrmExpMagazzino>(frmExpMagazzino);
  Crea<TfrmTrovaMagazzino>(frmTrovaMagazzino);
  Crea<TfrmDatiPneumatici>(frmDatiPneumatici);
  Crea<TfrmMenuRiepilogo>(frmMenuRiepilogo);
  Crea<TfrmRiepilogo>(frmRiepilogo);
  Crea<TfrmMenuCarico>(frmMenuCarico);
  Crea<TfrmCarichi>(frmCarichi);
  Crea<TfrmMenuRiepilogoCarico>(frmMenuRiepilogoCarico);
  Crea<TfrmRiepilogoCarico>(frmRiepilogoCarico);
  Crea<TfrmCalendario>(frmCalendario, &TfrmCalendario::IstanzaAvvio);
  Crea<TfrmImportaMagazzino>(frmImportaMagazzino);
  Crea<TfrmExpCarichi>(frmExpCarichi);
  Crea<TfrmSospese>(frmSospese);
  Crea<TfrmTrovaCarichi>(frmTrovaCarichi);
  Crea<TfrmStampaCarico>(frmStampaCarico);
  Crea<TfrmClienti>(frmClienti);
  Crea<TfrmRicontatta>(frmRicontatta);
  Crea<TfrmTrovaClienti>(frmTrovaClienti);
  Crea<TfrmExpClienti>(frmExpClienti);
  Crea<TfrmMenuFatture>(frmMenuFatture);
  Crea<TfrmFatture>(frmFatture);
  Crea<TfrmLogo>(frmLogo);
  Crea<TfrmStatistiche>(frmStatistiche);
  Crea<TfrmNumerazioneFat>(frmNumerazioneFat);
  Crea<TfrmDatiFattura>(frmDatiFattura);
  Crea<TfrmExpFatture>(frmExpFatture);
  Crea<TfrmRiepAnnuale>(frmRiepAnnuale);
  Crea<TfrmRiepMensile>(frmRiepMensile);
  Crea<TfrmRiepTrimestrale>(frmRiepTrimestrale);
  Crea<TfrmTrovaFatture>(frmTrovaFatture);
  Crea<TfrmStampaFat>(frmStampaFat);
  Crea<TfrmAnteprimaFat>(frmAnteprimaFat);
  Crea<TfrmCrea_PDF_Fat>(frmCrea_PDF_Fat);
  Crea<TfrmImportaMagazzinoFat>(frmImportaMagazzinoFat);
  Crea<TfrmSospeseFat>(frmSospeseFat);
  Crea<TfrmMenuDDT>(frmMenuDDT);
  Crea<TfrmDDT>(frmDDT);
  Crea<TfrmNumerazione>(frmNumerazione);
  Crea<TfrmImportaMagazzinoDoc>(frmImportaMagazzinoDoc);
  Crea<TfrmDatiTrasporto>(frmDatiTrasporto);
  Crea<TfrmSospesiDDT>(frmSospesiDDT);
  Crea<TfrmTrovaDDT>(frmTrovaDDT);
  Crea<TfrmExpDDT>(frmExpDDT);
  Crea<TfrmStampaDDT>(frmStampaDDT);
  Crea<TfrmAnteprimaDDT>(frmAnteprimaDDT);
  Crea<TfrmCrea_PDF_DDT>(frmCrea_PDF_DDT);
  Crea<TfrmImportaDDT>(frmImportaDDT);
  Crea<TfrmMenuScarico>(frmMenuScarico);
  Crea<TfrmScarichi>(frmScarichi);
  Crea<TfrmImportaMagazzinoSca>(frmImportaMagazzinoSca);
  Crea<TfrmSospeseSca>(frmSospeseSca);
  Crea<TfrmExpScarichi>(frmExpScarichi);
  Crea<TfrmTrovaScarichi>(frmTrovaScarichi);
  Crea<TfrmStampaScarico>(frmStampaScarico);
  Crea<TfrmMenuRiepilogoScarico>(frmMenuRiepilogoScarico);
  Crea<TfrmRiepilogoScarico>(frmRiepilogoScarico);
}

// Runs the idle turns: one creation per turn, so the events that arrive in
// between (typing in the login window) are handled first.
class Turni : public QObject {
 public:
  // The timer is single shot and turno re-arms it after each creation, so a slow constructor
  // cannot pile up timeouts.
  Turni() {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    ui::collega(&timer_, &QTimer::timeout, this, &Turni::turno);
    // Should the login window never be painted (minimised, no display), the
    // creation still starts.
    riserva_.setSingleShot(true);
    ui::collega(&riserva_, &QTimer::timeout, this, &Turni::inizia);
  }
  // Two triggers lead to inizia: the first paint of the window, or two seconds without one.
  void attendi(QWidget* primaFinestra) {
    finestra_ = primaFinestra;
    finestra_->installEventFilter(this);
    riserva_.start(2000);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // Queued behind the paint, so the first turn comes once the window is drawn.
    if (o == finestra_ && e->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { inizia(); });
    // False lets the event go on to the window; the filter only watches.
    return false;
  }
  // The flag is needed besides stopping the timers: a call to inizia queued by a paint may still
  // arrive before the deferred deletion, and would otherwise start the turns again.
  void ferma() {
    fermo_ = true;
    timer_.stop();
    riserva_.stop();
    if (finestra_) finestra_->removeEventFilter(this);
  }

 private:
  // Can run more than once, as several paints may each queue a call before the filter is removed;
  // the later calls find the timer active and change nothing.
  void inizia() {
    if (fermo_) return;
    if (finestra_) finestra_->removeEventFilter(this);
    finestra_ = nullptr;
    riserva_.stop();
    if (!timer_.isActive()) timer_.start();
  }
  void turno();

  QTimer timer_, riserva_;
  // Becomes null by itself if the window is destroyed first, which the checks before
  // removeEventFilter rely on.
  QPointer<QWidget> finestra_;
  bool fermo_ = false;
};

std::unique_ptr<Turni>& TurniAttivi() {
  static std::unique_ptr<Turni> t;
  return t;
}

// Harmless when repeated: a second call finds no Turni and returns. The completion hook is cleared
// first, so it is not left installed once the turns are over.
void FineTurni() {
  ui::impostaCompletaIstanze(nullptr);
  if (!TurniAttivi()) return;
  TurniAttivi()->ferma();
  // Deferred: this may run inside one of the object's own slots.
  TurniAttivi().release()->deleteLater();
}

// The queue must not be empty. The entry leaves the queue before it runs, so a constructor that
// ends up in CompletaTutte continues with the next screens instead of making this one twice.
void CreaProssima() {
  std::function<void()> crea = std::move(InAttesa().front());
  InAttesa().pop_front();
  crea();
}

// Makes whatever is left in one go, in the same order the turns would have used.
void CompletaTutte() {
  while (!InAttesa().empty()) CreaProssima();
  FineTurni();
}

// With three screens queued, AvviaIstanze makes the first; turn one makes the second and re-arms
// the timer, turn two makes the third, finds the queue empty and ends the turns.
void Turni::turno() {
  if (fermo_) return;
  if (!InAttesa().empty()) CreaProssima();
  if (InAttesa().empty())
    FineTurni();
  else
    timer_.start();
}

// The work areas return to the launcher's start-up instance.
void TrovaLanciatore() {
  // The lambda reads frmAvvio when called, so it can be installed before that instance exists.
  ui::impostaLanciatore([]() -> ui::Form* { return frmAvvio; });
}

}  // namespace

// Called after AvviaIstanze it finishes the remaining screens; called when all exist it makes
// nothing new.
void CreaIstanze() {
  TrovaLanciatore();
  if (InAttesa().empty() && Create().empty()) Ordine();
  CompletaTutte();
}

// Does nothing if creation has already begun or finished. The hook and the turns are set up only
// when screens remain after the login window.
void AvviaIstanze() {
  if (!InAttesa().empty() || !Create().empty()) return;
  TrovaLanciatore();
  Ordine();
  CreaProssima();  // the login window
  frmPassword->show();
  if (InAttesa().empty()) return;
  ui::impostaCompletaIstanze(&CompletaTutte);
  TurniAttivi() = std::make_unique<Turni>();
  TurniAttivi()->attendi(frmPassword);
}

// Already false while the last screen is being built, since its entry is taken off the queue
// first.
bool CreazioneInCorso() { return !InAttesa().empty(); }

// Pending creations are dropped first, so nothing new is made during teardown. With both
// containers empty afterwards, the instances can be created again.
void DistruggiIstanze() {
  InAttesa().clear();
  FineTurni();
  auto& v = Create();
  while (!v.empty()) {
    // Each entry is taken off the list, unregistered and its global nulled before the delete, so
    // code run by the destructor does not find a half-destroyed screen through them.
    Creata c = v.back();
    v.pop_back();
    ui::registraIstanza(QString::fromLatin1(c.classe), nullptr);
    c.svuota();
    delete c.form;
  }
}

}  // namespace app
