#include "core/Esporta.h"

#include <algorithm>
#include <cstring>
#include <functional>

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
  explicit Uscita(std::function<void(QByteArrayView)> scarica) : scarica_(std::move(scarica)) {
    buf_.resize(kBlocco);
  }
  void scrivi(const char* p, qsizetype n) {
    spazio(n);
    std::memcpy(buf_.data() + pos_, p, size_t(n));
    pos_ += n;
  }
  void scrivi(QByteArrayView v) { scrivi(v.data(), v.size()); }
  template <qsizetype N>
  void letterale(const char (&s)[N]) {
    scrivi(s, N - 1);
  }
  // "&", "<" and ">" would end a cell early or vanish in the spreadsheet.
  void testo(QByteArrayView v) {
    spazio(v.size() * 5);
    char* d = buf_.data() + pos_;
    for (char c : v) {
      switch (c) {
        case '&': std::memcpy(d, "&amp;", 5); d += 5; break;
        case '<': std::memcpy(d, "&lt;", 4); d += 4; break;
        case '>': std::memcpy(d, "&gt;", 4); d += 4; break;
        default: *d++ = c;
      }
    }
    pos_ = d - buf_.data();
  }
  void fine() { svuota(); }

 private:
  static constexpr qsizetype kBlocco = 1 << 20;
  void svuota() {
    if (pos_ > 0) scarica_(QByteArrayView(buf_.constData(), pos_));
    pos_ = 0;
  }
  void spazio(qsizetype n) {
    if (pos_ + n <= buf_.size()) return;
    svuota();
    if (n > buf_.size()) buf_.resize(n);
  }
  std::function<void(QByteArrayView)> scarica_;
  QByteArray buf_;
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
  for (qint64 r = 0; r < tabella.righe(); ++r) {
    out.letterale("<tr>");
    for (int c = 0; c < nc; ++c) {
      if (colonne[size_t(c)].destra)
        out.letterale("<td style=\"text-align: right;\">");
      else
        out.letterale("<td style=\"text-align: left;\">");
      out.testo(Rifila(tabella.cella(r, c)));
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
  f.conferma();
}

}  // namespace core
