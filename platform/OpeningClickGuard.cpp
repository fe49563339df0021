#include "platform/OpeningClickGuard.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

OpeningClickGuard::OpeningClickGuard(QWidget& window) : window_(&window)
{
    // The application's filter sees the presses of every window, and the window's before its controls.
    if (qApp) qApp->installEventFilter(this);
}

OpeningClickGuard::~OpeningClickGuard()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool OpeningClickGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    if (!window_ || !watched->isWidgetType()) return false;
    const bool ours = static_cast<QWidget*>(watched)->window() == window_;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        if (!ours) {
            ownPress_ = false;
            return false;
        }
        // Another button while the dropped double click's is still down belongs to it; a press
        // with no other button down is the user's own, even if a release went astray.
        if (dropping_ && (mouse->buttons() & ~mouse->button()) != Qt::NoButton) return true;
        dropping_ = false;
        ownPress_ = true;
        return false;
    case QEvent::MouseButtonDblClick:
        if (!ours || (ownPress_ && !dropping_)) return false;
        dropping_ = true;
        return true;
    default:  // a release
        if (!ours || !dropping_) return false;
        if (mouse->buttons() == Qt::NoButton) dropping_ = false;
        return true;
    }
}
