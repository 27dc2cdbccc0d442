#pragma once
// An exception must never leave a handler: Qt would end the process.
#include <functional>

namespace ui {

// Runs f; an unexpected failure shows an error notice and the program goes on.
void guard(const std::function<void()>& f);

}  // namespace ui
