#pragma once
// A text box whose text goes into a Windows-1255 file (the project file) takes only what the file
// can hold. A character without a code there, typed or pasted, leaves the box at once; the rest of
// the text stays and the caret stays after what it followed, so the box shows what the file will
// hold. A key that types only such characters is refused outright (a selection stays, and so does
// Ctrl+Z's history); an edit that brings them with others (a paste) is cut after the fact. A
// notice at the box names the characters left out: it takes neither a key nor the focus (a
// message box would take the next keys the user types), so the typing goes on into the box.
// The notice comes once per entry, at its first such character, names every character left out
// during the entry and stays up to the entry's end: an entry runs from the focus coming into the
// box to its leaving (a message box or another window taking the focus for a while is no leaving).
#include <functional>

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;

class FileTextBox : public QObject {
    Q_OBJECT
public:
    struct Kept {
        QString text;     // the text without the characters the file cannot hold, in its order
        QString dropped;  // those characters, in their order (a surrogate pair stays whole)
        bool AnyDropped() const { return !dropped.isEmpty(); }
    };
    // The one rule: every character with a Windows-1255 code stays (Hebrew with its points, the
    // shekel sign, every other character of the code page); every other character goes.
    static Kept Keep(const QString& text);

    // The notice's text for the characters left out so far in the entry; asked each time they
    // change, so it speaks the interface language of the moment.
    using NoticeText = std::function<QString(const QString& dropped)>;
    // Makes `box` such a box. The object belongs to the box; the notice is a label on the box's
    // window named after the box ("<box name>Notice"), hidden until it has something to say.
    static FileTextBox* Attach(QLineEdit* box, NoticeText notice);

    QLabel* Notice() const { return notice_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FileTextBox(QLineEdit* box, NoticeText notice);
    ~FileTextBox() override;
    void Edited();
    void Tell(const QString& dropped);
    void EndEntry();
    void PlaceNotice();

    QLineEdit* box_;
    QPointer<QLabel> notice_;
    NoticeText noticeText_;
    QString dropped_;  // the characters left out during the entry
};
