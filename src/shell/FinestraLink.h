#pragma once
// The help, about and credits windows share one shape: artwork, a link text
// with its icon that hand one target to the desktop, and "Chiudi". Each is
// made for one showing and centred on the screen of its owner.
#include <QPushButton>

#include "shell/Comuni.h"
#include "ui/Form.h"

class QBoxLayout;

namespace shell {

class FinestraLink : public ui::Form {
  Q_OBJECT
 public:
  Cliccabile* lnkWeb;
  QPushButton* btnChiudi;  // "Chiudi"

  void btnChiudiClick();
  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();

 protected:
  // icona: the picture that acts as the link (named nomeIcona, artwork key disegno).
  FinestraLink(QWidget* owner, const QString& nome, const QString& caption, const QString& testoLink,
               const QString& nomeIcona, const QString& disegno);
  // What the link hands to the desktop.
  virtual QString Destinazione() const = 0;
  void FormShow() override;
  // The icon and the link text side by side, centred; "Chiudi" on the right.
  QBoxLayout* RigaLinkCentrata() const;
  QBoxLayout* RigaChiudi() const;

  Cliccabile* icona_;
};

}  // namespace shell
