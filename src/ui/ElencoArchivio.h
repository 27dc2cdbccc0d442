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

using core::Accoda;
using core::AccodaColonna;
using core::AccodaColonnaDoppia;
using core::ScritturaRiga;

}  // namespace ui
