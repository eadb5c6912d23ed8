#pragma once

#include <QIcon>

namespace tovrik {

enum class Glyph {
    // The product picture, also the programs' window icon.
    Product,

    Ok,
    Cancel,
    Help,
    Reset,

    Open,
    Exit,
    Back,
    Forward,
    History,
    SetBookmark,
    GoToBookmark,
    Contents,
    Reload,
    Find,

    Publish,
    Update,
    Freshen,
    View,
    Comment,
    Extract,
    Colors,
    Folder,
    Drive,
};

// Costs nothing until it is shown: it is drawn then, at the size asked for, and greyed when
// disabled. Drawn for 24 pixels, and still clear at 16.
QIcon MakeIcon(Glyph glyph);

}  // namespace tovrik
