/*
 * Configures the shared year menu for the DDT and publishes its widgets under this form's own
 * names. When a year is opened, preparaEditor points the DDT editor at that year's file.
 */
#include "ddt/MenuDDT.h"

#include "core/Cartella.h"
#include "ddt/DDT.h"

TfrmMenuDDT* frmMenuDDT = nullptr;

// The base takes these texts and object names by position, so their order must follow its
// Descrizione.
TfrmMenuDDT::TfrmMenuDDT(QWidget* owner)
    : MenuAnnoDocumento(
          owner, Descrizione{QStringLiteral("frmMenuDDT"),
                             QStringLiteral(" Zozuzoz - Emissione DDT"),
                             "imgTitolo",
                             QStringLiteral("EMISSIONE DDT"),
                             "lblInfo",
                             QStringLiteral("In questo ambiente è possibile archiviare i documenti di trasporto emessi "
                                            "per consegnare la merce ai propri clienti."),
                             "intAnnoPreventivi",
                             "titAnnoPreventivi",
                             "txtAnnoPreventivi",
                             "effAnnoPreventivi",
                             "btnApriPreventivi",
                             QStringLiteral("Emissione DDT:"),
                             QStringLiteral("ddt"),
                             QStringLiteral("TfrmDDT"),
                             ddt::TitoloGuidaDDT(),
                             ddt::TestoGuidaDDT()}) {
  // The first instance alone registers itself; the destructor clears the pointer just for that
  // one, so destroying a second menu leaves the first reachable.
  if (!frmMenuDDT) frmMenuDDT = this;
  imgTitolo = titolo_;
  lblInfo = info_;
  intAnnoPreventivi = intestazione_;
  titAnnoPreventivi = titoloAnno_;
  txtAnnoPreventivi = anno_;
  btnApriPreventivi = apri_;
}

TfrmMenuDDT::~TfrmMenuDDT() {
  if (frmMenuDDT == this) frmMenuDDT = nullptr;
}

// Without an editor instance nothing is set. Otherwise the file label and the caption change
// together, so the year shown matches the file named.
void TfrmMenuDDT::preparaEditor(const QString& anno) {
  if (frmDDT) {
    frmDDT->lblFile->setText(core::FileAnnuale(anno, QStringLiteral(".ddt")));
    frmDDT->setCaption(QStringLiteral(" Zozuzoz - Emissione DDT anno ") + anno);
  }
}
