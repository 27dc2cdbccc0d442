#include "app/Istanze.h"

#include <functional>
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
#include "ui/Form.h"

namespace app {
namespace {

struct Creata {
  const char* classe;
  ui::Form* form;
  std::function<void()> svuota;
};

std::vector<Creata>& Create() {
  static std::vector<Creata> v;
  return v;
}

template <class T>
void Crea(T*& riferimento, const char* classe) {
  riferimento = new T;
  ui::registraIstanza(QString::fromLatin1(classe), riferimento);
  Create().push_back({classe, riferimento, [&riferimento] { riferimento = nullptr; }});
}

}  // namespace

void CreaIstanze() {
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
  Crea(frmCalendario, "TfrmCalendario");
  Crea(frmImportaMagazzino, "TfrmImportaMagazzino");
  Crea(frmExpCarichi, "TfrmExpCarichi");
  Crea(frmSospese, "TfrmSospese");
  Crea(frmTrovaCarichi, "TfrmTrovaCarichi");
  Crea(frmStampaCarico, "TfrmStampaCarico");
  Crea(frmClienti, "TfrmClienti");
  Crea(frmRicontatta, "TfrmRicontatta");
  Crea(frmTrovaClienti, "TfrmTrovaClienti");
  Crea(frmExpClienti, "TfrmExpClienti");
  // TfrmMenuFatture
  // TfrmFatture
  // TfrmLogo
  // TfrmStatistiche
  // TfrmNumerazioneFat
  // TfrmDatiFattura
  // TfrmExpFatture
  // TfrmRiepAnnuale
  // TfrmRiepMensile
  // TfrmRiepTrimestrale
  // TfrmTrovaFatture
  // TfrmStampaFat
  // TfrmAnteprimaFat
  // TfrmCrea_PDF_Fat
  // TfrmImportaMagazzinoFat
  // TfrmSospeseFat
  // TfrmMenuDDT
  // TfrmDDT
  // TfrmNumerazione
  // TfrmImportaMagazzinoDoc
  // TfrmDatiTrasporto
  // TfrmSospesiDDT
  // TfrmTrovaDDT
  // TfrmExpDDT
  // TfrmStampaDDT
  // TfrmAnteprimaDDT
  // TfrmCrea_PDF_DDT
  // TfrmImportaDDT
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

void DistruggiIstanze() {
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
