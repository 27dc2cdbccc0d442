// Our PDF writer against Qt's QPdfWriter, both writing the same prepared
// article card page into memory; prints the ratio of their times.
// ZOZ_BENCH_OUT=<folder> also leaves the two files there to compare.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <map>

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

void BM_NostroPdf(benchmark::State& state) {
  ui::Report r = Scheda();
  for (auto _ : state) benchmark::DoNotOptimize(Nostro(r));
}
BENCHMARK(BM_NostroPdf)->Unit(benchmark::kMicrosecond);

void BM_QPdfWriter(benchmark::State& state) {
  ui::Report r = Scheda();
  for (auto _ : state) benchmark::DoNotOptimize(DiQt(r));
}
BENCHMARK(BM_QPdfWriter)->Unit(benchmark::kMicrosecond);

class Registro : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> tempi;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) tempi[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Registro reg;
  benchmark::RunSpecifiedBenchmarks(&reg);
  benchmark::Shutdown();
  ui::Report r = Scheda();
  const QByteArray nostro = Nostro(r), qt = DiQt(r);
  std::printf("size: ours %lld bytes, QPdfWriter %lld bytes\n", (long long)nostro.size(), (long long)qt.size());
  if (reg.tempi.count("BM_NostroPdf") && reg.tempi.count("BM_QPdfWriter") && reg.tempi["BM_NostroPdf"] > 0)
    std::printf("time ratio QPdfWriter / ours: %.2f\n", reg.tempi["BM_QPdfWriter"] / reg.tempi["BM_NostroPdf"]);
  const QByteArray cartella = qgetenv("ZOZ_BENCH_OUT");
  if (!cartella.isEmpty()) {
    for (auto [nome, dati] : {std::pair{"nostro.pdf", nostro}, std::pair{"qt.pdf", qt}}) {
      QFile f(QString::fromLocal8Bit(cartella) + "/" + nome);
      if (f.open(QIODevice::WriteOnly)) f.write(dati);
    }
  }
  return 0;
}
