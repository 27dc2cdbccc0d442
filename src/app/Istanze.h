#pragma once
// The start-up instances: one of each screen class, created hidden in a fixed
// order (the first is the main window) and registered by class name.

namespace app {

void CreaIstanze();
// Destroys them in reverse order and empties their references (the start-up
// benchmark builds them more than once).
void DistruggiIstanze();

}  // namespace app
