/*
 * Turns rows of Windows-1252 cells into one HTML table that a spreadsheet opens as a workbook.
 * ScriviTabella produces the whole text, header first and then row by row, into an Uscita, which
 * gathers it in a buffer and hands full blocks to a callback. The two public functions differ just
 * in that callback: one appends to a byte array, the other writes to an atomic file. The last
 * block leaves the buffer when fine() is called, so that call has to come before the result is
 * used or confirmed.
 */
#include "core/Esporta.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "core/Cartella.h"
#include "core/Testo.h"
#include "core/Win1252.h"

namespace core {

namespace {

// Writes through a buffer of its own with a cursor: a large archive makes
// millions of small pieces, too many to hand on one by one. A full buffer
// goes to scarica, so the file never has to be whole in memory.
class Uscita {
 public:
  explicit Uscita(std::function<void(QByteArrayView)> scarica)
      : scarica_(std::move(scarica)), buf_(new char[size_t(kBlocco)]), capacita_(kBlocco) {}
  void scrivi(const char* p, qsizetype n) {
    spazio(n);
    std::memcpy(buf_.get() + pos_, p, size_t(n));
    pos_ += n;
  }
  void scrivi(QByteArrayView v) { scrivi(v.data(), v.size()); }
  template <qsizetype N>
  void letterale(const char (&s)[N]) {
    // N counts the terminating zero of the literal, which must not reach the output.
    scrivi(s, N - 1);
  }
  // "&", "<" and ">" would end a cell early or vanish in the spreadsheet.
  // Cells are short: one pass copies and escapes, without a call per cell.
  [[gnu::always_inline]] void testo(QByteArrayView v) {
    // Reserves the worst case once, five bytes for each input byte as in "&amp;", so the loop can
    // write without checking: a cell of 100 bytes reserves 500. pos_ then moves on by what was
    // really written.
    spazio(v.size() * 5);
    char* d = buf_.get() + pos_;
    for (const char c : v) {
      // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
      if (!kSpeciali[static_cast<unsigned char>(c)]) {
        *d++ = c;
        continue;
      }
      switch (c) {
        case '&': std::memcpy(d, "&amp;", 5); d += 5; break;
        case '<': std::memcpy(d, "&lt;", 4); d += 4; break;
        default: std::memcpy(d, "&gt;", 4); d += 4; break;
      }
    }
    pos_ = d - buf_.get();
  }
  void fine() { svuota(); }

 private:
  static constexpr qsizetype kBlocco = 1 << 20;
  static constexpr auto kSpeciali = [] {
    std::array<bool, 256> t{};
    t['&'] = t['<'] = t['>'] = true;
    return t;
  }();
  void svuota() {
    // The view points into the buffer, which is overwritten afterwards, so scarica_ has to take
    // the bytes before it returns.
    if (pos_ > 0) scarica_(QByteArrayView(buf_.get(), pos_));
    pos_ = 0;
  }
  void spazio(qsizetype n) {
    if (pos_ + n <= capacita_) return;
    svuota();
    // A piece larger than the buffer gets a bigger one, which is then kept. Nothing needs copying
    // over, because the old content has just been flushed.
    if (n > capacita_) {
      buf_.reset(new char[size_t(n)]);
      capacita_ = n;
    }
  }
  std::function<void(QByteArrayView)> scarica_;
  std::unique_ptr<char[]> buf_;
  qsizetype capacita_;
  qsizetype pos_ = 0;
};

void ScriviTabella(Uscita& out, const QString& foglio, const std::vector<ColonnaExcel>& colonne,
                   const TabellaExcel& tabella) {
  const int nc = int(colonne.size());
  out.letterale(
      "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
      "xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
      "<x:Name>");
  out.scrivi(ToWin1252(foglio));
  out.letterale(
      "</x:Name>"
      "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
      "</x:Pane></x:Panes>"
      "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
      "<x:ProtectScenarios>False</x:ProtectScenarios>"
      "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
      "</xml><![endif]--></head><body><table x:str>");
  out.letterale("<tr>");
  for (const ColonnaExcel& c : colonne) {
    out.letterale("<td style=\"text-align: left; font-weight: bold;\" width=");
    out.scrivi(QByteArray::number(c.larghezza));
    out.letterale(">");
    out.testo(ToWin1252(c.titolo));
    out.letterale("</td>");
  }
  out.letterale("</tr>");
  static constexpr char kSinistra[] = "<td style=\"text-align: left;\">";
  static constexpr char kDestra[] = "<td style=\"text-align: right;\">";
  // The opening tag is chosen once per column, not once per cell. The views stay valid because
  // they point to static arrays.
  std::vector<QByteArrayView> apertura;
  for (const ColonnaExcel& c : colonne) apertura.push_back(c.destra ? QByteArrayView(kDestra) : QByteArrayView(kSinistra));
  const qint64 righe = tabella.righe();
  std::vector<QByteArrayView> celle(static_cast<size_t>(nc));
  for (qint64 r = 0; r < righe; ++r) {
    // celle is filled again for each row, so the views it receives need to last just until that
    // row is written.
    tabella.riga(r, celle.data(), nc);
    out.letterale("<tr>");
    for (int c = 0; c < nc; ++c) {
      out.scrivi(apertura[size_t(c)]);
      out.testo(Rifila(celle[size_t(c)]));
      out.letterale("</td>");
    }
    out.letterale("</tr>");
  }
  out.letterale("</table></body></html>");
  out.fine();
}
}  // namespace

QByteArray TabellaExcelInByte(const QString& foglio, const std::vector<ColonnaExcel>& colonne,
                              const TabellaExcel& tabella) {
  QByteArray b;
  Uscita out([&b](QByteArrayView v) { b.append(v); });
  ScriviTabella(out, foglio, colonne, tabella);
  return b;
}

void EsportaTabellaExcel(const QString& path, const QString& foglio, const std::vector<ColonnaExcel>& colonne,
                         const TabellaExcel& tabella) {
  FileAtomico f(path);
  Uscita out([&f](QByteArrayView v) { f.scrivi(v); });
  ScriviTabella(out, foglio, colonne, tabella);
  // Comes after ScriviTabella has flushed the buffer; an exception on the way skips it, and the
  // file is then not confirmed.
  f.conferma();
}

}  // namespace core
