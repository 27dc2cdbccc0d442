#pragma once
// The lines of a list as Windows-1252 bytes in one buffer with offsets. The
// sort key of a line is taken from its bytes as it is added, and find-in-list
// looks through the bytes: a line becomes text only when it is shown.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace ui {

class RigheElenco {
 public:
  int conta() const { return int(ordine_.size()); }
  // Line i in the order shown.
  QByteArrayView riga(int i) const;
  QString testo(int i) const;
  QStringList testi() const;
  // At most n lines are to come (a scan's records): once the first ones tell
  // the length of a line, room for all of them is taken at once, rather than
  // the lines being copied again each time the room doubles. Room never
  // written costs no memory.
  void prevedi(qsizetype n) { previste_ = n; }
  // Appends at the end.
  void aggiungi(QByteArrayView riga);
  // Appends a line built in place: costruisci appends its bytes to the array
  // it is given (the lines so far) and returns true to keep them, false to
  // leave the list as it was. Saves copying every line once.
  bool aggiungiCostruita(const std::function<bool(QByteArray&)>& costruisci);
  void aggiungi(const QByteArray& riga) { aggiungi(QByteArrayView(riga)); }
  void aggiungi(const QString& riga);
  // Sorts every line in core::ConfrontaTesti order; equal lines keep their order.
  void ordina();
  // Where a line goes in a sorted list: after every line it does not sort before.
  int posizione(QByteArrayView riga) const;
  // Puts a line at position pos (0 to conta()).
  void inserisci(QByteArrayView riga, int pos);
  void svuota();
  // Gives back the room kept for more lines.
  void compatta();
  // Whether line i holds ago (see core::ContieneMinuscoleAZ).
  bool contiene(int i, QByteArrayView ago) const;
  // Bytes held, for the benchmarks.
  qsizetype memoria() const;

 private:
  QByteArray dati_;
  std::vector<quint32> inizi_{0};  // start of each stored line, one more at the end
  std::vector<quint32> ordine_;    // position shown -> stored line
  // The sort key of each stored line, taken as it is added; dropped once
  // sorted, the list then being complete.
  using Chiave = std::pair<quint64, quint64>;
  std::vector<Chiave> chiavi_;
  qsizetype previste_ = 0;
  // Line k, just stored, gets its place and its key.
  void registra(quint32 fine);
  QByteArrayView memorizzata(quint32 k) const {
    return QByteArrayView(dati_.constData() + inizi_[k], qsizetype(inizi_[k + 1] - inizi_[k]));
  }
};

}  // namespace ui
