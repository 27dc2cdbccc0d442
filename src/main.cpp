// Zozuzoz: shows the login window, creates the other screens once, hidden,
// while it waits, and runs the message loop.
#include "app/Programma.h"

int main(int argc, char** argv) { return app::Programma(argc, argv); }
