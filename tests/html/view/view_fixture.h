#pragma once

#include <string>
#include <string_view>

#include <QImage>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "html/view/page_view.h"
#include "support/scratch_folder.h"

namespace tovrik::html {

// Numbered paragraphs: "Line 0", "Line 1" ..., each with an anchor "n0", "n1" ... and `filler`.
std::string NumberedPage(int paragraphs, std::string_view filler = {});

// The bytes of a picture file.
std::string Encode(const QImage& image, const char* format);
QImage Solid(int width, int height, QColor color);

// Lets posted events run and deferred deletions happen.
void RunEvents();

// A view of 400 by 300 without a border in an active window, beside a widget that has the focus.
class ViewFixture : public testing::Test {
protected:
    // On the first character of the first line.
    static constexpr QPoint kFirstLetter{12, 8};

    ViewFixture();
    ~ViewFixture() override;

    QWidget& Panel() const;
    QScrollBar& Bar(Qt::Orientation orientation) const;
    QImage Screen() const { return Panel().grab().toImage(); }

    // Writes the page to the folder and loads it.
    std::string Open(std::string_view name, std::string_view content);

    // The point in the first line just behind `prefix`, if that is plain text.
    static QPoint Behind(std::string_view prefix);
    // These go through the window, as the reader's do. Points are the panel's.
    void Click(QPoint point);
    void Press(QPoint point);
    void MoveTo(QPoint point);
    void Release(QPoint point);
    void Key(Qt::Key key);

    std::string Copied() const;

    ScratchFolder Folder;
    QWidget Window;
    QWidget Neighbour{&Window};
    QPointer<TPageView> View = new TPageView(&Window);
    std::vector<std::string> Errors;
};

}  // namespace tovrik::html
