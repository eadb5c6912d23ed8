#include <gtest/gtest.h>

#include "support/private_session.h"

int main(int argc, char** argv) {
    const tovrik::PrivateSession session;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
