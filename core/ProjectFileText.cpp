#include "core/ProjectFileText.h"

#include "platform/TextCodec.h"
#include "platform/Ui.h"

namespace ProjectFileText {

Kept Keep(const QString& text)
{
    Kept k;
    k.text.reserve(text.size());
    for (QChar c : text) (TextCodec::CodeOf(c) >= 0 ? k.text : k.dropped) += c;
    return k;
}

namespace {

// Each dropped character once, separated by blanks; a lone combining mark on a dotted circle so
// that it can be seen.
QString Shown(const QString& dropped)
{
    QStringList seen;
    for (qsizetype i = 0; i < dropped.size(); ++i) {
        QString one = dropped.mid(i, dropped[i].isHighSurrogate() && i + 1 < dropped.size() ? 2 : 1);
        i += one.size() - 1;
        if (one.size() == 1 && one[0].isMark()) one.prepend(QChar(0x25CC));
        if (!seen.contains(one)) seen << one;
    }
    return seen.join(QLatin1Char(' '));
}

}  // namespace

Message DroppedMessage(int16_t lang, const QString& dropped)
{
    const QString shown = Shown(dropped);
    if (lang == 1)
        return {QStringLiteral(u"בטקסט ישנם תווים שקובץ הפרויקט אינו יכול לשמור:") + QLatin1Char('\r')
                    + Ui::LeftToRight(shown) + QLatin1Char('\r') + QStringLiteral(u"התווים הושמטו"),
                Ui::vbOKOnly | Ui::vbHebrew, QStringLiteral(u"תווים שאינם חוקיים")};
    return {QStringLiteral("The text holds characters that the project file cannot hold:") + QLatin1Char('\r') + shown
                + QLatin1Char('\r') + QStringLiteral("They were left out."),
            Ui::vbOKOnly, QStringLiteral("Illegal characters")};
}

}  // namespace ProjectFileText
