#pragma once
// The edit behaviours every screen uses: typing-only maximum length, key
// filters, upper-casing as typed, the Enter chain, the yellow focus rectangle
// and the hint bar; command picture buttons that take no focus.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

#include "ui/Guard.h"

namespace ui {

enum class Filtro { Nessuno, Cifre, CifreVirgola };

// What a field does to its whole text on its own: trim (codes up to 32 at both
// ends), upper case (a to z only), or both.
enum class Trasforma { Nessuna, Trim, Maiuscolo, TrimMaiuscolo };
// When: on every change the user makes, or on every key release in the field.
enum class Momento { Digitando, RilascioTasto };
QString Trasformato(const QString& s, Trasforma t);

// A text written from code, and a field the user leaves, show from the start:
// the cursor waits at 0 and goes to the end at the user's first key, unless a
// click places it. A cursor put at the end from code counts as such a write
// (it is all Qt does when the text written is the one already there).
class Edit : public QLineEdit {
  Q_OBJECT
 public:
  explicit Edit(QWidget* parent = nullptr, const QString& nome = QString());
  // setText as the loaders write a field: the text it already holds, with
  // nothing of the user's to undo, costs no new layout of the text.
  void scrivi(const QString& t);
  // Limits typing and pasting only; text set from code stays whole. 0 = no limit.
  void setLunghezzaMassima(int n) { max_ = n; }
  int lunghezzaMassima() const { return max_; }
  // Digits (and ","): every other key is cleared, except Backspace, Delete,
  // Left and Right; pasted text is filtered the same way.
  void setFiltro(Filtro f) { filtro_ = f; }
  // Whether Tab stays in the field, cleared like a refused key, instead of
  // moving the focus. Unless chosen, a filtered field keeps it.
  void setTabNelCampo(bool on) { tabNelCampo_ = on ? 1 : 0; }
  bool tabNelCampo() const { return tabNelCampo_ < 0 ? filtro_ != Filtro::Nessuno : tabNelCampo_ == 1; }
  // Characters refused when typed: neither the field nor a later handler sees
  // them. Keys without a character pass; pasted text keeps what it holds.
  void setRifiutati(const QString& caratteri) { rifiutati_ = caratteri; }
  // The transform, when it runs, and whether it runs again when the focus leaves.
  // Text set from code is left alone until then.
  void setTrasforma(Trasforma t, Momento m = Momento::Digitando, bool ancheUscendo = false) {
    trasforma_ = t;
    momento_ = m;
    ancheUscendo_ = ancheUscendo;
  }
  // Trims and upper-cases the text as the user types.
  void setMaiuscolo(bool on) { setTrasforma(on ? Trasforma::TrimMaiuscolo : Trasforma::Nessuna); }
  // Enter moves the focus to next (without pressing it when it is a button).
  void setInvioVerso(QWidget* next) { next_ = next; }
  // The yellow rectangle shown while this edit has the focus.
  void setEffetto(QWidget* eff) { eff_ = eff; }
  QWidget* effetto() const { return eff_.data(); }
  // The edit paints its own highlight instead: a white background with a
  // sky-blue border that turns yellow while the edit has the focus.
  void setSfondoEvidenziato(bool on);
  // Pastes the clipboard (or the selection) through the same limits as typing.
  void insertFromMimeData(bool selezione = false);

 signals:
  void entrato();           // focus gained (the Enter handler)
  void uscito();            // focus lost (the Exit handler)
  void modificato();        // the user changed the text
  void invio();             // Enter pressed, after the chain moved the focus
  // A key before it is handled; set *gestito to swallow it.
  void tastoGiu(QKeyEvent* e, bool* gestito);
  void tastoSu(QKeyEvent* e);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The text as the user's input path lets it in: filtered and cut to the room left.
  QString ammesso(const QString& s) const;
  void dopoModifica();
  void applicaTrasforma();
  void mostraEffetto(bool on);
  void mostraDallInizio();
  void rimettiCursore();
  bool dentro_ = false;   // between entrato and uscito
  bool daInizio_ = false;  // the cursor was put at the start only to show a written text from there
  bool dallUtente_ = false;  // inside an event of the field or a command of its menu
  int max_ = 0;
  Filtro filtro_ = Filtro::Nessuno;
  int tabNelCampo_ = -1;  // -1: as the filter says
  QString rifiutati_;
  Trasforma trasforma_ = Trasforma::Nessuna;
  Momento momento_ = Momento::Digitando;
  bool ancheUscendo_ = false;
  bool sfondo_ = false;
  QPointer<QWidget> next_;
  QPointer<QWidget> eff_;
};

// An edit in a holder that draws its focus rectangle behind it.
struct Campo {
  QWidget* holder;  // put this in the layout
  Edit* edit;       // named nomeEdit
  QFrame* eff;      // named nomeEff, hidden until the edit has the focus
};
Campo creaCampo(QWidget* parent, const QString& nomeEdit, const QString& nomeEff);

// The province codes of the province combos, in list order.
extern const QStringList kProvince;

// An editable combo of the province codes: its edit is an Edit (maximum length
// 2 when typing, any two characters accepted), with no completion and no item
// added on Enter.
class ComboProvincia : public QComboBox {
  Q_OBJECT
 public:
  ComboProvincia(QWidget* parent, const QString& nome);
  Edit* edit() const { return edit_; }
  // No item selected; the text stays.
  void svuotaSelezione();
  // Clears the selection whenever the combo is about to take the focus.
  void setSvuotaAlFuoco(bool on) { svuotaAlFuoco_ = on; }

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  Edit* edit_;
  bool svuotaAlFuoco_ = false;
};

// A province combo in a holder that draws its focus rectangle behind it.
struct CampoProvincia {
  QWidget* holder;
  ComboProvincia* combo;
  QFrame* eff;
};
CampoProvincia creaCampoProvincia(QWidget* parent, const QString& nomeCombo, const QString& nomeEff);

// Enter on the focused check box toggles it, as Space does; the focus stays.
void spuntaConInvio(QAbstractButton* casella);

// A hidden label that carries a value between screens.
QLabel* creaEtichettaNascosta(QWidget* parent, const QString& nome);

// A push button that never takes part in Enter (no default, no auto-default).
QPushButton* creaPulsante(QWidget* parent, const QString& nome, const QString& testo);

// The one writer of a value into a control, as loaders and editors show a
// stored field: edits, labels, multi-line texts; an editable combo box keeps
// the text when no list item matches; a check box is ticked by "Sì", cleared
// by "No" and left as it is by anything else.
void ScriviControllo(QWidget* w, const QString& testo);
// The value of a control as it is stored (a check box as "Sì" / "No").
QString LeggiControllo(QWidget* w);

namespace dettaglio {
// A member function of contesto becomes a callable on contesto.
template <class C, class H>
auto Gestore(C* contesto, H h) {
  if constexpr (std::is_member_function_pointer_v<H>)
    return std::bind_front(h, contesto);
  else
    return h;
}
// The most leading elements of the tuple T that g accepts, as Qt passes a slot
// the first arguments of a signal that has more; -1 when it accepts none.
template <class G, class T, std::size_t N = std::tuple_size_v<T>>
constexpr std::ptrdiff_t Accettati() {
  constexpr bool accetta = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::is_invocable_v<G&, std::tuple_element_t<I, T>...>;
  }(std::make_index_sequence<N>{});
  if constexpr (accetta)
    return std::ptrdiff_t(N);
  else if constexpr (N == 0)
    return -1;
  else
    return Accettati<G, T, N - 1>();
}
template <class G, class... A>
void ChiamaConIPrimi(G& g, A&... a) {
  using T = std::tuple<A&...>;
  constexpr std::ptrdiff_t n = Accettati<G, T>();
  static_assert(n >= 0, "the handler takes no leading arguments of the signal");
  T t(a...);
  [&]<std::size_t... I>(std::index_sequence<I...>) { std::invoke(g, std::get<I>(t)...); }(std::make_index_sequence<std::size_t(n)>{});
}
}  // namespace dettaglio

// The one way a screen connects a handler: segnale of s runs h inside guard(),
// so an exception never leaves it. h is a member function of contesto or any
// callable; it receives the signal's arguments, or as many leading ones as it
// takes. The connection ends with contesto: a handler never runs after its
// screen is gone.
template <class S, class B, class... A, class C, class H>
QMetaObject::Connection collega(S* s, void (B::*segnale)(A...), C* contesto, H h,
                                Qt::ConnectionType tipo = Qt::AutoConnection) {
  return QObject::connect(
      s, segnale, contesto,
      [g = dettaglio::Gestore(contesto, std::move(h))](A... a) mutable {
        guard([&] { dettaglio::ChiamaConIPrimi(g, a...); });
      },
      tipo);
}
// A click of b runs h (as above).
template <class C, class H>
QMetaObject::Connection collega(QAbstractButton* b, C* contesto, H h) {
  return collega(b, &QAbstractButton::clicked, contesto, std::move(h));
}

// A command picture button: picture with its caption, never takes the focus.
class Comando : public QToolButton {
  Q_OBJECT
 public:
  // icona: a key of the program's own artwork (see Artwork.h); "" for text only.
  Comando(QWidget* parent, const QString& nome, const QString& didascalia, const QString& icona = QString());
};

// Moving the mouse over control writes frase into the hint bar; over the
// background (sfondo) it empties it.
void collegaSuggerimento(QWidget* control, QLabel* panInfo, const QString& frase);
void svuotaSuggerimentoSuSfondo(QWidget* sfondo, QLabel* panInfo);

}  // namespace ui
