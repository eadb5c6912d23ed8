/*
 * Supplies a document with fonts, pictures and form widgets that exist only as plain data. Host()
 * bundles the object with callbacks that record requests, submissions and errors in public lists.
 * Each widget made gets a WidgetState in Widgets, through which a test sees what the document did
 * to it and can act as the user. The document holds references into this object, so it has to
 * outlive the document and stay where it is.
 */
#pragma once

// A back end without a toolkit, whose metrics are easy to reckon with. It serves the layout tests
// and the page fuzzer.

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "html/document/document_host.h"

namespace tovrik::html {

// At 12 points a character is 10 pixels wide and 20 high, with its baseline 16 down.
struct FixedTypeface : Typeface {
    FixedTypeface(std::string name, int points, FontStyle style)
        : Name(std::move(name)), Points(points), Style(style) {
        // Integer division cuts off fractions: 12 points give height 20, descent 4 and width 10,
        // while 10 points give 16, 3 and 8.
        TextHeight = FontHeight = points * 20 / 12;
        Descent = points / 3;
        Advances.fill(static_cast<std::uint16_t>(points * 10 / 12));
    }

    std::string Name;
    int Points;
    FontStyle Style;
};

struct FakePicture : Picture {
    FakePicture(Size size, std::string label) : FExtent(size), Label(std::move(label)) {}

    Size Extent() const override { return FExtent; }
    // The label grows by "-corner", so a test can tell from it which variant was used.
    PicturePtr WithoutCornerColor() const override {
        return std::make_shared<FakePicture>(FExtent, Label + "-corner");
    }

    Size FExtent;
    std::string Label;
};

// What a test sees of a widget, and uses to play the reader. It outlives the widget.
struct WidgetState {
    bool Alive = true;
    Size Extent;
    // Empty until the widget is first shown, and again once it is hidden.
    std::optional<Point> Place;
    int Placings = 0;  // calls that showed or hid it
    std::string Text;
    bool Checked = false;
    std::vector<std::string> Items;
    std::vector<int> Selection;
    // Empty for widgets made without a callback, so test it before calling.
    ControlFactory::Callback Activate;
};

// Keeps nothing itself: every call reads or writes the state that the host owns, which can thus
// still be inspected when the widget is gone.
template <typename Base>
struct FakeWidget : Base {
    explicit FakeWidget(WidgetState& state) : State(state) {}
    // Lets a test see that the document has let go of the widget.
    ~FakeWidget() override { State.Alive = false; }

    void Resize(Size size) override { State.Extent = size; }
    Size Extent() const override { return State.Extent; }
    void ShowAt(Point corner) override {
        State.Place = corner;
        ++State.Placings;
    }
    void Hide() override {
        State.Place.reset();
        ++State.Placings;
    }

    WidgetState& State;
};

struct FakeText : FakeWidget<TextWidget> {
    using FakeWidget::FakeWidget;
    std::string Text() const override { return State.Text; }
    void SetText(const std::string& text) override { State.Text = text; }
};

struct FakeToggle : FakeWidget<ToggleWidget> {
    using FakeWidget::FakeWidget;
    bool Checked() const override { return State.Checked; }
    void SetChecked(bool checked) override { State.Checked = checked; }
};

struct FakeChoice : FakeWidget<ChoiceWidget> {
    using FakeWidget::FakeWidget;
    std::vector<int> Selection() const override { return State.Selection; }
    void SetItems(const std::vector<std::string>& items,
                  const std::vector<int>& selected) override {
        State.Items = items;
        State.Selection = selected;
    }
};

// A picture's name is its size: "p30x40". With a 'k' behind that its file marks it transparent.
class FixedHost : FontSource, ControlFactory {
public:
    // The bases are private, so this is the way to hand them out. The callbacks capture this
    // object's address.
    DocumentHost Host() {
        return {*this,
                *this,
                {std::make_shared<FakePicture>(Size{32, 32}, "off"),
                 std::make_shared<FakePicture>(Size{27, 30}, "failed")},
                [this](const std::string& name) { return Load(name); },
                [this](FormSubmission form) { Submissions.push_back(std::move(form)); },
                [this](const std::string& message) { Errors.push_back(message); }};
    }

    // A deque, because push_back leaves references to its elements valid; in a vector the State of
    // earlier widgets would dangle.
    std::deque<WidgetState> Widgets;  // in the order in which they were made
    std::vector<std::string> Requests;
    std::vector<FormSubmission> Submissions;
    std::vector<std::string> Errors;

private:
    LoadedPicture Load(const std::string& name) {
        // Recorded before the name is parsed, so names that fail to load are listed too.
        Requests.push_back(name);
        Size size;
        // Each number has at most four digits: "p12345x40" stops at the 5, where an 'x' is due,
        // and fails. "p0x40" parses but is refused for its width.
        if (std::sscanf(name.c_str(), "p%4dx%4d", &size.Width, &size.Height) != 2 ||
            std::min(size.Width, size.Height) < 1) {
            return {};
        }
        // "p30x40k" gives a picture of 30 by 40 and a second one labelled "p30x40k-own"; without
        // the 'k' the second is null.
        return {std::make_shared<FakePicture>(size, name),
                name.ends_with('k') ? std::make_shared<FakePicture>(size, name + "-own") : nullptr};
    }

    const Typeface& Font(const std::string& name, int points, FontStyle style) override {
        // Builds a face only on the first request for this name, size and style. Map nodes do not
        // move, so the reference stays valid as more faces are added.
        return Faces.try_emplace({name, points, style}, name, points, style).first->second;
    }

    template <typename Widget>
    std::unique_ptr<Widget> Make(Callback activate = {}) {
        // The state has to be in the deque first, since the widget binds to it for life.
        Widgets.push_back({.Activate = std::move(activate)});
        return std::make_unique<Widget>(Widgets.back());
    }

    std::unique_ptr<TextWidget> MakeEdit(const Typeface&, Echo, int, Callback onEnter) override {
        return Make<FakeText>(std::move(onEnter));
    }
    std::unique_ptr<TextWidget> MakeTextArea(const Typeface&) override { return Make<FakeText>(); }
    std::unique_ptr<ControlWidget> MakeButton(const Typeface&, const std::string& caption,
                                              Callback onClick) override {
        // A button is a text widget here, so that its caption can be read from the state's Text.
        auto button = Make<FakeText>(std::move(onClick));
        button->SetText(caption);
        return button;
    }
    std::unique_ptr<ToggleWidget> MakeCheckBox() override { return Make<FakeToggle>(); }
    std::unique_ptr<ToggleWidget> MakeRadioButton(Callback onClick) override {
        return Make<FakeToggle>(std::move(onClick));
    }
    std::unique_ptr<ChoiceWidget> MakeChoice(const Typeface&, ChoiceKind) override {
        return Make<FakeChoice>();
    }

    std::map<std::tuple<std::string, int, FontStyle>, FixedTypeface> Faces;
};

}  // namespace tovrik::html
