#include "ui/Dialogs.h"

#include <QApplication>
#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "core/Cartella.h"
#include "ui/Controlli.h"

namespace ui {

namespace {

QWidget* proprietario(QWidget* owner = nullptr) {
  if (owner) return owner->window();
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  return QApplication::activeWindow();
}

// The program's name, not the executable's (Qt's application name).
QString titoloProgramma() { return QStringLiteral("Zozuzoz"); }

QString titolo(Icona icona) {
  switch (icona) {
    case Icona::Avviso: return QStringLiteral("Attenzione");
    case Icona::Informazione: return QStringLiteral("Informazione");
    case Icona::Errore: return QStringLiteral("Errore");
    case Icona::Domanda: return QStringLiteral("Conferma");
    case Icona::Nessuna: break;
  }
  return titoloProgramma();
}

QMessageBox::Icon iconaQt(Icona icona) {
  switch (icona) {
    case Icona::Avviso: return QMessageBox::Warning;
    case Icona::Informazione: return QMessageBox::Information;
    case Icona::Errore: return QMessageBox::Critical;
    case Icona::Domanda: return QMessageBox::Question;
    case Icona::Nessuna: break;
  }
  return QMessageBox::NoIcon;
}

// "Immagini|*.jpg;*.png|Tutti i file|*.*" becomes Qt's "Immagini (*.jpg *.png);;Tutti i file (*)".
QString filtroQt(const QString& filtro) {
  if (!filtro.contains(QLatin1Char('|'))) return filtro;
  QStringList parti = filtro.split(QLatin1Char('|'));
  QStringList voci;
  for (int i = 0; i + 1 < parti.size(); i += 2) {
    QString modelli = parti[i + 1];
    modelli.replace(QLatin1Char(';'), QLatin1Char(' '));
    modelli.replace(QLatin1String("*.*"), QLatin1String("*"));
    QString nome = parti[i];
    voci << (nome.contains(QLatin1Char('(')) ? nome : nome + QStringLiteral(" (") + modelli + QLatin1Char(')'));
  }
  return voci.join(QStringLiteral(";;"));
}

// An entry such as "Tutti i file (*.*) (*)" keeps its own brackets in the
// caption: the trailing patterns must not be shown after it.
bool nascondiModelli(const QString& filtri) {
  static const QRegularExpression doppio(QStringLiteral("\\([^()]*\\)\\s*\\([^()]*\\)\\s*$"));
  for (const QString& voce : filtri.split(QStringLiteral(";;")))
    if (doppio.match(voce).hasMatch()) return true;
  return false;
}

class DialoghiQt : public Dialogs {
 public:
  void notifica(Icona icona, const QString& testo) override {
    QMessageBox box(iconaQt(icona), titolo(icona), testo, QMessageBox::Ok | QMessageBox::Cancel, proprietario());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
  }

  void messaggio(const QString& testo) override {
    QMessageBox box(QMessageBox::NoIcon, titoloProgramma(), testo, QMessageBox::Ok, proprietario());
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
  }

  bool domanda(const QString& testo, Icona icona) override {
    QMessageBox box(iconaQt(icona), titolo(icona == Icona::Nessuna ? Icona::Domanda : icona), testo,
                    QMessageBox::Yes | QMessageBox::No, proprietario());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Sì"));
    box.button(QMessageBox::No)->setText(QStringLiteral("No"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  }

  bool inputQuery(const QString& titolo, const QString& prompt, QString& valore) override {
    QInputDialog d(proprietario());
    d.setWindowTitle(titolo);
    d.setLabelText(prompt);
    d.setInputMode(QInputDialog::TextInput);
    d.setTextValue(valore);
    d.setOkButtonText(QStringLiteral("OK"));
    d.setCancelButtonText(QStringLiteral("Annulla"));
    if (d.exec() != QDialog::Accepted) return false;
    valore = d.textValue();
    return true;
  }

  QString apriFile(QWidget* owner, const QString& titolo, const QString& filtro,
                   const QString& cartella) override {
    const QString filtri = filtroQt(filtro);
    QFileDialog::Options opzioni;
    if (nascondiModelli(filtri)) opzioni |= QFileDialog::HideNameFilterDetails;
    return QFileDialog::getOpenFileName(proprietario(owner), titolo, cartella, filtri, nullptr, opzioni);
  }

  bool stampa(QWidget* owner, QPrinter& printer) override {
    QPrintDialog d(&printer, proprietario(owner));
    d.setWindowTitle(QStringLiteral("Stampa"));
    sorvegliaDialogoStampa(&d);
    return d.exec() == QDialog::Accepted;
  }
};

Dialogs* installati = nullptr;

const QString kAltroNome = QStringLiteral("Scegliere un altro nome per il file.");

// Hands each print dialog the preview opens to sorvegliaDialogoStampa: it
// is polished just before it shows, complete, with its buttons wired.
class SorveglianteAnteprima : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::ChildPolished)
      if (auto* d = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(e)->child())) sorvegliaDialogoStampa(d);
    return QObject::eventFilter(o, e);
  }
};

}  // namespace

void proponiFileStampa(QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) return;
  QString nome = printer.docName().trimmed();
  if (nome.isEmpty() || nome.contains(QLatin1Char('/'))) nome = QStringLiteral("Stampa");
  // Qt's dialog shows the printer's file when it has one, else one in the
  // folder the program was started from. A ".pdf" name also turns the printer
  // to PDF output, which would make the dialog open on printing to a file:
  // the printer's own output is put back.
  const QPrinter::OutputFormat formato = printer.outputFormat();
  printer.setOutputFileName(core::CartellaProgramma() + nome + QStringLiteral(".pdf"));
  if (printer.outputFormat() != formato) printer.setOutputFormat(formato);
}

bool StampaSuFilePdf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool fileStampaRifiutato(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && fileStampaNonAdatto(printer.outputFileName());
}

bool fileStampaNonAdatto(const QString& path) {
  if (path.trimmed().isEmpty()) {
    avviso(QStringLiteral("Attenzione: indicare il nome del file PDF su cui stampare."));
    return true;
  }
  const QString nome = QFileInfo(path).fileName();
  if (core::NomeTemporaneo(nome)) {
    avvisoNomeRiservato(nome, kAltroNome);
    return true;
  }
  // Before anything writes: a pipe waits for a reader, and a save's rename
  // would put the PDF in place of a device.
  if (fileSpecialeRifiutato(path, QStringLiteral("e non può ricevere la stampa.\n\r\n\r") + kAltroNome)) return true;
  const QString cartella = QFileInfo(path).absolutePath();
  switch (core::OstacoloScrittura(path)) {
    case core::Ostacolo::Nessuno: return false;
    case core::Ostacolo::Cartella:
      avviso(QStringLiteral("Attenzione: ") + path +
             QStringLiteral(" è una cartella e non può ricevere la stampa.\n\r\n\r") + kAltroNome);
      break;
    case core::Ostacolo::CartellaMancante:
      avviso(QStringLiteral("Attenzione: la cartella ") + cartella + QStringLiteral(" non esiste: il file ") + path +
             QStringLiteral(" non può essere creato.\n\r\n\rScegliere una cartella esistente."));
      break;
    case core::Ostacolo::CollegamentoInterrotto:
      avviso(QStringLiteral("Attenzione: il file ") + path +
             QStringLiteral(" è un collegamento a un file che non esiste e non può ricevere la stampa.\n\r\n\r") +
             kAltroNome);
      break;
    case core::Ostacolo::NonScrivibile:
      avviso(QStringLiteral("Attenzione: il sistema non permette di creare il file PDF ") + path +
             QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella ") + cartella +
             QStringLiteral(", oppure scegliere un'altra cartella."));
      break;
  }
  return true;
}

void avvisoStampaNonScritta(const QString& path) {
  // Something may have changed since the dialog passed the name.
  if (fileStampaNonAdatto(path)) return;
  avviso(QStringLiteral("Attenzione: il sistema non permette di scrivere il file PDF ") + path +
         QStringLiteral(": la stampa non è stata salvata; un file già presente con questo nome resta com'era.\n\r\n\r"
                        "Accertarsi di possedere i privilegi di scrittura nella cartella ") +
         QFileInfo(path).absolutePath() + QStringLiteral(" e che il disco non sia pieno, poi ripetere la stampa."));
}

void sorvegliaDialogoStampa(QPrintDialog* d) {
  static const char kSorvegliato[] = "zozSorvegliato";
  if (!d || d->property(kSorvegliato).toBool()) return;
  QDialogButtonBox* pulsanti = nullptr;
  for (QDialogButtonBox* b : d->findChildren<QDialogButtonBox*>())
    if (b->window() == d) pulsanti = b;
  auto* campo = d->findChild<QLineEdit*>(QStringLiteral("filename"));
  // Another toolkit build without these parts keeps its own behaviour; the
  // check after the dialog still refuses the name, late.
  if (!pulsanti || !campo) return;
  d->setProperty(kSorvegliato, true);
  QObject::disconnect(pulsanti, QMetaMethod::fromSignal(&QDialogButtonBox::accepted), d, QMetaMethod());
  collega(pulsanti, &QDialogButtonBox::accepted, d, [d, campo] {
    // The field counts only while the PDF file is the printer chosen.
    if (campo->isEnabled()) {
      const QString testo = campo->text();
      // Qt opens a relative name from the working folder and prints to it
      // from the home folder: neither may be a pipe or a device.
      if (QDir::isRelativePath(testo) &&
          fileSpecialeRifiutato(testo, QStringLiteral("e non può ricevere la stampa.\n\r\n\r") + kAltroNome))
        return;
      if (fileStampaNonAdatto(QDir::isRelativePath(testo) ? QDir::homePath() + QLatin1Char('/') + testo : testo))
        return;
    }
    if (!QMetaObject::invokeMethod(d, "_q_checkFields")) d->accept();
  });
}

void sorvegliaAnteprima(QPrintPreviewDialog* anteprima) {
  anteprima->installEventFilter(new SorveglianteAnteprima(anteprima));
}

bool fileSpecialeRifiutato(const QString& path, const QString& seguito) {
  if (!core::FileSpeciale(path)) return false;
  avviso(QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" non è un file normale ") + seguito);
  return true;
}

void avvisoNomeRiservato(const QString& nome, const QString& rimedio) {
  avviso(QStringLiteral("Attenzione: il nome del file ") + nome +
         QStringLiteral(" è riservato ai file temporanei del programma.\n\r\n\r") + rimedio);
}

bool dialogoStampa(QWidget* owner, QPrinter& printer) {
  proponiFileStampa(printer);
  return dialogs().stampa(owner, printer) && !fileStampaRifiutato(printer);
}

Dialogs& dialogs() {
  static DialoghiQt qt;
  return installati ? *installati : qt;
}

void setDialogs(Dialogs* d) { installati = d; }

}  // namespace ui
