/*
 * Chooses Qt's offscreen platform before QApplication is constructed, which is when the setting is
 * read.
 */
#include <QApplication>

#include <gtest/gtest.h>

#include "support/private_session.h"

int main(int argc, char** argv) {
    const tovrik::PrivateSession session;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
