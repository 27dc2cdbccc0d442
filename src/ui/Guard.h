#pragma once
// An exception must never leave a handler: Qt would end the process.
#include <functional>

namespace ui {

// Runs f; an unexpected failure shows an error notice and the program goes on.
// A file name the program does not open (core::ApriFile) shows its own notice.
void guard(const std::function<void()>& f);

}  // namespace ui
