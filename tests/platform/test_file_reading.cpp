// Whether a file is read as UTF-8 or as Windows-1255: by what each reading gives where they differ.
// The program's own files (Windows-1255, from typed text) read back exactly; a file saved as UTF-8
// with a little Hebrew and a few stray bytes reads as UTF-8; where the bytes read soundly both ways
// the file is read as the program writes it and the places are given, for the user to be told.
#include <gtest/gtest.h>

#include "platform/TextCodec.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
QByteArray Cp(const char* utf8) { return TextCodec::ToCp1255(U(utf8)); }

}  // namespace

TEST(FileReading, EachFileIsReadInItsOwnEncoding)
{
    const QByteArray hebrew10 = U("N=מערכת כיבוי").toUtf8();  // ten letters
    const struct {
        const char* what;
        QByteArray bytes;
        bool utf8;
        const char* text;  // as read
        QList<qsizetype> bothWays;
    } cases[] = {
        // Saved as UTF-8.
        {"one short Hebrew name and a byte pasted in", "N=\xD7\x97\xD7\x93\xD7\xA8\r\nM=A\xE9" "B", true, "N=חדר\r\nM=A?B", {}},
        {"a name and a group, eight letters, three bytes pasted in",
         U("N=חדר קטן\r\nG=גג\r\n").toUtf8() + "A=\xE9 \xE9 \xE9\r\n", true, "N=חדר קטן\r\nG=גג\r\nA=? ? ?\r\n", {}},
        {"ten letters and a Windows-1255 word pasted in", hebrew10 + " " + Cp("שלום") + "\r\n", true, "N=מערכת כיבוי ????\r\n", {}},
        {"the byte-order mark before bytes that would read as Windows-1255",
         "\xEF\xBB\xBF[General]\r\nN=\xD7\x94\xE9\r\n", true, "[General]\r\nN=ה?\r\n", {}},
        {"a right quote, three bytes", U("N=Dan’s").toUtf8(), true, "N=Dan’s", {}},
        {"a Cyrillic name", U("N=Иван").toUtf8(), true, "N=Иван", {}},
        {"a Hebrew word without a byte Windows-1255 leaves undefined", U("N=גדר").toUtf8(), true, "N=גדר", {}},
        // As the program writes them, from typed text.
        {"gershayim and the times sign (an Arabic letter in UTF-8)", Cp("G=BOX 5״×3״×2"), false, "G=BOX 5״×3״×2", {}},
        {"a quote around an abbreviation", Cp("A=“ר׳” 5"), false, "A=“ר׳” 5", {}},
        {"a pointed word before a closing quote", Cp("A=“שָׁלוֹם”, 5 ₪"), false, "A=“שָׁלוֹם”, 5 ₪", {}},
        {"a Hebrew session's text", Cp("N=גלאי עשן, 5׳–6׳ “קומה ב׳”"), false, "N=גלאי עשן, 5׳–6׳ “קומה ב׳”", {}},
        {"plain ASCII", "N=BOX 5x3", false, "N=BOX 5x3", {}},
        // Sound both ways: read as the program writes, and said where.
        {"a geresh and the times sign (a Hebrew letter in UTF-8)", Cp("G=BOX 5׳×3׳×2"), false, "G=BOX 5׳×3׳×2", {7, 10}},
        {"an accented letter alone (a point and a sign in Windows-1255)", U("N=CAFÉ").toUtf8(), false, "N=CAFֳ‰", {5}},
        {"a Hebrew letter alone after a number", U("N=5ד").toUtf8(), false, "N=5׳“", {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TextCodec::FileReading r = TextCodec::ReadingOf(c.bytes);
        EXPECT_EQ(r.utf8, c.utf8);
        EXPECT_EQ(TextCodec::IsUtf8(c.bytes), c.utf8);
        EXPECT_EQ(r.bothWays, c.bothWays);
        EXPECT_EQ(TextCodec::FromFileBytes(c.bytes), U(c.text));
        EXPECT_EQ(TextCodec::Utf8Text(c.bytes).has_value(), c.utf8);
        if (c.utf8) {
            EXPECT_EQ(r.invalid, U(c.text).count(u'?'));
        } else {
            EXPECT_EQ(r.invalid, 0);
        }
    }
}

// The reader takes eight ASCII bytes at a time: a stray byte at any place of such a run, at any
// alignment of the file, is one "?" in its place, in the text, in the bytes and in the count.
TEST(FileReading, AStrayByteInsideARunOfAsciiIsAQuestionMarkInItsPlace)
{
    const QByteArray before = U("N=גדר ").toUtf8();
    const QByteArray ascii = "ABCDEFGHIJKLMNOPQRSTUVWX";
    for (int lead = 0; lead < 8; ++lead) {
        for (int at = 0; at <= ascii.size(); ++at) {
            SCOPED_TRACE(QStringLiteral("%1 bytes before, stray at %2").arg(lead).arg(at).toStdString());
            QByteArray run = ascii;
            run.insert(at, '\xE9');
            const QByteArray bytes = QByteArray(lead, ' ') + before + run + "\r\n";
            const TextCodec::FileReading r = TextCodec::ReadingOf(bytes);
            ASSERT_TRUE(r.utf8);
            EXPECT_EQ(r.invalid, 1);
            const QString expected =
                QString(lead, u' ') + U("N=גדר ") + QString::fromLatin1(ascii).insert(at, u'?') + QStringLiteral("\r\n");
            EXPECT_EQ(TextCodec::DecodeUtf8(bytes), expected);
            QList<qsizetype> lost;
            const QByteArray cp1255 = TextCodec::Utf8ToCp1255(bytes, &lost);
            EXPECT_EQ(cp1255, TextCodec::ToCp1255(expected));
            EXPECT_EQ(lost, QList<qsizetype>{lead + 6 + at});
        }
    }
}
