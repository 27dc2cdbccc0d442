// Start-up as the user sees it: whole processes, from their start to the login
// window painted (first showing included), against a process that only shows
// a bare Qt window of the same size on the same display. Pairs of fresh
// processes alternate in one run (every run here is a first run in a fresh
// process); prints min/median/max of both, of the ratio within each pair and
// of the processor time each spent until painted (steady when the machine is
// busy) and its ratio within each pair, the same for the bare window with one
// line of text (what setting up the fonts costs any window that shows a word),
// then how long the remaining start-up instances take in the idle turns and
// the longest turn (the worst wait of a key typed meanwhile). A child that does not paint its window fails the run.
//
//   bench_startup [coppie=40]         (run it under the display to measure, e.g. xvfb-run -a)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/Istanze.h"
#include "app/Programma.h"
#include "shell/Password.h"

extern char** environ;

namespace {

using Orologio = std::chrono::steady_clock;

// ------------------------------------------------------------ child processes

int canale = -1;  // the pipe to the parent

// The processor time of the whole process so far, all threads, in ms.
double Processore() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void Invia(const std::string& riga) {
  const std::string r = riga + "\n";
  if (write(canale, r.data(), r.size()) < 0) std::_Exit(3);
}

// Tells the parent once w has been painted: queued behind the paint, so the
// drawing has reached the window system.
class Dipinta : public QObject {
 public:
  Dipinta(QWidget* w, std::function<void()> poi) : w_(w), poi_(std::move(poi)) { w->installEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == w_ && e->type() == QEvent::Paint) {
      w_->removeEventFilter(this);
      QTimer::singleShot(0, [this] { poi_(); });
    }
    return false;
  }

 private:
  QWidget* w_;
  std::function<void()> poi_;
};

// The bare window, or (testo) the same with one line of text: the second
// tells what setting up the fonts costs any window that shows a word.
int Finestra(int argc, char** argv, bool testo) {
  QApplication app(argc, argv);
  QWidget w;
  w.resize(400, 290);
  if (testo) (new QLabel(QStringLiteral("Zozuzoz"), &w))->move(20, 20);
  Dipinta d(&w, [] {
    Invia("dipinta " + std::to_string(Processore()));
    std::_Exit(0);
  });
  w.show();
  return app.exec();
}

// After the login window is painted: a zero timer re-armed every turn of the
// loop measures the gaps between turns while the idle creation runs.
void MisuraTurni() {
  static QElapsedTimer tutto, turno;
  static qint64 peggiore = 0;
  tutto.start();
  turno.start();
  auto* t = new QTimer;
  t->setInterval(0);
  QObject::connect(t, &QTimer::timeout, [t] {
    peggiore = std::max(peggiore, turno.nsecsElapsed());
    turno.start();
    if (app::CreazioneInCorso()) return;
    Invia("create " + std::to_string(tutto.nsecsElapsed()) + " " + std::to_string(peggiore));
    std::_Exit(0);
  });
  t->start();
}

int Programma(int argc, char** argv) {
  std::unique_ptr<Dipinta> d;
  return app::Programma(argc, argv, [&d] {
    d = std::make_unique<Dipinta>(frmPassword, [] {
      Invia("dipinta " + std::to_string(Processore()));
      MisuraTurni();
    });
  });
}

// ------------------------------------------------------------ parent

struct Esito {
  double ms = 0;         // start to painted
  double cpu = 0;        // processor time until then
  double createMs = -1;  // painted to every instance created
  double turnoMs = -1;   // longest turn meanwhile
};

bool Esegui(const char* self, const char* modo, Esito& e) {
  int p[2];
  if (pipe(p) != 0) return false;
  const std::string fd = std::to_string(p[1]);
  char* args[] = {const_cast<char*>(self), const_cast<char*>(modo), const_cast<char*>(fd.c_str()), nullptr};
  posix_spawn_file_actions_t azioni;
  posix_spawn_file_actions_init(&azioni);
  posix_spawn_file_actions_addclose(&azioni, p[0]);
  pid_t pid;
  const auto t0 = Orologio::now();
  const int rc = posix_spawn(&pid, self, &azioni, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&azioni);
  close(p[1]);
  if (rc != 0) {
    close(p[0]);
    return false;
  }
  std::string letto;
  char buf[256];
  bool dipinta = false;
  ssize_t n;
  while ((n = read(p[0], buf, sizeof buf)) > 0) {
    if (!dipinta) e.ms = std::chrono::duration<double, std::milli>(Orologio::now() - t0).count();
    dipinta = true;
    letto.append(buf, size_t(n));
  }
  close(p[0]);
  int stato = 0;
  waitpid(pid, &stato, 0);
  std::sscanf(letto.c_str(), "dipinta %lf", &e.cpu);
  long long tutto = 0, turno = 0;
  const auto pos = letto.find("create ");
  if (pos != std::string::npos && std::sscanf(letto.c_str() + pos, "create %lld %lld", &tutto, &turno) == 2) {
    e.createMs = tutto / 1e6;
    e.turnoMs = turno / 1e6;
  }
  return dipinta && WIFEXITED(stato) && WEXITSTATUS(stato) == 0;
}

struct Riassunto {
  double min, med, max;
};

Riassunto Riassumi(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

void Stampa(const char* nome, const std::vector<double>& v, const char* unita = "ms") {
  const Riassunto r = Riassumi(v);
  std::printf("%-36s min %7.2f  median %7.2f  max %7.2f %s\n", nome, r.min, r.med, r.max, unita);
}

std::string Carico() {
  char buf[128] = "?";
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    double a = 0, b = 0, c = 0;
    if (std::fscanf(f, "%lf %lf %lf", &a, &b, &c) == 3) std::snprintf(buf, sizeof buf, "%.2f %.2f %.2f", a, b, c);
    std::fclose(f);
  }
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && (std::strcmp(argv[1], "--finestra") == 0 || std::strcmp(argv[1], "--testo") == 0 ||
                    std::strcmp(argv[1], "--programma") == 0)) {
    canale = std::atoi(argv[2]);
    // The program sees only its own name.
    int uno = 1;
    if (std::strcmp(argv[1], "--programma") == 0) return Programma(uno, argv);
    return Finestra(uno, argv, std::strcmp(argv[1], "--testo") == 0);
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
    std::fprintf(stderr, "no display: run under one, e.g. xvfb-run -a %s\n", argv[0]);
    return 2;
  }
  const int coppie = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
  // Qt wants a private runtime folder; a headless run often has none.
  char runtime[] = "/tmp/zoz-runtime-XXXXXX";
  const bool proprio = !std::getenv("XDG_RUNTIME_DIR") && mkdtemp(runtime);
  if (proprio) setenv("XDG_RUNTIME_DIR", runtime, 1);
  // The executable itself, so both children load the same binary.
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return 2;
  self[n] = 0;
  std::printf("%d pairs of fresh processes, each from its start to its window painted; load (1, 5, 15 min): %s\n",
              coppie, Carico().c_str());

  std::vector<double> base, zoz, rapporto, cpuBase, cpuZoz, rapportoCpu, create, turni, testo, cpuTesto;
  for (int i = 0; i < coppie; ++i) {
    Esito b, z, t;
    // Alternating which goes first, so neither always meets warmer caches;
    // the window with a line of text between or after them.
    const bool prima = i % 2 == 0;
    if (!(prima ? Esegui(self, "--finestra", b) : Esegui(self, "--programma", z)) ||
        !(i % 4 < 2 || Esegui(self, "--testo", t)) ||
        !(prima ? Esegui(self, "--programma", z) : Esegui(self, "--finestra", b)) ||
        !(i % 4 >= 2 || Esegui(self, "--testo", t))) {
      std::fprintf(stderr, "a child process failed\n");
      return 1;
    }
    testo.push_back(t.ms);
    cpuTesto.push_back(t.cpu);
    base.push_back(b.ms);
    zoz.push_back(z.ms);
    rapporto.push_back(z.ms / b.ms);
    cpuBase.push_back(b.cpu);
    cpuZoz.push_back(z.cpu);
    rapportoCpu.push_back(z.cpu / std::max(b.cpu, 1e-3));
    if (z.createMs >= 0) {
      create.push_back(z.createMs);
      turni.push_back(z.turnoMs);
    }
  }
  Stampa("bare Qt window:", base);
  Stampa("login window:", zoz);
  Stampa("ratio within each pair:", rapporto, "x (goal: median <= 1.2)");
  const double mb = Riassumi(base).med, mz = Riassumi(zoz).med;
  std::printf("ratio of medians: %.3f   over the bare window: %+.2f ms\n", mz / mb, mz - mb);
  // What the processes spent, all threads: it tells a busy machine from a slow start.
  Stampa("processor time, bare window:", cpuBase);
  Stampa("processor time, login window:", cpuZoz);
  Stampa("processor time ratio in each pair:", rapportoCpu, "x (goal: median <= 1.4)");
  // Not a goal: the share of the difference that any window showing text pays.
  Stampa("bare window with a line of text:", testo);
  Stampa("its processor time:", cpuTesto);
  std::printf("medians over the bare window, a line of text: x%.2f wall, x%.2f processor\n",
              Riassumi(testo).med / mb, Riassumi(cpuTesto).med / Riassumi(cpuBase).med);
  if (!create.empty()) {
    Stampa("then every instance created:", create);
    Stampa("longest idle turn meanwhile:", turni);
  }
  std::printf("load (1, 5, 15 min) at the end: %s\n", Carico().c_str());
  if (proprio) rmdir(runtime);
  return 0;
}
