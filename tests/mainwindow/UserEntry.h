#pragma once
// A user's entry into a text box: typed key by key (each key carrying its character, as a
// keyboard of any layout sends it), or pasted with Ctrl+V from the clipboard; and what a box whose
// text goes into the project file says about the characters it left out.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "platform/FileTextBox.h"

namespace UserEntry {

inline void Type(QLineEdit* box, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond U+FFFF (an emoji) is one key with both halves of its pair.
        const QString c = text.mid(i, text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1);
        i += c.size() - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, c);
        QApplication::sendEvent(box, &release);
    }
}

inline void Paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// How the text reaches the box.
enum class Way { Typed, Pasted };
inline void Enter(QLineEdit* box, const QString& text, Way way)
{
    if (way == Way::Typed) Type(box, text);
    else Paste(box, text);
}
inline const char* Name(Way way) { return way == Way::Typed ? "typed" : "pasted"; }

// The notice at a box that names the characters it left out (nullptr: the box keeps everything).
inline QLabel* NoticeOf(const QLineEdit* box)
{
    const auto* keeper = box->findChild<FileTextBox*>();
    return keeper ? keeper->Notice() : nullptr;
}
// The notice is up (on its window, whether or not the window is on the screen).
inline bool NoticeUp(const QLineEdit* box)
{
    const QLabel* notice = NoticeOf(box);
    return notice && notice->isVisibleTo(box->window());
}

// Counts the times a widget is put up, from its making on.
class ShowCount : public QObject {
public:
    explicit ShowCount(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShowToParent) ++count;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace UserEntry
