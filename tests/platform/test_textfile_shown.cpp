// Files that must read back as the lines they were given (the report files and exports):
// Windows-1255 byte for byte where it can hold every character, else UTF-8 after a byte-order mark.
#include <random>

#include <gtest/gtest.h>

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "platform/TextCodec.h"
#include "platform/TextFile.h"

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The text a file of these lines holds: each line followed by CR LF.
QString Text(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return text;
}

bool EveryCharacterHasACode(const QStringList& lines)
{
    for (const QString& line : lines)
        for (QChar c : line)
            if (TextCodec::CodeOf(c) < 0) return false;
    return true;
}

// A plain decode: UTF-8 after a byte-order mark, else Windows-1255 (the program's own table,
// which carries the bytes the code page leaves undefined).
QString Decode(const QByteArray& bytes)
{
    if (!bytes.startsWith(Bom)) return TextCodec::FromCp1255(bytes);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(bytes.sliced(Bom.size()));
}

TEST(TextFileShownTest, ATextWindows1255CannotHoldIsWrittenAsUtf8AfterAByteOrderMark)
{
    const struct {
        QStringList lines;
        QByteArray bytes;
    } cases[] = {
        {{QStringLiteral("Project name:Café Nord")}, Bom + "Project name:Caf\xC3\xA9 Nord\r\n"},
        // One character without a code makes the whole file UTF-8, the Hebrew lines before it too.
        {{QStringLiteral("א"), QStringLiteral("\rü\t")}, Bom + "\xD7\x90\r\n\r\xC3\xBC\t\r\n"},
        // Windows-1255 that would begin as a byte-order mark (final nun, », ¿) would read as UTF-8.
        {{QStringLiteral("ן»¿ב")}, Bom + "\xD7\x9F\xC2\xBB\xC2\xBF\xD7\x91\r\n"},
        // Text Windows-1255 holds keeps its bytes, lone CR, points and undefined bytes included.
        {{QStringLiteral("שם הפרוייקט: אתר צפון"), QStringLiteral("\rT\t€"), QString(), QStringLiteral("בְּ\uF7D9")},
         "\xF9\xED \xE4\xF4\xF8\xE5\xE9\xE9\xF7\xE8: \xE0\xFA\xF8 \xF6\xF4\xE5\xEF\r\n\rT\t\x80\r\n\r\n\xE1\xC0\xCC\xD9\r\n"},
        {{}, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        EXPECT_EQ(TextFile::LinesBytesAsShown(c.lines), c.bytes);
        EXPECT_EQ(TextCodec::FromFileBytes(c.bytes), Text(c.lines));
    }
    EXPECT_EQ(TextFile::LinesBytesAsShown({QStringLiteral("אתר צפון")}), TextFile::LinesBytes({QStringLiteral("אתר צפון")}));
}

// Random lines of Hebrew, Latin, signs, bytes Windows-1255 leaves undefined, and characters it has
// no code for: the bytes read back as exactly the lines, and a text Windows-1255 holds keeps the
// bytes it has always had.
TEST(TextFileShownTest, RandomLinesReadBackExactlyAndWindows1255TextKeepsItsBytes)
{
    const std::vector<QString> held = {
        QStringLiteral("ASCII text 0123 ~!@#$%^&*()_+{}|:\"<>?"), QStringLiteral("\t"), QStringLiteral(" "),
        QStringLiteral("אבגדהוזחטיכךלמםנןסעפףצץקרשת"), QStringLiteral("ְֱֲֳִֵֶַָֹֻּֽ־ֿ׀ׁׂ׃װױײ׳״"),
        QStringLiteral("€‚ƒ„…†‡ˆ‰‹‘’“”•–—˜™›"), QStringLiteral("\u00A0¡¢£₪¥¦§¨©×«¬\u00AD®¯°±²³´µ¶·¸¹÷»¼½¾¿"),
        QStringLiteral("\u200E\u200F"), QStringLiteral("\uF781\uF78A\uF7D9\uF7FF"), QStringLiteral("ן»¿"),
    };
    const std::vector<QString> without = {
        QStringLiteral("éÉüÖçñßøÅ"), QStringLiteral("¤ªº"), QStringLiteral("Привет"), QStringLiteral("مرحبا"),
        QStringLiteral("中文字"), QStringLiteral("😀🔥"), QStringLiteral("\uFEFF"), QStringLiteral("\u05C7\u05EF\uFB1D"),
    };
    std::mt19937 random(20261213);
    auto piece = [&](const std::vector<QString>& pool) {
        const QString& p = pool[random() % pool.size()];
        const auto from = qsizetype(random() % p.size());
        qsizetype n = 1 + qsizetype(random() % 4);
        if (from + n > p.size()) n = p.size() - from;
        // Whole characters only: a pair of surrogates is never split.
        QString s = p.mid(from, n);
        if (!s.isEmpty() && s.back().isHighSurrogate() && from + n < p.size()) s += p[from + n];
        if (!s.isEmpty() && s.front().isLowSurrogate()) s.remove(0, 1);
        return s;
    };

    QTemporaryDir dir;
    const QString path = dir.filePath("r.txt");
    int utf8Files = 0, cp1255Files = 0;
    for (int round = 0; round < 600; ++round) {
        const bool mixed = random() % 2;
        QStringList lines;
        const int count = int(random() % 6);
        for (int l = 0; l < count; ++l) {
            QString line;
            const int pieces = int(random() % 8);
            for (int k = 0; k < pieces; ++k) line += piece(mixed && random() % 5 == 0 ? without : held);
            lines << line;
        }
        SCOPED_TRACE(lines.join(u'|').toStdString());
        const QByteArray bytes = TextFile::LinesBytesAsShown(lines);
        EXPECT_EQ(Decode(bytes), Text(lines));
        const QByteArray cp1255 = TextFile::LinesBytes(lines);
        if (EveryCharacterHasACode(lines) && !cp1255.startsWith(Bom)) {
            EXPECT_EQ(bytes, cp1255);
            ++cp1255Files;
        } else {
            ASSERT_TRUE(bytes.startsWith(Bom));
            EXPECT_EQ(TextCodec::FromFileBytes(bytes), Text(lines)) << "the program's own reader of text files";
            ++utf8Files;
        }
        Write(path, bytes);
        EXPECT_EQ(TextFile::ReadLines(path), lines) << "as the printout reads the file";
    }
    EXPECT_GT(utf8Files, 100);
    EXPECT_GT(cp1255Files, 100);
}

TEST(TextFileShownTest, WriteLinesWritesTheLinesAsShownAndAFailureKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Café Nord_G.txt");
    const QStringList hebrew = {QStringLiteral("שם הפרוייקט: אתר")}, latin = {QStringLiteral("Project name Café Nord"), "x"};
    ASSERT_TRUE(TextFile::WriteLines(path, hebrew));
    EXPECT_EQ(Read(path), TextFile::LinesBytes(hebrew));
    ASSERT_TRUE(TextFile::WriteLines(path, latin));
    EXPECT_EQ(Read(path), TextFile::LinesBytesAsShown(latin));
    EXPECT_EQ(TextFile::ReadLines(path), latin);

    TextFile::FailNextWrite();
    TextFile::Error e;
    EXPECT_FALSE(TextFile::WriteLines(path, hebrew, &e));
    EXPECT_EQ(e.number, TextFile::ErrorNumber::DiskFull);
    EXPECT_EQ(TextFile::ReadLines(path), latin);
}

}  // namespace
