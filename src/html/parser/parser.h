#pragma once

// The ways to fill a document. Each takes an empty document that has its defaults, and leaves it
// to be laid out. Sources are UTF-8 or Windows-1252. Those that take a host path throw EInOutError
// when the file cannot be read.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "html/document/document.h"
#include "html/parser/document_head.h"

namespace tovrik::html {

// The source ended inside a comment. The document holds all that came before.
class EParseError : public std::runtime_error {
public:
    EParseError() : std::runtime_error("Open Comment at End of HTML File") {}
};

// A file may end inside a comment; the other two throw EParseError then.
DocumentHead ParseHtmlFile(TSectionList& document, const std::string& path);
DocumentHead ParseHtmlString(TSectionList& document, std::string_view source);
DocumentHead ParseHtmlStrings(TSectionList& document, const std::vector<std::string>& lines);

// Plain text, one preformatted block a line.
void ParseTextFile(TSectionList& document, const std::string& path);
void ParseTextStrings(TSectionList& document, const std::vector<std::string>& lines);

// A page of one picture. No character of the name is taken for markup.
void MakePicturePage(TSectionList& document, const std::string& name);

}  // namespace tovrik::html
