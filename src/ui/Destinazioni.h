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
#include <vector>

#include "ui/Form.h"

namespace ui {

// The writers of one lookup or picker, by key word and screen; Valori is what
// it hands over.
template <class... Valori>
class Scrittori {
 public:
  using Scrittore = std::function<void(Valori...)>;

  // The writer of chiave for schermo while schermo lives; each screen has its
  // own, so two editors of one kind each get their own picks.
  void registra(const QString& chiave, QObject* schermo, Scrittore s) {
    std::vector<Voce>& v = voci_[chiave];
    std::erase_if(v, [schermo](const Voce& x) { return !x.schermo || x.schermo == schermo; });
    v.push_back({schermo, std::move(s)});
  }
  // Hands the values to the writer that apritore, the screen that opened the
  // lookup, registered for chiave (exact, case-sensitive); false, writing
  // nothing, when it registered none or is gone.
  bool scrivi(const QString& chiave, const QObject* apritore, Valori... valori) const {
    const auto it = voci_.find(chiave);
    if (!apritore || it == voci_.end()) return false;
    for (const Voce& v : it->second)
      if (v.schermo == apritore) {
        v.scrittore(valori...);
        return true;
      }
    return false;
  }

 private:
  struct Voce {
    QPointer<QObject> schermo;
    Scrittore scrittore;
  };
  std::map<QString, std::vector<Voce>> voci_;
};

// Where the launcher is; the start-up sets it, tests set their own.
void impostaLanciatore(std::function<Form*()> trova);
// The launcher, once any start-up creation still pending is done; nullptr when there is none.
Form* lanciatore();
// Shows the launcher when there is one.
void mostraLanciatore();

}  // namespace ui
