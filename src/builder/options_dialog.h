#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "builder/settings.h"
#include "ui/help.h"

namespace tovrik::builder {

// Gives the hints that pop up this background.
void ApplyHintColor(TColor color);

enum class OptionsPage { Publish, Display };

// Changes the settings in memory when OK is pressed. It does not block the other windows.
class TOptsDlg : public QDialog {
public:
    // The settings must outlive the dialog.
    TOptsDlg(QWidget* parent, Help& help, PublishSettings& settings);

    // Shows the settings as they are now.
    void Open(OptionsPage page);

private:
    QWidget* MakePublishPage();
    QWidget* MakeDisplayPage();

    void OKBtnClick();
    void DefaultsBtnClick();
    void HintColorBtnClick();
    void ChooseHintColor(TColor color);

    PublishSettings& Settings;
    TColor ChosenHintColor = kDefaultHintColor;

    QTabWidget* TabbedNotebook = new QTabWidget;
    QPushButton* OKBtn;
    QLineEdit* EditExtractPath = new QLineEdit;
    QCheckBox* PromptForSig = new QCheckBox("Prompt For File Signature when publishing");
    QLabel* HintColorLabel = new QLabel("Display Hints in this color");
    QCheckBox* SortFileLists_cbx = new QCheckBox("Sort file lists");
};

}  // namespace tovrik::builder
