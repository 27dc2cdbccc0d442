#pragma once
// How the program takes its memory from the system.

namespace core {

// Memory once used stays the program's, to be used again: a list or a grid
// of a hundred thousand lines takes tens of megabytes, and every page taken
// afresh from the system costs its zeroing and a fault (on a virtual machine
// more than reading the same bytes from a cached file), each time a list is
// built. Called once, first thing, by the program and by the benchmarks.
void TieniMemoria();

}  // namespace core
