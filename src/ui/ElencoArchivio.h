#pragma once
// Reading a whole record file for a list, a search or an export: the file is
// read in large blocks rather than record by record, and fields are decoded
// only when a screen asks for them.
#include <QByteArrayView>
#include <QString>
#include <functional>

#include "core/Archivio.h"

namespace ui {

// One record of a file being scanned; valid only inside the scan's callback.
class RecordGrezzo {
 public:
  RecordGrezzo(const core::Tracciato& t, const char* dati) : t_(&t), dati_(dati) {}
  // The stored text, not trimmed (a length byte above the capacity reads as the capacity).
  QString campo(int i) const;
  // The stored text trimmed, as a screen shows it.
  QString testo(int i) const;
  // The stored Windows-1252 bytes, trimmed.
  QByteArrayView testo1252(int i) const;
  // 1 for "Sì", 0 for "No", -1 otherwise.
  int flag(int i) const;
  const char* dati() const { return dati_; }
  const core::Tracciato& tracciato() const { return *t_; }

 private:
  const core::Tracciato* t_;
  const char* dati_;
};

// Opens path as a record file (created empty when missing), then calls fn for
// every whole record in file order with its 1-based number. A trailing
// fragment is not a record. Throws core::ErroreArchivio when the file cannot
// be opened or read; what fn received before the failure stays received.
void ScorriArchivio(const QString& path, const core::Tracciato& t,
                    const std::function<void(const RecordGrezzo&, qint64 numero)>& fn);

// Line builders that decode stored (trimmed) Windows-1252 bytes straight into
// the line, so a list of a hundred thousand lines costs one string a line.
void Accoda(QString& riga, QByteArrayView testo);
// Incolonna of a stored field: cut or padded with blanks to n characters.
void AccodaColonna(QString& riga, QByteArrayView testo, int n);
// Two fields joined with one blank, cut or padded to n (see ColonnaDoppia).
void AccodaColonnaDoppia(QString& riga, QByteArrayView primo, QByteArrayView secondo, int n);

// The line of a list column that shows two fields: first trimmed, one blank,
// second trimmed, cut or padded to n characters without trimming again.
QString ColonnaDoppia(const QString& primo, const QString& secondo, int n);

// Lower-cases only the letters A to Z (search needles and the text they are looked for in).
QString MinuscoleAZ(const QString& s);

}  // namespace ui
