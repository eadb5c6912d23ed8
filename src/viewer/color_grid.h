#pragma once

#include <functional>

#include <QWidget>

#include "platform/color.h"

namespace tovrik::viewer {

// The sixteen standard colours, four by four. No cell stays marked: the preview shows the choice.
class ColorGrid : public QWidget {
public:
    explicit ColorGrid(const std::function<void(TColor color)>& onChange);
};

}  // namespace tovrik::viewer
