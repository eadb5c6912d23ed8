#pragma once

// Readers for the elements whose content makes no blocks. Each is called with the element's start
// tag current.

#include <string>
#include <vector>

#include "html/document/form_controls.h"
#include "html/document/image_map.h"
#include "html/parser/document_head.h"
#include "html/parser/tokenizer.h"

namespace tovrik::html {

// Tables, lists and frame sets nested deeper than this are flattened, which bounds the stack.
constexpr int kMaxNesting = 64;

// Both leave the token after the element current. A title ends at the first tag.
void ParseTitle(Tokenizer& tokens, DocumentHead& head);
void ParseBaseTag(Tokenizer& tokens, DocumentHead& head);

// These leave the end tag current, or the end of the source.

void SkipElement(Tokenizer& tokens, THtmlSymbol endTag);
// A map that never ends is dropped, and so is a second one of a name.
void ParseMap(Tokenizer& tokens, MapList& maps);
std::vector<TOptionObj> ParseSelect(Tokenizer& tokens);
std::vector<std::string> ParseTextArea(Tokenizer& tokens);

}  // namespace tovrik::html
