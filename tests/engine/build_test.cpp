/*
 * Shows that the test program builds and runs at all.
 */
#include <gtest/gtest.h>

TEST(Build, Runs) { EXPECT_EQ(1 + 1, 2); }
