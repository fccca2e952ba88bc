#include "control/InstanceLock.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace kestrun {
namespace {

TEST(InstanceLock, AdmitsOneHolderForEachFolderAtATime) {
    const TempDir home;
    auto first = InstanceLock::acquire(home / "share/Kestrun");
    EXPECT_TRUE(first);
    EXPECT_FALSE(InstanceLock::acquire(home / "share/Kestrun"));
    EXPECT_FALSE(InstanceLock::acquire(home / "share/Kestrun")) << "a refused start released the lock";
    EXPECT_TRUE(InstanceLock::acquire(home / "other/Kestrun"));

    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(home / "share/Kestrun"));
}

TEST(InstanceLock, AFolderThatCannotBeMadeDoesNotStopTheStart) {
    const TempDir home;
    home.write("share", "a file in the way");
    EXPECT_TRUE(InstanceLock::acquire(home / "share/Kestrun"));
}

} // namespace
} // namespace kestrun
