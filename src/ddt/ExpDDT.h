#pragma once
// The year's DDTs in a grid, written to DDT.xls.
#include <array>
#include <vector>

#include "ui/Esportazione.h"

class TfrmExpDDT : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpDDT(QWidget* owner = nullptr);
};

extern TfrmExpDDT* frmExpDDT;

QString TitoloGuidaExpDDT();
QString TestoGuidaExpDDT();

// The 25 exported columns of a DDT or an invoice year: the fields in column
// order and the three titles that differ (number, total, flag).
std::vector<ui::ColonnaEsportazione> ColonneDocumentoEsportato(const std::array<int, 25>& campi, const QString& numero,
                                                              const QString& totale, const QString& flag);
