/*
 * Checks that identifiers are read in either case, written in upper case and survive a round trip.
 */
#include "core/base/Uuid.h"

#include <gtest/gtest.h>

namespace kestrun {

TEST(Uuid, ReadsEitherCaseAndWritesUpperCase) {
    EXPECT_EQ(Uuid::parse("0a1b2c3d-4e5f-6071-8293-A4b5C6d7E8f9")->string(),
              "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    const auto id = Uuid::random();
    EXPECT_EQ(Uuid::parse(id.string()), id);
    EXPECT_NE(Uuid::random(), id);
}

TEST(Uuid, RefusesEveryOtherForm) {
    // The last text has the right length, but a sign stands where a digit belongs, which a lenient
    // number reader would accept.
    for (const auto* text : {"", "0A1B2C3D4E5F60718293A4B5C6D7E8F9", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F90",
                             "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG", "0A1B2C3D-4E5F-6071-8293+A4B5C6D7E8F9",
                             "-01B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"})
        EXPECT_FALSE(Uuid::parse(text)) << text;
}

} // namespace kestrun
