#pragma once
// Keeps the second click of a double click out of the window that its first click opened. The
// first click of a double click on a button runs the button's handler, which may show a window;
// the second click then lands on whatever of that window lies under the mouse (a double click
// on the main window's Devices button would open the type panel of the address under it). Qt
// hands that second click to a control as a double-click event, with no press of its own, and
// then a release. So until the window has taken a press of its own, a double click on it is no
// click of the user's on it: it is dropped, together with the releases that end it. From the
// window's first press on, every click reaches it as usual.
#include <QObject>
#include <QPointer>

class QWidget;

class OpeningClickGuard : public QObject {
public:
    // Guards the window while the object lives (the window's modal show).
    explicit OpeningClickGuard(QWidget& window);
    ~OpeningClickGuard() override;
    OpeningClickGuard(const OpeningClickGuard&) = delete;
    OpeningClickGuard& operator=(const OpeningClickGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> window_;
    bool ownPress_ = false;  // the window has taken a press of its own
    bool dropping_ = false;  // a dropped double click's button is still down
};
