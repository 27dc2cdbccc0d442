// The folders' order is real: every file of a source folder includes headers
// only of its own folder and of the folders its library lists in
// CMakeLists.txt, each listed folder is declared above it and is included.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>
#include <vector>

namespace {

QString Leggi(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

struct Cartella {
  QString nome;
  std::set<QString> elencate;  // the folders its library lists (zcore -> core)
};

// The zoz_folder lines in their order.
std::vector<Cartella> Cartelle(const QString& cmake) {
  std::vector<Cartella> v;
  static const QRegularExpression riga(QStringLiteral("^zoz_folder\\(\\s*(\\w+)([^)]*)\\)"),
                                       QRegularExpression::MultilineOption);
  for (auto it = riga.globalMatch(cmake); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    Cartella c{m.captured(1), {}};
    for (const QString& l : m.captured(2).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      if (l.size() > 1 && l.startsWith(QLatin1Char('z')) && !l.contains(QLatin1Char(':'))) c.elencate.insert(l.mid(1));
    v.push_back(c);
  }
  return v;
}

TEST(Dipendenze, OgniCartellaIncludeSoloLeCartelleCheLaSuaLibreriaElenca) {
  const QString radice = qEnvironmentVariable("ZOZ_SOURCE_DIR");
  ASSERT_FALSE(radice.isEmpty()) << "ZOZ_SOURCE_DIR names the source tree";
  const std::vector<Cartella> cartelle = Cartelle(Leggi(radice + QStringLiteral("/CMakeLists.txt")));
  ASSERT_GE(cartelle.size(), 2u);

  static const QRegularExpression inclusione(QStringLiteral("^\\s*#\\s*include\\s*\"(\\w+)/"),
                                             QRegularExpression::MultilineOption);
  std::set<QString> dichiarate;
  for (const Cartella& c : cartelle) {
    for (const QString& e : c.elencate)
      EXPECT_TRUE(dichiarate.count(e)) << "src/" << c.nome.toStdString() << " lists " << e.toStdString()
                                       << ", which is not declared above it";
    dichiarate.insert(c.nome);

    const QDir dir(radice + QStringLiteral("/src/") + c.nome);
    const QStringList file = dir.entryList({QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    EXPECT_FALSE(file.isEmpty()) << "src/" << c.nome.toStdString() << " has no files";
    std::set<QString> incluse;
    for (const QString& f : file) {
      const QString testo = Leggi(dir.filePath(f));
      for (auto it = inclusione.globalMatch(testo); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString cartella = m.captured(1);
        if (cartella == c.nome) continue;
        incluse.insert(cartella);
        const int riga = int(testo.left(m.capturedStart()).count(QLatin1Char('\n'))) + 1;
        EXPECT_TRUE(c.elencate.count(cartella))
            << "src/" << c.nome.toStdString() << "/" << f.toStdString() << ":" << riga << " includes a header of "
            << cartella.toStdString() << ", which z" << c.nome.toStdString() << " does not list";
      }
    }
    // A library links only what it includes.
    for (const QString& e : c.elencate)
      EXPECT_TRUE(incluse.count(e)) << "z" << c.nome.toStdString() << " lists z" << e.toStdString()
                                    << " but includes nothing of it";
  }

  // Every source folder is one of the libraries.
  const QStringList sottocartelle = QDir(radice + QStringLiteral("/src")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString& s : sottocartelle) EXPECT_TRUE(dichiarate.count(s)) << "src/" << s.toStdString();
}

}  // namespace
