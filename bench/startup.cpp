// Start-up to the login window shown, against a bare Qt window shown, in one
// run: prints both medians and their ratio.
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/Istanze.h"
#include "shell/Password.h"

namespace {

using Orologio = std::chrono::steady_clock;

// Shows w and waits until the window system has it on screen and painted.
void MostraEAttendi(QWidget* w) {
  w->show();
  while (!w->windowHandle() || !w->windowHandle()->isExposed()) QApplication::processEvents(QEventLoop::AllEvents, 5);
  QApplication::processEvents();
  w->repaint();
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double Misura(int volte, const std::function<void()>& giro, const std::function<void()>& dopo) {
  std::vector<double> ms;
  for (int i = 0; i < volte; ++i) {
    auto t0 = Orologio::now();
    giro();
    ms.push_back(std::chrono::duration<double, std::milli>(Orologio::now() - t0).count());
    dopo();
  }
  return Mediana(ms);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  const int volte = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

  // The first round of each loads fonts and plugins; it is shown apart.
  QWidget* w = nullptr;
  auto finestra = [&] {
    w = new QWidget;
    w->resize(400, 290);
    MostraEAttendi(w);
  };
  auto togliFinestra = [&] { delete w; };
  // Every start-up instance is created, as at start-up; destroying them is not timed.
  auto programma = [] {
    app::CreaIstanze();
    MostraEAttendi(frmPassword);
  };
  auto una = [](const std::function<void()>& giro) {
    auto t0 = Orologio::now();
    giro();
    return std::chrono::duration<double, std::milli>(Orologio::now() - t0).count();
  };
  const double primaBase = una(finestra);
  togliFinestra();
  const double primaZoz = una(programma);
  app::DistruggiIstanze();

  const double base = Misura(volte, finestra, togliFinestra);
  const double zoz = Misura(volte, programma, app::DistruggiIstanze);
  std::printf("%-32s %8.2f ms (median of %d)\n", "bare Qt window shown:", base, volte);
  std::printf("%-32s %8.2f ms (median of %d)\n", "start-up to login window shown:", zoz, volte);
  std::printf("first showing (fonts and plugins loading): bare %.2f ms, login %.2f ms\n", primaBase, primaZoz);
  std::printf("ratio: %.2f\n", zoz / base);
  return 0;
}
