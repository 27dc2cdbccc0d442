/*
 * Gathers the help titles and texts of the start-up shell and the single screens into one list for
 * the manual. The texts stay with their own modules, so a help changed there changes in the manual
 * too, and nothing is kept here between calls. A screen whose help has to appear in the manual
 * needs its own line in the list, since nothing registers itself.
 */
#include "app/Manuale.h"

#include "articles/ExpMagazzino.h"
#include "articles/Magazzino.h"
#include "articles/Riepilogo.h"
#include "movements/Movimenti.h"
#include "ddt/DDT.h"
#include "invoices/Fatture.h"
#include "ddt/ExpDDT.h"
#include "invoices/ExpFatture.h"
#include "invoices/RiepFatture.h"
#include "invoices/Statistiche.h"
#include "registries/Clienti.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"

namespace app {

// Builds a fresh vector of 20 title and text pairs on each call; the order of the lines is the
// order the caller gets. The movement helps come from the same three functions called twice, first
// with LatoCarico() and then with LatoScarico(), so a change to one of those functions shows in
// both groups.
std::vector<std::pair<QString, QString>> VociManuale() {
  using movements::LatoCarico;
  using movements::LatoScarico;
  // The general help first, then one line per screen with a help command.
  return {
      {shell::TitoloGuidaAvvio(), shell::TestoGuidaAvvio()},
      {articles::TitoloGuidaMagazzino(), articles::TestoGuidaMagazzino()},
      {articles::TitoloGuidaExpMagazzino(), articles::TestoGuidaExpMagazzino()},
      {articles::TitoloGuidaRiepilogo(), articles::TestoGuidaRiepilogo()},
      {registries::TitoloGuidaClienti(), registries::TestoGuidaClienti()},
      {registries::TitoloGuidaExpClienti(), registries::TestoGuidaExpClienti()},
      {registries::TitoloGuidaFornitori(), registries::TestoGuidaFornitori()},
      {registries::TitoloGuidaExpFornitori(), registries::TestoGuidaExpFornitori()},
      {LatoCarico().titoloGuida, movements::TestoGuidaMovimenti(LatoCarico())},
      {LatoCarico().titoloGuidaRiepilogo, movements::TestoGuidaRiepilogoMovimenti(LatoCarico())},
      {LatoCarico().titoloGuidaEsporta, movements::TestoGuidaEsportaMovimenti(LatoCarico())},
      {LatoScarico().titoloGuida, movements::TestoGuidaMovimenti(LatoScarico())},
      {LatoScarico().titoloGuidaRiepilogo, movements::TestoGuidaRiepilogoMovimenti(LatoScarico())},
      {LatoScarico().titoloGuidaEsporta, movements::TestoGuidaEsportaMovimenti(LatoScarico())},
      {ddt::TitoloGuidaDDT(), ddt::TestoGuidaDDT()},
      {invoices::TitoloGuidaFatture(), invoices::TestoGuidaFatture()},
      {ddt::TitoloGuidaExpDDT(), ddt::TestoGuidaExpDDT()},
      {invoices::TitoloGuidaExpFatture(), invoices::TestoGuidaExpFatture()},
      {invoices::TitoloGuidaRiepFatture(), invoices::TestoGuidaRiepFatture()},
      {invoices::TitoloGuidaStatistiche(), invoices::TestoGuidaStatistiche()},
  };
}

}  // namespace app
