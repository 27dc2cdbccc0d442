#pragma once
// What the archive benchmarks share: the clock, the raw-read baseline, the
// wait for a painted screen and min/median/max of a series.
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace misura {

inline double Adesso() {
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

}  // namespace misura
