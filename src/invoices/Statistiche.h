#pragma once
// The revenue chart: the takings of each month of a year from its invoice
// file, rounded to the euro, as three-dimensional bars or a pie; printable in
// as many copies as asked. Start-up instance; closing it shows the launcher.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/Controlli.h"
#include "ui/Form.h"
#include "ui/Grafico.h"

class TfrmStatistiche : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmStatistiche(QWidget* owner = nullptr);
  ~TfrmStatistiche() override;

  // The year page.
  QFrame* panAvvio;
  QLabel* lblApri;
  ui::Edit* txtAnno;
  QPushButton* btnApri;
  ui::Comando* imgGuida;
  ui::Comando* imgEsci;
  QLabel* lblFile;
  QLabel *memGennaio, *memFebbraio, *memMarzo, *memAprile, *memMaggio, *memGiugno, *memLuglio, *memAgosto,
      *memSettembre, *memOttobre, *memNovembre, *memDicembre;
  // The chart page.
  QFrame* panContainer;
  QLabel* lblTitolo;
  QLabel* lblRigo04;
  QLabel* lblRigo05;
  ui::Comando* cmdGuida;
  ui::Grafico* ChartStats;
  QPushButton* btnTorta;
  QPushButton* btnBarre;
  QPushButton* btnStampa;
  QPushButton* btnEsci;
  QLabel* panInfo;

  // The month labels in month order.
  std::array<QLabel*, 12> mesi() const;

  void btnApriClick();
  void btnBarreClick();
  void btnTortaClick();
  void btnStampaClick();
  void imgGuidaClick();

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  // Reads the year file into the month labels; false when the scan failed.
  bool riempi();
};

extern TfrmStatistiche* frmStatistiche;

namespace invoices {

QString TitoloGuidaStatistiche();
QString TestoGuidaStatistiche();
// The number of copies an answer of the copies box asks for.
int CopieRichieste(const QString& risposta);

}  // namespace invoices
