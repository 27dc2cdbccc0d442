#pragma once
// A cell of an item view drawn as the style's own item drawing draws one
// line of text: the selection, the text's place, face and colour, the focus
// frame. Shared by the export grid and the lists, which draw their text
// themselves.
#include <QPalette>
#include <QRect>
#include <QStyleOptionViewItem>

class QPainter;
class QStyle;

namespace ui {

class DisegnoVoce {
 public:
  // o: the cell's options; cella: the area it draws in (less any grid line).
  DisegnoVoce(QPainter* p, const QStyleOptionViewItem& o, const QRect& cella);
  // The selection's fill: first.
  void sfondo() const;
  // The text's area: the cell less the style's margins.
  QRect areaTesto() const;
  // Sets the painter's face and colour for the text; the baseline of a line in r.
  int preparaTesto(const QRect& r) const;
  // The focus frame: last.
  void fuoco() const;
  QStyle* stile() const { return stile_; }

 private:
  QPainter* p_;
  const QStyleOptionViewItem& o_;
  QRect cella_;
  QStyle* stile_;
  bool scelta_;
  QPalette::ColorGroup gruppo_;
};

}  // namespace ui
