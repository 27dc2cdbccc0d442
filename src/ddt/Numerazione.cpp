/*
 * Runs the shared numbering dialog on the DDT's own settings section.
 */
#include "ddt/Numerazione.h"

#include "core/Numerazione.h"

TfrmNumerazione* frmNumerazione = nullptr;

TfrmNumerazione::TfrmNumerazione(QWidget* owner)
    : NumerazioneDocumento(owner, QStringLiteral("ddt"), core::kSezioneNumerazioneDDT) {}
