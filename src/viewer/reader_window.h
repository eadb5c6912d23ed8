#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/signature_block.h"

namespace tovrik::viewer {

struct PickList {
    std::string Caption;
    int HelpContext = 0;
    std::vector<std::string> Items;
    int Highlighted = -1;
    // Shown under the items when not empty: why some were left out.
    std::string Note;
};

// What the working classes need of the window around the pages.
class ReaderWindow {
public:
    virtual ~ReaderWindow() = default;

    virtual std::string AddressText() const = 0;
    virtual void SetAddressText(const std::string& text) = 0;
    virtual void SetTitle(const std::string& title) = 0;
    // The page, the history or the open book may have changed.
    virtual void UpdateNavButtons() = 0;

    // Both wait for the user. A pick gives an item's index; nothing after Cancel, or after Goto
    // with no item highlighted.
    virtual void ShowComment(const tSignatureBlock& signature) = 0;
    virtual std::optional<int> Pick(const PickList& list) = 0;

    // Starts another viewer with this command line.
    virtual void StartViewer(const std::vector<std::string>& arguments) = 0;
};

}  // namespace tovrik::viewer
