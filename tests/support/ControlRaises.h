#pragma once
// Every event that Qt raises in a control of the platform, in one table: how to
// make the control with a handler attached to that event, and the user's input
// (QTest, on the real widget) that raises it. Tests that need "a handler raised
// from Qt, in every control" run over it.
#include "platform/CheckBox.h"
#include "platform/EditField.h"
#include "platform/Listbox.h"
#include "platform/LittleArrows.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Slider.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <functional>
#include <vector>

struct ControlRaise {
    const char* event;
    // A new control (the caller's to delete; its widget not yet shown) with the
    // handler attached.
    std::function<Control*(std::function<void()> handler)> make;
    // The user's input, on the control's shown widget, that raises the handler.
    std::function<void(Control&)> raise;
};

namespace control_raises {

template <class C>
C& As(Control& c)
{
    return static_cast<C&>(c);
}

// A list of two rows, its second column editable.
inline Listbox* TwoRowList()
{
    auto* list = new Listbox;
    list->SetColumnCount(2);
    list->SetColumnType(1, Listbox::kEditable);
    list->AddRow("first");
    list->AddRow("second");
    return list;
}

// The list's open cell editor, once closed editors are gone.
inline QLineEdit* CellEditor(Control& list)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return list.Widget()->findChild<QLineEdit*>();
}

}  // namespace control_raises

inline std::vector<ControlRaise> ControlRaises()
{
    using namespace control_raises;
    return {
        {"PushButton.Action (clicked)",
         [](std::function<void()> h) {
             auto* b = new PushButton;
             b->SetCaption("Push");
             b->Action = std::move(h);
             return static_cast<Control*>(b);
         },
         [](Control& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }},
        {"CheckBox.Action (clicked)",
         [](std::function<void()> h) {
             auto* b = new CheckBox;
             b->SetCaption("Check");
             b->Action = std::move(h);
             return static_cast<Control*>(b);
         },
         [](Control& c) {
             QTest::mouseClick(c.Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(8, c.Widget()->height() / 2));
         }},
        {"EditField.KeyDown (typed into)",
         [](std::function<void()> h) {
             auto* f = new EditField;
             f->KeyDown = [h](const String&) {
                 h();
                 return false;
             };
             return static_cast<Control*>(f);
         },
         [](Control& c) { QTest::keyClick(c.Widget(), Qt::Key_A); }},
        {"EditField.TextChange (typed into)",
         [](std::function<void()> h) {
             auto* f = new EditField;
             f->TextChange = std::move(h);
             return static_cast<Control*>(f);
         },
         [](Control& c) { QTest::keyClick(c.Widget(), Qt::Key_A); }},
        {"LittleArrows.Up (clicked)",
         [](std::function<void()> h) {
             auto* a = new LittleArrows;
             a->Up = std::move(h);
             return static_cast<Control*>(a);
         },
         [](Control& c) { QTest::mouseClick(As<LittleArrows>(c).UpButton(), Qt::LeftButton); }},
        {"Slider.ValueChanged (arrow key)",
         [](std::function<void()> h) {
             auto* s = new Slider;
             s->SetRange(0, 10);
             s->ValueChanged = std::move(h);
             return static_cast<Control*>(s);
         },
         [](Control& c) { QTest::keyClick(c.Widget(), Qt::Key_Right); }},
        {"PopupMenu.Change (arrow key)",
         [](std::function<void()> h) {
             auto* p = new PopupMenu;
             p->AddRow("one");
             p->AddRow("two");
             p->Change = std::move(h);
             return static_cast<Control*>(p);
         },
         [](Control& c) { QTest::keyClick(c.Widget(), Qt::Key_Down); }},
        {"TabPanel.Change (tab clicked)",
         [](std::function<void()> h) {
             auto* t = new TabPanel;
             t->AddPage("Graph");
             t->AddPage("Axis");
             t->Change = std::move(h);
             return static_cast<Control*>(t);
         },
         [](Control& c) {
             QTabBar* bar = c.Widget()->findChild<QTabBar*>();
             QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
         }},
        {"Listbox.Change (row clicked)",
         [](std::function<void()> h) {
             auto* l = TwoRowList();
             l->Change = std::move(h);
             return static_cast<Control*>(l);
         },
         [](Control& c) {
             auto* view = static_cast<QTableView*>(c.Widget());
             QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                               view->visualRect(view->model()->index(1, 0)).center());
         }},
        {"Listbox.CellKeyDown (typed into the cell)",
         [](std::function<void()> h) {
             auto* l = TwoRowList();
             l->CellKeyDown = [h](Integer, Integer, const String&) {
                 h();
                 return false;
             };
             return static_cast<Control*>(l);
         },
         [](Control& c) {
             As<Listbox>(c).EditCell(0, 1);
             QTest::keyClick(CellEditor(c), Qt::Key_A);
         }},
        {"Listbox.CellAction (cell committed with Return)",
         [](std::function<void()> h) {
             auto* l = TwoRowList();
             l->CellAction = [h](Integer, Integer) { h(); };
             return static_cast<Control*>(l);
         },
         [](Control& c) {
             As<Listbox>(c).EditCell(0, 1);
             QLineEdit* editor = CellEditor(c);
             QTest::keyClicks(editor, "x");
             QTest::keyClick(editor, Qt::Key_Return);
             QApplication::processEvents();  // Qt commits the cell from the event loop
         }},
    };
}
