#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/failing_file_system.h"
#include "support/scratch_folder.h"

namespace tovrik {

std::string FromHex(std::string_view hex);

// The same for the same arguments, and made of `alphabetSize` different bytes.
std::string RandomBytes(std::size_t count, unsigned alphabetSize = 256);

// Three records from an independent writer, dated 0x20654880.
// Owner "Owner", version "1.0 r004", and the one line "Hi #1".
inline const std::string kKnownSignature = FromHex(
    "2617210964000000020000000000000700000000000000381921090000000000000700000000000900043d5c05f7"
    "081fec0faff7f0f0f4068df4fa3ff2f1");
// pics\A.txt, holding "abc".
inline const std::string kKnownStored = FromHex(
    "26070304640000000080486520200003000000000000000e9ecd448048652020000300000000000000083cb4f6db"
    "c21eacf13ba174");
// index.htm, holding "a" 40 times.
inline const std::string kKnownCompressed = FromHex(
    "26070304640000000180486520200028000000000000002b9bcd448048652020000e0000000000000006540aacec"
    "181c00c3081c48b0a0c1830809060400");
inline const std::string kKnownBook = kKnownSignature + kKnownStored + kKnownCompressed;

// A record taken apart, to be altered.
struct Record {
    explicit Record(std::string_view bytes);
    std::string Bytes() const { return EncodeHeader(Header) + Body; }

    tRecordHeader Header;
    std::string Body;
};

std::vector<std::string> EntryNames(tTVRKengine& engine);

class BookFixture : public testing::Test {
protected:
    // Opens "in.ebk" with this content.
    tTVRKengine Open(std::string_view book, DirectoryOrder order = DirectoryOrder::Sorted);
    // The same, with "out.ebk" to write.
    tTVRKengine OpenForUpdate(std::string_view book);
    tTVRKengine NewBook();

    // The entry's content, or its status in angle brackets.
    std::string Extracted(tTVRKengine& engine, std::string_view name) const;
    std::string Output() const { return Folder.Read("out.ebk"); }
    std::set<std::string> FolderContents(const std::string& folder = "") const;

    const ScratchFolder Folder;
    FailingFileSystem Files;
};

}  // namespace tovrik
