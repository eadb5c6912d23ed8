#pragma once

#include "html/document/document.h"

class QPrinter;

namespace tovrik::html {

// Lays a copy of the document out for the paper, in screen pixels, and prints the pages from
// `fromPage` to `toPage`, counted from 1. No job is started when there is no such page. Throws
// EInOutError when the printer fails.
void PrintDocument(const TSectionList& document, QPrinter& printer, int fromPage, int toPage);

}  // namespace tovrik::html
