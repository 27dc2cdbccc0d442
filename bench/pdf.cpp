// Our PDF writer against Qt's QPdfWriter, both writing the same prepared
// article card page into memory; prints ours / Qt's (the goal is at most 1).
// ZOZ_BENCH_OUT=<folder> also leaves the two files there to compare.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
BENCHMARK(BM_NostroPdf)->Unit(benchmark::kMicrosecond)->Repetitions(10);

void BM_QPdfWriter(benchmark::State& state) {
  ui::Report r = Scheda();
  for (auto _ : state) benchmark::DoNotOptimize(DiQt(r));
}
BENCHMARK(BM_QPdfWriter)->Unit(benchmark::kMicrosecond)->Repetitions(10);

// Keeps the time of every repetition (not the aggregates) by benchmark.
class Registro : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, std::vector<double>> tempi;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (r.run_type == Run::RT_Iteration) tempi[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
    ConsoleReporter::ReportRuns(runs);
  }
};

// min/median/max
std::string Mmm(std::vector<double> v, const char* formato) {
  if (v.empty()) return "-";
  std::sort(v.begin(), v.end());
  char buf[96];
  std::snprintf(buf, sizeof buf, formato, v.front(), v[v.size() / 2], v.back());
  return buf;
}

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
  std::printf("note: QPdfWriter's file embeds a subset of the font and compresses its streams; ours names a\n"
              "standard PDF font (not embedded) and writes uncompressed streams, so the two do different work.\n");
  const std::vector<double>& a = reg.tempi["BM_NostroPdf"];
  const std::vector<double>& b = reg.tempi["BM_QPdfWriter"];
  std::vector<double> rapporti;
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (b[i] > 0) rapporti.push_back(a[i] / b[i]);
  std::printf("time per page, us min/median/max: ours %s, QPdfWriter %s\n", Mmm(a, "%.0f/%.0f/%.0f").c_str(),
              Mmm(b, "%.0f/%.0f/%.0f").c_str());
  std::printf("time ratio ours / QPdfWriter, min/median/max: %s (goal <= 1)\n", Mmm(rapporti, "%.2f/%.2f/%.2f").c_str());
  const QByteArray cartella = qgetenv("ZOZ_BENCH_OUT");
  if (!cartella.isEmpty()) {
    for (auto [nome, dati] : {std::pair{"nostro.pdf", nostro}, std::pair{"qt.pdf", qt}}) {
      QFile f(QString::fromLocal8Bit(cartella) + "/" + nome);
      if (f.open(QIODevice::WriteOnly)) f.write(dati);
    }
  }
  return 0;
}
