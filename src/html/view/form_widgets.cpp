#include "html/view/form_widgets.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "html/parser/page_memory.h"
#include "html/view/classic_look.h"
#include "html/view/qt_fonts.h"

namespace tovrik::html {
namespace {

constexpr int kDropDownPadding = 8;
// The dynamic property that holds a control's place on the page.
constexpr char kPlaceOnPage[] = "placeOnPage";

// Of a control of `panel`; -1 for any other widget.
int PlaceOnPage(const QWidget& widget, const QWidget& panel) {
    return widget.parentWidget() == &panel ? widget.property(kPlaceOnPage).toInt() : -1;
}

QStringList ToQStrings(const std::vector<std::string>& items) {
    QStringList strings;
    for (const std::string& item : items) {
        strings.append(QString::fromStdString(item));
    }
    return strings;
}

// What a widget holds of an account. Its page gives that back as the control goes, while Qt frees
// the widget only later: from then on the widget's share counts, until it goes with the widget.
class WidgetShare : public QObject {
public:
    WidgetShare(QWidget& widget, MemoryAccountPtr account, std::int64_t bytes)
        : QObject(&widget), Charge(std::move(account)), Bytes(bytes) {}

    void Hold() { Charge.Hold(Bytes); }

private:
    MemoryCharge Charge;
    std::int64_t Bytes;
};

// What all controls do with their widget.
template <typename Interface, typename Widget>
class Control : public Interface {
public:
    Control(Widget& widget, WidgetShare& share) : Shown(widget), Share(share) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The widget may be in the middle of an event, and goes after it. Until then what it holds
    // counts against the pages to come, however many widgets of the last page wait. A list or a
    // text area may hold hundreds of megabytes, which its page has given back by now: they go at
    // once, before the next page takes that memory.
    ~Control() override {
        Shown.blockSignals(true);
        Control::Hide();
        if constexpr (requires { Shown.clear(); }) {
            Shown.clear();
        }
        Share.Hold();
        Shown.deleteLater();
    }

    void Resize(Size size) override { Shown.resize(size.Width, size.Height); }
    Size Extent() const override { return {Shown.width(), Shown.height()}; }

    void ShowAt(Point corner) override {
        Shown.move(static_cast<int>(corner.X), static_cast<int>(corner.Y));
        Shown.show();
    }

    void Hide() override {
        // Left to Qt, the focus would jump to the next control and the keys would stop scrolling.
        if (Shown.window()->focusWidget() == &Shown) {
            Shown.parentWidget()->setFocus();
        }
        Shown.hide();
    }

protected:
    Widget& Shown;

private:
    WidgetShare& Share;
};

class Edit : public Control<TextWidget, QLineEdit> {
public:
    Edit(QLineEdit& edit, WidgetShare& share, int maxLength)
        : Control(edit, share), MaxLength(maxLength > 0 ? maxLength : edit.maxLength()) {}

    std::string Text() const override { return Shown.text().toStdString(); }

    void SetText(const std::string& text) override {
        // The limit is on typing: it does not cut the page's own value.
        const QString value = QString::fromStdString(text);
        Shown.setMaxLength(std::max(MaxLength, static_cast<int>(value.size())));
        Shown.setText(value);
        Shown.setCursorPosition(0);
    }

private:
    int MaxLength;
};

class TextArea : public Control<TextWidget, QPlainTextEdit> {
public:
    using Control::Control;

    void Resize(Size size) override {
        const int trim = 2 * Shown.frameWidth() + Shown.verticalScrollBar()->sizeHint().width();
        Shown.resize(size.Width + trim, size.Height + trim);
    }

    std::string Text() const override { return Shown.toPlainText().toStdString(); }
    void SetText(const std::string& text) override {
        Shown.setPlainText(QString::fromStdString(text));
    }
};

class Toggle : public Control<ToggleWidget, QAbstractButton> {
public:
    using Control::Control;

    bool Checked() const override { return Shown.isChecked(); }
    void SetChecked(bool checked) override { Shown.setChecked(checked); }
};

// The document keeps the groups. A click only ever checks the button.
class LoneRadioButton : public QRadioButton {
public:
    explicit LoneRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override { setChecked(true); }
};

// The wheel scrolls the page. A list that passes under the mouse keeps its choice.
class SteadyComboBox : public QComboBox {
public:
    explicit SteadyComboBox(QWidget* parent) : QComboBox(parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

class DropDown : public Control<ChoiceWidget, QComboBox> {
public:
    using Control::Control;

    void Resize(Size size) override { Shown.resize(size.Width, Shown.height()); }

    void SetItems(const std::vector<std::string>& items,
                  const std::vector<int>& selected) override {
        Shown.clear();
        Shown.addItems(ToQStrings(items));
        Shown.setCurrentIndex(selected.empty() ? -1 : selected.back());
    }

    std::vector<int> Selection() const override {
        return Shown.currentIndex() < 0 ? std::vector<int>() : std::vector{Shown.currentIndex()};
    }
};

// Rows of exactly the height that the document counts with.
class FixedRows : public QStyledItemDelegate {
public:
    FixedRows(int height, QObject* parent) : QStyledItemDelegate(parent), Height(height) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, Height};
    }

private:
    int Height;
};

class ListBox : public Control<ChoiceWidget, QListWidget> {
public:
    using Control::Control;

    void Resize(Size size) override {
        const int trim = 2 * Shown.frameWidth();
        Shown.resize(size.Width + trim + Shown.verticalScrollBar()->sizeHint().width(),
                     size.Height + trim);
    }

    void SetItems(const std::vector<std::string>& items,
                  const std::vector<int>& selected) override {
        Shown.clear();
        Shown.addItems(ToQStrings(items));
        QItemSelection rows;
        for (const int row : selected) {
            rows.append(QItemSelectionRange(Shown.model()->index(row, 0)));
        }
        if (!selected.empty()) {
            Shown.setCurrentRow(selected.front(), QItemSelectionModel::NoUpdate);
        }
        Shown.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
        Shown.scrollToTop();
    }

    std::vector<int> Selection() const override {
        std::vector<int> rows;
        for (const QItemSelectionRange& range : Shown.selectionModel()->selection()) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                rows.push_back(row);
            }
        }
        std::ranges::sort(rows);
        return rows;
    }
};

// A list or a text area costs a widget that takes long to make, and a page may hold thousands of
// them: each is made when it first comes into sight, from what was set before, and kept. Until
// then it has the extent that its widget will have.
template <typename Interface, typename Made>
class InSight : public Interface {
public:
    using Maker = std::function<std::unique_ptr<Made>()>;
    using Sizer = std::function<Size(Size room)>;

    // The first of a page may come with its widget.
    InSight(Maker make, Sizer extentOf, std::unique_ptr<Made> made = nullptr)
        : Shown(std::move(made)), Make(std::move(make)), ExtentOf(std::move(extentOf)) {}

    void Resize(Size size) override {
        Room = size;
        if (Shown) {
            Shown->Resize(size);
        }
    }

    Size Extent() const override { return Shown ? Shown->Extent() : ExtentOf(Room); }

    void ShowAt(Point corner) override {
        if (!Shown) {
            Shown = Make();
            Shown->Resize(Room);
            Restore(*Shown);
        }
        Shown->ShowAt(corner);
    }

    void Hide() override {
        if (Shown) {
            Shown->Hide();
        }
    }

protected:
    // Gives the new widget what was set while there was none.
    virtual void Restore(Made& made) = 0;

    std::unique_ptr<Made> Shown;

private:
    Maker Make;
    Sizer ExtentOf;
    Size Room;
};

class TextAreaInSight final : public InSight<TextWidget, TextArea> {
public:
    using InSight::InSight;

    std::string Text() const override { return Shown ? Shown->Text() : Pending; }

    void SetText(const std::string& text) override {
        if (Shown) {
            Shown->SetText(text);
        } else {
            Pending = text;
        }
    }

private:
    void Restore(TextArea& made) override { made.SetText(std::exchange(Pending, {})); }

    std::string Pending;
};

class ChoiceInSight final : public InSight<ChoiceWidget, ChoiceWidget> {
public:
    using InSight::InSight;

    void SetItems(const std::vector<std::string>& items,
                  const std::vector<int>& selected) override {
        if (Shown) {
            Shown->SetItems(items, selected);
        } else {
            Items = items;
            Chosen = selected;
        }
    }

    std::vector<int> Selection() const override { return Shown ? Shown->Selection() : Chosen; }

private:
    void Restore(ChoiceWidget& made) override {
        made.SetItems(std::exchange(Items, {}), std::exchange(Chosen, {}));
    }

    std::vector<std::string> Items;
    std::vector<int> Chosen;
};

// What a widget adds to the room it is given.
Size TrimOf(ControlWidget& widget) {
    constexpr Size kRoom{100, 100};
    widget.Resize(kRoom);
    const Size extent = widget.Extent();
    return {extent.Width - kRoom.Width, extent.Height - kRoom.Height};
}

InSight<ChoiceWidget, ChoiceWidget>::Sizer Trimmed(Size trim) {
    return [trim](Size room) { return Size{room.Width + trim.Width, room.Height + trim.Height}; };
}

// The first of its kind is made at once, to measure what its widget adds to its room.
template <typename Kind, typename Maker>
std::unique_ptr<Kind> MakeInSight(const Maker& make, std::optional<Size>& trim) {
    if (!trim) {
        auto first = make();
        trim = TrimOf(*first);
        return std::make_unique<Kind>(make, Trimmed(*trim), std::move(first));
    }
    return std::make_unique<Kind>(make, Trimmed(*trim));
}

}  // namespace

template <typename Widget>
Widget& FormWidgets::Create(int place) {
    if (Style == nullptr) {
        Style = MakeClassicStyle().release();
        Style->setParent(&Panel);
        Panel.setPalette(ClassicPalette());
    }
    auto* widget = new Widget(&Panel);
    widget->hide();
    widget->setProperty(kPlaceOnPage, place);
    Placed.insert_or_assign(place, widget);
    widget->setStyle(Style);
    for (QScrollBar* bar : widget->template findChildren<QScrollBar*>()) {
        bar->setStyle(Style);
    }
    if (!widget->testAttribute(Qt::WA_SetCursor)) {
        widget->setCursor(Qt::ArrowCursor);
    }
    return *widget;
}

template <typename Widget>
Widget& FormWidgets::Create(const Typeface& face, int place) {
    auto& widget = Create<Widget>(place);
    widget.setFont(static_cast<const QtTypeface&>(face).WidgetFont);
    return widget;
}

// A new widget comes last in the focus chain, and the controls of the panel keep their page order
// in it: the one before this widget is the nearest control before it on the page, and failing
// that it goes before the first control of the panel. The controls are found by their places, for
// a page may have thousands of them in the chain.
void FormWidgets::KeepPageOrder(QWidget& widget) {
    const int place = PlaceOnPage(widget, Panel);
    // Those gone with their pages are dropped as they are met.
    for (auto before = Placed.lower_bound(place); before != Placed.begin();) {
        --before;
        if (before->second != nullptr) {
            QWidget::setTabOrder(before->second, &widget);
            return;
        }
        before = Placed.erase(before);
    }
    for (auto after = Placed.upper_bound(place); after != Placed.end();) {
        if (QWidget* const first = after->second) {
            if (first->previousInFocusChain() != &widget) {
                QWidget::setTabOrder(first->previousInFocusChain(), &widget);
            }
            return;
        }
        after = Placed.erase(after);
    }
}

std::unique_ptr<TextWidget> FormWidgets::MakeEdit(const Typeface& face, Echo echo, int maxLength,
                                                  Callback onEnter) {
    auto& edit = Create<QLineEdit>(face, NextPlace++);
    edit.setEchoMode(echo == Echo::Password ? QLineEdit::Password : QLineEdit::Normal);
    QObject::connect(&edit, &QLineEdit::returnPressed, std::move(onEnter));
    auto control = std::make_unique<Edit>(edit, *new WidgetShare(edit, Account, PartCost::kEditBox),
                                          maxLength);
    control->SetText({});
    return control;
}

std::unique_ptr<TextWidget> FormWidgets::MakeTextArea(const Typeface& face) {
    const auto make = [this, &face, place = NextPlace++] {
        auto& area = Create<QPlainTextEdit>(face, place);
        KeepPageOrder(area);
        area.setLineWrapMode(QPlainTextEdit::NoWrap);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area.setTabChangesFocus(true);
        area.document()->setDocumentMargin(1);
        return std::make_unique<TextArea>(area,
                                          *new WidgetShare(area, Account, PartCost::kTextArea));
    };
    return MakeInSight<TextAreaInSight>(make, TextAreaTrim);
}

std::unique_ptr<ControlWidget> FormWidgets::MakeButton(const Typeface& face,
                                                       const std::string& caption,
                                                       Callback onClick) {
    auto& button = Create<QPushButton>(face, NextPlace++);
    button.setText(QString::fromStdString(caption).replace('&', "&&"));
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, std::move(onClick));
    return std::make_unique<Control<ControlWidget, QPushButton>>(
        button, *new WidgetShare(button, Account, PartCost::kButton));
}

std::unique_ptr<ToggleWidget> FormWidgets::MakeCheckBox() {
    auto& box = Create<QCheckBox>(NextPlace++);
    return std::make_unique<Toggle>(box, *new WidgetShare(box, Account, PartCost::kCheckBox));
}

std::unique_ptr<ToggleWidget> FormWidgets::MakeRadioButton(Callback onClick) {
    auto& button = Create<LoneRadioButton>(NextPlace++);
    QObject::connect(&button, &QRadioButton::clicked, std::move(onClick));
    return std::make_unique<Toggle>(button, *new WidgetShare(button, Account, PartCost::kCheckBox));
}

std::unique_ptr<ChoiceWidget> FormWidgets::MakeChoice(const Typeface& face, ChoiceKind kind) {
    const int height = face.TextHeight + kDropDownPadding;
    if (kind == ChoiceKind::DropDown) {
        return std::make_unique<ChoiceInSight>(
            [this, &face, height, place = NextPlace++]() -> std::unique_ptr<ChoiceWidget> {
                auto& box = Create<SteadyComboBox>(face, place);
                KeepPageOrder(box);
                box.resize(box.width(), height);
                return std::make_unique<DropDown>(box,
                                                  *new WidgetShare(box, Account, PartCost::kList));
            },
            // A drop-down list keeps its own height.
            [height](Size room) {
                return Size{room.Width, height};
            });
    }
    const auto make = [this, &face, kind, place = NextPlace++]() -> std::unique_ptr<ChoiceWidget> {
        auto& list = Create<QListWidget>(face, place);
        KeepPageOrder(list);
        list.setSelectionMode(kind == ChoiceKind::MultipleList ? QListWidget::ExtendedSelection
                                                               : QListWidget::SingleSelection);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setUniformItemSizes(true);
        list.setItemDelegate(new FixedRows(face.TextHeight, &list));
        return std::make_unique<ListBox>(list, *new WidgetShare(list, Account, PartCost::kList));
    };
    return MakeInSight<ChoiceInSight>(make, ListBoxTrim);
}

}  // namespace tovrik::html
