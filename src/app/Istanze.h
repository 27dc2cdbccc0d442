#pragma once
// The start-up instances: one of each screen class, created hidden in a fixed
// order (the first is the main window) and registered by class name.

namespace app {

// Every start-up instance at once (or the ones still pending).
void CreaIstanze();
// The program's start-up: creates and shows the login window; the other
// instances follow in idle turns once it is painted, one per turn, unless
// something reaches for them first (ui::completaIstanze).
void AvviaIstanze();
// True while some start-up instance is still to be created.
bool CreazioneInCorso();
// Cancels any pending creation, destroys the instances in reverse order and
// empties their references.
void DistruggiIstanze();

}  // namespace app
