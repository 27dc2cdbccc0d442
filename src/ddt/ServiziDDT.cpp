// The editor's commands that open the DDT services: each screen is made for
// one use with the editor as owner, shown modally and destroyed.
#include "ddt/DDT.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"

void TfrmDDT::cmdTrovaClick() { editore_.mostraConChiave(new TfrmTrovaDDT(this)); }

void TfrmDDT::cmdSospeseClick() { ui::mostraPerUso(new TfrmSospesiDDT(this)); }

void TfrmDDT::cmdEsportaClick() { ui::mostraPerUso(new TfrmExpDDT(this)); }

void TfrmDDT::cmdStampaClick() { ui::mostraPerUso(new TfrmStampaDDT(this)); }

void TfrmDDT::cmdAnteprimaClick() { ui::mostraPerUso(new TfrmAnteprimaDDT(this)); }

void TfrmDDT::cmdPDFClick() { ui::mostraPerUso(new TfrmCrea_PDF_DDT(this)); }
