#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "html/document/document.h"

namespace tovrik::html {

enum class FileType { Html, Text, Picture };

// A place in a file, and how to show that file again.
struct HistoryEntry {
    std::string File;
    std::string Title;
    ReadingPosition Position;
    FileType Type = FileType::Html;

    bool SameDocument(const HistoryEntry& other) const {
        return File == other.File && Type == other.Type;
    }
};

// The places that one view has shown, newest first. Each change answers whether the list changed.
class PageHistory {
public:
    const std::vector<HistoryEntry>& Entries() const { return FEntries; }
    int Index() const { return FIndex; }
    int MaxCount() const { return FMaxCount; }
    bool Has(int index) const { return index >= 0 && index < std::ssize(FEntries); }

    // Records a move. The entries that lay ahead of the place left are dropped.
    bool Push(const HistoryEntry& left, const HistoryEntry& reached);
    // Notes how the current entry was left, and makes another the current one.
    void MoveTo(int index, const HistoryEntry& left);
    bool SetMaxCount(int count);
    bool Clear();

private:
    std::vector<HistoryEntry> FEntries;
    int FIndex = 0;
    int FMaxCount = 0;
};

}  // namespace tovrik::html
