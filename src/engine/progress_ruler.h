#pragma once

#include <cstdint>
#include <string>

namespace tovrik {

// A scale of eleven box-drawing characters, with none of them filled in.
std::string EmptyProgressRuler();

// The scale with one block at the start of a file, and all eleven at its end.
std::string MakeProgressRuler(std::uint64_t position, std::uint64_t size);

}  // namespace tovrik
