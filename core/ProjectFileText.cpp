#include "core/ProjectFileText.h"

#include <QStringList>

#include "platform/Ui.h"

namespace ProjectFileText {

namespace {

// "ë (U+00EB)"; a lone half of a surrogate pair, which no font shows, by its code alone.
QString Named(const QString& one)
{
    const char32_t code = one.size() == 2 ? QChar::surrogateToUcs4(one[0], one[1]) : one[0].unicode();
    const QString number = QStringLiteral("U+") + QString::number(uint(code), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    if (one.size() == 1 && one[0].isSurrogate()) return number;
    const QString glyph = one.size() == 1 && one[0].isMark() ? QString(QChar(0x25CC)) + one : one;
    // One name is never broken across lines.
    return glyph + QStringLiteral(u"\u00A0(") + number + QLatin1Char(')');
}

// Each dropped character once, in the order met.
QString Shown(const QString& dropped)
{
    QStringList seen;
    for (qsizetype i = 0; i < dropped.size(); ++i) {
        const bool pair = dropped[i].isHighSurrogate() && i + 1 < dropped.size() && dropped[i + 1].isLowSurrogate();
        const QString one = dropped.mid(i, pair ? 2 : 1);
        i += one.size() - 1;
        const QString named = Named(one);
        if (!seen.contains(named)) seen << named;
    }
    return seen.join(QStringLiteral(", "));
}

}  // namespace

QString DroppedNotice(int16_t lang, const QString& dropped)
{
    const QString shown = Shown(dropped);
    const QChar nl(QLatin1Char('\n'));
    if (lang == 1)
        return QStringLiteral(u"תווים שאינם חוקיים") + nl +
               QStringLiteral(u"בטקסט ישנם תווים שקובץ הפרויקט אינו יכול לשמור:") + nl + Ui::LeftToRight(shown) + nl +
               QStringLiteral(u"התווים הושמטו");
    return QStringLiteral("Illegal characters") + nl +
           QStringLiteral("The text holds characters that the project file cannot hold:") + nl + shown + nl +
           QStringLiteral("They were left out.");
}

}  // namespace ProjectFileText
