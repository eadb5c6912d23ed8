#pragma once

#include <memory>

#include <QPalette>
#include <QStyle>

namespace tovrik::html {

// Form controls belong to the page, not to the desktop. Whatever its theme, they have the light
// system colours and the plain bevels that fit the few pixels a page gives them.
QPalette ClassicPalette();
std::unique_ptr<QStyle> MakeClassicStyle();

}  // namespace tovrik::html
