#pragma once
// The company-logo dialog: shows Logo.bmp, lets the user pick a JPEG or
// bitmap picture, the built-in logo or a blank one, and saves it as Logo.bmp.
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "ui/Controlli.h"
#include "ui/Form.h"

namespace documents {
// The built-in logo, 297 x 184: a blue euro sign on a transparent background.
QImage LogoPredefinito();
// The program folder + "Logo.bmp".
QString FileLogo();
// The logo the documents print and the logo dialog first shows: Logo.bmp,
// read within the logo's size limit, or the built-in logo when the file is
// missing, is not a picture or is too large. A file that is there but cannot
// be read throws (core::ErroreFileImpedito for a missing permission or a
// folder in its place), and so does a name the program does not open
// (core::ApriFile), for a notice. dalFile, when given, tells whether the
// picture is the one the file holds.
QImage LogoDaStampare(bool* dalFile = nullptr);
// The picture in the file at path, read whole (format as LeggiImmagine takes
// it): nullopt when no file has the name, a null image when it is not a
// picture or too large a one; a read that fails throws.
std::optional<QImage> LeggiLogo(const QString& path, const QByteArray& formato);
}  // namespace documents

class TfrmLogo : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmLogo(QWidget* owner = nullptr);

  QLabel* imgTitolo;
  QLabel* imgLogo;  // shows the picture being edited
  ui::Comando* imgEuro;
  ui::Comando* btnCancLogo;
  QPushButton* btnAnnulla;
  QPushButton* btnSfoglia;
  QPushButton* btnApplica;

  // The picture on show: what "Applica e chiudi" saves.
  const QImage& immagine() const { return immagine_; }

  void btnSfogliaClick();
  void btnCancLogoClick();
  void imgEuroClick();
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;

 private:
  void imposta(const QImage& i);
  // A picture the user chose: what "Applica e chiudi" saves even over a
  // Logo.bmp that could not be read.
  void scegli(const QImage& i);
  // Loads a picture file: no change when it opens but does not decode;
  // throws when it cannot be opened or read.
  void carica(const QString& path);
  QImage immagine_;
  bool scelto_ = false;       // the user chose a picture since the dialog showed
  bool illeggibile_ = false;  // Logo.bmp was there but could not be read
  bool dalFile_ = false;      // the picture first shown is the one Logo.bmp holds
};

extern TfrmLogo* frmLogo;
