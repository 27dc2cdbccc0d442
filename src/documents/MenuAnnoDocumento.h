#pragma once
// The year menu of a document area (DDT, proforma invoices): the year whose
// file the area's editor opens, the help and the company-logo dialog. Each
// area's menu is a hub screen (a start-up instance) built on it.
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "shell/Comuni.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

namespace documents {

class MenuAnnoDocumento : public ui::Form {
  Q_OBJECT
 public:
  // Names of the area's own controls and its texts.
  struct Descrizione {
    QString oggetto, didascalia;
    const char* nomeTitolo;  // the area's title and its text ("" none)
    QString titolo;
    const char* nomeInfo;  // the line that says what the area is for
    QString info;
    const char *nomeIntestazione, *nomeTitoloAnno, *nomeAnno, *nomeEffAnno, *nomeApri;
    QString intestazione;  // the year box's title
    QString chiave;        // routing value of "Apri"
    QString editor;        // the class of the screen it shows
    QString titoloGuida, testoGuida;
  };

  shell::Cliccabile* lnkWeb;
  shell::Cliccabile* imgEmail;
  ui::Comando* imgGuida;
  ui::Comando* imgEsci;
  QLabel* lblMemory;

  void imgEsciClick();
  void imgGuidaClick();
  void lnkWebClick();

 protected:
  MenuAnnoDocumento(QWidget* owner, Descrizione d);
  void FormShow() override;
  void FormClose() override;

  // The year typed and checked, then the editor prepared and shown on close.
  void apriEditor();
  // Writes into the editor what it needs for the year (four digits).
  virtual void preparaEditor(const QString& anno) = 0;
  // Routes a further value of lblMemory to the screen of that class.
  void aggiungiDestinazione(const QString& chiave, const QString& classe) { destinazioni_.emplace_back(chiave, classe); }
  // Where an area adds its own boxes, under the year box.
  QVBoxLayout* corpo() const { return corpo_; }

  QLabel* titolo_ = nullptr;
  QLabel* info_;
  QLabel* intestazione_;
  QLabel* titoloAnno_;
  ui::Edit* anno_;
  QPushButton* apri_;

 private:
  Descrizione d_;
  QVBoxLayout* corpo_;
  std::vector<std::pair<QString, QString>> destinazioni_;
};

}  // namespace documents
