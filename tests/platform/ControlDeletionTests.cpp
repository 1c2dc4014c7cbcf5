// Deleting a control from its own handler. The deletion posted to the event loop,
// as the controls' header advises, is safe whenever a loop runs it: after the
// event, or early, in a loop turned by a box the handler shows, or by the box the
// framework shows after the handler (the report of its failure). The control then
// goes at once and its widget, hidden, once the outermost handler has returned.
// Every event Qt raises in a control, by the user's input on the real widget
// (support/ControlRaises.h).
//
// A tab panel goes on without a page control deleted that way.
#include "support/ControlRaises.h"
#include "support/LoopTurningSinks.h"

#include "platform/CheckBox.h"
#include "platform/Exceptions.h"
#include "platform/Listbox.h"
#include "platform/PushButton.h"
#include "platform/TabPanel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <string>

namespace control_deletion_tests {

namespace {

// What turns the loop after the handler posted the deletion of its control.
enum class LoopTurn { None, BoxInTheHandler, ReportOfTheHandlersFailure };

const char* NameOf(LoopTurn turn)
{
    switch (turn) {
    case LoopTurn::None: return "nothing turns the loop";
    case LoopTurn::BoxInTheHandler: return "the handler shows a box";
    case LoopTurn::ReportOfTheHandlersFailure: return "the handler fails, the framework shows a box";
    }
    return "?";
}

// The control made by `raise`, shown; its handler posts the deletion of the
// control, then the loop turns as `turn` says.
void CheckAPostedDeletion(const ControlRaise& raise, LoopTurn turn)
{
    SCOPED_TRACE(std::string(raise.event) + ", " + NameOf(turn));
    Control* control = nullptr;
    QPointer<QWidget> widget;
    int raised = 0;
    bool deleted = false;           // the posted deletion ran
    bool deletedInTheBox = false;   // ... in the loop of the handler's box
    bool widgetKeptHidden = false;  // the widget was there, hidden, after that box
    control = raise.make([&] {
        if (++raised > 1) return;
        Control* doomed = control;
        QTimer::singleShot(0, [doomed, &deleted] {
            delete doomed;
            deleted = true;
        });
        if (turn == LoopTurn::BoxInTheHandler) {
            ShowBoxNow("A box");
            deletedInTheBox = deleted;
            widgetKeptHidden = widget && widget->isHidden();
        }
        if (turn == LoopTurn::ReportOfTheHandlersFailure) throw NilObjectException();
    });
    control->SetBounds(10, 10, 200, 100);
    widget = control->Widget();
    widget->show();
    raise.raise(*control);
    ASSERT_EQ(raised, 1) << "the event was not raised";
    if (turn == LoopTurn::BoxInTheHandler) {
        EXPECT_TRUE(deletedInTheBox) << "the box's loop did not run the deletion";
        EXPECT_TRUE(widgetKeptHidden) << "the widget went while Qt was using it, or stayed shown";
    }
    if (turn == LoopTurn::ReportOfTheHandlersFailure) {
        EXPECT_TRUE(deleted) << "the report's loop did not run it";
    }
    QTest::qWait(10);
    EXPECT_TRUE(deleted) << "the posted deletion did not run";
    EXPECT_TRUE(widget.isNull()) << "the widget was not deleted";
}

// The panel in the host's widget with the pages "Graph" and "Axis", counting
// its changes of page.
void PlaceWithTwoPages(TabPanel& tabs, QWidget& host, int& changes)
{
    tabs.Widget()->setParent(&host);
    tabs.SetBounds(0, 0, 300, 200);
    tabs.AddPage("Graph");
    tabs.AddPage("Axis");
    tabs.Change = [&changes] { ++changes; };
}

}  // namespace

TEST(ControlDeletionTest, APostedDeletionOfItsControlIsSafeWheneverTheLoopRunsIt)
{
    const ScopedSink<LoopTurningSink> sink;
    for (const LoopTurn turn : {LoopTurn::None, LoopTurn::BoxInTheHandler, LoopTurn::ReportOfTheHandlersFailure})
        for (const ControlRaise& raise : ControlRaises()) CheckAPostedDeletion(raise, turn);
    EXPECT_EQ(sink->messages.count("A box"), qsizetype(ControlRaises().size()));
    EXPECT_EQ(sink->messages.count("Unhandled exception: NilObjectException"), qsizetype(ControlRaises().size()));
}

// The same with the framework's own modal box.
TEST(ControlDeletionTest, APostedDeletionOfItsControlIsSafeAlsoUnderTheRealBox)
{
    const RealMessageBoxes boxes;
    for (const LoopTurn turn : {LoopTurn::BoxInTheHandler, LoopTurn::ReportOfTheHandlersFailure})
        for (const ControlRaise& raise : ControlRaises()) CheckAPostedDeletion(raise, turn);
    EXPECT_EQ(boxes.answered, 2 * int(ControlRaises().size()));
}

// A push button on page 0 of a tab panel (both in a host's own widget) posts its
// own deletion when pushed. Once it is gone, the panel goes on switching pages,
// from code and by a click on a tab, there and back, showing and hiding the
// controls left; also when the button's handler switches the page itself after
// a box whose loop ran the deletion, while the button's widget is still there.
TEST(TabPanelTest, APanelGoesOnWithoutAPageControlDeletedByItsOwnHandler)
{
    const ScopedSink<LoopTurningSink> sink;
    for (const bool byClick : {false, true}) {
        for (const bool insideTheHandler : {false, true}) {
            SCOPED_TRACE(std::string(byClick ? "a tab clicked" : "the page set from code") +
                         (insideTheHandler ? ", inside the handler after its box" : ", after the deletion"));
            QWidget host;
            host.resize(400, 300);
            const Ref<TabPanel> tabs = New<TabPanel>();
            int changes = 0;
            PlaceWithTwoPages(*tabs, host, changes);
            const Ref<CheckBox> onGraph = New<CheckBox>();
            const Ref<CheckBox> onAxis = New<CheckBox>();
            for (const Ref<CheckBox>& box : {onGraph, onAxis}) {
                box->Widget()->setParent(&host);
                box->SetBounds(20, 80, 80, 20);
            }
            auto* button = new PushButton;
            button->Widget()->setParent(&host);
            button->SetBounds(20, 40, 80, 22);
            tabs->AddToPage(*onGraph, 0);
            tabs->AddToPage(*button, 0);
            tabs->AddToPage(*onAxis, 1);
            host.show();

            const auto showPage = [&](Integer page) {
                if (!byClick) return tabs->SetValue(page);
                QTabBar* bar = tabs->Widget()->findChild<QTabBar*>();
                QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
            };
            const QPointer<QWidget> buttonWidget = button->Widget();
            bool deleted = false;
            bool hiddenAfterTheSwitch = false;
            button->Action = [&] {
                QTimer::singleShot(0, [button, &deleted] {
                    delete button;
                    deleted = true;
                });
                if (!insideTheHandler) return;
                ShowBoxNow("A box");
                ASSERT_TRUE(deleted);
                showPage(1);
                showPage(0);  // the button's page: its widget stays hidden
                hiddenAfterTheSwitch = buttonWidget && buttonWidget->isHidden();
            };
            QTest::mouseClick(buttonWidget, Qt::LeftButton);
            if (insideTheHandler) {
                EXPECT_TRUE(hiddenAfterTheSwitch);
            }
            QTest::qWait(10);
            ASSERT_TRUE(deleted);
            EXPECT_TRUE(buttonWidget.isNull());

            showPage(1);
            EXPECT_TRUE(onAxis->Widget()->isVisible());
            EXPECT_FALSE(onGraph->Widget()->isVisible());
            showPage(0);
            EXPECT_TRUE(onGraph->Widget()->isVisible());
            EXPECT_FALSE(onAxis->Widget()->isVisible());
            EXPECT_EQ(changes, insideTheHandler ? 4 : 2);
        }
    }
}

// Switching the page hides a list whose cell editor has the focus: the focus
// moves on (to a field of the host's), the editor commits, and the list's
// CellAction handler deletes the panel (a control other than the one that raised
// it). The panel's switch ends there, without raising its Change.
TEST(TabPanelTest, APanelDeletedWhileItSwitchesPagesStopsThere)
{
    QWidget host;
    host.resize(400, 300);
    auto* tabs = new TabPanel;
    int changes = 0;
    PlaceWithTwoPages(*tabs, host, changes);
    const Ref<Listbox> list = New<Listbox>();
    list->Widget()->setParent(&host);
    list->SetBounds(20, 40, 200, 100);
    list->SetColumnCount(2);
    list->SetColumnType(1, Listbox::kEditable);
    list->AddRow("first");
    const QPointer<QWidget> panelWidget = tabs->Widget();
    int committed = 0;
    list->CellAction = [&](Integer, Integer) {
        ++committed;
        delete tabs;
    };
    tabs->AddToPage(*list, 0);
    host.show();
    QApplication::setActiveWindow(&host);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    list->EditCell(0, 1);
    QLineEdit* editor = control_raises::CellEditor(*list);
    ASSERT_TRUE(editor);
    QLineEdit next(&host);  // after the editor in the focus chain
    next.show();
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([editor] { return editor->hasFocus(); }, 2000));
    QTest::keyClicks(editor, "x");

    tabs->SetValue(1);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(panelWidget.isNull());
    EXPECT_EQ(list->Cell(0, 1), "x");
}

// Code that commits an open cell editor (EditCell moving it on, a new column
// count) raises CellAction; a handler that posts the deletion of the list and
// then shows a box, whose loop runs it, ends that code there.
TEST(ListboxDeletionTest, ACommitFromCodeEndsWhenItsHandlerHadTheListDeleted)
{
    const ScopedSink<LoopTurningSink> sink;
    const std::function<void(Listbox&)> commits[] = {
        [](Listbox& list) { list.EditCell(0, 1); },
        [](Listbox& list) { list.SetColumnCount(3); },
    };
    for (const auto& commit : commits) {
        QWidget host;
        auto* list = control_raises::TwoRowList();
        list->Widget()->setParent(&host);
        list->SetBounds(0, 0, 200, 100);
        host.show();
        bool deleted = false;
        list->CellAction = [&](Integer, Integer) {
            QTimer::singleShot(0, [list, &deleted] {
                delete list;
                deleted = true;
            });
            MsgBox("Committed");
        };
        list->EditCell(1, 1);
        QTest::keyClicks(control_raises::CellEditor(*list), "x");
        commit(*list);
        EXPECT_TRUE(deleted);
        QTest::qWait(10);
    }
    EXPECT_EQ(sink->messages, QStringList({"Committed", "Committed"}));
}

}  // namespace control_deletion_tests
