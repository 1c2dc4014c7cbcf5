// The log of written points: what it answers for a base, while it logs, while
// it is paused (writes counted, not logged) and once full.
#include "chart/curves/EditLog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace edit_log_tests {

namespace {

// Stand-ins for points: the log keeps their addresses only.
std::array<int, 4> points{};
const cNode* Point(std::size_t k) { return reinterpret_cast<const cNode*>(&points[k]); }

TEST(EditLog, AnswersTheWritesSinceABaseOnlyWhileEveryOneWasLogged)
{
    EditLog log;
    std::vector<const cNode*> written;
    log.Written(FieldEffect::Place, Point(0));
    log.Written(FieldEffect::Drawing, Point(1));
    EXPECT_EQ(log.Edits(), 2u);
    EXPECT_EQ(log.PlaceEdits(), 1u);
    ASSERT_TRUE(log.Since(0, written));
    EXPECT_EQ(written, (std::vector<const cNode*>{Point(0), Point(1)}));
    ASSERT_TRUE(log.Since(1, written));
    EXPECT_EQ(written, (std::vector<const cNode*>{Point(1)}));
    EXPECT_FALSE(log.Since(3, written));

    // Paused: writes are counted, not logged. Every base before the last
    // write is unknown now (it used to read past the log's end), the last
    // count itself is known to have nothing since.
    log.Pause();
    log.Written(FieldEffect::Place, Point(2));
    log.Written(FieldEffect::Place, Point(3));
    EXPECT_EQ(log.Edits(), 4u);
    for (const std::uint64_t since : {0u, 1u, 2u, 3u}) EXPECT_FALSE(log.Since(since, written)) << since;
    written = {Point(0)};
    ASSERT_TRUE(log.Since(4, written));
    EXPECT_TRUE(written.empty());

    // Resumed, the log starts again at the count.
    log.Resume();
    log.Written(FieldEffect::Drawing, Point(2));
    EXPECT_FALSE(log.Since(3, written));
    ASSERT_TRUE(log.Since(4, written));
    EXPECT_EQ(written, (std::vector<const cNode*>{Point(2)}));
}

TEST(EditLog, FullItKeepsTheWritesAfterItsLastStart)
{
    EditLog log;
    std::vector<const cNode*> written;
    for (int k = 0; k < 256; ++k) log.Written(FieldEffect::Drawing, Point(0));
    ASSERT_TRUE(log.Since(0, written));
    EXPECT_EQ(written.size(), 256u);
    log.Written(FieldEffect::Drawing, Point(1));
    EXPECT_FALSE(log.Since(0, written));
    ASSERT_TRUE(log.Since(256, written));
    EXPECT_EQ(written, (std::vector<const cNode*>{Point(1)}));
}

}  // namespace

}  // namespace edit_log_tests
