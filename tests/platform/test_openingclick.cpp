// A window takes a double click only when it took the press that began it: the person's mouse
// double-clicks a button that opens (or closes) a window, and the second click lands on a control
// of the window now under the mouse.
#include <gtest/gtest.h>

#include <functional>

#include <QDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/PersonMouse.h"
#include "common/ScriptedPrompter.h"
#include "platform/Ui.h"

namespace {

// Counts the double clicks Qt makes of the mouse's presses in a window.
class DoubleClicks : public QObject {
public:
    explicit DoubleClicks(QWindow* window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) ++count;
        return false;
    }
};

// A window with the button that opens another.
class OpeningClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Away from the screen's edge, so that a window can open anywhere around the mouse.
        main.setGeometry(400, 300, 300, 200);
        opener = new QPushButton(QStringLiteral("Open"), &main);
        opener->setGeometry(20, 20, 100, 30);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        at = PersonMouse::Over(opener);
    }

    // The person double-clicks the opener; `opened` runs in the window it opens, where the second
    // click of the double click then lands on `under` (the control of the new window under the
    // mouse).
    void DoubleClickTheOpener(QWidget* under, std::function<void()> opened)
    {
        QWidget* window = under->window();
        PersonMouse::PlaceUnder(under, at);
        ASSERT_EQ(PersonMouse::Over(under), at);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        DoubleClicks made(window->windowHandle());
        mouse.Press(under, 120);
        mouse.Release(under, PersonMouse::HoldMs);
        EXPECT_EQ(made.count, 1) << "Qt took the two clicks for a double click";
        opened();
    }

    QWidget main;
    QPushButton* opener = nullptr;
    QPoint at;
    PersonMouse mouse;
};

}  // namespace

TEST_F(OpeningClickTest, AModalWindowTakesOnlyClicksOfItsOwn)
{
    ModalDriver modal;
    QDialog dialog;
    dialog.resize(300, 200);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(100, 80, 80, 30);
    auto* list = new QListWidget(&dialog);
    list->setGeometry(10, 120, 200, 70);
    list->addItem(QStringLiteral("one"));
    int okClicks = 0, itemsOpened = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
    QObject::connect(list, &QListWidget::itemDoubleClicked, [&] { ++itemsOpened; });
    QObject::connect(opener, &QPushButton::clicked, [&] { Ui::ShowModal(dialog); });

    modal.Expect([&](QWidget& w) {
        ASSERT_EQ(&w, &dialog);
        dialog.show();
        DoubleClickTheOpener(ok, [&] {
            EXPECT_EQ(okClicks, 0) << "the second click of the opening double click";
            // The person's own clicks and double clicks, later.
            mouse.Click(ok, 1000);
            EXPECT_EQ(okClicks, 1);
            QWidget* items = list->viewport();
            const QPoint one = list->visualItemRect(list->item(0)).center();
            mouse.Click(items, 1000, one);
            mouse.Click(items, 100, one);
            EXPECT_EQ(itemsOpened, 1) << "a double click of its own";
        });
        dialog.hide();
    });
    mouse.Click(opener, 1000);
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(okClicks, 1);

    // Opened by a single click, the window takes its first click at once.
    modal.Expect([&](QWidget&) {
        dialog.show();
        PersonMouse::PlaceUnder(ok, at);
        mouse.Click(ok, 1000);
        EXPECT_EQ(okClicks, 2);
        dialog.hide();
    });
    mouse.Click(opener, 1000);
    EXPECT_EQ(modal.Pending(), 0);
}

// A double click on a window's Close button closes it with its first click; the second lands on
// the window under it, which takes nothing of it.
TEST_F(OpeningClickTest, TheWindowUnderAClosingDoubleClickTakesNothingOfIt)
{
    ModalDriver modal;
    QDialog outer, inner;
    inner.resize(200, 100);
    auto* open = new QPushButton(QStringLiteral("Open"), &outer);
    open->setGeometry(10, 10, 80, 30);
    auto* below = new QPushButton(QStringLiteral("Delete"), &outer);
    below->setGeometry(100, 100, 80, 30);
    auto* close = new QPushButton(QStringLiteral("Close"), &inner);
    close->setGeometry(60, 40, 80, 30);
    int deletes = 0;
    QObject::connect(open, &QPushButton::clicked, [&] { Ui::ShowModal(inner); });
    QObject::connect(close, &QPushButton::clicked, &inner, &QDialog::hide);
    QObject::connect(below, &QPushButton::clicked, [&] { ++deletes; });

    modal.Expect([&](QWidget&) {
        outer.setGeometry(400, 300, 300, 200);
        outer.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&outer));
        modal.Expect([&](QWidget&) {
            inner.show();
            PersonMouse::PlaceUnder(close, PersonMouse::Over(below));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&inner));
            mouse.Click(close, 1000);  // the first click of the double click
            EXPECT_FALSE(inner.isVisible());
        });
        mouse.Click(open, 1000);
        DoubleClicks made(outer.windowHandle());
        mouse.Press(below, 120);
        mouse.Release(below, PersonMouse::HoldMs);
        EXPECT_EQ(made.count, 1) << "Qt took the two clicks for a double click";
        EXPECT_EQ(deletes, 0) << "the second click of the double click that closed the other window";
        mouse.Click(below, 1000);
        EXPECT_EQ(deletes, 1);
        outer.hide();
    });
    Ui::ShowModal(outer);
    EXPECT_EQ(modal.Pending(), 0);
}

TEST_F(OpeningClickTest, AMessageBoxIsNotAnsweredByTheOpeningDoubleClick)
{
    RealWindows real;
    int answer = 0;
    QObject::connect(opener, &QPushButton::clicked,
                     [&] { answer = Ui::MsgBox(QStringLiteral("Delete the device?"), Ui::vbYesNo); });
    bool shown = false;
    auto* poll = new QTimer(&main);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        poll->stop();
        shown = true;
        QAbstractButton *yes = nullptr, *no = nullptr;
        for (QAbstractButton* b : box->buttons()) (b->text() == QStringLiteral("Yes") ? yes : no) = b;
        if (!yes || !no) {
            ADD_FAILURE() << "no Yes and No";
            box->reject();
            return;
        }
        DoubleClickTheOpener(yes, [&] {
            EXPECT_TRUE(box->isVisible()) << "the box was answered by the second click";
            if (box->isVisible()) mouse.Click(no, 1000);
        });
        if (box->isVisible()) box->reject();  // the test failed; the box must not stay
    });
    poll->start();
    mouse.Click(opener, 1000);
    EXPECT_TRUE(shown);
    EXPECT_EQ(answer, Ui::vbNo);
}
