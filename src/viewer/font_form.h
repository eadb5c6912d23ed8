#pragma once

#include <string_view>

#include <QDialog>
#include <QListWidget>
#include <QSpinBox>

#include "html/view/page_view.h"

namespace tovrik::viewer {

// Lets the user choose the default font and colours, with a sample page that follows every change.
class TFontForm : public QDialog {
public:
    TFontForm(QWidget* parent, const html::PageDefaults& defaults);

    // A font that is not in the list has become "System".
    html::PageDefaults Chosen() const;

private:
    void FillLists();
    void ArrangeControls();
    void ConnectControls();

    void SetDefaults(const html::PageDefaults& defaults);
    std::string GetFontName() const;
    void SetFontName(std::string_view name);
    void SetBackground(TColor color);
    void AddBackgroundColor(const QString& name, TColor color);

    // The preview also holds the size and the colours that are chosen.
    html::TPageView* FontViewer = new html::TPageView;
    QListWidget* FontListBox = new QListWidget;
    QListWidget* BackListBox = new QListWidget;
    QSpinBox* FontSizeEdit = new QSpinBox;
    // What Reset goes back to.
    html::PageDefaults AtOpening;
};

}  // namespace tovrik::viewer
