#include "app/Programma.h"

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <thread>

#include "app/Istanze.h"
#include "core/Cartella.h"
#include "core/Memoria.h"
#include "ui/Caratteri.h"
#include "ui/TraduzioniQt.h"

namespace app {

int Programma(int argc, char** argv, const std::function<void()>& avviato) {
  core::TieniMemoria();
  // Reading the font configuration is the longest step before a window with
  // text can be drawn; it goes on beside the connection to the display.
  std::thread caratteri([] { FcInit(); });
  QApplication app(argc, argv);
  ui::caricaTraduzioniQt();
  // Screen text sizes are pixels, whatever size the desktop prefers.
  ui::ImpostaFontProgramma();
  // The program ends where its screens say so, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  caratteri.join();
  AvviaIstanze();
  // Temporaries left by a save that a crash cut short, swept beside the
  // login window rather than before it.
  std::jthread pulizia([cartella = core::CartellaProgramma()] {
    core::RimuoviTemporaneiOrfani(cartella);
    core::RimuoviTemporaneiOrfani(cartella, QStringLiteral("Documenti_Allegati"));
  });
  if (avviato) avviato();
  return app.exec();
}

}  // namespace app
