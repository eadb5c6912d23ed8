#pragma once

// The names that the engine knows.

#include <optional>
#include <string_view>

#include "html/document/symbols.h"

namespace tovrik::html {

// Whether a start tag's attributes replace those of the tag before, or are dropped.
enum class TagAttributes { Dropped, Kept };

struct TagFacts {
    THtmlSymbol Start = THtmlSymbol::SymOtherTag;
    THtmlSymbol End = THtmlSymbol::SymOtherTag;
    TagAttributes Attributes = TagAttributes::Dropped;
};

// Both take letters only, in either case.
TagFacts LookupTag(std::string_view name);
THtmlSymbol LookupAttribute(std::string_view name);

// Here the case matters.
std::optional<char> LookupEntity(std::string_view name);

}  // namespace tovrik::html
