#pragma once
// The article card's print and PDF commands: the card template filled from
// the controls as they stand on screen, saved or not.
class TfrmMagazzino;

namespace articles {

// Fills the card template and prints it through the print dialog.
void StampaSchedaArticolo(TfrmMagazzino& card);
// Fills the card template, writes "Articolo.pdf" in the program folder and
// offers to open it; a file that cannot be written gives the warning instead.
void PdfSchedaArticolo(TfrmMagazzino& card);

}  // namespace articles
