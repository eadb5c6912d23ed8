#pragma once

#include <ctime>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "builder/publisher.h"
#include "support/failing_file_system.h"
#include "support/scratch_folder.h"
#include "support/scripted_prompts.h"

namespace tovrik::builder {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

using Texts = std::vector<std::string>;

constexpr std::time_t kIn2000 = 960000000;
constexpr std::time_t kIn2020 = 1590000000;
constexpr std::time_t kIn2050 = 2540000000;

// Letters that do not compress: entries of this size each have a block of the book to themselves,
// so that a walk through the directory reads the book again.
std::string Noise(std::size_t size = 9000);

// An author called Ann, with a folder for the book Guide.EBK.
class BuilderFixture : public testing::Test {
protected:
    // Creates or replaces a file, with a date.
    void WriteSource(const std::string& name, const std::string& content,
                     std::time_t modified = kIn2000) const;

    // Writes the book with these entries in this order. Each holds `content` and is dated 2000; no
    // source files remain.
    void MakeBook(const Texts& names, const std::string& owner = "Ann",
                  const std::string& content = "old") const;

    // "name=content" for each entry, in the order of the file.
    Texts Entries(const std::string& book = "Guide.EBK") const;
    tSignatureBlock Signature() const;

    Texts FolderContent() const;

    // It notes its status texts, and expects no comment dialog.
    Publisher PublisherFor(tFormstate& state);

    ScratchFolder Folder;
    const std::string Book = Folder.Path("Guide.EBK");
    PublishSettings Settings{.OwnerName = "Ann"};
    ScriptedPrompts User;
    FailingFileSystem Files;
    Services Program{Settings, User, Files};
    Texts Statuses;
};

}  // namespace tovrik::builder
