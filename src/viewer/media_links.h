#pragma once

#include <optional>
#include <string>

#include "ui/prompts.h"
#include "viewer/address.h"
#include "viewer/document_source.h"
#include "viewer/navigator.h"

namespace tovrik::viewer {

// Opens programs, sounds, videos and pictures. This is the only place where the viewer runs a
// program for a page, and it always asks first.
class MediaLinks {
public:
    // All must outlive this object.
    MediaLinks(Navigator& navigator, DocumentSource& source, Prompts& user);

    // The link names an entry of the open book or, without a book, the full path of a file.
    // `address` goes into the history. A failure shows the error page. False when the user has
    // declined to run a program, or has been told that the entry is too large to take out of the
    // book, and nothing has changed.
    bool Open(const Link& link, const std::string& address, const std::string& target);

private:
    enum class Outcome { Opened, Declined, Failed };

    Outcome RunProgram(const Link& link);
    Outcome Play(const std::string& name);
    Outcome ShowPicture(const std::string& name, const std::string& target);
    std::optional<std::string> FileOf(const std::string& name);

    Navigator& Pages;
    DocumentSource& Source;
    Prompts& User;
};

}  // namespace tovrik::viewer
