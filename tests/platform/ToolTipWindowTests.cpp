// The paint of a tip window runs inside the framework's boundary: a failure of
// Event_Paint is reported, and a paint whose box lets a posted deletion of the
// tip run leaves the Qt window painting, which goes once the paint is done.
#include "support/LoopTurningSinks.h"

#include "platform/Exceptions.h"
#include "platform/Handler.h"
#include "platform/ToolTipWindow.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace tool_tip_window_tests {

namespace {

class Tip : public ToolTipWindow {
public:
    Handler<void()> paint;  // kept alive while it runs, also when it deletes the tip
    void Event_Paint(::Graphics&) override { paint(); }
};

}  // namespace

TEST(ToolTipWindowTest, APaintMayFailOrLetGoOfItsWindow)
{
    {
        Tip tip;
        tip.paint = [] { throw NilObjectException(); };
        tip.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tip.Widget()));
        tip.Widget()->repaint();
        const QStringList& messages = TestMessages().messages;
        EXPECT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.count("Unhandled exception: NilObjectException"), messages.size());
    }

    const ScopedSink<LoopTurningSink> sink;
    auto* tip = new Tip;
    bool deleted = false, widgetThere = false;
    const QPointer<QWidget> widget = tip->Widget();
    tip->paint = [&] {
        if (deleted) return;
        Tip* doomed = tip;
        QTimer::singleShot(0, [doomed, &deleted] {
            delete doomed;
            deleted = true;
        });
        ShowBoxNow("Painting");
        widgetThere = !widget.isNull();
    };
    tip->Show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return deleted; }, 2000)) << "not painted";
    EXPECT_TRUE(widgetThere);
    QTest::qWait(10);
    EXPECT_TRUE(widget.isNull());
}

}  // namespace tool_tip_window_tests
