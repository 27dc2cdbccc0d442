// Our PDF writer against Qt's QPdfWriter, both writing the same prepared
// article card page into memory, in the same round one after the other (see
// Misura.h); the ratio is ours / Qt's, the goal at most 1. Every file is
// checked whole. QPdfWriter embeds a subset of the font and compresses its
// streams; ours names a standard PDF font and writes plain streams, so the two
// do different work for the same page.
//
//   bench_pdf [giri=30] [pagine=20]
// (pagine: the pages of a round for each writer; a fresh process writes one)
// ZOZ_BENCH_OUT=<folder> also leaves the two files there to compare.
#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "Misura.h"
#include "ui/ReportScheda.h"

namespace {

ui::Report Scheda() {
  ui::RigheScheda righe;
  for (int k = 1; k <= 24; ++k)
    righe.push_back({QStringLiteral("Didascalia %1:").arg(k), QStringLiteral("Contenuto della riga %1").arg(k)});
  ui::Report r = ui::ReportScheda(QStringLiteral("SCHEDA ARTICOLO"), righe);
  r.prepara();
  return r;
}

QByteArray Nostro(const ui::Report& r) { return r.documentoPdf(ui::InfoPdfScheda()).dati(); }

QByteArray DiQt(const ui::Report& r) {
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  QPdfWriter w(&buf);
  w.setPageSize(QPageSize(QPageSize::A4));
  w.setPageMargins(QMarginsF(0, 0, 0, 0));
  w.setResolution(600);
  w.setTitle(QStringLiteral("Scheda informativa"));
  w.setCreator(QStringLiteral("Corvinet"));
  QPainter p(&w);
  ui::Report::disegna(p, r.pagine()[0], 600 / 25.4);
  p.end();
  return out;
}

bool Intero(const QByteArray& pdf) { return pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"); }

struct Contesto {
  ui::Report r = Scheda();
  int pagine;
  QByteArray nostro, qt;
  explicit Contesto(int n) : pagine(n) {}
};

using Operazione = misura::Operazione<Contesto>;

std::vector<Operazione> Operazioni() {
  return {{.nome = "nostro PDF / QPdfWriter", .chiave = "pdf", .obiettivo = 1,
           .base =
               [](Contesto& c, qint64) {
                 for (int i = 0; i < c.pagine; ++i)
                   if (!Intero(c.qt = DiQt(c.r))) misura::Guasto("QPdfWriter", QStringLiteral("scheda"));
               },
           .azione =
               [](Contesto& c) {
                 bool interi = true;
                 for (int i = 0; i < c.pagine; ++i) interi = Intero(c.nostro = Nostro(c.r)) && interi;
                 if (!interi) c.nostro.clear();
               },
           .verifica =
               [](Contesto& c, qint64) { return c.nostro.isEmpty() ? QStringLiteral("PDF non intero") : QString(); }}};
}

}  // namespace

int main(int argc, char** argv) {
  misura::Ambiente();
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  auto crea = [](const QStringList& a) { return std::make_unique<Contesto>(std::max(1, a.value(0).toInt())); };
  if (misura::EFiglio(argc, argv)) return misura::Figlio<Contesto>(argc, argv, crea, Operazioni());

  misura::Piano p;
  p.giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  const int pagine = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  p.figlio = {QStringLiteral("1")};
  char titolo[160];
  std::snprintf(titolo, sizeof titolo, "scheda articolo di 24 righe: %d pagine a giro per ciascuno; %d giri", pagine,
                p.giri);
  misura::Intestazione(titolo);
  Contesto c(pagine);
  misura::Esegui(c, Operazioni(), p);
  std::printf("\nbyte: nostro %lld, QPdfWriter %lld\n", static_cast<long long>(c.nostro.size()),
              static_cast<long long>(c.qt.size()));
  const QByteArray cartella = qgetenv("ZOZ_BENCH_OUT");
  if (!cartella.isEmpty()) {
    for (const auto& [nome, dati] : {std::pair{"nostro.pdf", c.nostro}, std::pair{"qt.pdf", c.qt}}) {
      QFile f(QString::fromLocal8Bit(cartella) + "/" + nome);
      if (f.open(QIODevice::WriteOnly)) f.write(dati);
    }
  }
  return misura::Esito();
}
