/*
 * Builds the year menu for proforma invoices on top of the generic document menu, adding a row
 * that opens the revenue chart. The base class creates the year controls from the strings passed
 * to it, and this class keeps its own names for them. On the way to the editor, preparaEditor
 * hands over the chosen year; on the way to the chart, a destination key is left in lblMemory and
 * the menu closes.
 */
#include "invoices/MenuFatture.h"

#include <QHBoxLayout>

#include "core/Cartella.h"
#include "invoices/Fatture.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"

TfrmMenuFatture* frmMenuFatture = nullptr;

// The description is filled by position, so the strings must keep the order of the base's fields.
TfrmMenuFatture::TfrmMenuFatture(QWidget* owner)
    : MenuAnnoDocumento(owner,
                        Descrizione{QStringLiteral("frmMenuFatture"),
                                    QStringLiteral(" Zozuzoz - Emissione fatture proforma"),
                                    "",
                                    QString(),
                                    "lblInformazioni",
                                    QStringLiteral("In questo ambiente è possibile emettere fatture proforma per i "
                                                   "propri clienti e visualizzare grafici statistici degli incassi "
                                                   "mensili."),
                                    "intAnnoFatture",
                                    "titAnnoFatture",
                                    "txtAnnoFatture",
                                    "effAnnoFatture",
                                    "btnApriFatture",
                                    QStringLiteral("Emissione fatture proforma:"),
                                    QStringLiteral("fatture"),
                                    QStringLiteral("TfrmFatture"),
                                    invoices::TitoloGuidaFatture(),
                                    invoices::TestoGuidaFatture()}) {
  // The first instance becomes the shared one; a later instance leaves the pointer alone.
  if (!frmMenuFatture) frmMenuFatture = this;
  // These members are second names for widgets the base class created, not new ones.
  lblInformazioni = info_;
  lblInformazioni->setStyleSheet(QStringLiteral("background: black; color: white; padding: 4px;"));
  intAnnoFatture = intestazione_;
  titAnnoFatture = titoloAnno_;
  txtAnnoFatture = anno_;
  btnApriFatture = apri_;

  // The chart box: no year of its own, the chart proposes the current one.
  icoStats = new QLabel(this);
  icoStats->setObjectName(QStringLiteral("icoStats"));
  icoStats->setPixmap(ui::Artwork::immagine(QStringLiteral("grafico"), QSize(32, 32)));
  intAnnoRiepStats = new QLabel(QStringLiteral("Grafici statistici fatturato:"), this);
  intAnnoRiepStats->setObjectName(QStringLiteral("intAnnoRiepStats"));
  // Copies the look of the year heading, so intAnnoFatture must already be assigned.
  intAnnoRiepStats->setStyleSheet(intAnnoFatture->styleSheet());
  btnApriRiepStats = shell::CreaPulsante(this, QStringLiteral("btnApriRiepStats"), QStringLiteral("Apri"));
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(icoStats);
  riga->addWidget(intAnnoRiepStats);
  riga->addWidget(btnApriRiepStats);
  riga->addStretch(1);
  corpo()->addSpacing(24);
  corpo()->addLayout(riga);
  setTabOrder(btnApriFatture, btnApriRiepStats);
  // The key must be the same text that btnApriRiepStatsClick writes into lblMemory, or the chart
  // is not found.
  aggiungiDestinazione(QStringLiteral("statistiche_fat"), QStringLiteral("TfrmStatistiche"));
  ui::collega(btnApriRiepStats, this, &TfrmMenuFatture::btnApriRiepStatsClick);
}

// Clears the shared pointer only if it refers to this object, so destroying a second instance does
// not unregister the first.
TfrmMenuFatture::~TfrmMenuFatture() {
  if (frmMenuFatture == this) frmMenuFatture = nullptr;
}

void TfrmMenuFatture::btnApriRiepStatsClick() {
  // Without the chart's start-up instance the menu stays.
  if (!ui::istanza(QStringLiteral("TfrmStatistiche"))) return;
  // Written before close() so that the destination is already there while the menu is closing.
  lblMemory->setText(QStringLiteral("statistiche_fat"));
  close();
}

// Path, year label and caption are set together so that they name the same year: "2024" gives the
// ".fat" file of 2024 and a caption ending in "anno 2024". With no editor instance nothing
// happens.
void TfrmMenuFatture::preparaEditor(const QString& anno) {
  if (frmFatture) {
    frmFatture->lblFile->setText(core::FileAnnuale(anno, QStringLiteral(".fat")));
    frmFatture->lblAnno->setText(anno);
    frmFatture->setCaption(QStringLiteral(" Zozuzoz - Emissione fatture proforma anno ") + anno);
  }
}
