#pragma once

#include <cstdint>
#include <set>
#include <string>

#include <QTimer>

namespace tovrik::viewer {

// A few kilobytes of a book can expand a thousandfold, and a page can name them in any number of
// frames and pictures. This bounds what all of them may take together. The account starts anew
// whenever the event loop runs, so it covers reloads and late layouts too.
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
