#pragma once
// A person's mouse, as the window system reports it: each press and release at the point of the
// screen where the mouse is, at the moment it happens, through Qt's own handling of input. So Qt
// itself tells a double click from two clicks (by the time between the presses and the distance
// between them) and hands each control what it hands it for a real mouse.
#include <QCoreApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

class PersonMouse {
public:
    // The point of the screen over a point of the control (its middle by default).
    static QPoint Over(const QWidget* control, QPoint inside = {})
    {
        return control->mapToGlobal(inside.isNull() ? control->rect().center() : inside);
    }

    // Moves the control's window so that the middle of the control lies under the screen point
    // (a window that opens where the mouse is).
    static void PlaceUnder(QWidget* control, const QPoint& screenPoint)
    {
        QWidget* window = control->window();
        // By the window's inner geometry: a move by its frame's place would add the frame's margins.
        window->setGeometry(window->geometry().translated(screenPoint - Over(control)));
        QCoreApplication::processEvents();
    }

    // The left button pressed, or released, over a point of the control (its middle by
    // default), `afterMs` after the mouse's last event. A press within the double-click interval
    // of the one before, at the same point, makes a double click.
    void Press(QWidget* control, int afterMs, QPoint inside = {})
    {
        Send(control, inside, afterMs, QEvent::MouseButtonPress);
    }
    void Release(QWidget* control, int afterMs, QPoint inside = {})
    {
        Send(control, inside, afterMs, QEvent::MouseButtonRelease);
    }
    void Click(QWidget* control, int afterMs, QPoint inside = {})
    {
        Press(control, afterMs, inside);
        Release(control, HoldMs, inside);
    }

    static constexpr int HoldMs = 60;  // a button held down for a click

private:
    static void Send(QWidget* control, QPoint inside, int afterMs, QEvent::Type type)
    {
        QWindow* window = control->window()->windowHandle();
        const QPoint screen = Over(control, inside);
        // One clock with QTest's own mouse events, so that none of them goes back in time.
        QTest::lastMouseTimestamp += afterMs;
        const Qt::MouseButtons down = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, window->mapFromGlobal(screen), screen, down, Qt::LeftButton, type, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }
};
