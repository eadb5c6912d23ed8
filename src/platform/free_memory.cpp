/*
 * Asks glibc to trim its heap, keeping no spare room on top.
 */
#include "platform/free_memory.h"

#include <malloc.h>

namespace tovrik {

void ReturnFreedMemory() {
    malloc_trim(0);
}

}  // namespace tovrik
