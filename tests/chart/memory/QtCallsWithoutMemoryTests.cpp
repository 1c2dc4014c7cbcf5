// The framework's account of the calls Qt makes into it (platform/QtCall.h)
// while no memory can be had. Every handler Qt raises opens such a call
// before it enters the framework's boundary, so the account must not throw:
// an exception there would pass through Qt's event handler. An object a
// call uses but could not list is not deleted under it: every object counts
// as in use until that call returns. A disposal that cannot be put off for
// want of memory leaves the object hidden for good, and does not throw
// either (objects' destructors dispose of their Qt objects).
#include "FailingAllocations.h"

#include "platform/QtCall.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QObject>

#include <optional>

namespace qt_calls_without_memory_tests {

namespace {

// Tells when it goes.
class Flagged : public QObject {
public:
    explicit Flagged(bool& gone) : gone_(gone) {}
    ~Flagged() override { gone_ = true; }

private:
    bool& gone_;
};

TEST(QtCallsWithoutMemory, ACallThatCannotListItsObjectKeepsEveryObject)
{
    bool gone = false, otherGone = false;
    auto* used = new Flagged(gone);
    auto* other = new Flagged(otherGone);
    {
        std::optional<FailingAllocations> none(std::in_place);
        const QtCall call({used});
        const std::size_t failed = none->Failed();
        none.reset();
        ASSERT_GT(failed, 0u) << "the call listed its object without allocating";
        EXPECT_TRUE(QtCallRunning());
        // Neither is deleted while the call runs: it may use either.
        EXPECT_TRUE(DisposeQtObject(used));
        EXPECT_TRUE(DisposeQtObject(other));
        EXPECT_FALSE(gone);
        EXPECT_FALSE(otherGone);
    }
    EXPECT_FALSE(QtCallRunning());
    QApplication::processEvents();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(otherGone);
    // The account is whole again: an object no call uses goes at once.
    bool thirdGone = false;
    EXPECT_FALSE(DisposeQtObject(new Flagged(thirdGone)));
    EXPECT_TRUE(thirdGone);
}

TEST(QtCallsWithoutMemory, ADisposalThatCannotBePutOffLeavesTheObjectAndDoesNotThrow)
{
    bool gone = false;
    auto* used = new Flagged(gone);
    {
        const QtCall call({used});
        {
            const FailingAllocations none;
            EXPECT_TRUE(DisposeQtObject(used));
        }
        EXPECT_FALSE(gone);
    }
    QApplication::processEvents();
    EXPECT_FALSE(gone);
    delete used;
}

}  // namespace

}  // namespace qt_calls_without_memory_tests
