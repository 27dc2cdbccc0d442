#pragma once
// The attachments dialog as the editors' tests fill it: the same steps for
// every card that keeps attached files.
#include <gtest/gtest.h>

#include "shell/AllegaCartella.h"
#include "support/Support.h"

namespace zt {

// A modal hook: fills the dialog's second line (" b.pdf ", " seconda ") and applies.
inline void AllegaSecondo(ui::Form* f) {
  auto* a = qobject_cast<TfrmAllegaCartella*>(f);
  ASSERT_TRUE(a);
  a->txtFile02->setText(" b.pdf ");
  a->txtDesc02->setText(" seconda ");
  clic(a->btnApplica);
}

}  // namespace zt
