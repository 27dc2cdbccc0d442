#include "app/Istanze.h"

#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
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
#include "ui/Destinazioni.h"
#include "ui/Form.h"

namespace app {
namespace {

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

std::deque<std::function<void()>>& InAttesa() {
  static std::deque<std::function<void()>> v;
  return v;
}

template <class T>
T* Nuova() {
  return new T;
}

// Queues the creation of one start-up instance; fabbrica makes it where the
// start-up instance differs from a screen made for use.
template <class T>
void Crea(T*& riferimento, const char* classe, T* (*fabbrica)() = &Nuova<T>) {
  InAttesa().push_back([&riferimento, classe, fabbrica] {
    riferimento = fabbrica();
    ui::registraIstanza(QString::fromLatin1(classe), riferimento);
    Create().push_back({classe, riferimento, [&riferimento] { riferimento = nullptr; }});
  });
}

void Ordine() {
  // The full order; each screen's line goes in its place when its class exists.
  Crea(frmPassword, "TfrmPassword");
  Crea(frmAvvio, "TfrmAvvio");
  Crea(frmCambiaPassword, "TfrmCambiaPassword");
  Crea(frmGuida, "TfrmGuida");
  Crea(frmInfo, "TfrmInfo");
  Crea(frmSplash, "TfrmSplash");
  Crea(frmFornitori, "TfrmFornitori");
  Crea(frmCodFisc, "TfrmCodFisc");
  Crea(frmPartitaIva, "TfrmPartitaIva");
  Crea(frmCarta, "TfrmCarta");
  Crea(frmIban, "TfrmIban");
  Crea(frmAllegaCartella, "TfrmAllegaCartella");
  Crea(frmTrovaFornitori, "TfrmTrovaFornitori");
  Crea(frmExpFornitori, "TfrmExpFornitori");
  Crea(frmRicontattaFor, "TfrmRicontattaFor");
  Crea(frmMagazzino, "TfrmMagazzino");
  Crea(frmGiacenza, "TfrmGiacenza");
  Crea(frmSottoscorta, "TfrmSottoscorta");
  Crea(frmExpMagazzino, "TfrmExpMagazzino");
  Crea(frmTrovaMagazzino, "TfrmTrovaMagazzino");
  Crea(frmDatiPneumatici, "TfrmDatiPneumatici");
  Crea(frmMenuRiepilogo, "TfrmMenuRiepilogo");
  Crea(frmRiepilogo, "TfrmRiepilogo");
  Crea(frmMenuCarico, "TfrmMenuCarico");
  Crea(frmCarichi, "TfrmCarichi");
  Crea(frmMenuRiepilogoCarico, "TfrmMenuRiepilogoCarico");
  Crea(frmRiepilogoCarico, "TfrmRiepilogoCarico");
  Crea(frmCalendario, "TfrmCalendario", &TfrmCalendario::IstanzaAvvio);
  Crea(frmImportaMagazzino, "TfrmImportaMagazzino");
  Crea(frmExpCarichi, "TfrmExpCarichi");
  Crea(frmSospese, "TfrmSospese");
  Crea(frmTrovaCarichi, "TfrmTrovaCarichi");
  Crea(frmStampaCarico, "TfrmStampaCarico");
  Crea(frmClienti, "TfrmClienti");
  Crea(frmRicontatta, "TfrmRicontatta");
  Crea(frmTrovaClienti, "TfrmTrovaClienti");
  Crea(frmExpClienti, "TfrmExpClienti");
  Crea(frmMenuFatture, "TfrmMenuFatture");
  Crea(frmFatture, "TfrmFatture");
  Crea(frmLogo, "TfrmLogo");
  Crea(frmStatistiche, "TfrmStatistiche");
  Crea(frmNumerazioneFat, "TfrmNumerazioneFat");
  Crea(frmDatiFattura, "TfrmDatiFattura");
  Crea(frmExpFatture, "TfrmExpFatture");
  Crea(frmRiepAnnuale, "TfrmRiepAnnuale");
  Crea(frmRiepMensile, "TfrmRiepMensile");
  Crea(frmRiepTrimestrale, "TfrmRiepTrimestrale");
  Crea(frmTrovaFatture, "TfrmTrovaFatture");
  Crea(frmStampaFat, "TfrmStampaFat");
  Crea(frmAnteprimaFat, "TfrmAnteprimaFat");
  Crea(frmCrea_PDF_Fat, "TfrmCrea_PDF_Fat");
  Crea(frmImportaMagazzinoFat, "TfrmImportaMagazzinoFat");
  Crea(frmSospeseFat, "TfrmSospeseFat");
  Crea(frmMenuDDT, "TfrmMenuDDT");
  Crea(frmDDT, "TfrmDDT");
  Crea(frmNumerazione, "TfrmNumerazione");
  Crea(frmImportaMagazzinoDoc, "TfrmImportaMagazzinoDoc");
  Crea(frmDatiTrasporto, "TfrmDatiTrasporto");
  Crea(frmSospesiDDT, "TfrmSospesiDDT");
  Crea(frmTrovaDDT, "TfrmTrovaDDT");
  Crea(frmExpDDT, "TfrmExpDDT");
  Crea(frmStampaDDT, "TfrmStampaDDT");
  Crea(frmAnteprimaDDT, "TfrmAnteprimaDDT");
  Crea(frmCrea_PDF_DDT, "TfrmCrea_PDF_DDT");
  Crea(frmImportaDDT, "TfrmImportaDDT");
  Crea(frmMenuScarico, "TfrmMenuScarico");
  Crea(frmScarichi, "TfrmScarichi");
  Crea(frmImportaMagazzinoSca, "TfrmImportaMagazzinoSca");
  Crea(frmSospeseSca, "TfrmSospeseSca");
  Crea(frmExpScarichi, "TfrmExpScarichi");
  Crea(frmTrovaScarichi, "TfrmTrovaScarichi");
  Crea(frmStampaScarico, "TfrmStampaScarico");
  Crea(frmMenuRiepilogoScarico, "TfrmMenuRiepilogoScarico");
  Crea(frmRiepilogoScarico, "TfrmRiepilogoScarico");
}

// Runs the idle turns: one creation per turn, so the events that arrive in
// between (typing in the login window) are handled first.
class Turni : public QObject {
 public:
  Turni() {
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { turno(); });
    // Should the login window never be painted (minimised, no display), the
    // creation still starts.
    riserva_.setSingleShot(true);
    connect(&riserva_, &QTimer::timeout, this, [this] { inizia(); });
  }
  void attendi(QWidget* primaFinestra) {
    finestra_ = primaFinestra;
    finestra_->installEventFilter(this);
    riserva_.start(2000);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    // Queued behind the paint, so the first turn comes once the window is drawn.
    if (o == finestra_ && e->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { inizia(); });
    return false;
  }
  void ferma() {
    fermo_ = true;
    timer_.stop();
    riserva_.stop();
    if (finestra_) finestra_->removeEventFilter(this);
  }

 private:
  void inizia() {
    if (fermo_) return;
    if (finestra_) finestra_->removeEventFilter(this);
    finestra_ = nullptr;
    riserva_.stop();
    if (!timer_.isActive()) timer_.start();
  }
  void turno();

  QTimer timer_, riserva_;
  QPointer<QWidget> finestra_;
  bool fermo_ = false;
};

std::unique_ptr<Turni>& TurniAttivi() {
  static std::unique_ptr<Turni> t;
  return t;
}

void FineTurni() {
  ui::impostaCompletaIstanze(nullptr);
  if (!TurniAttivi()) return;
  TurniAttivi()->ferma();
  // Deferred: this may run inside one of the object's own slots.
  TurniAttivi().release()->deleteLater();
}

void CreaProssima() {
  std::function<void()> crea = std::move(InAttesa().front());
  InAttesa().pop_front();
  crea();
}

void CompletaTutte() {
  while (!InAttesa().empty()) CreaProssima();
  FineTurni();
}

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
  ui::impostaLanciatore([]() -> ui::Form* { return frmAvvio; });
}

}  // namespace

void CreaIstanze() {
  TrovaLanciatore();
  if (InAttesa().empty() && Create().empty()) Ordine();
  CompletaTutte();
}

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

bool CreazioneInCorso() { return !InAttesa().empty(); }

void DistruggiIstanze() {
  InAttesa().clear();
  FineTurni();
  auto& v = Create();
  while (!v.empty()) {
    Creata c = v.back();
    v.pop_back();
    ui::registraIstanza(QString::fromLatin1(c.classe), nullptr);
    c.svuota();
    delete c.form;
  }
}

}  // namespace app
