/*
 * Writes the new book to a separate output file and then swaps it for the old one. MakePlan reads
 * the old book's entries and splits the list into names to copy and files to read; WriteRecords
 * carries that out through the engine, and ReplaceBook does the swap. When a step of the writing
 * fails, Check throws EInOutError, CarryOut discards the output, and Attempt adds the book's name
 * to the message.
 */
#include "builder/publisher.h"

#include <set>

#include "builder/replace_book.h"
#include "builder/source_files.h"
#include "engine/name_packer.h"
#include "platform/errors.h"

namespace tovrik::builder {

namespace {

constexpr std::uint16_t kNoFlags = 0;

}  // namespace

struct Publisher::Plan {
    // Copied from the old book.
    std::set<std::string, EntryNameLess> Kept;
    // Read from the disk.
    BookList::ItemMap Added;
};

Publisher::Publisher(const Services& services, tFormstate& state)
    : Program(services), State(state), Engine(state.Engine) {}

bool Publisher::Publish(const BookList& list) {
    if (list.Items().empty()) {
        return false;
    }
    Attempt([&] {
        PromptForSignature();
        CarryOut(MakePlan(list), "Adding ");
    });
    return true;
}

bool Publisher::Freshen() {
    // No first entry means that the book holds nothing to compare with the disk.
    if (!Engine.ReadFirst()) {
        return false;
    }
    Attempt([&] {
        PromptForSignature();
        OnStatus("Working...");
        CarryOut(MakePlan(BookList(State, Program.Files)), "Freshening ");
    });
    return true;
}

// Whatever fails in there leaves the old book in its place.
void Publisher::Attempt(const std::function<void()>& steps) const {
    // Exceptions of other types pass through unchanged.
    try {
        steps();
    } catch (const EInOutError& error) {
        throw EInOutError(State.FileName + " was not published.\n\n" + error.what());
    }
}

void Publisher::PromptForSignature() {
    if (!Program.Settings.PromptforSig) {
        return;
    }
    if (State.Mode == BookMode::New) {
        CreateBookComment(Engine.Signature(), Program.Settings.OwnerName, OnComment);
    } else {
        EditBookComment(Engine.Signature(), Program.Settings.OwnerName, OnComment);
    }
}

Publisher::Plan Publisher::MakePlan(const BookList& list) {
    // Added starts as the whole list, and the loop moves unchanged entries to Kept. An entry of
    // the old book that is not in the list ends up in neither, which is how it is removed.
    Plan plan{.Added = list.Items()};
    SourceFiles sources(State, Program.Files);
    for (auto header = Engine.ReadFirst(); header; header = Engine.ReadNext()) {
        const std::string name = UnpackName(header->Name);
        const auto item = plan.Added.find(name);
        if (item == plan.Added.end()) {
            continue;
        }
        std::string& path = item->second;
        const auto source = path.empty() ? sources.Find(name) : sources.Examine(path);
        // Strictly newer: with a stored time of 200, a file of 200 is kept from the book and one
        // of 201 is read again. A source that is not found also keeps the book's copy.
        if (source && source->DiskFileDate > header->FileTime2) {
            path = source->Path;
        } else {
            plan.Kept.insert(plan.Kept.end(), name);
            plan.Added.erase(item);
        }
    }
    return plan;
}

void Publisher::CarryOut(const Plan& plan, std::string_view addingVerb) {
    try {
        WriteRecords(plan, addingVerb);
        ReplaceBook(Program, State.Path(), OutputPathOf(State.Path()));
    } catch (...) {
        // The status is ignored here, so that the error already under way is the one that goes on.
        Engine.DiscardOutput();
        throw;
    }
    State.Modified = false;
}

void Publisher::WriteRecords(const Plan& plan, std::string_view addingVerb) {
    // The output may have been deleted while the window was open, or be left over from a failure.
    Check(Engine.DiscardOutput());
    OnStatus("Storing Signature");
    Check(Engine.WriteSignature());
    for (const std::string& name : plan.Kept) {
        OnStatus("Copying " + name);
        Check(Engine.CopyEntry(kNoFlags, name));
    }
    for (const auto& [name, path] : plan.Added) {
        OnStatus(std::string(addingVerb) + name);
        Check(Engine.AddFile(kNoFlags, path, name));
    }
    Check(Engine.FinishOutput());
}

void Publisher::Check(EngineStatus status) const {
    if (status != EngineStatus::Ok) {
        throw EInOutError(Engine.LastError());
    }
}

}  // namespace tovrik::builder
