#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <QPointer>
#include <QStyle>
#include <QWidget>

#include "html/document/control_widgets.h"
#include "html/document/memory_account.h"

namespace tovrik::html {

// Makes a page's form controls as children of the panel that shows it. The faces are those of
// QtFonts. The panel outlives the controls.
class FormWidgets : public ControlFactory {
public:
    explicit FormWidgets(QWidget& panel) : Panel(panel) {}

    // A control's widget, which Qt frees only after the event it may be in, goes on counting
    // against this account from its control's end until then.
    void SetMemoryAccount(MemoryAccountPtr account) { Account = std::move(account); }

    std::unique_ptr<TextWidget> MakeEdit(const Typeface& face, Echo echo, int maxLength,
                                         Callback onEnter) override;
    std::unique_ptr<TextWidget> MakeTextArea(const Typeface& face) override;
    std::unique_ptr<ControlWidget> MakeButton(const Typeface& face, const std::string& caption,
                                              Callback onClick) override;
    std::unique_ptr<ToggleWidget> MakeCheckBox() override;
    std::unique_ptr<ToggleWidget> MakeRadioButton(Callback onClick) override;
    std::unique_ptr<ChoiceWidget> MakeChoice(const Typeface& face, ChoiceKind kind) override;

private:
    // A control's place on the page counts from the first control that the panel was given.
    template <typename Widget>
    Widget& Create(int place);
    template <typename Widget>
    Widget& Create(const Typeface& face, int place);
    // Puts a widget made after those that follow it on the page before them for Tab.
    void KeepPageOrder(QWidget& widget);

    QWidget& Panel;
    MemoryAccountPtr Account;
    QStyle* Style = nullptr;  // the panel's child, from the first control on
    int NextPlace = 0;
    // The controls made so far by their places, null once a control has gone.
    std::map<int, QPointer<QWidget>> Placed;
    // What the frame and scroll bars of each add to the room for its text, measured once.
    std::optional<Size> TextAreaTrim;
    std::optional<Size> ListBoxTrim;
};

}  // namespace tovrik::html
