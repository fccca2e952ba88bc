#include "support/PrivateHome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The user's own settings and caches must neither change a test nor be changed by one.
    const kestrun::PrivateHome home;
    return RUN_ALL_TESTS();
}
