#pragma once

// Taking single entries out of a book. Both functions throw EInOutError.

#include <string>

#include "builder/services.h"
#include "engine/engine.h"

namespace tovrik::builder {

// Writes the entry below ExtractPath, under its name without drive and leading slash. A name that
// would lead out of there is refused, and a file that exists is replaced only if the user agrees.
void ExtractToFolder(const Services& services, tTVRKengine& engine, const std::string& name);

// The entry's bytes as UTF-8: as they are if they are well-formed, else read as Windows-1252.
std::string ReadEntryText(tTVRKengine& engine, const std::string& name);

}  // namespace tovrik::builder
