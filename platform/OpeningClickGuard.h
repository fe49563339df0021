#pragma once
// A window takes a double click only when it took the press that began it. The first click of a
// double click on a button runs the button's handler, which may show a window (or close one);
// the second click then lands on whatever lies under the mouse now: a double click on the main
// window's Devices button would open the type panel of the address under it in the devices
// window. Qt hands that second click to a control as a double-click event, with no press of its
// own, and then a release. So a double click on a guarded window whose last press went elsewhere
// (or came before the window showed) is no click of the user's on it: it is dropped, together
// with the release that ends it. Every click of the window's own reaches it as usual.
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
    bool ownPress_ = false;  // the last press the program saw was on the window
    bool dropping_ = false;  // a dropped double click's button is still down
};
