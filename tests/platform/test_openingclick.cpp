// A window opened by a click takes nothing of that click's double click: the person's mouse
// double-clicks a button that opens a window, and the second click lands on a control of the new
// window under the mouse.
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
