#pragma once
// Attaches up to three files to a card: copies each picked file into
// Documenti_Allegati, opens a stored copy, and hands the names and
// descriptions back to the calling editor's hidden labels, through the writer
// that editor registered for its key.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <array>

#include "ui/Controlli.h"
#include "ui/Destinazioni.h"
#include "ui/Form.h"

namespace ui {
class SchermoEditore;
}

class TfrmAllegaCartella : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmAllegaCartella(QWidget* owner = nullptr);

  QLabel* lblCampo01;  // "Nome 1° file allegato:"
  QLabel* lblCampo02;  // "Descrizione 1° file allegato:"
  QLabel* lblCampo03;
  QLabel* lblCampo04;
  QLabel* lblCampo05;
  QLabel* lblCampo06;
  ui::Edit* txtFile01;  // read-only
  ui::Edit* txtFile02;
  ui::Edit* txtFile03;
  ui::Edit* txtDesc01;
  ui::Edit* txtDesc02;
  ui::Edit* txtDesc03;
  ui::Comando* imgCancella01;
  ui::Comando* imgCancella02;
  ui::Comando* imgCancella03;
  QPushButton* btnSfoglia01;
  QPushButton* btnSfoglia02;
  QPushButton* btnSfoglia03;
  QPushButton* btnApri01;
  QPushButton* btnApri02;
  QPushButton* btnApri03;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;
  QLabel* lblMemory;  // hidden: the caller's key ("magazzino", "clienti", ...)

  // The open-file dialog's texts.
  struct Dialogo {
    QString titolo;
    QString filtro;
  } dlgFile;

  // Handlers.
  void btnSfoglia01Click() { Sfoglia(1); }
  void btnSfoglia02Click() { Sfoglia(2); }
  void btnSfoglia03Click() { Sfoglia(3); }
  void btnApri01Click() { Apri(1); }
  void btnApri02Click() { Apri(2); }
  void btnApri03Click() { Apri(3); }
  void imgCancella01Click() { Cancella(1); }
  void imgCancella02Click() { Cancella(2); }
  void imgCancella03Click() { Cancella(3); }
  void txtFile01Change() { FileCambiato(1); }
  void txtFile02Change() { FileCambiato(2); }
  void txtFile03Change() { FileCambiato(3); }
  void btnApplicaClick();
  void btnAnnullaClick();

  // What "Applica e chiudi" hands back: the three names and descriptions, trimmed.
  struct Allegati {
    std::array<QString, 3> file, desc;
  };
  // The screens that take the result, by the key they give the dialog.
  static ui::Scrittori<const Allegati&>& destinazioni();
  // An editor takes the result into its attachment labels under its key word.
  static void registraEditore(ui::SchermoEditore* editore);
  // The capacity of a card's file-name fields (File01 to File03), in bytes.
  static constexpr int kCapacitaNome = 250;
  static bool NomeMemorizzabile(const QString& nome);
  // The stored copy's path for a stored name, "" when it would lead outside the folder.
  static QString PercorsoAllegato(const QString& nome);
  // No folder in it: a name the folder itself holds.
  static bool NomeSemplice(const QString& nome);

 protected:
  void FormShow() override;

 private:
  ui::Edit* file(int k) const;
  ui::Edit* desc(int k) const;
  QPushButton* apri(int k) const;
  void Sfoglia(int k);
  void Apri(int k);
  void Cancella(int k);
  void FileCambiato(int k);
  QPointer<QWidget> apritore_;
};

extern TfrmAllegaCartella* frmAllegaCartella;

namespace shell {

inline const QString kNomeNonMemorizzabile = QStringLiteral(
    "Attenzione: il nome del file non può essere memorizzato nella scheda.\n\r\n\rRinominare il file con un nome più "
    "breve e senza caratteri speciali prima di allegarlo.");

}  // namespace shell
