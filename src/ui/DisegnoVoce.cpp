/*
 * Draws the parts of one item cell around text that the caller paints itself. The constructor
 * settles selection and colour group once, and the methods share them, so fill, text and focus
 * frame agree. The call order is sfondo(), preparaTesto() and the text, then fuoco(). The item
 * options are held by reference and must outlive the object.
 */
#include "ui/DisegnoVoce.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QWidget>

namespace ui {

DisegnoVoce::DisegnoVoce(QPainter* p, const QStyleOptionViewItem& o, const QRect& cella)
    : p_(p),
      o_(o),
      cella_(cella),
      stile_(o.widget ? o.widget->style() : QApplication::style()),
      scelta_(o.state & QStyle::State_Selected),
      gruppo_(!(o.state & QStyle::State_Enabled) ? QPalette::Disabled
              : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                 : QPalette::Inactive) {}

void DisegnoVoce::sfondo() const {
  if (scelta_) p_->fillRect(cella_, o_.palette.brush(gruppo_, QPalette::Highlight));
}

QRect DisegnoVoce::areaTesto() const {
  const int margine = stile_->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, o_.widget) + 1;
  return cella_.adjusted(margine, 0, -margine, 0);
}

int DisegnoVoce::preparaTesto(const QRect& r) const {
  p_->setFont(o_.font);
  p_->setPen(o_.palette.color(gruppo_, scelta_ ? QPalette::HighlightedText : QPalette::Text));
  const QFontMetrics fm(o_.font);
  // The + 1 rounds an odd remainder up: with top 10, height 20, font height 15 and ascent 12 the
  // baseline is 10 + 3 + 12 = 25.
  return r.top() + (r.height() - fm.height() + 1) / 2 + fm.ascent();
}

void DisegnoVoce::fuoco() const {
  if (!(o_.state & QStyle::State_HasFocus)) return;
  QStyleOptionFocusRect f;
  f.QStyleOption::operator=(o_);
  f.rect = cella_;
  f.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  f.backgroundColor = o_.palette.color(gruppo_, scelta_ ? QPalette::Highlight : QPalette::Window);
  stile_->drawPrimitive(QStyle::PE_FrameFocusRect, &f, p_, o_.widget);
}

}  // namespace ui
