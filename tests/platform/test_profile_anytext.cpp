// Files that keep any text (the settings file): Windows-1255 whenever it holds the text and reads
// back the same, else UTF-8 behind a byte-order mark; either way the text reads back exactly.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/Profile.h"
#include "platform/TextCodec.h"

namespace {

using Profile::Charset;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class ProfileAnyTextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path() const { return dir.filePath(QStringLiteral("s.Pzw")); }
    QByteArray Bytes() const
    {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A fresh file of two keys written in one batch, as the settings file is.
    QByteArray WriteFresh(const QString& value, Charset charset)
    {
        QFile::remove(Path());
        Profile::Batch batch(Path(), Profile::Batch::Empty, charset);
        batch.Write(QStringLiteral("General"), QStringLiteral("usrDataPath"), value);
        batch.Write(QStringLiteral("General"), QStringLiteral("LastFile"), QStringLiteral("Site.HV6"));
        Profile::Error e;
        EXPECT_TRUE(batch.Commit(&e)) << e.message.toStdString();
        return Bytes();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(ProfileAnyTextTest, EveryFolderReadsBackExactlyAndWindows1255StaysByteForByte)
{
    const struct {
        const char* value;
        bool utf8;  // written as UTF-8
    } cases[] = {
        {"/home/dan/Documents/Verdal5000 SiteData/", false},
        {"/home/דני/מסמכים/אתרים ₪ – 2/", false},
        {"/home/josé/Documents/Verdal5000 SiteData/", true},
        {"/srv/Café sites/", true},
        {"/srv/אתרים Café/", true},
        {"/srv/\u0416\U0001F600/", true},
        // "ׂ€" is D2 80, a Cyrillic letter in UTF-8: no project's, so Windows-1255 reads back as it is.
        {"/srv/\u05C2\u20AC/", false},
        // Windows-1255 could hold it, but those bytes would read back as UTF-8 ("ֳ©ֳ©" is C3 A9 C3 A9, "éé").
        {"/srv/\u05B3\u00A9\u05B3\u00A9/", true},
    };
    for (const auto& c : cases) {
        const QString value = U(c.value);
        SCOPED_TRACE(c.value);
        const QByteArray bytes = WriteFresh(value, Charset::AnyText);
        if (c.utf8) {
            EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
            EXPECT_EQ(QString::fromUtf8(bytes.mid(3)), "[General]\r\nusrDataPath=" + value + "\r\nLastFile=Site.HV6\r\n");
        } else {
            EXPECT_EQ(bytes, WriteFresh(value, Charset::Windows1255)) << "as any file of sections and keys";
            WriteFresh(value, Charset::AnyText);
        }
        EXPECT_EQ(Profile::GetString(Path(), "General", "usrDataPath", "<none>", nullptr, Charset::AnyText), value);
    }
}

// A project file keeps today's way: a folder without a code reads as "?", and nothing changes in
// a file that a UTF-8 settings file once was written over.
TEST_F(ProfileAnyTextTest, TheDefaultModeStillReadsWindows1255)
{
    WriteFresh(U("/srv/Café sites/"), Charset::AnyText);
    EXPECT_EQ(Profile::GetString(Path(), "General", "usrDataPath", "<none>"), U("/srv/Caf? sites/"));
    EXPECT_EQ(Profile::GetString(Path(), "General", "usrDataPath", "<none>", nullptr, Charset::AnyText),
              U("/srv/Café sites/"));
    // A key changed on its own keeps the other texts exactly, and goes back to Windows-1255 when
    // the text allows it.
    Profile::Error e;
    ASSERT_TRUE(Profile::Write(Path(), "General", "Extra", U("ש"), &e, Charset::AnyText));
    EXPECT_TRUE(Bytes().startsWith("\xEF\xBB\xBF"));
    ASSERT_TRUE(Profile::Write(Path(), "General", "usrDataPath", U("/srv/אתרים/"), &e, Charset::AnyText));
    EXPECT_EQ(Bytes(), TextCodec::ToCp1255(U("[General]\r\nusrDataPath=/srv/אתרים/\r\nLastFile=Site.HV6\r\nExtra=ש\r\n")));
}
