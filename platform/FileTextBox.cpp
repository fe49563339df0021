#include "platform/FileTextBox.h"

#include <algorithm>

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include "platform/TextCodec.h"

namespace {

// The notice is at least this wide, so that its first line is not broken word by word.
constexpr int NoticeMinWidth = 300;
// Its gap to the box.
constexpr int NoticeGap = 2;

// The focus moving to a message box, a menu or another window and back is no leaving the box.
bool LeavesOrEnters(const QEvent* event)
{
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(event)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

}  // namespace

FileTextBox::Kept FileTextBox::Keep(const QString& text)
{
    Kept k;
    k.text.reserve(text.size());
    for (QChar c : text) (TextCodec::CodeOf(c) >= 0 ? k.text : k.dropped) += c;
    return k;
}

FileTextBox* FileTextBox::Attach(QLineEdit* box, NoticeText notice) { return new FileTextBox(box, std::move(notice)); }

FileTextBox::FileTextBox(QLineEdit* box, NoticeText notice)
    : QObject(box), box_(box), noticeText_(std::move(notice))
{
    auto* label = new QLabel(box->window());
    label->setObjectName(box->objectName() + QStringLiteral("Notice"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFrameShape(QFrame::Box);
    label->setMargin(4);
    // It looks like a tooltip, which a user knows takes no keys.
    label->setAutoFillBackground(true);
    label->setPalette(QToolTip::palette());
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setFont(QToolTip::font());
    // Clicks reach the controls it lies over.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->hide();
    notice_ = label;
    box->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &FileTextBox::Edited);
}

FileTextBox::~FileTextBox() { delete notice_; }

void FileTextBox::Edited()
{
    const QString text = box_->text();
    const Kept kept = Keep(text);
    if (!kept.AnyDropped()) return;
    const auto cursor = Keep(text.left(box_->cursorPosition())).text.size();
    box_->setText(kept.text);
    box_->setCursorPosition(int(cursor));
    Tell(kept.dropped);
}

void FileTextBox::Tell(const QString& dropped)
{
    dropped_ += dropped;
    notice_->setText(noticeText_(dropped_));
    PlaceNotice();
    notice_->show();
    notice_->raise();
}

void FileTextBox::EndEntry()
{
    dropped_.clear();
    notice_->hide();
}

// Under the box, its leading edge at the box's; above the box where the window ends below it.
void FileTextBox::PlaceNotice()
{
    const QWidget* window = notice_->parentWidget();
    notice_->setLayoutDirection(box_->layoutDirection());
    const QRect box(box_->mapTo(window, QPoint(0, 0)), box_->size());
    const int width = std::min(std::max(box.width(), NoticeMinWidth), window->width());
    const int height = notice_->heightForWidth(width);
    int x = box_->layoutDirection() == Qt::RightToLeft ? box.right() + 1 - width : box.left();
    x = std::clamp(x, 0, std::max(0, window->width() - width));
    int y = box.bottom() + 1 + NoticeGap;
    if (y + height > window->height()) y = std::max(0, box.top() - NoticeGap - height);
    notice_->setGeometry(x, y, width, height);
}

bool FileTextBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box_) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (LeavesOrEnters(event)) EndEntry();
            break;
        case QEvent::Hide:          // the box's window hidden
        case QEvent::HideToParent:  // the box hidden itself, even in a window not yet on the screen
            EndEntry();
            break;
        case QEvent::KeyPress: {
            // A typed key whose every character is refused does nothing: it neither replaces a
            // selection nor costs the box its undo history, as the text set after an edit would.
            const Kept kept = Keep(static_cast<QKeyEvent*>(event)->text());
            if (kept.AnyDropped() && kept.text.isEmpty() && !box_->isReadOnly()) {
                Tell(kept.dropped);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
