#pragma once

// The windowed controls that show a form. They hold what the reader typed and chose; the rules of
// the form stay with the document. All text here is UTF-8.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "html/document/geometry.h"
#include "html/document/typeface.h"

namespace tovrik::html {

// Hidden until it is first shown. It may be destroyed at any time, also from inside its own
// callback, and calls nothing back afterwards.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;

    // List boxes and text areas take this as the room for their text and add their frame and scroll
    // bars; a drop-down list keeps its own height; the others take it as their whole size.
    virtual void Resize(Size size) = 0;
    virtual Size Extent() const = 0;

    // The corner is in window pixels.
    virtual void ShowAt(Point corner) = 0;
    virtual void Hide() = 0;
};

// An edit box, or a text area with '\n' between its lines.
class TextWidget : public ControlWidget {
public:
    virtual std::string Text() const = 0;
    // Also puts the caret at the start.
    virtual void SetText(const std::string& text) = 0;
};

// A check box, or a radio button that excludes no other by itself.
class ToggleWidget : public ControlWidget {
public:
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

// A list box or a drop-down list.
class ChoiceWidget : public ControlWidget {
public:
    // Replaces the items, selects those with the given indexes and scrolls to the top.
    virtual void SetItems(const std::vector<std::string>& items,
                          const std::vector<int>& selected) = 0;
    // In rising order.
    virtual std::vector<int> Selection() const = 0;
};

enum class Echo { Plain, Password };
enum class ChoiceKind { DropDown, SingleList, MultipleList };

class ControlFactory {
public:
    // Runs for what the reader does, never for what the document sets.
    using Callback = std::function<void()>;

    virtual ~ControlFactory() = default;

    // A `maxLength` of 0 sets no limit.
    virtual std::unique_ptr<TextWidget> MakeEdit(const Typeface& face, Echo echo, int maxLength,
                                                 Callback onEnter) = 0;
    virtual std::unique_ptr<TextWidget> MakeTextArea(const Typeface& face) = 0;
    virtual std::unique_ptr<ControlWidget> MakeButton(const Typeface& face,
                                                      const std::string& caption,
                                                      Callback onClick) = 0;
    virtual std::unique_ptr<ToggleWidget> MakeCheckBox() = 0;
    virtual std::unique_ptr<ToggleWidget> MakeRadioButton(Callback onClick) = 0;
    virtual std::unique_ptr<ChoiceWidget> MakeChoice(const Typeface& face, ChoiceKind kind) = 0;
};

}  // namespace tovrik::html
