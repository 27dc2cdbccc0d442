/*
 * Moves records between an archive file and the controls bound to its fields. configura must run
 * first, because the commands work from c_ and use its tracciato, percorso and lblPosizione
 * without a null test. Commands that need the file go through conArchivio, which opens and closes
 * it for that one command. Reading passes through carica to mostra; saving goes back through
 * componi. The text of lblPosizione is the shared state: a number counted from 1 for a stored
 * record, blank for one not yet stored, and salva overwrites or appends accordingly.
 */
#include "ui/Editore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <exception>

#include "core/Errori.h"
#include "core/Win1252.h"
#include "ui/Controlli.h"

namespace ui {

namespace {
// lblPosizione as a record number; anything else is a conversion failure.
qint64 numeroPosizione(const QString& testo) {
  bool ok = false;
  const qint64 p = core::Trim(testo).toLongLong(&ok);
  // Blank text fails too, so callers test for it first. The throw ends in conArchivio, which turns
  // it into a notice.
  if (!ok) throw core::ErroreConversione("record number");
  return p;
}

// Enter in a combo box moves the focus on, as in an edit; left to itself the
// box would add its text to the list.
class InvioCombo : public QObject {
 public:
  // The combo box owns the filter as its parent. Keys typed in an editable box can arrive at its
  // line edit, so that is watched as well.
  InvioCombo(QComboBox* c, QWidget* next) : QObject(c), next_(next) {
    c->installEventFilter(this);
    if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
    if (next_ && next_->isEnabled()) next_->setFocus(Qt::TabFocusReason);
    // Enter is consumed even when next_ is gone or disabled; the focus then stays put.
    return true;
  }

 private:
  QPointer<QWidget> next_;
};
}  // namespace

void Editore::configura(ConfigEditore c) {
  c_ = std::move(c);
  if (c_.panInfo) {
    for (const auto& s : c_.suggerimenti) collegaSuggerimento(s.controllo, c_.panInfo, s.frase);
    for (QWidget* w : c_.sfondo) svuotaSuggerimentoSuSfondo(w, c_.panInfo);
  }
  const auto& ch = c_.catenaInvio;
  for (size_t i = 0; i < ch.size(); ++i) {
    // The remainder closes the ring: with 3 controls, index 2 leads to (2 + 1) % 3 = 0.
    QWidget* prossimo = ch[(i + 1) % ch.size()];
    if (auto* e = qobject_cast<Edit*>(ch[i])) e->setInvioVerso(prossimo);
    else if (auto* cb = qobject_cast<QComboBox*>(ch[i])) new InvioCombo(cb, prossimo);
  }
}

void Editore::svuotaSuggerimento() {
  if (c_.panInfo) c_.panInfo->clear();
}

void Editore::mettiFuoco(QWidget* w) {
  if (w && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

bool Editore::conArchivio(Icona icona, const std::function<void(core::Archivio&)>& f) {
  try {
    core::Archivio a(c_.percorso(), c_.tracciato->dimensione());
    f(a);
    // A failure while closing counts as well: true is given only once chiudi has returned.
    a.chiudi();
    return true;
  } catch (const std::exception& e) {
    notifica(icona, e);
    return false;
  }
}

void Editore::notifica(Icona icona, const std::exception& e) {
  dialogs().notifica(icona, core::AvvisoErrore(e, core::kMessaggioArchivio));
}

void Editore::mostra(const core::Scheda& s, qint64 numero) {
  for (const auto& l : c_.campi) ScriviControllo(l.controllo, s.leggi(l.campo));
  c_.lblPosizione->setText(QString::number(numero));
}

void Editore::mostra(const core::RecordGrezzo& r, qint64 numero) {
  const core::Tracciato& t = r.tracciato();
  mostra(core::Scheda(t, QByteArray(r.dati(), t.dimensione())), numero);
}

void Editore::carica(core::Archivio& a, qint64 numero) {
  // Read whole before touching the screen: a short read leaves it as it was.
  const core::Scheda s = a.leggi(numero - 1, *c_.tracciato);
  mostra(s, numero);
}

core::Scheda Editore::componi() const {
  core::Scheda s(*c_.tracciato);
  for (const auto& l : c_.campi) s.scrivi(l.campo, LeggiControllo(l.controllo));
  return s;
}

void Editore::primo() {
  bool vuoto = false;
  conArchivio(c_.icone.primo, [&](core::Archivio& a) {
    if (a.conta() == 0) {
      // Only a flag is set here, so the notice appears after conArchivio has closed the archive.
      vuoto = true;
      return;
    }
    carica(a, 1);
  });
  if (vuoto) informazione(kArchivioVuoto);
}

void Editore::ultimo() {
  bool vuoto = false;
  conArchivio(c_.icone.ultimo, [&](core::Archivio& a) {
    const qint64 c = a.conta();
    if (c == 0) {
      vuoto = true;
      return;
    }
    carica(a, c);
  });
  if (vuoto) informazione(kArchivioVuoto);
}

void Editore::avanti() {
  bool vuoto = false;
  conArchivio(c_.icone.avanti, [&](core::Archivio& a) {
    // A document not yet stored counts as 0, without writing it on screen.
    const QString pos = core::Trim(c_.lblPosizione->text());
    const qint64 c = a.conta();
    if (c == 0) {
      c_.lblPosizione->clear();
      vuoto = true;
      return;
    }
    const qint64 p = pos.isEmpty() ? 0 : numeroPosizione(pos);
    // A blank position gives p = 0 and loads record 1. On the last record p equals c and the
    // screen stays as it is.
    if (p < c) carica(a, p + 1);
  });
  if (vuoto) informazione(kArchivioVuoto);
}

void Editore::indietro() {
  bool vuoto = false;
  conArchivio(c_.icone.indietro, [&](core::Archivio& a) {
    const QString pos = core::Trim(c_.lblPosizione->text());
    if (pos == QLatin1String("1")) return;
    const qint64 c = a.conta();
    if (c == 0) {
      vuoto = true;
      return;
    }
    if (pos.isEmpty()) {
      carica(a, 1);
      return;
    }
    // From position 5 this loads record 4, which carica reads at index 3.
    carica(a, numeroPosizione(pos) - 1);
  });
  if (vuoto) informazione(kArchivioVuoto);
}

void Editore::nuovo() {
  for (const auto& l : c_.campi) {
    if (auto* cb = qobject_cast<QCheckBox*>(l.controllo)) cb->setChecked(false);
    else if (auto* co = qobject_cast<QComboBox*>(l.controllo)) co->setCurrentIndex(-1);  // no item selected
    ScriviControllo(l.controllo, QString());
  }
  // Defaults follow the emptying, which would otherwise wipe them.
  for (const auto& [w, t] : c_.predefiniti) ScriviControllo(w, t);
  // Without a number the next salva appends instead of overwriting the record shown before.
  c_.lblPosizione->clear();
  mettiFuoco(c_.primoCampo);
}

const Legame* Editore::numeroTagliato(const ValoriCalcolati& v) const {
  for (const Legame& l : c_.campi) {
    if (!l.numerico) continue;
    QString testo = LeggiControllo(l.controllo);
    // A computed value stands in for the control's text, because salva has not written it there
    // yet. If a control is listed twice, the last entry wins.
    for (const auto& [w, t] : v)
      if (w == l.controllo) testo = t;
    // The length is counted in Windows-1252 bytes after trimming: with a capacity of 5, "12345"
    // passes and "123456" is refused.
    if (core::ToWin1252(core::Trim(testo)).size() > c_.tracciato->capacita(l.campo)) return &l;
  }
  return nullptr;
}

void Editore::salva() {
  ValoriCalcolati valori;
  try {
    if (c_.primaDegliObbligatori && !c_.primaDegliObbligatori()) return;  // it has told the user why
    for (const auto& o : c_.obbligatori) {
      if (core::Trim(LeggiControllo(o.controllo)).isEmpty()) {
        avviso(o.messaggio);
        mettiFuoco(o.fuoco ? o.fuoco : o.controllo);
        return;
      }
    }
    if (c_.prepara && !c_.prepara(valori)) return;
  } catch (const std::exception& e) {
    notifica(c_.icone.salva, e);
    return;
  }
  // A number cut to its field would be stored as a different number.
  if (const Legame* l = numeroTagliato(valori)) {
    // Message and focus are taken as a pair. A field with its own message but no fuoco moves no
    // focus, since mettiFuoco ignores null.
    const bool proprio = !l->messaggio.isEmpty();
    avviso(proprio ? l->messaggio : c_.numeroTroppoLungo.messaggio);
    mettiFuoco(proprio ? l->fuoco : c_.numeroTroppoLungo.fuoco);
    return;
  }
  // Must come before componi, which reads the record back from the controls.
  for (const auto& [w, t] : valori) ScriviControllo(w, t);
  bool aggiornato = false;
  const bool ok = conArchivio(c_.icone.salva, [&](core::Archivio& a) {
    const core::Scheda s = componi();
    const QString pos = core::Trim(c_.lblPosizione->text());
    if (!pos.isEmpty()) {
      const qint64 p = numeroPosizione(pos);
      // Position 0 would become index -1 in the write below.
      if (p < 1) throw core::ErroreArchivio("record number below 1");
      a.scrivi(p - 1, s);
      aggiornato = true;
    } else {
      // The number from accoda becomes the position, so saving again overwrites this record rather
      // than adding another.
      c_.lblPosizione->setText(QString::number(a.accoda(s)));
    }
  });
  if (!ok) return;
  if (c_.dopoSalvataggio) c_.dopoSalvataggio();
  informazione(aggiornato ? kSalvataggioAggiornato : kSalvataggioInserito);
}

void Editore::duplica() {
  if (core::Trim(c_.lblPosizione->text()).isEmpty()) {
    avviso(kDuplicaNonSalvata);
    return;
  }
  for (QLabel* l : c_.file)
    if (l) l->clear();
  for (QLabel* l : c_.desc)
    if (l) l->clear();
  for (QWidget* w : c_.altriAllegati) ScriviControllo(w, QString());
  c_.lblPosizione->clear();
  // The empty function only tests that the archive can be opened and closed. On failure the focus
  // change and the final notice are skipped, but the fields above stay cleared.
  if (!conArchivio(c_.icone.duplica, [](core::Archivio&) {})) return;
  mettiFuoco(c_.primoCampo);
  informazione(kDuplicaPronta);
}

}  // namespace ui
