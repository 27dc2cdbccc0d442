#pragma once
// Printing to a PDF file: the file a print proposes, the names refused and
// the notices that say why, and the hold on Qt's print dialog (the preview's
// too) that checks the name typed before the toolkit opens it. Everything
// here that leans on the insides of Qt's print dialog is in StampaSuFile.cpp.
#include <QPrinter>
#include <QString>
#include <exception>

class QPrintDialog;
class QPrintPreviewDialog;
class QWidget;

namespace ui {

// The printer every print of the program uses: it carries the name its print
// dialog's hold has just looked at, so that the print that follows the same
// press of "Stampa" needs no second look. Only the hold sets it, when it lets
// the name through; the dialog's rejection and the check after the dialog
// clear it, so it never outlives that press.
class Stampante : public QPrinter {
 public:
  using QPrinter::QPrinter;
  QString nomeControllato;
};

// The print dialog as every print opens it: the file it proposes is in the
// program folder (proponiFileStampa), and a file it must not write is refused
// with a notice (rifiutaStampante). False when cancelled or refused.
bool dialogoStampa(QWidget* owner, QPrinter& printer);
// Gives a printer about to meet Qt's print dialog, the preview's too, a file
// named after the document in the program folder, where every file the
// program writes goes; a printer that prints on paper keeps doing so.
void proponiFileStampa(QPrinter& printer);
// Whether printer writes a PDF file rather than printing on paper.
bool ScriveFilePdf(const QPrinter& printer);
// True, after a notice, when printer is set to write a PDF file that
// rifiutaFileStampa refuses. The name the print dialog's hold passed on the
// same press of "Stampa" (a Stampante's) is not looked at again: the write
// looks at it anyway.
bool rifiutaStampante(QPrinter& printer);
// True, after a notice naming it, when path cannot take a print to a file:
// no name at all, a name the start-up would take for a save left half done
// and remove, a pipe or a device (fileSpecialeRifiutato), or a name no file
// can be written at (a folder, a folder that is not there, a link to
// nothing, a file protected from writing, a folder that lets no file be
// created). For a link the notice names the file it leads to as well (the
// missing one for a link to nothing), and the folder that refuses is that
// file's. The name is looked at once.
bool rifiutaFileStampa(const QString& path);
// The notice for a print to the file path whose write failed: what stood in
// the way when it can be told (errore, the write's failure: a full disk), in
// the user's words, never the system's.
void avvisoStampaNonScritta(const QString& path, const std::exception& errore);

// Qt's print dialog checks its file field when "Stampa" is pressed by
// opening the file, which waits for ever on a pipe: this puts
// rifiutaFileStampa ahead of that check, the dialog staying open on a refusal
// so the name can be corrected, and first makes a name without a folder the
// file of that name in the home folder, where Qt prints it, so the file Qt
// checks and asks about is the one written; a leading "~/" is the home
// folder too. Qt's own check follows for a name that passes.
void sorvegliaDialogoStampa(QPrintDialog* d);
// The same for the print dialog that the preview's print button opens, for
// as long as the preview lives.
void sorvegliaAnteprima(QPrintPreviewDialog* anteprima);
// Whether the preview's print dialog was accepted: the pages the preview
// asks for from then on are the print, not its own view of them.
bool AnteprimaInStampa(const QPrintPreviewDialog& anteprima);

}  // namespace ui
