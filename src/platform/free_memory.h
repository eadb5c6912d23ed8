#pragma once

namespace tovrik {

// Hands the memory that the process has freed back to the system. Without this, the allocator
// keeps it for later, and what a heavy page left behind stays with the process while lighter
// pages follow: large blocks go back at once, but the many small ones of a page stay.
void ReturnFreedMemory();

}  // namespace tovrik
