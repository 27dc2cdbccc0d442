/*
 * Fits the shared list line and search criteria to the fields of the DDT record.
 */
#include "ddt/ElencoDDT.h"

#include "core/SchedaDDT.h"
#include "documents/RigaDocumento.h"

namespace ddt {

using D = core::TSchedaDDT;

void RigaDDT(const core::RecordGrezzo& r, QByteArray& s) {
  static constexpr documents::CampiRigaDocumento kCampi{D::NumDDT,     D::Data,        D::Cliente,
                                                        D::IvaCliente, D::Riferimenti, D::TotDDT};
  documents::RigaDocumento(r, "DDT n. ", kCampi, s);
}

std::span<const core::CriterioCampo> CriteriDDT() {
  static const auto criteri = documents::CriteriDocumento<D>("Documento di Trasporto n.", D::NumDDT);
  return criteri;
}

// A flag other than 0 counts as delivered and keeps the DDT off the undelivered list.
bool NonConsegnato(const core::RecordGrezzo& r) { return r.flag(D::Consegnato) == 0; }

}  // namespace ddt
