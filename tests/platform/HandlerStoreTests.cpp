// Every handler store of the platform, in one table: each control's events, the
// timer's action and the menu handlers of a window, of the application object
// and on their own. Over the table (support/HandlerProbes.h): a counting handler
// reads 1, 2, 3; a raise copies no handler; a handler may detach, replace or
// re-attach itself, or detach every store, while it runs. Each store is raised
// the way Qt raises it where there is such a way (a click, a toggle, typing,
// a real timer tick, a chosen menu item).
//
// Then what belongs to one kind of store: a menu handler that binds its own item
// again and binds others while it runs, and a timer action that deletes its
// timer (a control's handler that posts the deletion of its control:
// ControlDeletionTests.cpp).
#include "support/HandlerProbes.h"
#include "support/RecordingSink.h"

#include "platform/Application.h"
#include "platform/CheckBox.h"
#include "platform/EditField.h"
#include "platform/Exceptions.h"
#include "platform/Handler.h"
#include "platform/Listbox.h"
#include "platform/LittleArrows.h"
#include "platform/MenuBar.h"
#include "platform/MenuHandlers.h"
#include "platform/MenuItem.h"
#include "platform/PopupMenu.h"
#include "platform/PushButton.h"
#include "platform/Slider.h"
#include "platform/StaticText.h"
#include "platform/TabPanel.h"
#include "platform/Timer.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <array>
#include <vector>

namespace handler_store_tests {

namespace {

// A store of menu handlers (a window's, the application object's or one on its
// own): how to bind a handler to an item's name, whether one is bound, and how
// the item is chosen.
struct MenuStore {
    std::function<void(const String& item, MenuHandler)> add;
    std::function<bool(const String& item)> has;
    std::function<void(const String& item)> choose;
};

// The handler of one item of a menu store, attached and tested as any store is.
struct MenuSlot {
    const MenuStore* store;
    String item;
    template <class F>
    MenuSlot& operator=(F&& handler)
    {
        store->add(item, MenuHandler(std::forward<F>(handler)));
        return *this;
    }
    explicit operator bool() const { return store->has(item); }
};

}  // namespace

}  // namespace handler_store_tests

template <>
struct StoreResult<handler_store_tests::MenuSlot> {
    using type = Boolean;
};

namespace handler_store_tests {

namespace {

// A shown window with one control of each kind and a menu bar of two items, an
// application object, a timer and menu handlers of their own.
class HandlerStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app = New<Application>();
        RegisterApplication(app);
        window = New<Window>();
        window->SetSize(500, 400);
        box = window->AddControl("Box", New<CheckBox>());
        box->SetBounds(10, 10, 100, 20);
        field = window->AddControl("Field", New<EditField>());
        field->SetBounds(10, 40, 100, 22);
        list = window->AddControl("List", New<Listbox>());
        list->SetBounds(10, 70, 200, 100);
        list->SetColumnCount(2);
        list->SetColumnType(1, Listbox::kEditable);
        list->AddRow("first");
        list->AddRow("second");
        arrows = window->AddControl("Arrows", New<LittleArrows>());
        arrows->SetBounds(220, 10, 13, 23);
        popup = window->AddControl("Popup", New<PopupMenu>());
        popup->SetBounds(220, 40, 100, 22);
        popup->AddRow("one");
        popup->AddRow("two");
        button = window->AddControl("Button", New<PushButton>());
        button->SetBounds(220, 70, 80, 22);
        slider = window->AddControl("Slider", New<Slider>());
        slider->SetBounds(220, 100, 150, 24);
        slider->SetRange(0, 1000);
        label = window->AddControl("Label", New<StaticText>());
        label->SetBounds(220, 130, 100, 20);
        tabs = window->AddControl("Tabs", New<TabPanel>());
        tabs->SetBounds(10, 200, 300, 150);
        tabs->AddPage("Graph");
        tabs->AddPage("Axis");

        bar = New<MenuBar>();
        const Ref<MenuItem> menu = New<MenuItem>();
        menu->Name = "FileMenu";
        menu->SetText("File");
        for (const char* name : {"WindowItem", "AppItem"}) {
            const Ref<MenuItem> item = New<MenuItem>();
            item->Name = name;
            item->SetText(name);
            menu->Append(item);
        }
        bar->Append(menu);
        window->SetMenuBar(bar);
        RegisterWindow(window);
        window->Show();
    }
    void TearDown() override
    {
        ReleaseWindows();
        RegisterApplication(nullptr);
    }

    // The open cell editor of the list, once closed editors are gone.
    QLineEdit* CellEditor() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return list->Widget()->findChild<QLineEdit*>();
    }
    // A one-tick timer started and waited for until it has ticked.
    static void RealTick(Timer& t)
    {
        t.SetPeriod(1);
        t.SetMode(1);
        EXPECT_TRUE(QTest::qWaitFor([&t] { return t.Mode() == 0; }, 5000)) << "no tick came";
    }

    std::vector<StoreCase> Stores()
    {
        const auto open = [](Control& c) { return [&c] { c.Event_Open(); }; };
        return {
            Store("CheckBox.Open", [this]() -> auto& { return box->Open; }, open(*box)),
            Store("CheckBox.Action", [this]() -> auto& { return box->Action; },
                  [this] { static_cast<QCheckBox*>(box->Widget())->toggle(); }),
            Store("EditField.Open", [this]() -> auto& { return field->Open; }, open(*field)),
            Store("EditField.TextChange", [this]() -> auto& { return field->TextChange; },
                  [this] { QTest::keyClick(field->Widget(), Qt::Key_A); }),
            Store("EditField.KeyDown", [this]() -> auto& { return field->KeyDown; },
                  [this] { QTest::keyClick(field->Widget(), Qt::Key_B); }),
            Store("Listbox.Open", [this]() -> auto& { return list->Open; }, open(*list)),
            Store("Listbox.Change", [this]() -> auto& { return list->Change; },
                  [this] {
                      auto* view = static_cast<QTableView*>(list->Widget());
                      const QModelIndex row = view->model()->index(list->ListIndex() == 0 ? 1 : 0, 0);
                      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(row).center());
                  }),
            Store("Listbox.CellKeyDown", [this]() -> auto& { return list->CellKeyDown; },
                  [this] {
                      if (!CellEditor()) list->EditCell(0, 1);
                      QTest::keyClick(CellEditor(), Qt::Key_A);
                  }),
            Store("Listbox.CellAction", [this]() -> auto& { return list->CellAction; },
                  [this] {
                      list->EditCell(1, 1);
                      QTest::keyClicks(CellEditor(), "x");
                      QTest::keyClick(CellEditor(), Qt::Key_Return);
                      QApplication::processEvents();
                  }),
            Store("LittleArrows.Open", [this]() -> auto& { return arrows->Open; }, open(*arrows)),
            Store("LittleArrows.Up", [this]() -> auto& { return arrows->Up; }, [this] { arrows->UpButton()->click(); }),
            Store("LittleArrows.Down", [this]() -> auto& { return arrows->Down; },
                  [this] { arrows->DownButton()->click(); }),
            Store("PopupMenu.Open", [this]() -> auto& { return popup->Open; }, open(*popup)),
            Store("PopupMenu.Change", [this]() -> auto& { return popup->Change; },
                  [this] {
                      auto* combo = static_cast<QComboBox*>(popup->Widget());
                      combo->setCurrentIndex(combo->currentIndex() == 0 ? 1 : 0);
                  }),
            Store("PushButton.Open", [this]() -> auto& { return button->Open; }, open(*button)),
            Store("PushButton.Action", [this]() -> auto& { return button->Action; },
                  [this] { static_cast<QPushButton*>(button->Widget())->click(); }),
            Store("Slider.Open", [this]() -> auto& { return slider->Open; }, open(*slider)),
            Store("Slider.ValueChanged", [this]() -> auto& { return slider->ValueChanged; },
                  [this] {
                      static_cast<QSlider*>(slider->Widget())->triggerAction(QAbstractSlider::SliderSingleStepAdd);
                  }),
            Store("StaticText.Open", [this]() -> auto& { return label->Open; }, open(*label)),
            Store("TabPanel.Open", [this]() -> auto& { return tabs->Open; }, open(*tabs)),
            Store("TabPanel.Change", [this]() -> auto& { return tabs->Change; },
                  [this] {
                      auto* pages = static_cast<QTabWidget*>(tabs->Widget());
                      pages->setCurrentIndex(pages->currentIndex() == 0 ? 1 : 0);
                  }),
            Store("Timer.Action by Tick()", [this]() -> auto& { return timer.Action; }, [this] { timer.Tick(); }),
            Store("Timer.Action by a real tick", [this]() -> auto& { return timer.Action; },
                  [this] { RealTick(timer); }),
            Store("MenuHandlers.Run", [this]() -> auto& { return menuSlots[0]; }, [this] { handlers.Run("Item"); }),
            Store("Window.AddMenuHandler, item chosen", [this]() -> auto& { return menuSlots[1]; },
                  [this] { menuStores[1].choose("WindowItem"); }),
            Store("Application.AddMenuHandler, item chosen", [this]() -> auto& { return menuSlots[2]; },
                  [this] { menuStores[2].choose("AppItem"); }),
        };
    }

    Ref<Application> app;
    Ref<Window> window;
    Ref<CheckBox> box;
    Ref<EditField> field;
    Ref<Listbox> list;
    Ref<LittleArrows> arrows;
    Ref<PopupMenu> popup;
    Ref<PushButton> button;
    Ref<Slider> slider;
    Ref<StaticText> label;
    Ref<TabPanel> tabs;
    Ref<MenuBar> bar;
    Timer timer;
    MenuHandlers handlers;

    const std::function<void(const String&)> chooseItem = [this](const String& item) {
        bar->FindItem(item)->Action()->trigger();
    };
    // Menu handlers on their own, the window's and the application object's.
    const std::array<MenuStore, 3> menuStores{{
        {[this](const String& item, MenuHandler h) { handlers.Add(item, std::move(h)); },
         [this](const String& item) { return handlers.Has(item); }, [this](const String& item) { handlers.Run(item); }},
        {[this](const String& item, MenuHandler h) { window->AddMenuHandler(item, std::move(h)); },
         [this](const String& item) { return window->Handlers().Has(item); }, chooseItem},
        {[this](const String& item, MenuHandler h) { app->AddMenuHandler(item, std::move(h)); },
         [this](const String& item) { return app->Handlers().Has(item); }, chooseItem},
    }};
    std::array<MenuSlot, 3> menuSlots{{{&menuStores[0], "Item"}, {&menuStores[1], "WindowItem"}, {&menuStores[2], "AppItem"}}};
};

TEST_F(HandlerStoreTest, AHandlerKeepsItsStateFromRaiseToRaise)
{
    for (const StoreCase& store : Stores()) CheckAHandlerKeepsItsState(store);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

TEST_F(HandlerStoreTest, ARaiseCopiesNoHandler)
{
    for (const StoreCase& store : Stores()) CheckARaiseCopiesNoHandler(store);
}

TEST_F(HandlerStoreTest, AHandlerMayChangeItsOwnStoreOrEveryStoreWhileItRuns)
{
    const std::vector<StoreCase> stores = Stores();
    for (const StoreCase& store : stores) CheckAHandlerMayChangeItsStore(store, stores);
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// A menu handler binds its own item again and binds many other items while it
// runs (the list of handlers grows and moves): it finishes on its own state, and
// the handler it bound serves the next choice.
TEST_F(HandlerStoreTest, AMenuHandlerMayBindItsOwnItemAgainAndOthersWhileItRuns)
{
    const char* names[] = {"on its own", "of the window", "of the application"};
    for (std::size_t i = 0; i < menuStores.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const MenuStore& store = menuStores[i];
        const String item = menuSlots[i].item;
        int firstRuns = 0, reboundRuns = 0, stateRead = 0;
        store.add(item, [&, state = std::vector<int>(256, 7)]() -> Boolean {
            ++firstRuns;
            store.add(item, [&reboundRuns] {
                ++reboundRuns;
                return true;
            });
            for (int other = 0; other < 100; ++other)
                store.add(QStringLiteral("Other%1").arg(other), [] { return false; });
            if (state[100] == 7) ++stateRead;
            return true;
        });
        store.choose(item);
        EXPECT_EQ(firstRuns, 1);
        EXPECT_EQ(stateRead, 1);
        EXPECT_EQ(reboundRuns, 0);
        store.choose(item);
        store.choose(item);
        EXPECT_EQ(firstRuns, 1);
        EXPECT_EQ(reboundRuns, 2);
        EXPECT_TRUE(store.has("Other99"));
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// A timer's action deletes its own timer, from Tick() and from real ticks of a
// one-tick and a repeating timer: the tick ends without touching the timer, the
// action finishes on its own state, and the Qt timer, deleted after its
// emission, leaks nothing (LeakSanitizer).
TEST(TimerDeletionTest, AnActionMayDeleteItsTimer)
{
    struct Case {
        const char* raise;
        Integer mode;  // 0: by Tick()
    };
    for (const Case c : {Case{"Tick()", 0}, Case{"a one-tick timer's tick", 1}, Case{"a repeating timer's tick", 2}}) {
        SCOPED_TRACE(c.raise);
        auto* t = new Timer;
        int runs = 0, stateRead = 0;
        t->Action = [t, &runs, &stateRead, state = std::vector<int>(256, 7)] {
            ++runs;
            delete t;
            if (state[100] == 7) ++stateRead;
        };
        if (c.mode == 0) {
            t->Tick();
        } else {
            t->SetPeriod(1);
            t->SetMode(c.mode);
            EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }, 5000)) << "no tick came";
        }
        QTest::qWait(20);  // a deleted repeating timer ticks no more
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(stateRead, 1);
    }
    EXPECT_TRUE(TestMessages().messages.isEmpty()) << TestMessages().messages.join("|").toStdString();
}

// A value set from code raises the control's handler at once, and a failure of
// the handler reaches the code that set the value, as it did when each raise
// ran a copy of the handler; so does a failure of a handler raised directly.
TEST(HandlerFailureTest, AFailingHandlerReachesTheCodeThatRaisedIt)
{
    const auto fail = [] { throw NilObjectException(); };
    CheckBox box;
    box.Action = fail;
    EXPECT_THROW(box.SetValue(true), NilObjectException);
    Slider slider;
    slider.SetRange(0, 10);
    slider.ValueChanged = fail;
    EXPECT_THROW(slider.SetValue(5), NilObjectException);
    PopupMenu popup;
    popup.AddRow("a");
    popup.Change = fail;
    EXPECT_THROW(popup.SetListIndex(0), NilObjectException);
    EditField field;
    field.TextChange = fail;
    EXPECT_THROW(field.SetText("x"), NilObjectException);
    PushButton button;
    button.Action = fail;
    EXPECT_THROW(button.Push(), NilObjectException);
    Handler<Boolean(Integer)> direct = [](Integer) -> Boolean { throw OutOfBoundsException(); };
    EXPECT_THROW(direct(1), OutOfBoundsException);
    // The store still holds the handler afterwards.
    EXPECT_TRUE(box.Action);
    EXPECT_TRUE(direct);
}

}  // namespace

}  // namespace handler_store_tests
