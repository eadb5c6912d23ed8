#pragma once

#include <QGuiApplication>

namespace tovrik {

// A cursor for the whole program, for as long as this lives.
class ScopedCursor {
public:
    explicit ScopedCursor(Qt::CursorShape shape) { QGuiApplication::setOverrideCursor(shape); }
    ~ScopedCursor() { QGuiApplication::restoreOverrideCursor(); }
    ScopedCursor(const ScopedCursor&) = delete;
    ScopedCursor& operator=(const ScopedCursor&) = delete;
};

// The busy cursor. Message boxes show the normal one meanwhile.
class Hourglass : public ScopedCursor {
public:
    Hourglass() : ScopedCursor(Qt::WaitCursor) {}
};

}  // namespace tovrik
