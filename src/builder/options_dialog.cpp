/*
 * Edits the publish settings through a copy held in the dialog. Open loads the controls from
 * Settings, and the accepted signal writes them back, so changes made meanwhile stay in the
 * dialog. The hint colour has no control that stores it: ChosenHintColor holds the pending value
 * and HintColorLabel shows it. One palette function serves both that sample and the real tooltips,
 * so the two get the same colours.
 */
#include "builder/options_dialog.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QToolButton>
#include <QToolTip>

#include "ui/controls.h"
#include "ui/conversions.h"

namespace tovrik::builder {

namespace {

constexpr int kHelpContext = 2250;
constexpr int kColorHelpContext = 2300;
constexpr QSize kSize(434, 400);
constexpr int kGap = 16;
constexpr int kSampleMargin = 4;

// Its text is black or white, whichever can be read on the colour.
QPalette HintPalette(TColor color) {
    const QColor background = ToQColor(color);
    // qGray weighs the channels roughly as the eye does and gives 0 to 255. Pure blue gives 39 and
    // so white text; pure yellow gives 215 and so black text.
    const QColor text = qGray(background.rgb()) < 128 ? Qt::white : Qt::black;
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::ToolTipBase, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ToolTipText, text);
    return palette;
}

}  // namespace

void ApplyHintColor(TColor color) {
    QToolTip::setPalette(HintPalette(color));
}

TOptsDlg::TOptsDlg(QWidget* parent, Help& help, PublishSettings& settings)
    : QDialog(parent), Settings(settings), OKBtn(MakeOkButton(*this)) {
    setWindowTitle("Options");
    SetHelpContext(*this, kHelpContext);
    connect(this, &QDialog::accepted, this, [this] { OKBtnClick(); });

    // Open casts an OptionsPage to a tab index, so the tabs must be added in the enum's order:
    // Publish is 0, Display is 1.
    TabbedNotebook->addTab(MakePublishPage(), "Publish Options");
    TabbedNotebook->addTab(MakeDisplayPage(), "Display Options");
    auto* row = new QHBoxLayout(this);
    row->addLayout(
        MakeButtonColumn({OKBtn, MakeCancelButton(*this), help.MakeHelpButton(kHelpContext)}));
    row->insertWidget(0, TabbedNotebook, 1);
    // Grows past kSize where the contents need it: a minimum of 450 by 380 would give 450 by 400.
    setFixedSize(kSize.expandedTo(minimumSizeHint()));
}

void TOptsDlg::Open(OptionsPage page) {
    TabbedNotebook->setCurrentIndex(static_cast<int>(page));
    EditExtractPath->setText(ToQString(Settings.ExtractPath));
    PromptForSig->setChecked(Settings.PromptforSig);
    // Also drops a colour that was picked in an earlier showing and then cancelled.
    ChooseHintColor(Settings.HintColor);
    SortFileLists_cbx->setChecked(Settings.SortLists);
    OKBtn->setFocus();
    Present(*this);
}

QWidget* TOptsDlg::MakePublishPage() {
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addSpacing(kGap);
    column->addWidget(PromptForSig);
    column->addSpacing(kGap);
    column->addWidget(MakeLabel("&ExtractPath:", EditExtractPath));
    column->addWidget(EditExtractPath);
    column->addStretch();
    return page;
}

QWidget* TOptsDlg::MakeDisplayPage() {
    auto* hintColorBtn = new QToolButton;
    hintColorBtn->setIcon(MakeIcon(Glyph::Colors));
    SetHint(*hintColorBtn, "Change the color in which hints are displayed");
    connect(hintColorBtn, &QToolButton::clicked, this, [this] { HintColorBtnClick(); });

    // Without this the label would not paint the palette's Window colour behind its text.
    HintColorLabel->setAutoFillBackground(true);
    HintColorLabel->setMargin(kSampleMargin);

    QPushButton* defaultsBtn = MakeButton(Glyph::Reset, "Restore defaults");
    SetHint(*defaultsBtn, "Restore factory default settings");
    connect(defaultsBtn, &QPushButton::clicked, this, [this] { DefaultsBtnClick(); });

    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(hintColorBtn);
    colorRow->addWidget(HintColorLabel, 1);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addSpacing(kGap);
    column->addLayout(colorRow);
    column->addWidget(defaultsBtn, 0, Qt::AlignRight);
    column->addSpacing(kGap);
    column->addWidget(SortFileLists_cbx);
    column->addStretch();
    return page;
}

void TOptsDlg::OKBtnClick() {
    Settings.ExtractPath = ToString(EditExtractPath->text());
    Settings.PromptforSig = PromptForSig->isChecked();
    Settings.HintColor = ChosenHintColor;
    Settings.SortLists = SortFileLists_cbx->isChecked();
    ApplyHintColor(ChosenHintColor);
}

void TOptsDlg::DefaultsBtnClick() {
    ChooseHintColor(kDefaultHintColor);
    SortFileLists_cbx->setChecked(Settings.SortLists);
}

void TOptsDlg::HintColorBtnClick() {
    // Starts from the pending colour, not the one in Settings, so a second pick continues from the
    // first. Cancelling leaves the pending colour as it was.
    QColorDialog dialog(ToQColor(ChosenHintColor), this);
    SetHelpContext(dialog, kColorHelpContext);
    if (dialog.exec() == QDialog::Accepted) {
        ChooseHintColor(ToTColor(dialog.selectedColor()));
    }
}

void TOptsDlg::ChooseHintColor(TColor color) {
    ChosenHintColor = color;
    HintColorLabel->setPalette(HintPalette(color));
}

}  // namespace tovrik::builder
