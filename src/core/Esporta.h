#pragma once
// The spreadsheet export: an HTML table with a workbook header, one line,
// Windows-1252, no BOM. "&", "<" and ">" in cells and titles are escaped so a
// spreadsheet shows them as they are stored.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

namespace core {

struct ColonnaExcel {
  QString titolo;
  int larghezza = 0;
  bool destra = false;  // data cells right-aligned
};

// The rows to export; cells are given as Windows-1252 bytes (trimmed on writing).
class TabellaExcel {
 public:
  virtual ~TabellaExcel() = default;
  virtual qint64 righe() const = 0;
  // Column c counts from 0 over the exported columns (the row number is not one).
  virtual QByteArrayView cella(qint64 r, int c) const = 0;
  // Every cell of row r into celle, one a column: what the writer asks for,
  // a row at a time.
  virtual void riga(qint64 r, QByteArrayView* celle, int colonne) const {
    for (int c = 0; c < colonne; ++c) celle[c] = cella(r, c);
  }
};

// The file's bytes.
QByteArray TabellaExcelInByte(const QString& foglio, const std::vector<ColonnaExcel>& colonne,
                              const TabellaExcel& tabella);
// Writes the file through a temporary file that then replaces path; throws
// ErroreFile on failure, leaving any older file whole.
void EsportaTabellaExcel(const QString& path, const QString& foglio, const std::vector<ColonnaExcel>& colonne,
                         const TabellaExcel& tabella);

}  // namespace core
