// Files saved as UTF-8 with a few faults (stray bytes, a last character cut short) still read as
// UTF-8; a Windows-1255 file never does.
#include <random>

#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// Windows-1255 Hebrew as people write it: words of letters, some with points, between blanks,
// digits, punctuation and the code page's signs.
QString RandomHebrew(std::mt19937& rng, int words)
{
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    const QString signs = U("-.,\"'()/ 0123456789₪–״׳");
    QString text;
    for (int w = 0; w < words; ++w) {
        const int letters = 1 + pick(7);
        for (int l = 0; l < letters; ++l) {
            text += QChar(char16_t(0x05D0 + pick(27)));
            if (pick(3) == 0) text += QChar(char16_t(0x05B0 + pick(13)));  // a point
        }
        text += signs[pick(int(signs.size()))];
        if (pick(2) == 0) text += u' ';
    }
    return text;
}

}  // namespace

TEST(Utf8Faults, HowBytesRead)
{
    const struct {
        const char* what;
        QByteArray bytes;
        const char* text;   // the text read, or nullptr: not UTF-8 (read as Windows-1255)
        QByteArray cp1255;  // the same file straight into Windows-1255 (when UTF-8)
        QList<qsizetype> lost;
    } cases[] = {
        {"plain ASCII", "NAME=ABC", nullptr, nullptr, {}},
        {"whole UTF-8", "N=\xD7\xA9\xD7\x9C", "N=של", "N=\xF9\xEC", {}},
        {"a byte-order mark alone", "\xEF\xBB\xBFN=A", "N=A", "N=A", {}},
        {"U+FEFF after the mark is text", "\xEF\xBB\xBFN=\xEF\xBB\xBF\xD7\xA9\xEF\xBB\xBF", "N=\uFEFFש\uFEFF", "N=?\xF9?", {2, 4}},
        {"cut inside the last letter", "N=\xD7\xA9\xD7\x9C\xD7", "N=של", "N=\xF9\xEC", {}},
        {"cut inside a three-byte sign", "N=\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xE2\x82", "N=שלום ", "N=\xF9\xEC\xE5\xED ", {}},
        {"a stray byte among many letters", "M=\xE9\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", "M=?שלום", "M=?\xF9\xEC\xE5\xED", {2}},
        {"a stray byte inside a letter", "M=\xD7\xE9\xA9" + QByteArray("\xD7\x9C").repeated(12), "M=???לללללללללללל", "M=???" + QByteArray(12, '\xEC'), {2, 3, 4}},
        {"a byte alone, too few letters", "M=\xE9\xD7\xA9", nullptr, nullptr, {}},
        {"a character beyond U+FFFF", "N=A\xF0\x9F\x98\x80" "B", "N=A\U0001F600B", "N=A?B", {3}},  // one "?", not two
        {"a letter without a code", "N=\xC3\x9C", "N=Ü", "N=?", {2}},
        // A lone letter whose bytes are also a point and a sign in Windows-1255 (ֳ‰): read as the
        // program writes, and the user is told (ReadingOf).
        {"a letter alone that reads both ways", "N=\xC3\x89", nullptr, nullptr, {}},
        {"an overlong form", "N=\xC0\xAF\xD7\xA9\xD7\xA9\xD7\xA9\xD7\xA9\xD7\xA9\xD7\xA9\xD7\xA9\xD7\xA9", "N=??שששששששש",
         "N=??\xF9\xF9\xF9\xF9\xF9\xF9\xF9\xF9", {2, 3}},
        {"a Windows-1255 letter at the end of ASCII", "N=AB\xEC", nullptr, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto text = TextCodec::Utf8Text(c.bytes);
        if (!c.text) {
            EXPECT_FALSE(text.has_value());
            EXPECT_EQ(TextCodec::FromFileBytes(c.bytes), TextCodec::FromCp1255(c.bytes));
            continue;
        }
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, U(c.text));
        QList<qsizetype> lost;
        EXPECT_EQ(TextCodec::Utf8ToCp1255(c.bytes, &lost), c.cp1255);
        EXPECT_EQ(lost, c.lost);
    }
}

// The writer's files and every Windows-1255 text with Hebrew, points and signs stay Windows-1255.
TEST(Utf8Faults, Windows1255HebrewIsNeverTakenForUtf8)
{
    std::mt19937 rng(1255);
    for (int run = 0; run < 2000; ++run) {
        const QString text = QStringLiteral("NAME=") + RandomHebrew(rng, 1 + run % 40) + QStringLiteral("\r\n");
        const QByteArray bytes = TextCodec::ToCp1255(text);
        const TextCodec::Utf8Scan scan = TextCodec::ScanUtf8(bytes);
        ASSERT_FALSE(TextCodec::IsUtf8(bytes)) << "run " << run << ": " << scan.characters << " characters, "
                                              << scan.invalid << " invalid bytes";
        EXPECT_EQ(TextCodec::FromFileBytes(bytes), text);
    }
}

// The same texts saved as UTF-8, then damaged: a few stray bytes (Windows-1255 letters and points
// pasted from an old file), or a cut at any byte. The text before the damage reads exactly; each
// stray byte is one "?", the cut character is dropped.
TEST(Utf8Faults, DamagedUtf8ReadsExactlyUpToTheDamage)
{
    auto isContinuation = [](char b) { return (uchar(b) & 0xC0) == 0x80; };
    std::mt19937 rng(8);
    for (int run = 0; run < 400; ++run) {
        const QString text = RandomHebrew(rng, 20 + run % 30);
        const QByteArray utf8 = text.toUtf8();
        QByteArray damaged = utf8;
        const int strays = 1 + run % 4;
        qsizetype first = damaged.size();
        for (int k = 0; k < strays; ++k) {
            // Between two characters; a lead byte at the very end would be a character cut short.
            qsizetype p = rng() % uint32_t(damaged.size() - 1);
            while (isContinuation(damaged[p])) ++p;
            damaged.insert(p, char(0xC0 + rng() % 0x3B));
            first = p <= first ? p : first;
        }
        const auto read = TextCodec::Utf8Text(damaged);
        ASSERT_TRUE(read.has_value()) << "run " << run;
        EXPECT_TRUE(read->startsWith(QString::fromUtf8(utf8.left(first)))) << "run " << run;
        EXPECT_EQ(read->count(u'?') - text.count(u'?'), strays) << "run " << run;
        EXPECT_EQ(read->size(), text.size() + strays) << "run " << run;

        // A cut at any byte: every character whole before the cut reads exactly.
        const qsizetype cut = 1 + rng() % uint32_t(utf8.size());
        qsizetype whole = cut;
        while (whole < utf8.size() && isContinuation(utf8[whole])) --whole;
        const QByteArray left = utf8.left(cut);
        if (!TextCodec::IsUtf8(left)) continue;  // too few letters before the cut
        EXPECT_EQ(TextCodec::Utf8Text(left), QString::fromUtf8(utf8.left(whole))) << "run " << run << " cut at " << cut;
    }
}
