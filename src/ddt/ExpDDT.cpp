/*
 * Describes the DDT export to the generic export screen. The constructor hands the base class a
 * complete description: where the records come from, their layout, the columns, the sheet and file
 * names and the help.
 */
#include "ddt/ExpDDT.h"

#include <QPointer>

#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ElencoDDT.h"
#include "documents/EsportaDocumenti.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpDDT* frmExpDDT = nullptr;

namespace ddt {

QString TitoloGuidaExpDDT() {
  return QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.");
}

QString TestoGuidaExpDDT() {
  return documents::TestoGuidaDocumentiEsportati(QStringLiteral("tutti i Documenti di Trasporto emessi"),
                                                 QStringLiteral("XLS"));
}

namespace {
ui::DescrizioneEsportazione Descrizione(const QPointer<TfrmDDT>& editore) {
  using D = core::TSchedaDDT;
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel");
  // The lambda keeps its own QPointer, which turns null when the editor is destroyed, so a late
  // call passes null instead of a dangling pointer. The file is asked for when the callback runs,
  // not when the screen is made.
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &D::tracciato();
  d.foglio = QStringLiteral("Riepilogo DDT");
  d.file = QStringLiteral("DDT.xls");
  d.colonne = documents::ColonneDocumentoEsportato<D>(D::NumDDT, D::TotDDT, D::Consegnato, QStringLiteral("DDT n."),
                                                      QStringLiteral("TOTALE DDT"), QStringLiteral("Consegnato"));
  d.titoloGuida = TitoloGuidaExpDDT();
  d.testoGuida = TestoGuidaExpDDT();
  d.apriGuida = shell::ApriGuida;
  return d;
}
}  // namespace
}  // namespace ddt

TfrmExpDDT::TfrmExpDDT(TfrmDDT* editore) : ui::SchermoEsportazione(editore, ddt::Descrizione(editore)) {}
