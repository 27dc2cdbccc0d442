#include "app/Manuale.h"

#include "articles/ExpMagazzino.h"
#include "articles/Magazzino.h"
#include "articles/MenuRiepilogo.h"
#include "shell/Avvio.h"

std::vector<std::pair<QString, QString>> VociManuale() {
  // The general help first, then one line per screen with a help command.
  return {
      {TitoloGuidaAvvio(), TestoGuidaAvvio()},
      {TitoloGuidaMagazzino(), TestoGuidaMagazzino()},
      {TitoloGuidaExpMagazzino(), TestoGuidaExpMagazzino()},
      {TitoloGuidaRiepilogo(), TestoGuidaRiepilogo()},
  };
}
