/*
 * Defines the shared pointer to the article picker, initially null.
 */
#include "invoices/ImportaMagazzinoFat.h"

TfrmImportaMagazzinoFat* frmImportaMagazzinoFat = nullptr;
