#include "core/Memoria.h"

#include <cstdlib>  // defines __GLIBC__ on a GNU system
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace core {

void TieniMemoria() {
#if defined(__GLIBC__)
  // No block on a mapping of its own (those go back to the system when
  // freed), and the top of the heap given back only past a gigabyte spare.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

}  // namespace core
