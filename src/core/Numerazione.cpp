/*
 * Reads and writes Numerazione.ini through FileIni and works out the number of a new document.
 * Each read opens the file afresh and nothing is cached here. Writes go through AggiornaIni, which
 * reloads the file under its lock before changing it, so a decision about what to keep is made on
 * the content of that moment.
 */
#include "core/Numerazione.h"

#include <algorithm>
#include <limits>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Ini.h"
#include "core/Testo.h"

namespace core {

QString FileNumerazione() { return FileProgramma(QStringLiteral("Numerazione.ini")); }

// The position of a key here is also the position of its value in DatiDitta and of its flag in
// quali, so the three must change together.
const std::array<QString, kVociDitta>& ChiaviDitta() {
  static const std::array<QString, kVociDitta> k{
      QStringLiteral("Nome"),           QStringLiteral("Indirizzo"),      QStringLiteral("CAP"),
      QStringLiteral("Comune"),         QStringLiteral("Provincia"),      QStringLiteral("Partita IVA"),
      QStringLiteral("Codice Fiscale"), QStringLiteral("Campo Libero 1"), QStringLiteral("Campo Libero 2"),
      QStringLiteral("Pagamento"),      QStringLiteral("Banca Appoggio"), QStringLiteral("Iban"),
      QStringLiteral("Aliquota Iva"),
  };
  return k;
}

QString AvvisoLetturaImpostazioni(const std::exception& e) {
  return AvvisoErrore(e, kLetturaImpostazioni + QStringLiteral("\n\r\n\rNon è stato possibile leggere il file ") +
                             FileNumerazione() + QLatin1Char('.'));
}

DatiDitta LeggiDitta(bool* completa) {
  const FileIni ini(FileNumerazione());
  DatiDitta v;
  bool tutte = true;
  for (size_t i = 0; i < v.size(); ++i) {
    // A key present with an empty value counts as held; a missing one gives the same empty text
    // but clears tutte.
    std::optional<QString> valore = ini.valore(kSezioneDitta, ChiaviDitta()[i]);
    tutte = tutte && valore;
    v[i] = valore ? std::move(*valore) : QString();
  }
  if (completa) *completa = tutte;
  return v;
}

void ScriviDitta(const DatiDitta& valori) {
  std::array<bool, kVociDitta> tutti;
  tutti.fill(true);
  ScriviDitta(valori, tutti);
}

void ScriviDitta(const DatiDitta& valori, const std::array<bool, kVociDitta>& quali, bool completa) {
  const auto& chiavi = ChiaviDitta();
  if (std::find(quali.begin(), quali.end(), true) == quali.end()) {
    // Nothing of ours to write over a block the file already holds whole.
    if (!completa) {
      const FileIni ini(FileNumerazione());
      // One missing key is enough to go on to the update below, which then adds the missing keys
      // from valori and leaves the others alone.
      completa = std::all_of(chiavi.begin(), chiavi.end(), [&](const QString& k) { return ini.esiste(kSezioneDitta, k); });
    }
    if (completa) return;
  }
  AggiornaIni(FileNumerazione(), [&](FileIni& ini) {
    for (size_t i = 0; i < valori.size(); ++i) {
      // A kept key stays as the file holds it, line and all.
      if (!quali[i] && ini.esiste(kSezioneDitta, chiavi[i])) continue;
      // A missing key takes its place in the table's order, so that a block
      // begun by any close reads as one written whole.
      ini.scrivi(kSezioneDitta, chiavi[i], Trim(valori[i]), i == 0 ? QString() : chiavi[i - 1]);
    }
  });
}

QString LeggiNumerazione(const QString& sezione, const QString& chiave) {
  return FileIni(FileNumerazione()).leggi(sezione, chiave, QString());
}

void ScriviNumerazione(const QString& sezione, const std::vector<std::pair<QString, QString>>& voci) {
  AggiornaIni(FileNumerazione(), [&](FileIni& ini) {
    for (const auto& [chiave, valore] : voci) ini.scrivi(sezione, chiave, valore);
  });
}

// A start of "100" with 25 documents gives 125; "12a" or an empty text gives nullopt.
std::optional<qint64> NumeroNuovoDocumento(const QString& inizio, qint64 documenti) {
  bool ok = false;
  const qint64 i = Trim(inizio).toLongLong(&ok);
  if (!ok) return std::nullopt;
  constexpr qint64 kMax = std::numeric_limits<qint64>::max(), kMin = std::numeric_limits<qint64>::min();
  // The limit is moved instead of adding first, because signed overflow is undefined. The sign of
  // documenti picks the side that could overflow, and in both cases the subtraction itself stays
  // in range.
  if (documenti > 0 ? i > kMax - documenti : i < kMin - documenti) return std::nullopt;
  return i + documenti;
}

}  // namespace core
