#pragma once
// What the archive benchmarks share: the clock, the raw-read baseline, the
// wait for a painted screen, min/median/max of a series, and the rounds of a
// year-file benchmark (in this process and in fresh ones).
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <utility>
#include <vector>

#include "core/Archivio.h"
#include "core/Cartella.h"
#include "ui/Dialogs.h"

namespace misura {

// Milliseconds of wall time or, with ZOZ_CPU=1, of this process's processor
// time: on a busy machine the wall clock also counts the other processes.
inline double Adesso() {
  static const bool cpu = qEnvironmentVariableIntValue("ZOZ_CPU") == 1;
  if (cpu) {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The baseline: the whole file read in 4 MB blocks.
inline void LeggiGrezzo(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::abort();
  QByteArray buf(4 << 20, Qt::Uninitialized);
  volatile qint64 somma = 0;
  for (qint64 r; (r = f.read(buf.data(), buf.size())) > 0;) somma = somma + static_cast<unsigned char>(buf[0]) + r;
}

// What the user waits for ends when the screen is painted.
inline void Dipingi(QWidget* w) {
  QApplication::processEvents();
  w->repaint();
}

struct Serie {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  double q(double p) const {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[size_t(p * double(s.size() - 1) + 0.5)];
  }
  // min/median/max in formato, "-" when empty.
  QByteArray mmm(const char* formato) const {
    if (v.empty()) return "-";
    char buf[96];
    std::snprintf(buf, sizeof buf, formato, q(0), q(0.5), q(1));
    return buf;
  }
};

// Milliseconds that f takes.
inline double Tempo(const std::function<void()>& f) {
  const double t0 = Adesso();
  f();
  return Adesso() - t0;
}

// One line: min/median/max of m and of its baseline b, the median ratio and
// the first round's.
inline void Riga(const char* nome, const Serie& m, const Serie& b, const char* formato = "%8.1f %8.1f %8.1f") {
  Serie r;
  for (size_t i = 0; i < m.v.size(); ++i) r.add(m.v[i] / b.v[i]);
  std::printf("%-34s %s | %s | %6.2fx (primo %.2fx)\n", nome, m.mmm(formato).constData(), b.mmm(formato).constData(),
              r.q(0.5), r.v.front());
}

// Writes a record file of n records, record i filled by riempi, a few
// megabytes at a time.
inline void ScriviSchede(const QString& path, int n, const core::Tracciato& t,
                         const std::function<void(int i, core::Scheda& s)>& riempi) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  QByteArray blocco;
  for (int i = 0; i < n; ++i) {
    core::Scheda s(t);
    riempi(i, s);
    blocco += s.bytes();
    if (blocco.size() > (8 << 20) || i == n - 1) {
      if (f.write(blocco) != blocco.size()) std::abort();
      blocco.clear();
    }
  }
}

// Notices go to stderr, where a wrong run shows (the last one is kept for a
// check); every question gets risposta's answer, No by default.
class Silenzio : public ui::Dialogs {
 public:
  explicit Silenzio(std::function<bool(const QString&)> risposta = {}, bool eco = true)
      : risposta_(std::move(risposta)), eco_(eco) {}
  void notifica(ui::Icona, const QString& t) override {
    ultima = t;
    if (eco_) std::fprintf(stderr, "avviso: %s\n", qPrintable(t));
  }
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  bool domanda(const QString& t, ui::Icona) override { return risposta_ && risposta_(t); }
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
  QString ultima;

 private:
  std::function<bool(const QString&)> risposta_;
  bool eco_;
};

// One timed operation over a context C, which holds the start-up instances the
// screens read (built from the year file's path) and the screen under test in
// C::schermo. prepara is not timed, azione is.
template <class C>
struct Operazione {
  const char* nome;
  const char* chiave;  // names the operation to a fresh process
  std::function<void(C&)> prepara, azione;
};

// The time of operation chiave (or of the raw read, "grezza") as the first
// thing a fresh process of this program does; -1 when that process failed.
inline double InNuovoProcesso(const QString& chiave, const QString& path) {
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--figlio"), chiave, path});
  p.waitForFinished(-1);
  for (const QByteArray& riga : p.readAllStandardOutput().split('\n'))
    if (riga.startsWith("ms ")) return riga.mid(3).toDouble();
  std::fprintf(stderr, "processo %s non riuscito\n", qPrintable(chiave));
  return -1;
}

template <class C>
int Figlio(const QString& chiave, const QString& path, std::vector<Operazione<C>> operazioni) {
  Silenzio s;
  ui::setDialogs(&s);
  double ms = 0;
  if (chiave == QLatin1String("grezza")) {
    const double t0 = Adesso();
    LeggiGrezzo(path);
    ms = Adesso() - t0;
  } else {
    C c(path);
    for (Operazione<C>& o : operazioni) {
      if (chiave != QLatin1String(o.chiave)) continue;
      o.prepara(c);
      const double t0 = Adesso();
      o.azione(c);
      ms = Adesso() - t0;
    }
  }
  std::fprintf(stdout, "ms %.3f\n", ms);
  ui::setDialogs(nullptr);
  return 0;
}

// The whole benchmark of a year file: "prog [records=100000] [rounds=10]"
// writes the year 2024 with crea(path, records) into a temporary program
// folder, then each round times the raw read and then each operation, one
// after the other, and both again as the first thing a new process does.
// Prints min/median/max of the times and of the ratios to the raw read.
template <class C>
int EseguiAnno(int argc, char** argv, const char* estensione, const char* cosa,
               const std::function<void(const QString& path, int n)>& crea,
               const std::function<std::vector<Operazione<C>>()>& operazioni) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc == 4 && QByteArray(argv[1]) == "--figlio")
    return Figlio<C>(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), operazioni());

  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
  const int giri = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
  QTemporaryDir tmp;
  core::ImpostaCartellaProgramma(QDir(tmp.path()).absolutePath() + "/");
  Silenzio silenzio;
  ui::setDialogs(&silenzio);
  const QString path = core::FileAnnuale(QStringLiteral("2024"), QString::fromLatin1(estensione));
  crea(path, n);
  std::printf("2024%s: %d %s, %lld byte; %d giri\n\n", estensione, n, cosa,
              static_cast<long long>(QFileInfo(path).size()), giri);
  std::printf("%-26s %-24s %-24s %-18s %-18s %s\n", "", "ms min/med/max", "base ms min/med/max", "x base",
              "primo giro x base", "obiettivo");
  {
    C c(path);
    for (Operazione<C>& o : operazioni()) {
      Serie ms, base, rapporto, primo;
      for (int g = 0; g < giri; ++g) {
        double t0 = Adesso();
        LeggiGrezzo(path);
        base.add(Adesso() - t0);
        o.prepara(c);
        t0 = Adesso();
        o.azione(c);
        ms.add(Adesso() - t0);
        c.schermo.reset();
        rapporto.add(ms.v.back() / base.v.back());
        const double b = InNuovoProcesso(QStringLiteral("grezza"), path);
        const double f = InNuovoProcesso(QString::fromLatin1(o.chiave), path);
        if (b > 0 && f > 0) primo.add(f / b);
      }
      std::printf("%-26s %-24s %-24s %-18s %-18s <= 2x\n", o.nome, ms.mmm("%.1f/%.1f/%.1f").constData(),
                  base.mmm("%.1f/%.1f/%.1f").constData(), rapporto.mmm("%.2f/%.2f/%.2f").constData(),
                  primo.mmm("%.2f/%.2f/%.2f").constData());
      std::fflush(stdout);
    }
  }
  ui::setDialogs(nullptr);
  return 0;
}

}  // namespace misura
