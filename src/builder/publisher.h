#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "builder/book_comment.h"
#include "builder/book_list.h"
#include "builder/formstate.h"

namespace tovrik::builder {

// Writes a book: the signature, then the entries that are kept, then the files that are new or
// have changed, each group in the order of their names.
//
// Publish and Freshen return false if there is nothing to write. After true the state has served
// its purpose. They throw EInOutError, which says that the book was not published and why, and
// then the book and its backup are untouched, and the state and the list are ready for another
// try.
class Publisher {
public:
    Publisher(const Services& services, tFormstate& state);

    [[nodiscard]] bool Publish(const BookList& list);
    [[nodiscard]] bool Freshen();

    // Both must be set.
    CommentDialog OnComment;
    std::function<void(std::string text)> OnStatus;

private:
    struct Plan;

    void Attempt(const std::function<void()>& steps) const;
    void PromptForSignature();
    Plan MakePlan(const BookList& list);
    void CarryOut(const Plan& plan, std::string_view addingVerb);
    void WriteRecords(const Plan& plan, std::string_view addingVerb);
    void Check(EngineStatus status) const;

    const Services& Program;
    tFormstate& State;
    tTVRKengine& Engine;
};

}  // namespace tovrik::builder
