// The node editor: loading a node writes nothing back, edits go into the node at
// once, the close box keeps them, and a nil node shows nothing.
#include "ShellFixture.h"

#include "app/shell/wNode.h"

#include "chart/objects/cNode.h"

#include "platform/Date.h"
#include "platform/Text.h"

#include <QTest>

namespace node_editor_tests {

using NodeEditorTest = ShellFixture;

TEST_F(NodeEditorTest, LoadingShowsTheValuesAndTheCloseBoxKeepsThemExact)
{
    struct Case { const char* label; double x; };
    const Case cases[] = {
        {"0.1 + 0.2", 0.1 + 0.2},
        {"a date's total seconds", Date(2023, 7, 14, 13, 45, 17).TotalSeconds()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const Ref<cNode> node = New<cNode>(0.0, 0.0);
        node->XValue = c.x;
        node->YValue = 2.5;
        node->Text = "label";
        String shownX;
        modal->script = [&](Window& w) {
            auto& editor = dynamic_cast<class wNode&>(w);
            shownX = editor.EditField2->Text();
            EXPECT_EQ(editor.EditField1->Text(), "label");
            EXPECT_EQ(editor.EditField3->Text(), "2.5");
            QTest::mouseClick(w.Widget(), Qt::LeftButton);  // focus and pointer stay harmless
            w.Widget()->close();  // the close box
        };
        wNode()->ShowNode(node);
        EXPECT_EQ(shownX, Str(c.x));
        EXPECT_EQ(double(node->XValue), c.x);  // exact: nothing written back
        EXPECT_EQ(double(node->YValue), 2.5);
        EXPECT_EQ(node->Text, "label");
        EXPECT_TRUE(FindOpenWindow("wNode.wNode").IsNil());
    }
}

TEST_F(NodeEditorTest, EditsGoIntoTheNodeAtOnce)
{
    const Ref<cNode> node = New<cNode>(0.0, 0.0);
    node->XValue = 4;
    node->goForeColor = RGB(0, 0, 255);
    modal->script = [&](Window& w) {
        auto& editor = dynamic_cast<class wNode&>(w);
        QTest::keyClicks(editor.EditField1->Widget(), "!");
        EXPECT_EQ(node->Text, "1!");
        editor.EditField2->SetText("");
        EXPECT_EQ(double(node->XValue), 0.0);
        editor.EditField2->SetText("1.");
        EXPECT_EQ(double(node->XValue), 1.0);
        editor.EditField3->SetText("-");
        EXPECT_EQ(double(node->YValue), 0.0);
        editor.EditField2->SetText("9999999");
        editor.EditField2->SetSelStart(7);
        QTest::keyClick(editor.EditField2->Widget(), Qt::Key_5);
        EXPECT_EQ(editor.EditField2->Text(), "9999999");  // the field rejects it
        EXPECT_EQ(double(node->XValue), 9999999.0);
        editor.EditField2->SetSelStart(0);
        QTest::keyClick(editor.EditField2->Widget(), Qt::Key_Minus);
        EXPECT_EQ(double(node->XValue), -9999999.0);
        // The swatch's red band: the node becomes a shade of red.
        QTest::mousePress(editor.BackgroundColourCanvas->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 3));
        QTest::mouseRelease(editor.BackgroundColourCanvas->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 3));
    };
    node->Text = "1";
    wNode()->ShowNode(node);
    EXPECT_EQ(node->goForeColor, RGB(100, 0, 0));
}

TEST_F(NodeEditorTest, NilNodeShowsNothingAndEditsAreIgnored)
{
    const Ref<class wNode> editor = wNode();
    editor->ShowNode(nullptr);
    EXPECT_EQ(modal->runs, 0);
    editor->EditField2->SetText("5");
    editor->BackgroundColourCanvas->Event_MouseDown(10, 2);
    EXPECT_TRUE(editor->aNode.IsNil());
    EXPECT_EQ(wNode().Raw(), editor.Raw());  // still open: the same editor
    EXPECT_FALSE(editor->EditField2->IsIntegerOnly);
    EXPECT_EQ(editor->EditField2->maxDouble, 9999999.0);
}

// OK without a main window: the failure is reported, never thrown into Qt.
TEST_F(NodeEditorTest, OkWithoutTheMainWindowIsReported)
{
    const Ref<class wNode> editor = wNode();
    QTest::mouseClick(editor->PushButton1->Widget(), Qt::LeftButton);
    ASSERT_EQ(TestMessages().messages.size(), 1);
    EXPECT_EQ(TestMessages().messages[0], "Unhandled exception: NilObjectException");
}

}  // namespace node_editor_tests
