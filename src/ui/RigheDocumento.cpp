/*
 * Turns a table of columns into rows of controls on pages stacked in one grid cell. The
 * constructor sizes the pointer tables, lets costruisciPagina fill them page by page, and only
 * then ties the finished controls together: focus filter, Enter chain, Tab order. The accessors,
 * the pairing with the record, the hints and the background list read those tables afterwards.
 * Columns count from 0 while rows and pages count from 1, hence the k - 1 and p - 1 at the array
 * accesses. Page changes end in mostraPagina, whether they come from an arrow, from a field
 * gaining the focus or from a caller.
 */
#include "ui/RigheDocumento.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Guard.h"

namespace ui {

namespace {

// Pads with a zero to two digits: 7 gives "07", 30 gives "30". Object names of rows and pages are
// built with it.
QString DueCifre(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }
// Page 1 gives "A", page 6 gives "F"; the letter ends the names of the arrows and titles.
QString Lettera(int p) { return QString(QChar(u'A' + p - 1)); }
// The same name with another kind in front: effQuant from txtQuant, titEs from chkEs.
QString AltroPrefisso(const char* prefisso, const char* nuovo) {
  const QString p = QString::fromLatin1(prefisso);
  // The old kind is the run of lower-case letters at the front: for txtQuant the loop stops at 3
  // and "Quant" is kept. A prefix without a capital would lose its whole name and leave only the
  // new kind.
  qsizetype i = 0;
  while (i < p.size() && p.at(i).isLower()) ++i;
  return QString::fromLatin1(nuovo) + p.mid(i);
}

// A field of a hidden page may take the focus from code (a required field,
// a lookup): its page comes up with it.
class MostraPaginaAlFuoco : public QObject {
 public:
  MostraPaginaAlFuoco(QObject* parent, std::function<void(QObject*)> f) : QObject(parent), f_(std::move(f)) {}
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) f_(o);
    // False lets the event go on to the field, which still handles its own focus; the filter only
    // looks on.
    return false;
  }

 private:
  std::function<void(QObject*)> f_;
};

QToolButton* Freccia(QWidget* parent, const QString& nome, const QString& icona) {
  auto* b = new Comando(parent, nome, QString(), icona);
  b->setIcon(QIcon(Artwork::immagine(icona, QSize(22, 15))));
  b->setIconSize(QSize(22, 15));
  return b;
}

QFrame* Riquadro(QWidget* parent, const QString& nome, const char* colore) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  // The selector carries the object name because a QLabel is a QFrame too: a bare QFrame rule
  // would also colour the labels lying inside the rectangle.
  f->setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; }").arg(nome, QLatin1String(colore)));
  return f;
}

}  // namespace

RigheDocumento::RigheDocumento(QWidget* parent, std::vector<ColonnaRighe> tabella, const Testi& testi)
    : QObject(parent), colonne_(std::move(tabella)), contenitore_(new QWidget(parent)), testi_(testi) {
  contenitore_->setObjectName(QStringLiteral("panRighe"));
  // Must come before the pages are built, since costruisciPagina writes by index. The new entries
  // are null, and stay null where a column has no title or no rectangle.
  controlli_.resize(colonne_.size());
  titoli_.resize(colonne_.size());
  rettangoli_.resize(colonne_.size());
  auto* pile = new QGridLayout(contenitore_);
  pile->setContentsMargins(0, 0, 0, 0);
  for (int p = 1; p <= kPagine; ++p) {
    costruisciPagina(p, testi);
    // The pages lie on one another; one is shown at a time.
    pile->addWidget(pagine_[size_t(p - 1)], 0, 0);
  }

  // Finds the row of the field that got the focus by searching controlli_. The page is changed
  // only if another one counts as visible, so moving about within a page costs no page change.
  auto* fuoco = new MostraPaginaAlFuoco(this, [this](QObject* o) {
    for (const auto& colonna : controlli_)
      for (int k = 1; k <= kRighe; ++k)
        if (colonna[size_t(k - 1)] == o && paginaVisibile() != paginaDi(k)) mostraPagina(paginaDi(k));
  });
  // Amount labels and picture buttons are left out: only edits and check boxes bring their page
  // up.
  for (int c = 0; c < colonne(); ++c) {
    if (colonne_[size_t(c)].tipo == ColonnaRighe::Testo || colonne_[size_t(c)].tipo == ColonnaRighe::Spunta)
      for (int k = 1; k <= kRighe; ++k) controllo(c, k)->installEventFilter(fuoco);
  }

  for (int k = 1; k <= kRighe; ++k) {
    // Each row's Enter chain runs along its own columns and stays in the row.
    QWidget* prima = nullptr;
    for (int c = 0; c < colonne(); ++c) {
      const ColonnaRighe& col = colonne_[size_t(c)];
      // Columns outside the chain are skipped without touching prima, so the edit before them
      // leads straight to the next column that takes part.
      if (!col.invio || (col.tipo != ColonnaRighe::Testo && col.tipo != ColonnaRighe::Spunta)) continue;
      // Links the previous step to this one. Only an Edit is given a target: a check box can be
      // reached by Enter but gets no onward link here, and the last step of a row gets none
      // either.
      if (auto* e = qobject_cast<Edit*>(prima)) e->setInvioVerso(controllo(c, k));
      prima = controllo(c, k);
    }
  }
  for (int p = 1; p <= kPagine; ++p) {
    // Tab runs line by line across the page.
    QWidget* prima = nullptr;
    // Page 2 runs over rows 6 to 10. prima starts empty for each page, so no order is laid down
    // between one page's last control and the next page's first.
    for (int k = (p - 1) * kPerPagina + 1; k <= p * kPerPagina; ++k)
      for (int c = 0; c < colonne(); ++c) {
        QWidget* w = controllo(c, k);
        // Controls that refuse the focus, such as plain labels, would only break up the chain.
        if (!w || w->focusPolicy() == Qt::NoFocus) continue;
        if (prima) QWidget::setTabOrder(prima, w);
        prima = w;
      }
  }
  // Last, once the pages exist: it hides the other five, which until now share the cell with the
  // first.
  mostraPagina(1);
}

// Builds page p whole: the strip with its arrows, the column titles, then five rows. It relies on
// the tables being sized already and records each widget under its column and its row or page.
void RigheDocumento::costruisciPagina(int p, const Testi& testi) {
  const QString x = Lettera(p);
  auto* pagina = new QWidget(contenitore_);
  pagina->setObjectName(QStringLiteral("grpPage") + DueCifre(p));
  pagine_[size_t(p - 1)] = pagina;
  auto* tutto = new QVBoxLayout(pagina);
  tutto->setContentsMargins(8, 8, 8, 8);
  tutto->setSpacing(6);

  // The strip at the top: back arrow, title picture, forward arrow.
  auto* striscia = new QHBoxLayout;
  striscia->setSpacing(6);
  // Makes one arrow centred in its white frame. The frame goes out through the reference shp,
  // straight into the member array; the button is the return value.
  auto frecciaIn = [&](const QString& nomeShp, const QString& nome, const QString& icona, QFrame*& shp) {
    shp = Riquadro(pagina, nomeShp, "#FFFFFF");
    shp->setFixedSize(50, 30);
    auto* b = Freccia(shp, nome, icona);
    auto* l = new QHBoxLayout(shp);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(b, 0, Qt::AlignCenter);
    return b;
  };
  QToolButton* indietro = frecciaIn(QStringLiteral("shpIndietro_") + x, QStringLiteral("imgIndietro_") + x,
                                    QStringLiteral("indietro"), shpIndietro_[size_t(p - 1)]);
  auto* intestazione = new QLabel(testi.intestazione, pagina);
  intestazione->setObjectName(QStringLiteral("titProdotti_") + x);
  intestazione->setFixedHeight(30);
  intestazione->setAlignment(Qt::AlignCenter);
  intestazione->setFont(FontSchermo(Famiglia::Verdana, 12, true));
  intestazione->setStyleSheet(QStringLiteral("QLabel { background: #2B4C9A; color: white; }"));
  intestazioni_[size_t(p - 1)] = intestazione;
  QToolButton* avanti = frecciaIn(QStringLiteral("shpAvanti_") + x, QStringLiteral("imgAvanti_") + x,
                                  QStringLiteral("avanti"), shpAvanti_[size_t(p - 1)]);
  indietro_[size_t(p - 1)] = indietro;
  avanti_[size_t(p - 1)] = avanti;
  // The first page has nowhere to go back to, the last nowhere forward: grey and inert.
  for (auto [b, verso] : {std::pair{indietro, p - 1}, std::pair{avanti, p + 1}}) {
    // Page 1 would lead back to 0 and page 6 on to 7; such an arrow is never connected.
    if (verso < 1 || verso > kPagine) {
      b->setEnabled(false);
      b->setCursor(Qt::ArrowCursor);
    } else {
      // verso is captured by value, as the click comes long after this loop has ended.
      collega(b, pagina, [this, verso] { vaiAPagina(verso); });
    }
  }
  striscia->addWidget(shpIndietro_[size_t(p - 1)]);
  striscia->addWidget(intestazione, 1);
  striscia->addWidget(shpAvanti_[size_t(p - 1)]);
  tutto->addLayout(striscia);

  // Grid row 0 holds the titles and grid column 0 the row numbers, so column c sits at c + 1 and
  // line j at j.
  auto* griglia = new QGridLayout;
  griglia->setHorizontalSpacing(10);
  griglia->setVerticalSpacing(6);
  tutto->addLayout(griglia);
  tutto->addStretch(1);
  const QString blu = QStringLiteral("QLabel { color: #000080; }");
  for (int c = 0; c < colonne(); ++c) {
    const ColonnaRighe& col = colonne_[size_t(c)];
    // An untitled column keeps its place in the grid; only the label is missing, and titolo()
    // returns null for it.
    if (col.titolo.isEmpty()) continue;
    auto* t = new QLabel(col.titolo, pagina);
    t->setObjectName(AltroPrefisso(col.prefisso, "tit") + QLatin1Char('_') + x);
    t->setStyleSheet(blu);
    titoli_[size_t(c)][size_t(p - 1)] = t;
    griglia->addWidget(t, 0, c + 1);
  }
  for (int j = 1; j <= kPerPagina; ++j) {
    const int k = (p - 1) * kPerPagina + j;
    const QString nn = DueCifre(k);
    auto* num = new QLabel(QString::number(k) + QLatin1Char('.'), pagina);
    num->setObjectName(QStringLiteral("lblNum") + nn);
    num->setFont(FontSchermo(Famiglia::Verdana, 12, true));
    num->setStyleSheet(QStringLiteral("QLabel { color: #800000; }"));
    num->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    num->setFixedWidth(30);
    numeri_[size_t(k - 1)] = num;
    griglia->addWidget(num, j, 0);
    for (int c = 0; c < colonne(); ++c) {
      const ColonnaRighe& col = colonne_[size_t(c)];
      const QString nome = QString::fromLatin1(col.prefisso) + nn;
      // w is the control that controllo() hands out later, posto the widget laid into the grid.
      // They differ for an edit, which sits in its holder, and for an amount, which sits in its
      // rectangle.
      QWidget* w = nullptr;
      QWidget* posto = nullptr;  // what goes into the grid
      switch (col.tipo) {
        case ColonnaRighe::Testo: {
          Campo campo = creaCampo(pagina, nome, AltroPrefisso(col.prefisso, "eff") + nn);
          campo.edit->setFixedSize(col.larghezza, 22);
          campo.edit->setFont(FontSchermo(Famiglia::Verdana, 12, true));
          // Comes after the fixed size and the font: setting the fixed size later would put the
          // column's plain width back.
          if (!col.piuLargo.isEmpty()) mostraIntero(campo.edit, col.piuLargo);
          campo.edit->setAlignment(col.allineamento | Qt::AlignVCenter);
          campo.edit->setLunghezzaMassima(col.capacita);
          campo.edit->setFiltro(col.filtro);
          campo.edit->setTabNelCampo(col.tabNelCampo);
          w = campo.edit;
          posto = campo.holder;
          break;
        }
        case ColonnaRighe::Importo: {
          QFrame* shp = Riquadro(pagina, AltroPrefisso(col.prefisso, "shp") + nn, "#FDF1DA");
          shp->setFixedSize(col.larghezza, 22);
          auto* l = new QLabel(QStringLiteral("0,00"), shp);
          l->setObjectName(nome);
          l->setFont(FontSchermo(Famiglia::Verdana, 12, true));
          l->setAlignment(col.allineamento | Qt::AlignVCenter);
          auto* dentro = new QHBoxLayout(shp);
          dentro->setContentsMargins(4, 0, 4, 0);
          dentro->addWidget(l);
          // Kept apart from the label so that sfondo() can list the rectangle as background.
          rettangoli_[size_t(c)][size_t(k - 1)] = shp;
          w = l;
          posto = shp;
          break;
        }
        case ColonnaRighe::Spunta: {
          auto* b = new QCheckBox(pagina);
          b->setObjectName(nome);
          w = posto = b;
          break;
        }
        case ColonnaRighe::Pulsante: {
          auto* b = new Comando(pagina, nome, QString(), col.icona);
          b->setIcon(QIcon(Artwork::immagine(col.icona, QSize(22, 22))));
          b->setIconSize(QSize(22, 22));
          w = posto = b;
          break;
        }
      }
      controlli_[size_t(c)][size_t(k - 1)] = w;
      // With an alignment given the control keeps its own size instead of being stretched over the
      // cell.
      griglia->addWidget(posto, j, c + 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
  }
}

// This accessor and the three below give null when the column holds another kind of control, and
// vaiAPagina and suPulsante count on that. The indexes are not checked: c must be a column of the
// table and k from 1 to 30.
Edit* RigheDocumento::edit(int c, int k) const { return qobject_cast<Edit*>(controllo(c, k)); }
QLabel* RigheDocumento::etichetta(int c, int k) const { return qobject_cast<QLabel*>(controllo(c, k)); }
QCheckBox* RigheDocumento::spunta(int c, int k) const { return qobject_cast<QCheckBox*>(controllo(c, k)); }
QToolButton* RigheDocumento::pulsante(int c, int k) const { return qobject_cast<QToolButton*>(controllo(c, k)); }

int RigheDocumento::paginaVisibile() const {
  // Asks isHidden rather than isVisible, so the answer holds even while the screen itself is not
  // shown yet. If two pages are up in the middle of a change, the lower number wins.
  for (int p = 1; p <= kPagine; ++p)
    if (!pagine_[size_t(p - 1)]->isHidden()) return p;
  return 0;
}

void RigheDocumento::mostraPagina(int p) {
  if (p < 1 || p > kPagine) return;
  // A field on a page going away loses the focus first (its exit handling
  // runs), rather than Qt handing the focus on to whatever comes next.
  QWidget* f = QApplication::focusWidget();
  for (int q = 1; q <= kPagine; ++q)
    if (q != p && f && pagine_[size_t(q - 1)]->isAncestorOf(f)) f->clearFocus();
  // Shown before the others are hidden, so that there is no moment without a page.
  pagine_[size_t(p - 1)]->show();
  for (int q = 1; q <= kPagine; ++q)
    if (q != p) pagine_[size_t(q - 1)]->hide();
}

void RigheDocumento::vaiAPagina(int p) {
  if (p < 1 || p > kPagine) return;
  // The first row of the page: page 3 starts at 2 * 5 + 1 = 11.
  const int k = (p - 1) * kPerPagina + 1;
  for (int c = 0; c < colonne(); ++c) {
    // Columns that are not edits give null and are passed over. Without any edit column the page
    // still changes, but the focus is not placed.
    if (QWidget* w = edit(c, k)) {
      // Handing the focus over first spares the field that had it a detour.
      pagine_[size_t(p - 1)]->show();
      // The page has to be shown by now, because a hidden field cannot take the focus at once.
      // Going from page 1 to 2, the focus filter still finds page 1 visible and already calls
      // mostraPagina(2).
      w->setFocus(Qt::OtherFocusReason);
      break;
    }
  }
  // Still needed after the filter: going from page 2 back to 1, page 1 already counts as visible,
  // the filter does nothing, and page 2 is hidden only here.
  mostraPagina(p);
}

std::vector<Legame> RigheDocumento::legami(const core::Tracciato& t) const {
  std::vector<Legame> v;
  for (int c = 0; c < colonne(); ++c) {
    const ColonnaRighe& col = colonne_[size_t(c)];
    if (!col.serie) continue;
    for (int k = 1; k <= kRighe; ++k) {
      const int campo = t.indice(col.serie, k);
      // The assertion stops a debug build when the record lacks a field for this series and row;
      // where assertions are compiled out, the test below leaves the pair out.
      Q_ASSERT_X(campo >= 0, "RigheDocumento::legami", col.serie);
      if (campo >= 0) v.push_back(Legame{campo, controllo(c, k), col.numerico});
    }
  }
  return v;
}

std::vector<Suggerimento> RigheDocumento::suggerimenti() const {
  std::vector<Suggerimento> v;
  for (int c = 0; c < colonne(); ++c) {
    const ColonnaRighe& col = colonne_[size_t(c)];
    if (col.suggerimento.isEmpty()) continue;
    for (int k = 1; k <= kRighe; ++k) v.push_back({controllo(c, k), col.suggerimento});
  }
  for (int p = 1; p <= kPagine; ++p) {
    // The last page's forward arrow and the first page's back arrow lead nowhere and get no
    // sentence.
    if (p < kPagine && !testi_.avanti.isEmpty()) v.push_back({avanti(p), testi_.avanti});
    if (p > 1 && !testi_.indietro.isEmpty()) v.push_back({indietro(p), testi_.indietro});
  }
  return v;
}

std::vector<QWidget*> RigheDocumento::sfondo() const {
  std::vector<QWidget*> v;
  for (int p = 1; p <= kPagine; ++p) {
    const size_t i = size_t(p - 1);
    v.insert(v.end(), {pagine_[i], shpAvanti_[i], shpIndietro_[i], intestazioni_[i]});
  }
  // Only amount columns have rectangles; the entries of the other columns are null and are
  // skipped.
  for (const auto& r : rettangoli_)
    for (QFrame* f : r)
      if (f) v.push_back(f);
  return v;
}

void RigheDocumento::suPulsante(int c, std::function<void(int k)> f) {
  // The handlers of the thirty buttons share one copy of f, which lives as long as one of them
  // does. Each handler adds its own row number.
  auto condivisa = std::make_shared<std::function<void(int)>>(std::move(f));
  for (int k = 1; k <= kRighe; ++k)
    if (QToolButton* b = pulsante(c, k))
      collega(b, b, [condivisa, k] { (*condivisa)(k); });
}

}  // namespace ui
