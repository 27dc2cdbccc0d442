// The DDT search, undelivered list, load and export over a year of 100,000
// DDTs, each against reading the year file raw in the same round (the export
// against the raw read plus writing its bytes). min, median and max over the
// rounds, the first round included.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "Misura.h"
#include "core/Cartella.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/TrovaDDT.h"
#include "ui/Dialogs.h"

namespace {

using D = core::TSchedaDDT;

void CreaAnno(const QString& path, int n) {
  misura::ScriviSchede(path, n, D::tracciato(), [](int i, core::Scheda& s) {
    s.scrivi(D::NumDDT, QString::number(i + 1));
    s.scrivi(D::Data, QStringLiteral("%1/03/2024").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
    s.scrivi(D::Ditta, QStringLiteral("Rossi Srl"));
    s.scrivi(D::Cliente, QStringLiteral("Cliente %1").arg(i % 977));
    s.scrivi(D::IvaCliente, QStringLiteral("0123456%1").arg(i % 9973, 4, 10, QLatin1Char('0')));
    s.scrivi(D::Riferimenti, QStringLiteral("Ordine %1").arg(i));
    for (int k = 0; k < 5; ++k) {
      s.scrivi(D::Quant + k, QString::number(k + 1));
      s.scrivi(D::Codice + k, QStringLiteral("ART%1").arg(i % 500 + k));
      s.scrivi(D::Descrizione + k, QStringLiteral("Articolo di prova %1").arg(k));
      s.scrivi(D::Prezzo + k, QStringLiteral("%1,50").arg(k + 3));
    }
    s.scrivi(D::PercIva, QStringLiteral("22"));
    s.scrivi(D::TotDDT, QStringLiteral("%1,00").arg(i % 1000));
    s.scrivi(D::Note, i % 3 ? QStringLiteral("consegna al mattino") : QString());
    s.scrivi(D::Consegnato, i % 4 ? QStringLiteral("Sì") : QStringLiteral("No"));
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const int n = argc > 2 ? std::max(1, std::atoi(argv[2])) : 100000;
  QTemporaryDir tmp;
  core::ImpostaCartellaProgramma(QDir(tmp.path()).absolutePath() + "/");
  // Yes to every question but the offer to open what was written.
  misura::Silenzio muto([](const QString& t) { return !t.contains(QLatin1String("aprire")); });
  ui::setDialogs(&muto);
  const QString anno = core::FileAnnuale("2024", ".ddt");
  CreaAnno(anno, n);

  TfrmDDT ddt;
  frmDDT = &ddt;
  ddt.lblFile->setText(anno);
  std::printf("%d DDT, %d giri\n%-34s %8s %8s %8s | %8s %8s %8s | rapporto\n", n, giri, "ms (servizio | base)", "min",
              "mediana", "max", "min", "mediana", "max");
  misura::Serie b1, cerca, b2, cercaUno, b3, sospesi, b4, carica, b5, griglia, b6, file;
  for (int i = 0; i < giri; ++i) {
    b1.add(misura::Tempo([&] { misura::LeggiGrezzo(anno); }));
    {
      TfrmTrovaDDT t(&ddt);
      t.show();
      cerca.add(misura::Tempo([&] {
        t.btnCercaClick();
        misura::Dipingi(&t);
      }));
    }
    b2.add(misura::Tempo([&] { misura::LeggiGrezzo(anno); }));
    {
      TfrmTrovaDDT t(&ddt);
      t.txtCliente->setText(QStringLiteral("cliente 97"));
      t.show();
      cercaUno.add(misura::Tempo([&] {
        t.btnCercaClick();
        misura::Dipingi(&t);
      }));
    }
    b3.add(misura::Tempo([&] { misura::LeggiGrezzo(anno); }));
    TfrmSospesiDDT s(&ddt);
    sospesi.add(misura::Tempo([&] {
      s.show();
      misura::Dipingi(&s);
    }));
    s.lstRecords->seleziona(s.lstRecords->conta() - 1);
    b4.add(misura::Tempo([&] { misura::LeggiGrezzo(anno); }));
    carica.add(misura::Tempo([&] { s.lstRecordsDblClick(); }));
    if (ddt.lblPosizione->text() != QString::number(n - (n - 1) % 4)) std::fprintf(stderr, "caricamento errato\n");
    b5.add(misura::Tempo([&] { misura::LeggiGrezzo(anno); }));
    TfrmExpDDT e(&ddt);
    griglia.add(misura::Tempo([&] {
      e.show();
      misura::Dipingi(&e);
    }));
    const QString xls = core::FileProgramma(QStringLiteral("DDT.xls"));
    file.add(misura::Tempo([&] { e.cmdEsportaClick(); }));
    // The export's baseline: the raw read plus writing as many bytes as it wrote.
    const QByteArray pari(QFileInfo(xls).size(), 'x');
    b6.add(misura::Tempo([&] {
      misura::LeggiGrezzo(anno);
      QFile f(xls + ".base");
      if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pari) != pari.size()) std::abort();
    }));
    e.close();
  }
  misura::Riga("ricerca senza criteri", cerca, b1);
  misura::Riga("ricerca con un criterio", cercaUno, b2);
  misura::Riga("non consegnati", sospesi, b3);
  misura::Riga("carica l'ultima riga", carica, b4);
  misura::Riga("griglia di esportazione", griglia, b5);
  misura::Riga("DDT.xls", file, b6);
  frmDDT = nullptr;
  ui::setDialogs(nullptr);
  return 0;
}
