// The main window's Devices button under a person's mouse: a double click opens the devices window
// once, and the second click of the double click, which lands on the address map now under the
// mouse, opens nothing there; a click of the user's own on the map opens its address as ever.
#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "common/PersonMouse.h"
#include "devices/frm6NamesAndSettings.h"
#include "test_admin_fixture.h"

namespace {

class EditorButtonsMouseTest : public AdminWindowTest {
protected:
    ModalDriver modal;
    PersonMouse mouse;
};

TEST_F(EditorButtonsMouseTest, ADoubleClickOnDevicesOpensTheWindowAndNothingInIt)
{
    Device(5, DeviceKind::SmokeDetector);
    NumOfDevices = "001";
    const auto project = DeviceDataArray;
    frm4Main w;
    // Away from the screen's edge, so that the devices window can open anywhere around the mouse.
    w.move(1500, 1000);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QPoint at = PersonMouse::Over(w.DevicesSetBttn);

    modal.Expect("frm6NamesAndSettings", [&](QWidget& window) {
        auto& d = dynamic_cast<frm6NamesAndSettings&>(window);
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_FALSE(d.Picture2->isHidden()) << "the window opens on the map";
        const QPointer<QWidget> cell = d.Label4[5];
        PersonMouse::PlaceUnder(cell, at);
        ASSERT_EQ(PersonMouse::Over(cell), at);

        // The second click of the double click, on the address under the mouse.
        mouse.Press(cell, 120);
        mouse.Release(cell, PersonMouse::HoldMs);
        EXPECT_TRUE(d.Picture3->isHidden()) << "no type panel opened";
        ASSERT_FALSE(d.Picture2->isHidden()) << "the map stays";

        // The user's own click on the address, later.
        mouse.Click(cell, 1000);
        EXPECT_TRUE(d.Picture2->isHidden());
        EXPECT_FALSE(d.Picture3->isHidden()) << "the type panel of address 5";
        d.hide();
    });
    mouse.Press(w.DevicesSetBttn, 1000);
    mouse.Release(w.DevicesSetBttn, PersonMouse::HoldMs);
    EXPECT_EQ(modal.Pending(), 0);
    EXPECT_EQ(modal.Shown().size(), 1u) << "the window opened once";
    EXPECT_EQ(DeviceDataArray, project);
    EXPECT_TRUE(w.isVisible());
}

}  // namespace
