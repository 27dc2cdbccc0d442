#pragma once
// The movement summaries: the operations of an interval of the year, for
// every article or one code, in file order, with count and total; printable.
#include <optional>

#include "movements/Movimenti.h"
#include "ui/Ricerca.h"

namespace movements {

// What a summary lists, as the menu that opens it checked it: the year file,
// the article-code filter as typed and the interval's first and last days.
struct RichiestaRiepilogo {
  QString file, filtro, inizio, fine;
};

class RiepilogoMovimenti : public ui::SchermoElenco {
  Q_OBJECT
 public:
  // Without a request (the start-up instances) it lists nothing.
  RiepilogoMovimenti(const LatoMovimento& lato, QWidget* owner, std::optional<RichiestaRiepilogo> richiesta);

  QLabel* lblTipologia;
  QLabel* titTipologia;
  QLabel* infIntervallo;
  QLabel* lblIntervallo;
  QLabel* titTotMov;
  QLabel* txtTotMov;
  QLabel* infTotKmPercorsi;
  QLabel* lblTotCosti;
  QPushButton* btnEsci;
  ui::Comando* imgGuida;

  // The print asks first.
  void btnStampaClick() override;
  void btnEsciClick();
  void imgGuidaClick();
  QString titoloStampa() const override;
  QStringList righeStampa() const override;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  const LatoMovimento& lato_;
  std::optional<RichiestaRiepilogo> richiesta_;
};

}  // namespace movements

class TfrmRiepilogoCarico : public movements::RiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmRiepilogoCarico(QWidget* owner = nullptr,
                               std::optional<movements::RichiestaRiepilogo> richiesta = std::nullopt)
      : RiepilogoMovimenti(movements::LatoCarico(), owner, std::move(richiesta)) {}
};

class TfrmRiepilogoScarico : public movements::RiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmRiepilogoScarico(QWidget* owner = nullptr,
                                std::optional<movements::RichiestaRiepilogo> richiesta = std::nullopt)
      : RiepilogoMovimenti(movements::LatoScarico(), owner, std::move(richiesta)) {}
};

extern TfrmRiepilogoCarico* frmRiepilogoCarico;
extern TfrmRiepilogoScarico* frmRiepilogoScarico;
