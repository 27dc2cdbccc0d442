#pragma once
// Lines of the lists built from scanned records: Windows-1252 bytes, decoded
// into text only when a line is shown, so a list of a hundred thousand lines
// costs its bytes and little more.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/RecordGrezzo.h"
#include "core/Testo.h"

namespace ui {

using core::MinuscoleAZ;
using core::RecordGrezzo;
using core::ScorriArchivio;

// Appends stored (trimmed) Windows-1252 bytes to a line.
inline void Accoda(QByteArray& riga, QByteArrayView testo) { riga.append(testo); }
// Incolonna of a stored field: cut or padded with blanks to n characters.
void AccodaColonna(QByteArray& riga, QByteArrayView testo, int n);
// The column of two fields: first, one blank, second, cut or padded to n
// characters without trimming again.
void AccodaColonnaDoppia(QByteArray& riga, QByteArrayView primo, QByteArrayView secondo, int n);

}  // namespace ui
