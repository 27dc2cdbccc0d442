#pragma once
// How a screen reaches one of a later folder without naming it: a lookup or a
// picker calls the writer that the target registered for the key word in its
// lblMemory, and a work area returns to the launcher through the hook the
// start-up sets. The target writes its own typed controls, so renaming a
// control is a compile error, not a silent miss.
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "ui/Form.h"

namespace ui {

// The writers of one lookup or picker, by key word; Valori is what it hands over.
template <class... Valori>
class Scrittori {
 public:
  using Scrittore = std::function<void(Valori...)>;

  // The writer of chiave while schermo lives. The first living screen keeps
  // the key, as the start-up instance, created first, is the one reached.
  void registra(const QString& chiave, QObject* schermo, Scrittore s) {
    Voce& v = voci_[chiave];
    if (v.schermo) return;
    v = {schermo, std::move(s)};
  }
  // Hands the values to the writer of chiave (exact, case-sensitive), once any
  // start-up creation still pending is done; false, writing nothing, for a key
  // no living screen registered.
  bool scrivi(const QString& chiave, Valori... valori) const {
    completaIstanze();
    const auto it = voci_.find(chiave);
    if (it == voci_.end() || !it->second.schermo) return false;
    it->second.scrittore(valori...);
    return true;
  }

 private:
  struct Voce {
    QPointer<QObject> schermo;
    Scrittore scrittore;
  };
  std::map<QString, Voce> voci_;
};

// Where the launcher is; the start-up sets it, tests set their own.
void impostaLanciatore(std::function<Form*()> trova);
// The launcher, once any start-up creation still pending is done; nullptr when there is none.
Form* lanciatore();
// Shows the launcher when there is one.
void mostraLanciatore();

}  // namespace ui
