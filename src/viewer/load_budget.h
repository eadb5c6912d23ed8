#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <QTimer>

#include "html/document/memory_account.h"

namespace tovrik::viewer {

// What the documents and pictures held at one time take of memory, counted as they are made and
// given back as they go. With the program itself and what a load needs while it runs, this keeps
// the viewer below 1 GiB. The viewer's pages may outlive its reader, so they share it.
class MemoryBudget : public html::MemoryAccount {
public:
    static constexpr std::int64_t kBytes = std::int64_t{640} << 20;

    bool Take(std::int64_t bytes) override;
    void Hold(std::int64_t bytes) override { Held += bytes; }
    void GiveBack(std::int64_t bytes) override { Held -= bytes; }

    std::int64_t InUse() const { return Held; }
    std::int64_t Free() const { return kBytes - Held; }

private:
    std::int64_t Held = 0;
};

// The directory of the open book takes from the same budget, for as long as the book is open. It
// may take a fifth of it while it is made, and much less once it is: the pages keep the rest.
constexpr std::int64_t kDirectoryBytes = MemoryBudget::kBytes / 5;

// A few kilobytes of a book can expand a thousandfold, and a page can name them in any number of
// frames and pictures. This bounds what one load may extract, which costs time more than memory.
// The account starts anew whenever the event loop runs, so it covers reloads and late layouts too.
class LoadBudget {
public:
    static constexpr std::int64_t kBytes = std::int64_t{512} << 20;

    LoadBudget();

    bool Allows(std::int64_t bytes) const { return bytes <= kBytes - Spent; }
    void Spend(std::int64_t bytes);

    // A picture that fails to decode takes time but no memory, so it gets one try.
    bool HasFailed(const std::string& name) const { return Failures.contains(name); }
    void NoteFailure(const std::string& name);

    void Renew();

private:
    std::int64_t Spent = 0;
    std::set<std::string> Failures;
    QTimer Renewal;
};

}  // namespace tovrik::viewer
