#pragma once
// A user's entry into a text box: typed key by key (each key carrying its character, as a
// keyboard of any layout sends it), or pasted with Ctrl+V from the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace UserEntry {

inline void Type(QLineEdit* box, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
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

}  // namespace UserEntry
