#include "TypedText.h"

#include <iterator>

namespace TypedText {

namespace {

int Pick(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

// The signs as they are used. "@W" is a word of the session's language, "@L" a Latin word, "@H"
// a Hebrew word, "@P" a pointed Hebrew word, "@N" a number.
const char16_t* const Uses[] = {
    // quotes around a word, and marks after one
    u"“@W”", u"‘@W’", u"„@W“", u"‚@W‘", u"«@W»", u"‹@W›", u"\"@W\"", u"@L’s", u"@W…", u"@W™", u"@W®", u"@W©",
    u"@W†", u"@W‡", u"¡@W!", u"¿@W?",
    // money, measures and numbers
    u"@N₪", u"₪@N", u"@N\u00A0₪", u"@N €", u"€@N", u"£@N", u"@N¥", u"@N¢", u"@N%", u"@N°", u"@N‰", u"@N׳",
    u"@N״", u"@N׳×@N׳", u"@N״×@N״", u"@N×@N", u"@N × @N", u"@N÷@N", u"±@N", u"@N²", u"@N³", u"@N¹",
    u"@N½", u"@N¼", u"@N¾", u"§@N", u"¶@N", u"ƒ@N", u"@Nµ", u"@N׳–@N׳", u"@N׳\u00A0@W", u"@N״ @W",
    // between words
    u"@W – @W", u"@W—@W", u"@W • @W", u"@W · @W", u"@W ¦ @W", u"¬@W", u"@W\u00A0@W", u"@L\u00AD@L",
    u"@W ¨", u"@W ¯", u"@W ´", u"@W ¸", u"@W ˆ", u"@W ˜", u"\u200E@W", u"@W\u200F",
    // Hebrew: abbreviations, acronyms, maqaf, sof pasuq, paseq, Yiddish ligatures
    u"@H׳", u"@H״@H", u"@H־@H", u"@H׃", u"@H׀ @H", u"@Hװ", u"ײ@H", u"@Hױ@H",
    // a point or a geresh beside a sign
    u"“@P”", u"@P…", u"@P–", u"@P\u00A0₪", u"‘@P’", u"“@H׳”", u"@H׳–@H", u"@P»",
};
constexpr int UseCount = int(std::size(Uses));

const QString Letters = QStringLiteral(u"אבגדהוזחטיכלמנסעפצקרשת");
const QString Finals = QStringLiteral(u"אבגדהוזחטיךלםןסעףץקרשת");  // the form at a word's end

QString LatinWord(std::mt19937& rng, bool capitals)
{
    QString w;
    const int n = 1 + Pick(rng, 8);
    for (int i = 0; i < n; ++i) w += QChar(((capitals || i == 0) ? 'A' : 'a') + Pick(rng, 26));
    return w;
}

QString PointedWord(std::mt19937& rng)
{
    const QString plain = HebrewWord(rng, 1 + Pick(rng, 6));
    QString w;
    for (const QChar c : plain) {
        w += c;
        if (c == u'ש' && Pick(rng, 2) == 0) w += QChar(Pick(rng, 2) ? 0x05C1 : 0x05C2);  // shin or sin dot
        if (Pick(rng, 2) == 0) w += QChar(0x05B0 + Pick(rng, 13));                         // sheva to dagesh
    }
    return w;
}

QString Number(std::mt19937& rng)
{
    QString n = QString::number(Pick(rng, 9) + 1);
    for (int i = Pick(rng, 4); i > 0; --i) n += QChar('0' + Pick(rng, 10));
    return n;
}

// A word of the session's language, and with `mixed` now and then one of the other.
QString Word(std::mt19937& rng, bool hebrew, bool mixed = true)
{
    if (mixed && Pick(rng, 10) == 0) hebrew = !hebrew;
    if (hebrew) return Pick(rng, 4) == 0 ? PointedWord(rng) : HebrewWord(rng, 1 + Pick(rng, 7));
    return LatinWord(rng, Pick(rng, 2) == 0);
}

QString Fill(std::mt19937& rng, bool hebrew, const QString& use)
{
    QString out;
    for (qsizetype i = 0; i < use.size(); ++i) {
        if (use[i] != u'@' || i + 1 == use.size()) {
            out += use[i];
            continue;
        }
        switch (use[++i].unicode()) {
        case 'W': out += Word(rng, hebrew); break;
        case 'L': out += LatinWord(rng, Pick(rng, 2) == 0); break;
        case 'H': out += HebrewWord(rng, 1 + Pick(rng, 6)); break;
        case 'P': out += PointedWord(rng); break;
        case 'N': out += Number(rng); break;
        }
    }
    return out;
}

}  // namespace

QString HebrewWord(std::mt19937& rng, int letters)
{
    QString w;
    for (int i = 0; i < letters; ++i) {
        const int k = Pick(rng, int(Letters.size()));
        w += i + 1 == letters ? Finals[k] : Letters[k];
    }
    return w;
}

QString SignInUse(std::mt19937& rng, bool hebrew) { return Fill(rng, hebrew, QString::fromUtf16(Uses[Pick(rng, UseCount)])); }

namespace {

// Words and numbers up to `length`, each a sign in use once in `signEvery` (never for 0).
QString Text(std::mt19937& rng, bool hebrew, int length, int signEvery, bool mixed)
{
    QString text;
    while (text.size() < length) {
        if (!text.isEmpty()) text += u' ';
        const int kind = Pick(rng, 12);
        if (signEvery > 0 && Pick(rng, signEvery) == 0) text += SignInUse(rng, hebrew);
        else if (kind <= 2) text += Number(rng);
        else text += Word(rng, hebrew, mixed);
    }
    return text.left(length).trimmed();
}

}  // namespace

QString Random(std::mt19937& rng, bool hebrew, int length) { return Text(rng, hebrew, length, 12, true); }

QString Plain(std::mt19937& rng, bool hebrew, int length) { return Text(rng, hebrew, length, 0, false); }

QString RandomName(std::mt19937& rng, bool hebrew)
{
    static const QString signs = QStringLiteral(" !#&'()*+,-./");
    QString name;
    while (name.trimmed().size() < 2) {
        name.clear();
        const int length = 2 + Pick(rng, 15);
        while (name.size() < length) {
            const int kind = Pick(rng, 10);
            if (kind == 0) name += signs[Pick(rng, int(signs.size()))];
            else if (kind <= 2) name += Number(rng);
            else name += hebrew ? HebrewWord(rng, 1 + Pick(rng, 6)) : LatinWord(rng, true);
            name += u' ';
        }
        name = name.left(length).trimmed();
    }
    return name;
}

}  // namespace TypedText
