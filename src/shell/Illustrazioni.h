#pragma once
// The pictures of the login, launcher, about and credits screens that the
// shared artwork has no key for.
#include <QPixmap>
#include <QString>

namespace shell {

// The product logo: a crate and the name "Zozuzoz", width w.
QPixmap LogoProdotto(int w);
// The launcher's credits picture, lato x lato.
QPixmap Crediti(int lato);
// A caption picture: white text on a coloured band.
QPixmap Didascalia(const QString& testo, int w, int h);
// A notice picture: a warning sign beside a few lines of text.
QPixmap Avviso(const QString& testo, int w, int h);

}  // namespace shell
