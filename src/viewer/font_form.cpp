/*
 * Edits the default font and colours against a live sample page. The lists are filled first, then
 * the controls are set from the given defaults, and only then are the lists and the size box
 * connected, so that each later choice goes straight into the preview. The preview is the store
 * for the size and the colours, the list is the store for the font name, and Chosen joins the two.
 * Reset runs SetDefaults again with the values kept at opening.
 */
#include "viewer/font_form.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QGridLayout>

#include "ui/controls.h"
#include "ui/conversions.h"
#include "ui/help.h"
#include "viewer/color_grid.h"
#include "viewer/settings.h"

namespace tovrik::viewer {
namespace {

constexpr QSize kInitialSize(364, 339);
constexpr int kHelpContext = 2070;
constexpr int kColorRole = Qt::UserRole;

// FontNames adds this name to the list every time, which SetFontName relies on.
constexpr const char* kFallbackFont = "System";

constexpr NamedColor kSystemBackgrounds[] = {
    {"Background", clBackground}, {"Window", clWindow}, {"BtnFace", clBtnFace}};

constexpr std::string_view kPreviewText =
    "<center><h1>Heading</h1></center><ul>Some normal text.<li><a href=NoWhere>HotSpot Item</a>"
    "<li><b>Bold Text</b><li><i>Italicized Text</i><li><code>Code Text</code></ul> <hr>";

// The host has stand-ins for the default fonts, but may not list their names.
QStringList FontNames() {
    const html::PageDefaults defaults;
    QStringList names = QFontDatabase::families();
    names << kFallbackFont << ToQString(defaults.FontName) << ToQString(defaults.PreFontName);
    for (QString& name : names) {
        name.truncate(html::DisplayProperties::kMaxFontNameLength);
    }
    // This follows the cut above, as two long names can become equal once they are cut.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

QLayout* Labelled(std::string_view caption, QWidget* control,
                  QBoxLayout::Direction direction = QBoxLayout::TopToBottom) {
    auto* box = new QBoxLayout(direction);
    box->setSpacing(2);
    box->addWidget(MakeLabel(caption, control));
    box->addWidget(control);
    return box;
}

}  // namespace

TFontForm::TFontForm(QWidget* parent, const html::PageDefaults& defaults) : QDialog(parent) {
    setWindowTitle("Edit Default Font and Colors");
    SetHelpContext(*this, kHelpContext);

    FontViewer->SetBorderStyle(html::TPageBorderStyle::htSingle);
    FontViewer->SetScrollBars(html::TScrollStyle::ssVertical);
    FontViewer->LoadFromBuffer(kPreviewText);
    FontSizeEdit->setRange(kSmallestFontSize, kLargestFontSize);

    FillLists();
    ArrangeControls();
    SetDefaults(defaults);
    // Taken after SetDefaults, so that the name is one that the list has: an unlisted font is
    // already "System" here, and Reset brings back that.
    AtOpening = Chosen();
    ConnectControls();
    setFixedSize(kInitialSize.expandedTo(minimumSizeHint()));
}

html::PageDefaults TFontForm::Chosen() const {
    html::PageDefaults chosen = FontViewer->Settings().Defaults;
    // The preview may still hold an unlisted name from SetDefaults, so the list has the last word.
    chosen.FontName = GetFontName();
    return chosen;
}

void TFontForm::FillLists() {
    FontListBox->addItems(FontNames());
    for (const NamedColor& color : kStandardColors) {
        AddBackgroundColor(QString("cl") + color.Name, color.Value);
    }
    for (const NamedColor& color : kSystemBackgrounds) {
        AddBackgroundColor(QString("cl") + color.Name, color.Value);
    }
}

void TFontForm::ArrangeControls() {
    auto* fontColorGrid =
        new ColorGrid([this](TColor color) { FontViewer->SetDefFontColor(color); });
    auto* hotSpotColorGrid =
        new ColorGrid([this](TColor color) { FontViewer->SetDefHotSpotColor(color); });
    QPushButton* resetButton = MakeButton(Glyph::Reset, "&Reset");
    // AtOpening is read at the click. It is not yet filled when this line runs.
    connect(resetButton, &QPushButton::clicked, this, [this] { SetDefaults(AtOpening); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(FontViewer, 0, 0, 2, 2);
    grid->addLayout(Labelled("Font &Name", FontListBox), 0, 2);
    grid->addLayout(Labelled("Font &Size", FontSizeEdit, QBoxLayout::LeftToRight), 1, 2);
    grid->addLayout(Labelled("&Font Color", fontColorGrid), 2, 0);
    grid->addLayout(Labelled("&Link Color", hotSpotColorGrid), 2, 1);
    grid->addLayout(Labelled("&Background", BackListBox), 2, 2);
    grid->setRowStretch(0, 1);
    // Names are shown whole, however long.
    FontListBox->setTextElideMode(Qt::ElideNone);
    BackListBox->setFixedHeight(fontColorGrid->sizeHint().height());

    auto* buttons = new QHBoxLayout;
    grid->addLayout(buttons, 3, 0, 1, 3, Qt::AlignCenter);
    buttons->addWidget(MakeOkButton(*this));
    buttons->addWidget(MakeCancelButton(*this));
    buttons->addWidget(resetButton);
}

void TFontForm::ConnectControls() {
    connect(FontListBox, &QListWidget::currentRowChanged, this,
            [this] { FontViewer->SetDefFontName(GetFontName()); });
    connect(BackListBox, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        // Qt passes null when the list is left without a current item.
        if (item != nullptr) {
            FontViewer->SetDefBackground(item->data(kColorRole).toInt());
        }
    });
    connect(FontSizeEdit, &QSpinBox::valueChanged, this,
            [this](int size) { FontViewer->SetDefFontSize(size); });
}

void TFontForm::SetDefaults(const html::PageDefaults& defaults) {
    SetFontName(defaults.FontName);
    SetBackground(defaults.Background);
    FontSizeEdit->setValue(defaults.FontSize);
    // This comes last because on Reset the controls are connected and have just written to the
    // preview one by one; the whole set now goes over that. It is also the step that brings back
    // the text and link colours, which no control above holds.
    FontViewer->SetSettings({.Defaults = defaults, .NoSelect = true});
}

std::string TFontForm::GetFontName() const {
    const QListWidgetItem* item = FontListBox->currentItem();
    return item != nullptr ? ToString(item->text()) : kFallbackFont;
}

void TFontForm::SetFontName(std::string_view name) {
    // MatchFixedString ignores case, so "arial" finds "Arial". For a name that the list lacks, the
    // first part is empty and the front item is "System". Without the second part, front() would
    // be called on an empty list.
    const auto matches = FontListBox->findItems(ToQString(name), Qt::MatchFixedString) +
                         FontListBox->findItems(kFallbackFont, Qt::MatchFixedString);
    FontListBox->setCurrentItem(matches.front());
}

void TFontForm::SetBackground(TColor color) {
    int row = 0;
    while (row < BackListBox->count() && BackListBox->item(row)->data(kColorRole) != color) {
        ++row;
    }
    // No item matched, and row is already the index that a new last item gets: with 20 items it is
    // 20. The colour 0x123456 is listed as "$00123456", and a later call finds it there instead of
    // adding it twice.
    if (row == BackListBox->count()) {
        AddBackgroundColor(QString::asprintf("$%08X", static_cast<unsigned>(color)), color);
    }
    BackListBox->setCurrentRow(row);
}

void TFontForm::AddBackgroundColor(const QString& name, TColor color) {
    // Naming the list as parent both appends the item and makes the list its owner.
    auto* item = new QListWidgetItem(name, BackListBox);
    item->setData(kColorRole, color);
}

}  // namespace tovrik::viewer
