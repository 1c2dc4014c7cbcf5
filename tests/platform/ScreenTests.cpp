// Screens come from a replaceable provider; there is always at least one.
#include "support/FakeScreens.h"

#include "platform/Exceptions.h"
#include "platform/SystemColors.h"

#include <gtest/gtest.h>

namespace screen_tests {

namespace {

// Checks the screen list first as the platform supplies it, then through lists put in place by a
// ScopedFakeScreens object local to each test. Screen takes a zero-based index, so ScreenCount is
// asserted before any screen is read: a failed ASSERT ends the test there.
TEST(Screen, QtReportsAtLeastOneUsableScreen)
{
    ASSERT_GE(ScreenCount(), 1);
    const ScreenInfo first = Screen(0);
    EXPECT_GT(first.Width(), 0);
    EXPECT_GT(first.Height(), 0);
    EXPECT_GT(first.Depth(), 0);
}

TEST(Screen, FakeScreensAreReportedInOrder)
{
    ScopedFakeScreens fake({ScreenInfo(0, 0, 800, 600, 0, 20, 800, 580, 32),
                            ScreenInfo(800, -100, 1280, 1024, 800, -100, 1280, 1000, 24)});
    ASSERT_EQ(ScreenCount(), 2);
    const ScreenInfo second = Screen(1);
    EXPECT_EQ(second.Left(), 800);
    EXPECT_EQ(second.Top(), -100);
    EXPECT_EQ(second.Width(), 1280);
    EXPECT_EQ(second.Height(), 1024);
    EXPECT_EQ(second.AvailableHeight(), 1000);
    EXPECT_EQ(second.Depth(), 24);
    EXPECT_EQ(Screen(0).AvailableTop(), 20);
    // With two screens the valid indices are 0 and 1, so 2 and -1 are the nearest misses on either
    // side.
    EXPECT_THROW(Screen(2), OutOfBoundsException);
    EXPECT_THROW(Screen(-1), OutOfBoundsException);
}

TEST(Screen, NoScreensGiveOneStandInScreen)
{
    ScopedFakeScreens fake({});
    ASSERT_EQ(ScreenCount(), 1);
    EXPECT_EQ(Screen(0).Width(), 1024);
    EXPECT_EQ(Screen(0).Height(), 768);
    EXPECT_EQ(Screen(0).AvailableWidth(), 1024);
    EXPECT_EQ(Screen(0).Depth(), 32);
}

TEST(SystemColors, BevelShadesAreDistinctAndOrdered)
{
    // An unweighted sum of the channels is enough to order shades: 200, 200, 200 gives 600.
    auto lightness = [](Color c) { return c.Red() + c.Green() + c.Blue(); };
    EXPECT_NE(DarkBevelColor(), Colors::White);
    EXPECT_GT(lightness(LightTingeColor()), lightness(DarkTingeColor()));
    EXPECT_GT(lightness(LightTingeColor()), lightness(DarkBevelColor()));
}

}  // namespace

}  // namespace screen_tests
