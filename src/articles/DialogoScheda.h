#pragma once
// What the card's two small dialogs share: no close box, a picture beside a
// heading on top, "Applica e chiudi" and "Annulla" at the bottom right. Each
// hands its result to the card that opened it through a signal of its own.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Form.h"

namespace articles {

class DialogoScheda : public ui::Form {
  Q_OBJECT
 public:
  DialogoScheda(QWidget* owner, const QString& nome, const QString& caption);

 protected:
  // The picture (named nomeImmagine) beside testo; returns the picture.
  QLabel* testata(const QString& nomeImmagine, QLabel* testo);
  QVBoxLayout* corpo() const { return corpo_; }
  // The two buttons, in a row at the bottom right.
  void pulsanti(QPushButton*& applica, const QString& nomeApplica, QPushButton*& annulla,
                const QString& nomeAnnulla);
  // Fixed at the size its layout asks for, at least larghezza wide.
  void fissa(int larghezza);

 private:
  QVBoxLayout* corpo_;
};

}  // namespace articles
