#pragma once
// Numerazione.ini: the numbering starts of DDTs and invoices and the issuing
// company's block that the two document editors share.
#include <QString>
#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace core {

inline const QString kSezioneNumerazioneDDT = QStringLiteral("Numerazione Documenti di Trasporto");
inline const QString kSezioneNumerazioneFatture = QStringLiteral("Numerazione Fatture");
inline const QString kSezioneDitta = QStringLiteral("Ditta Emittente");
inline const QString kChiaveInizio = QStringLiteral("Inizio");
inline const QString kChiaveAnnoSolare = QStringLiteral("Indicazione Anno Solare");

// The program folder + "Numerazione.ini".
QString FileNumerazione();

// The first line of the notice for Numerazione.ini that could not be read,
// which the document editors and their numbering dialogs give alike.
inline const QString kLetturaImpostazioni =
    QStringLiteral("Attenzione: il sistema non permette di leggere le impostazioni.");
// That notice for the failure e: the file, what stands in the way and what to do.
QString AvvisoLetturaImpostazioni(const std::exception& e);

// The issuer block's keys, in the order the editors read and write them:
// name, street, post code, town, province, partita IVA, codice fiscale, two
// free lines, payment terms, bank, IBAN, VAT rate.
inline constexpr int kVociDitta = 13;
using DatiDitta = std::array<QString, kVociDitta>;
const std::array<QString, kVociDitta>& ChiaviDitta();

// The 13 values as the file holds them ("" for a missing file, section or key);
// completa, when given, tells whether the file holds all 13 keys.
DatiDitta LeggiDitta(bool* completa = nullptr);
// Writes the 13 values trimmed, in order, in one save. Throws ErroreFile when
// the file cannot be written; the old file then stays whole.
void ScriviDitta(const DatiDitta& valori);
// The same, except that a key whose entry of quali is false keeps what the
// file holds at the time of the save, under its lock; a key the file lacks is
// written from valori all the same, in its place. Writes nothing when quali
// is all false and the file holds every key: completa says the caller read
// the block whole (LeggiDitta's answer), and then no file is opened, as keys
// are never taken out; otherwise the file is read to know.
void ScriviDitta(const DatiDitta& valori, const std::array<bool, kVociDitta>& quali, bool completa = false);

// One key of Numerazione.ini ("" when missing), and the write of keys of one
// section in one save (throws ErroreFile, the old file whole).
QString LeggiNumerazione(const QString& sezione, const QString& chiave);
void ScriviNumerazione(const QString& sezione, const std::vector<std::pair<QString, QString>>& voci);

// The number "Nuovo" proposes: the numbering start (its text as the file
// holds it) plus the documents already in the year file. nullopt when the
// start is not a whole number or the sum does not fit one.
std::optional<qint64> NumeroNuovoDocumento(const QString& inizio, qint64 documenti);

inline const QString kMessaggioImpostazioni = QStringLiteral(
    "Attenzione: il sistema non permette di salvare le impostazioni.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace core
