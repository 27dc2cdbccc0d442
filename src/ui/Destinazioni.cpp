/*
 * Keeps the launcher's finder in one function-local static, made on first use, and runs
 * completaIstanze() before each lookup through it.
 */
#include "ui/Destinazioni.h"

namespace ui {

namespace {
std::function<Form*()>& trovaLanciatore() {
  static std::function<Form*()> t;
  return t;
}
}  // namespace

void impostaLanciatore(std::function<Form*()> trova) { trovaLanciatore() = std::move(trova); }

Form* lanciatore() {
  completaIstanze();
  return trovaLanciatore() ? trovaLanciatore()() : nullptr;
}

void mostraLanciatore() {
  if (Form* l = lanciatore()) l->show();
}

}  // namespace ui
