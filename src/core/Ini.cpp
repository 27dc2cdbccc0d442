#include "core/Ini.h"

#include "core/Apertura.h"
#include "core/Blocco.h"
#include "core/Cartella.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace core {
namespace {

// Each stored line keeps its own line end, so untouched lines go back byte for byte.
QString Corpo(const QString& riga) {
  qsizetype n = riga.size();
  while (n > 0 && (riga.at(n - 1) == QLatin1Char('\n') || riga.at(n - 1) == QLatin1Char('\r'))) --n;
  return riga.left(n);
}
QString Fine(const QString& riga) { return riga.mid(Corpo(riga).size()); }

// True for a "[name]" line; the name goes to nome.
bool Sezione(const QString& riga, QString* nome = nullptr) {
  const QString t = Trim(Corpo(riga));
  if (!t.startsWith(QLatin1Char('['))) return false;
  const qsizetype k = t.indexOf(QLatin1Char(']'));
  if (k < 0) return false;
  if (nome) *nome = Trim(t.mid(1, k - 1));
  return true;
}

bool Uguali(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Key and value of a "key=value" line; false for comments and other lines.
bool Voce(const QString& riga, QString& chiave, QString& valore) {
  const QString t = Corpo(riga);
  const QString tt = Trim(t);
  if (tt.isEmpty() || tt.startsWith(QLatin1Char(';')) || tt.startsWith(QLatin1Char('['))) return false;
  const qsizetype k = t.indexOf(QLatin1Char('='));
  if (k < 0) return false;
  chiave = Trim(t.left(k));
  valore = Trim(t.mid(k + 1));
  return !chiave.isEmpty();
}

bool StessaSezione(const QString& riga, const QString& sezione) {
  QString s;
  return Sezione(riga, &s) && Uguali(s, Trim(sezione));
}

// Line index range [inizio, fine) of the first section with that name; inizio = -1 when missing.
void Trova(const QStringList& righe, const QString& sezione, qsizetype& inizio, qsizetype& fine) {
  inizio = -1;
  fine = righe.size();
  for (qsizetype i = 0; i < righe.size(); ++i) {
    if (inizio < 0) {
      if (StessaSezione(righe.at(i), sezione)) inizio = i + 1;
    } else if (Sezione(righe.at(i))) {
      fine = i;
      return;
    }
  }
}

}  // namespace

FileIni::FileIni(const QString& path) : path_(path) {
  // Only a name that is not there is a file not made yet: one that cannot
  // be read, or whose read stops part way, is no (shorter) file, and a save
  // over it would lose what it holds.
  const std::optional<QByteArray> dati = LeggiFile(path);
  if (!dati) return;
  const QString testo = FromWin1252(*dati);
  qsizetype a = 0;
  while (a < testo.size()) {
    qsizetype b = a;
    while (b < testo.size() && testo.at(b) != QLatin1Char('\r') && testo.at(b) != QLatin1Char('\n')) ++b;
    if (b < testo.size()) {
      if (testo.at(b) == QLatin1Char('\r') && b + 1 < testo.size() && testo.at(b + 1) == QLatin1Char('\n'))
        b += 2;
      else
        b += 1;
    }
    righe_.append(testo.mid(a, b - a));
    a = b;
  }
}

namespace {
// The value of the key in the section; false when either is missing.
bool Cerca(const QStringList& righe, const QString& sezione, const QString& chiave, QString& valore) {
  qsizetype inizio, fine;
  Trova(righe, sezione, inizio, fine);
  if (inizio < 0) return false;
  QString k;
  for (qsizetype i = inizio; i < fine; ++i)
    if (Voce(righe.at(i), k, valore) && Uguali(k, Trim(chiave))) return true;
  return false;
}
}  // namespace

std::optional<QString> FileIni::valore(const QString& sezione, const QString& chiave) const {
  QString v;
  if (!Cerca(righe_, sezione, chiave, v)) return std::nullopt;
  return v;
}

QString FileIni::leggi(const QString& sezione, const QString& chiave, const QString& predefinito) const {
  return valore(sezione, chiave).value_or(predefinito);
}

bool FileIni::esiste(const QString& sezione, const QString& chiave) const {
  return valore(sezione, chiave).has_value();
}

void FileIni::scrivi(const QString& sezione, const QString& chiave, const QString& valore,
                     const std::optional<QString>& dopo) {
  // A line break inside a value would split the line and break the file.
  QString val = valore;
  val.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString nomeChiave = Trim(chiave);
  auto chiudiUltima = [this] {
    if (!righe_.isEmpty() && Fine(righe_.last()).isEmpty()) righe_.last() += fineRiga_;
  };
  qsizetype inizio, fine;
  Trova(righe_, sezione, inizio, fine);
  if (inizio < 0) {
    chiudiUltima();
    righe_.append(QLatin1Char('[') + Trim(sezione) + QLatin1Char(']') + fineRiga_);
    righe_.append(nomeChiave + QLatin1Char('=') + val + fineRiga_);
    return;
  }
  QString k, v;
  qsizetype ultimaVoce = inizio - 1;
  // The line a missing key goes after when dopo names one: the section's
  // header for an empty dopo, else that key's line once found.
  qsizetype dopoRiga = dopo && Trim(*dopo).isEmpty() ? inizio - 1 : -1;
  for (qsizetype i = inizio; i < fine; ++i) {
    if (Voce(righe_.at(i), k, v)) {
      if (dopo && dopoRiga < 0 && Uguali(k, Trim(*dopo))) dopoRiga = i;
      if (Uguali(k, nomeChiave)) {
        const QString& r = righe_.at(i);
        // Keeps the key as the file spells it, and the line's own ending.
        QString fineR = Fine(r);
        if (fineR.isEmpty() && i + 1 < righe_.size()) fineR = fineRiga_;
        righe_[i] = Trim(Corpo(r).left(Corpo(r).indexOf(QLatin1Char('=')))) + QLatin1Char('=') + val + fineR;
        return;
      }
      ultimaVoce = i;
    } else if (!Trim(Corpo(righe_.at(i))).isEmpty()) {
      ultimaVoce = i;  // comments stay above the new key
    }
  }
  const qsizetype dove = (dopoRiga >= 0 ? dopoRiga : ultimaVoce) + 1;
  if (dove == righe_.size()) chiudiUltima();
  else if (Fine(righe_.at(dove - 1)).isEmpty()) righe_[dove - 1] += fineRiga_;
  righe_.insert(dove, nomeChiave + QLatin1Char('=') + val + fineRiga_);
}

void FileIni::salva() const { ScriviFileAtomico(path_, ToWin1252(righe_.join(QString()))); }

void AggiornaIni(const QString& path, const std::function<void(FileIni&)>& cambia) {
  const BloccoSostituzione blocco(path);
  FileIni ini(path);
  cambia(ini);
  ini.salva();
}

}  // namespace core
