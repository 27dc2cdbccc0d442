#pragma once
// The program from its first line to the end of its message loop.
#include <functional>

namespace app {

// Starts the program and runs its loop. avviato, when given, runs once the
// login window has been asked to show (the start-up benchmark watches it).
int Programma(int argc, char** argv, const std::function<void()>& avviato = {});

}  // namespace app
