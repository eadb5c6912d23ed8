// Takes its input as a stranger's book, and reads all there is to read in it. The same bytes also
// make the round trip through the LZW coder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/book_reader.h"
#include "platform/temporary_folder.h"
#include "platform/whole_file.h"

namespace tovrik {
namespace {

// Aborts rather than asserts, so a broken promise ends the run even in a build with NDEBUG.
void Check(bool promise) {
    if (!promise) {
        std::abort();
    }
}

void DecodeEntry(BookReader& reader, const DirectoryEntry& entry) {
    std::uint64_t size = 0;
    const bool isWhole =
        reader.Decode(entry, [&size](std::string_view bytes) { size += bytes.size(); });
    // A decode that reports success must give exactly OrigSize bytes; one that fails may stop
    // short but not run over. With an OrigSize of 10, 9 bytes pass only after a failure, and 11
    // never do.
    Check(isWhole ? size == entry.Header.OrigSize : size <= entry.Header.OrigSize);
}

void ReadAsBook(std::string_view input) {
    static const TemporaryFolder kFolder;
    const std::string path = kFolder.Path() + "input.ebk";
    WriteWholeFile(path, input);

    BookReader reader(HostFileSystem(), path);
    const BookContents contents = reader.Scan([](std::uint64_t) {});
    const auto read = [&reader](std::uint64_t offset) { return reader.Record(offset); };
    const BookDirectory sorted(contents.Entries, DirectoryOrder::Sorted, read);
    const BookDirectory unsorted(contents.Entries, DirectoryOrder::AsInFile, read);
    for (std::size_t index = 0; index < unsorted.Size(); ++index) {
        // value() throws on an absent entry and nothing here catches it, so each index below
        // Size() must yield one.
        const DirectoryEntry entry = unsorted.At(index).value();
        Check(entry.Name == contents.Entries.Name(index));
        // Only presence is checked, since names that repeat or differ only in case could lead to
        // another entry.
        Check(sorted.FindIgnoringCase(entry.Name).has_value());
        Check(unsorted.Find(entry.Name).has_value());
        DecodeEntry(reader, entry);
    }
}

void RoundTrip(std::string_view input) {
    // Kept between inputs, so whatever state one run leaves behind meets the next.
    static tLZWEngine coder;
    std::string stream;
    const std::size_t length = coder.CompressBuffer(input);
    // The source is empty from the start, so the stream has to come from what CompressBuffer left
    // in the coder. The order of the two calls matters.
    coder.CompressFile([] { return std::string_view(); },
                       [&stream](std::string_view bytes) { stream += bytes; });
    Check(stream.size() == length);

    std::string_view unread = stream;
    std::string expanded;
    // The first read hands over the whole stream, later ones an empty view.
    Check(coder.Expand([&unread] { return std::exchange(unread, {}); }, input.size(),
                       [&expanded](std::string_view bytes) { expanded += bytes; }));
    Check(expanded == input);
}

}  // namespace
}  // namespace tovrik

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    tovrik::ReadAsBook(input);
    tovrik::RoundTrip(input);
    return 0;
}
