#pragma once

// Small controls that many windows need. Each result belongs to the layout that it is put into.

#include <initializer_list>
#include <string_view>

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "ui/icons.h"

namespace tovrik {

// A button with an icon. It takes Enter only while it has the focus, or after `setDefault`.
QPushButton* MakeButton(Glyph glyph, std::string_view caption);

// "OK", the dialog's default button, and "Cancel"; they accept and reject the dialog.
QPushButton* MakeOkButton(QDialog& dialog);
QPushButton* MakeCancelButton(QDialog& dialog);

// Buttons one below the other, at the top of the room that they get.
QLayout* MakeButtonColumn(std::initializer_list<QPushButton*> buttons);

// Never takes its text for markup. With a `buddy`, "&" marks the key that gives it the focus.
QLabel* MakeLabel(std::string_view text = {}, QWidget* buddy = nullptr);
// For a text of any length: it wraps, and never makes its window wider.
QLabel* MakeWrappingLabel(std::string_view text);

// "Short|Long": the first part pops up at the pointer, the second goes to the status panel. A hint
// without a bar is both.
void SetHint(QWidget& control, std::string_view hint);

// The room that the style of a list or item view leaves beside an item's text, both sides together.
int ItemTextMargins(const QWidget& view);

// The width that a window needs for its whole caption in the title bar, up to nine tenths of the
// screen's width. A caption that needs more is shortened in the middle to fit that.
int FitCaption(QWidget& window);

// Puts a window that is about to be shown in the middle of its screen.
void CenterOnScreen(QWidget& window);

// Shows a window without waiting for it, in front even if it was open already.
void Present(QWidget& window);

}  // namespace tovrik
