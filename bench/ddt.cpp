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
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "core/Cartella.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ImportaMagazzinoDoc.h"
#include "ui/Dialogs.h"

namespace {

using D = core::TSchedaDDT;
using A = core::TSchedaArticolo;

class Muto : public ui::Dialogs {
 public:
  void notifica(ui::Icona, const QString& t) override { ultima = t; }
  QString ultima;
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  bool domanda(const QString&, ui::Icona) override { return true; }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
};

double Adesso() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
double Tempo(const std::function<void()>& f) {
  const double t0 = Adesso();
  f();
  return Adesso() - t0;
}

void CreaAnno(const QString& path, int n) {
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(D::tracciato());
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
    blocco += s.bytes();
  }
  f.write(blocco);
}

void CreaMagazzino(const QString& path, int n) {
  QFile f(path);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(A::tracciato());
    s.scrivi(A::Codice, QStringLiteral("ART%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
    s.scrivi(A::Descrizione, QStringLiteral("Articolo di prova numero %1").arg(i));
    s.scrivi(A::Costo, QStringLiteral("%1,50").arg(i % 300));
    s.scrivi(A::Prezzo, QStringLiteral("%1,90").arg(i % 500));
    s.scrivi(A::Giacenza, QString::number(1000000));
    blocco += s.bytes();
    if (blocco.size() > (8 << 20)) {
      f.write(blocco);
      blocco.clear();
    }
  }
  f.write(blocco);
}

void LeggiGrezzo(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  QByteArray buf(4 << 20, Qt::Uninitialized);
  volatile qint64 somma = 0;
  for (qint64 r; (r = f.read(buf.data(), buf.size())) > 0;) somma = somma + r;
}

struct Serie {
  std::vector<double> v;
  double min() const { return *std::min_element(v.begin(), v.end()); }
  double max() const { return *std::max_element(v.begin(), v.end()); }
  double mediana() const {
    std::vector<double> c = v;
    std::sort(c.begin(), c.end());
    return c[c.size() / 2];
  }
};

void Stampa(const char* nome, const Serie& m, const Serie& b) {
  Serie r;
  for (size_t i = 0; i < m.v.size(); ++i) r.v.push_back(m.v[i] / b.v[i]);
  std::printf("%-34s %8.3f %8.3f %8.3f | %8.3f %8.3f %8.3f | %6.2fx (primo %.2fx)\n", nome, m.min(), m.mediana(),
              m.max(), b.min(), b.mediana(), b.max(), r.mediana(), r.v.front());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  const int articoli = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  QTemporaryDir tmp;
  core::ImpostaCartellaProgramma(QDir(tmp.path()).absolutePath() + "/");
  Muto muto;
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
    Serie g, p;
    for (int i = 0; i < giri; ++i) {
      ddt.lblFile->setText(grande);
      prima();
      g.v.push_back(Tempo(giro));
      ddt.lblFile->setText(piccolo);
      prima();
      p.v.push_back(Tempo(giro));
    }
    Stampa(nome, g, p);
  };
  comando("cmdNuovo", [] {}, [&] { ddt.cmdNuovoClick(); });
  comando("cmdUltimo", [] {}, [&] { ddt.cmdUltimoClick(); });
  comando("cmdIndietro (dall'ultimo)", [&] { ddt.cmdUltimoClick(); }, [&] { ddt.cmdIndietroClick(); });
  comando("cmdSalva (sovrascrive)", [&] { ddt.cmdUltimoClick(); }, [&] { ddt.cmdSalvaClick(); });
  if (!muto.ultima.startsWith(QLatin1String("Le modifiche"))) std::fprintf(stderr, "salva: %s\n", qPrintable(muto.ultima));

  // The row picker over the article archive.
  const QString magazzino = core::FileMagazzino();
  CreaMagazzino(magazzino, articoli);
  std::printf("\n%-34s %8s %8s %8s | %8s %8s %8s | rapporto\n", "ms (Magazzino.pro | lettura grezza)", "min",
              "mediana", "max", "min", "mediana", "max");
  const int giriPicker = std::max(1, giri / 20);
  Serie cerca, importa, base1, base2;
  for (int i = 0; i < giriPicker; ++i) {
    base1.v.push_back(Tempo([&] { LeggiGrezzo(magazzino); }));
    TfrmImportaMagazzinoDoc p(&ddt);
    p.lblMemory->setText(QStringLiteral("ddt_art_01"));
    p.txtQuant->setText(QStringLiteral("1"));
    p.show();
    cerca.v.push_back(Tempo([&] { p.btnCercaClick(); }));
    p.lstRecords->seleziona(p.lstRecords->conta() / 2);
    base2.v.push_back(Tempo([&] { LeggiGrezzo(magazzino); }));
    importa.v.push_back(Tempo([&] { p.btnAggiornaClick(); }));
    if (ddt.txtCodice[0]->text().isEmpty()) std::fprintf(stderr, "importazione non riuscita\n");
    ddt.txtCodice[0]->clear();
  }
  Stampa("ricerca senza criteri", cerca, base1);
  Stampa("importa e aggiorna giacenza", importa, base2);
  frmDDT = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}
