#include "ui/StampaSuFile.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <utility>

#include "core/Apertura.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"

// The hold on the print dialog leans on parts of Qt's print dialog for Unix
// that are not its public API, as they are in Qt 6.4.2 (Debian 12), the
// version this was checked against; another version needs them checked
// again (qprintdialog_unix.cpp, qprintpreviewdialog.cpp):
// - the file field is the QLineEdit named "filename", enabled only while the
//   PDF file is the printer chosen;
// - "Stampa" is the accepted signal of the dialog's own QDialogButtonBox,
//   which goes to the private slot _q_checkFields: that opens the name as
//   typed (QFile::Append, so from the working folder when it is relative),
//   asks before replacing a file that exists, and accepts the dialog;
// - the accepted dialog hands the printer a relative name joined to
//   QDir::homePath() (QUnixPrintWidgetPrivate::setupPrinter);
// - the preview's print button creates its print dialog as the preview's
//   child, and the preview asks for its pages again once it is accepted.
// A build without the field or the buttons keeps Qt's own behaviour, and
// rifiutaStampante still refuses the name once the dialog is closed.

namespace ui {

namespace {

const QString kAltroNome = QStringLiteral("Scegliere un altro nome per il file.");

// The file a name typed in the print dialog's file field stands for, read
// as the toolkit's own file dialog and a shell read it: a leading "~" alone
// or before "/" is the home folder, and a name without a folder is in the
// home folder, where Qt prints a relative name. "~user/..." is not another
// user's home: it stays a name without a folder.
QString FileDelCampo(QString testo) {
  if (testo.trimmed().isEmpty()) return testo;
  if (testo == QLatin1Char('~') || testo.startsWith(QLatin1String("~/"))) {
    qsizetype n = 1;
    while (n < testo.size() && testo[n] == QLatin1Char('/')) ++n;
    testo.remove(0, n);
  } else if (!QDir::isRelativePath(testo)) {
    return testo;
  }
  return QDir(QDir::homePath()).filePath(testo);
}

// The name typed, and for a link the file it leads to beside it.
QString NomeMostrato(const QString& path, const core::EsameNome& e) {
  return e.collegamento ? path + QStringLiteral(" (collegamento al file ") + e.destinazione + QLatin1Char(')') : path;
}

// rifiutaFileStampa's refusals that need no look at the file system.
bool RifiutaNome(const QString& path) {
  if (path.trimmed().isEmpty()) {
    avviso(QStringLiteral("Attenzione: indicare il nome del file PDF su cui stampare."));
    return true;
  }
  const QString nome = QFileInfo(path).fileName();
  if (core::NomeTemporaneo(nome)) {
    avvisoNomeRiservato(nome, kAltroNome);
    return true;
  }
  return false;
}

// The rest of rifiutaFileStampa, on the name's look.
bool RifiutaFile(const QString& path, const core::EsameNome& e) {
  // Before anything writes: a pipe waits for a reader, and a save's rename
  // would put the PDF in place of a device.
  if (e.rifiuto && !core::DiCollegamento(e.rifiuto->motivo)) {
    avvisoFileSpeciale(path, QStringLiteral("e non può ricevere la stampa.\n\r\n\r") + kAltroNome);
    return true;
  }
  switch (core::OstacoloScrittura(e)) {
    case core::Ostacolo::Nessuno: return false;
    case core::Ostacolo::Cartella:
      avviso(QStringLiteral("Attenzione: ") + path +
             QStringLiteral(" è una cartella e non può ricevere la stampa.\n\r\n\r") + kAltroNome);
      break;
    case core::Ostacolo::CartellaMancante:
      avviso(QStringLiteral("Attenzione: la cartella ") + QFileInfo(path).absolutePath() +
             QStringLiteral(" non esiste: il file ") + path +
             QStringLiteral(" non può essere creato.\n\r\n\rScegliere una cartella esistente."));
      break;
    case core::Ostacolo::CollegamentoNonSeguibile:
      // Links in a circle, or more than the system follows, lead to no
      // missing file: their own notice.
      if (e.rifiuto->motivo != core::Inadatto::CollegamentoInterrotto) {
        avviso(core::AvvisoNomeNonAdatto(*e.rifiuto));
        break;
      }
      avviso(QStringLiteral("Attenzione: il file ") + path + QStringLiteral(" è un collegamento al file ") +
             e.rifiuto->fine + QStringLiteral(", che non esiste, e non può ricevere la stampa.\n\r\n\r") +
             QStringLiteral("Ripristinare il file ") + e.rifiuto->fine +
             QStringLiteral(" (ad esempio collegando l'unità su cui si trova), oppure scegliere un altro nome per "
                            "il file."));
      break;
    case core::Ostacolo::FileProtetto: {
      const QString nome = NomeMostrato(path, e);
      avviso(QStringLiteral("Attenzione: il file ") + nome +
             QStringLiteral(" è protetto dalla scrittura e non può ricevere la stampa.\n\r\n\r"
                            "Togliere la protezione dalla scrittura del file") +
             (e.collegamento ? QLatin1Char(' ') + e.destinazione : QString()) +
             QStringLiteral(", oppure scegliere un altro nome per il file."));
      break;
    }
    case core::Ostacolo::CartellaProtetta: {
      // The safe write makes its temporary beside the file: one already
      // there cannot be written either.
      const QString verbo = e.trovato == core::Trovato::File ? QStringLiteral("scrivere") : QStringLiteral("creare");
      avviso(QStringLiteral("Attenzione: il sistema non permette di ") + verbo + QStringLiteral(" il file PDF ") +
             NomeMostrato(path, e) +
             QStringLiteral(".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella ") + e.cartella +
             QStringLiteral(", oppure scegliere un'altra cartella."));
      break;
    }
  }
  return true;
}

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

bool dialogoStampa(QWidget* owner, QPrinter& printer) {
  proponiFileStampa(printer);
  return dialogs().stampa(owner, printer) && !rifiutaStampante(printer);
}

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

bool ScriveFilePdf(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

bool rifiutaStampante(QPrinter& printer) {
  auto* stampante = dynamic_cast<Stampante*>(&printer);
  const QString controllato = stampante ? std::exchange(stampante->nomeControllato, QString()) : QString();
  if (printer.outputFormat() != QPrinter::PdfFormat) return false;
  return (controllato.isEmpty() || printer.outputFileName() != controllato) &&
         rifiutaFileStampa(printer.outputFileName());
}

bool rifiutaFileStampa(const QString& path) {
  return RifiutaNome(path) || RifiutaFile(path, core::EsaminaPerScrittura(path));
}

void avvisoStampaNonScritta(const QString& path, const std::exception& errore) {
  // Something may have changed since the dialog passed the name.
  if (RifiutaNome(path)) return;
  const core::EsameNome e = core::EsaminaPerScrittura(path);
  if (RifiutaFile(path, e)) return;
  const QString primaRiga = QStringLiteral("Attenzione: il sistema non permette di scrivere il file PDF ") +
                            NomeMostrato(path, e) +
                            QStringLiteral(": la stampa non è stata salvata; un file già presente con questo nome "
                                           "resta com'era.");
  // The write itself met what stands in the way (a full disk): that, rather than advice.
  if (const core::FileImpedito* f = core::Impedito(errore)) {
    avviso(core::AvvisoImpedimento(*f, primaRiga));
    return;
  }
  avviso(primaRiga + QStringLiteral("\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella ") +
         e.cartella + QStringLiteral(" e che il disco non sia pieno, poi ripetere la stampa."));
}

void sorvegliaDialogoStampa(QPrintDialog* d) {
  static const char kSorvegliato[] = "zozSorvegliato";
  if (!d || d->property(kSorvegliato).toBool()) return;
  QDialogButtonBox* pulsanti = nullptr;
  for (QDialogButtonBox* b : d->findChildren<QDialogButtonBox*>())
    if (b->window() == d) pulsanti = b;
  auto* campo = d->findChild<QLineEdit*>(QStringLiteral("filename"));
  if (!pulsanti || !campo) return;
  d->setProperty(kSorvegliato, true);
  // The printer is the dialog's for as long as the dialog lives.
  auto* stampante = dynamic_cast<Stampante*>(d->printer());
  if (stampante) stampante->nomeControllato.clear();
  collega(d, &QDialog::rejected, d, [stampante] {
    if (stampante) stampante->nomeControllato.clear();
  });
  QObject::disconnect(pulsanti, QMetaMethod::fromSignal(&QDialogButtonBox::accepted), d, QMetaMethod());
  collega(pulsanti, &QDialogButtonBox::accepted, d, [d, campo, stampante] {
    // The field counts only while the PDF file is the printer chosen.
    if (campo->isEnabled()) {
      // Qt would check a relative name (a "~/" one too) in the working
      // folder and print it into the home folder: the field names the file
      // printed, so that both checks and Qt's question are about it.
      const QString file = FileDelCampo(campo->text());
      if (file != campo->text()) {
        campo->setText(file);
        campo->setCursorPosition(0);
      }
      if (rifiutaFileStampa(file)) return;
      if (stampante) stampante->nomeControllato = file;
    }
    if (!QMetaObject::invokeMethod(d, "_q_checkFields")) d->accept();
  });
}

void sorvegliaAnteprima(QPrintPreviewDialog* anteprima) {
  anteprima->installEventFilter(new SorveglianteAnteprima(anteprima));
}

bool AnteprimaInStampa(const QPrintPreviewDialog& anteprima) {
  const auto* d = anteprima.findChild<QPrintDialog*>();
  return d && d->result() == QDialog::Accepted;
}

}  // namespace ui
