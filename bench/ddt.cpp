// The DDT editor over a year of 20,000 DDTs against the same commands over a
// year of 10 (each command touches one record, so the two should match), and
// the DDT row picker's search and import with stock update over 100,000
// articles against reading the archive raw. Every pair is timed in the same
// round; min, median and max over the rounds, the first round included.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "Misura.h"
#include "core/Cartella.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "ui/Dialogs.h"

namespace {

using D = core::TSchedaDDT;
using A = core::TSchedaArticolo;

void CreaAnno(const QString& path, int n) {
  misura::ScriviSchede(path, n, D::tracciato(), [](int i, core::Scheda& s) {
    s.scrivi(D::NumDDT, QString::number(i + 1));
    s.scrivi(D::Data, QStringLiteral("12/03/2024"));
    s.scrivi(D::Ditta, QStringLiteral("Rossi Srl"));
    s.scrivi(D::Cliente, QStringLiteral("Cliente %1").arg(i % 977));
    for (int k = 0; k < 5; ++k) {
      s.scrivi(D::Quant + k, QString::number(k + 1));
      s.scrivi(D::Codice + k, QStringLiteral("ART%1").arg(i % 500 + k));
      s.scrivi(D::Descrizione + k, QStringLiteral("Articolo di prova %1").arg(k));
      s.scrivi(D::Prezzo + k, QStringLiteral("%1,50").arg(k + 3));
    }
    s.scrivi(D::PercIva, QStringLiteral("22"));
    s.scrivi(D::Consegnato, QStringLiteral("No"));
  });
}

void CreaMagazzino(const QString& path, int n) {
  misura::ScriviSchede(path, n, A::tracciato(), [n](int i, core::Scheda& s) {
    s.scrivi(A::Codice, QStringLiteral("ART%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
    s.scrivi(A::Descrizione, QStringLiteral("Articolo di prova numero %1").arg(i));
    s.scrivi(A::Costo, QStringLiteral("%1,50").arg(i % 300));
    s.scrivi(A::Prezzo, QStringLiteral("%1,90").arg(i % 500));
    s.scrivi(A::Giacenza, QString::number(1000000));
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int articoli = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  QTemporaryDir tmp;
  core::ImpostaCartellaProgramma(QDir(tmp.path()).absolutePath() + "/");
  misura::Silenzio muto([](const QString&) { return true; }, false);
  ui::setDialogs(&muto);
  const QString grande = core::FileAnnuale("2024", ".ddt"), piccolo = core::FileAnnuale("2023", ".ddt");
  CreaAnno(grande, 20000);
  CreaAnno(piccolo, 10);

  TfrmDDT ddt;
  frmDDT = &ddt;
  ddt.show();
  QApplication::processEvents();
  std::printf("%-34s %8s %8s %8s | %8s %8s %8s | rapporto\n", "ms (20.000 DDT | 10 DDT)", "min", "mediana", "max",
              "min", "mediana", "max");
  auto comando = [&](const char* nome, const std::function<void()>& prima, const std::function<void()>& giro) {
    misura::Serie g, p;
    for (int i = 0; i < giri; ++i) {
      ddt.lblFile->setText(grande);
      prima();
      g.add(misura::Tempo(giro));
      ddt.lblFile->setText(piccolo);
      prima();
      p.add(misura::Tempo(giro));
    }
    // A command takes well under a millisecond.
    misura::Riga(nome, g, p, "%8.3f %8.3f %8.3f");
  };
  comando(
      "cmdNuovo", [] {}, [&] { ddt.cmdNuovoClick(); });
  comando(
      "cmdUltimo", [] {}, [&] { ddt.cmdUltimoClick(); });
  comando(
      "cmdIndietro (dall'ultimo)", [&] { ddt.cmdUltimoClick(); }, [&] { ddt.cmdIndietroClick(); });
  comando(
      "cmdSalva (sovrascrive)", [&] { ddt.cmdUltimoClick(); }, [&] { ddt.cmdSalvaClick(); });
  if (!muto.ultima.startsWith(QLatin1String("Le modifiche")))
    std::fprintf(stderr, "salva: %s\n", qPrintable(muto.ultima));

  // The row picker over the article archive.
  const QString magazzino = core::FileMagazzino();
  CreaMagazzino(magazzino, articoli);
  std::printf("\n%-34s %8s %8s %8s | %8s %8s %8s | rapporto\n", "ms (Magazzino.pro | lettura grezza)", "min", "mediana",
              "max", "min", "mediana", "max");
  const int giriPicker = std::max(1, giri / 20);
  misura::Serie cerca, importa, base1, base2;
  for (int i = 0; i < giriPicker; ++i) {
    base1.add(misura::Tempo([&] { misura::LeggiGrezzo(magazzino); }));
    TfrmImportaMagazzinoDoc p(&ddt);
    p.lblMemory->setText(QStringLiteral("ddt_art_01"));
    p.txtQuant->setText(QStringLiteral("1"));
    p.show();
    cerca.add(misura::Tempo([&] { p.btnCercaClick(); }));
    p.lstRecords->seleziona(p.lstRecords->conta() / 2);
    base2.add(misura::Tempo([&] { misura::LeggiGrezzo(magazzino); }));
    importa.add(misura::Tempo([&] { p.btnAggiornaClick(); }));
    if (ddt.txtCodice[0]->text().isEmpty()) std::fprintf(stderr, "importazione non riuscita\n");
    ddt.txtCodice[0]->clear();
  }
  misura::Riga("ricerca senza criteri", cerca, base1);
  misura::Riga("importa e aggiorna giacenza", importa, base2);
  frmDDT = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}
