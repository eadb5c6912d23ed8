/*
 * Builds the input of the engine tests and reads back their results. Books go into the fixture's
 * scratch folder as in.ebk, output appears there as out.ebk, and the engines opened here do their
 * file work through Files, so a test can make an operation fail.
 */
#include "engine/book_fixture.h"

#include <filesystem>
#include <random>

#include "engine/name_packer.h"

namespace tovrik {

// Takes two digits at a time, so "2617" becomes the bytes 0x26 and 0x17; stoi throws on a pair
// that holds no number.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string RandomBytes(std::size_t count, unsigned alphabetSize) {
    // A default-constructed generator has a fixed seed, which makes each call repeat the same
    // sequence.
    std::mt19937 random;
    std::string bytes(count, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random() % alphabetSize);
    }
    return bytes;
}

// Header must stay declared before Body, whose range is worked out from it; value() throws when
// the header does not decode.
Record::Record(std::string_view bytes)
    : Header(DecodeHeader(bytes).value()),
      Body(bytes.substr(HeaderSize(Header), BodySize(Header))) {}

std::vector<std::string> EntryNames(tTVRKengine& engine) {
    std::vector<std::string> names;
    for (auto header = engine.ReadFirst(); header; header = engine.ReadNext()) {
        names.push_back(UnpackName(header->Name));
    }
    return names;
}

tTVRKengine BookFixture::Open(std::string_view book, DirectoryOrder order) {
    return {Folder.Write("in.ebk", book), "", order, nullptr, Files};
}

tTVRKengine BookFixture::OpenForUpdate(std::string_view book) {
    return {Folder.Write("in.ebk", book), Folder.Path("out.ebk"), DirectoryOrder::Sorted, nullptr,
            Files};
}

tTVRKengine BookFixture::NewBook() {
    return {"", Folder.Path("out.ebk"), DirectoryOrder::Sorted, nullptr, Files};
}

std::string BookFixture::Extracted(tTVRKengine& engine, std::string_view name) const {
    const EngineStatus status = engine.ExtractEntry(name, Folder.Path("extracted"));
    if (status != EngineStatus::Ok) {
        return '<' + std::to_string(static_cast<int>(status)) + '>';
    }
    std::string content = Folder.Read("extracted");
    // Removed at once, so that FolderContents does not list it later.
    EXPECT_TRUE(std::filesystem::remove(Folder.Path("extracted")));
    return content;
}

std::set<std::string> BookFixture::FolderContents(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path(folder))) {
        names.insert(entry.path().filename());
    }
    return names;
}

}  // namespace tovrik
