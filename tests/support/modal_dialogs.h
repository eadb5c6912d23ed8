#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <gtest/gtest.h>

namespace tovrik {

// Plays the user in the next modal dialog, which must be a `Dialog`. It is cancelled if `act`
// leaves it open, so that a failing test does not hang.
template <typename Dialog = QDialog>
void InNextDialog(std::type_identity_t<std::function<void(Dialog&)>> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(modal, nullptr);
        auto* dialog = dynamic_cast<Dialog*>(modal);
        EXPECT_NE(dialog, nullptr) << modal->windowTitle().toStdString();
        if (dialog != nullptr) {
            act(*dialog);
        }
        if (modal->isVisible()) {
            modal->reject();
        }
    });
}

}  // namespace tovrik
