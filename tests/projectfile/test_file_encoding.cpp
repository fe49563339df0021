// A project file is read in its own encoding: saved as UTF-8 with a little Hebrew and stray bytes
// pasted in, begun with the byte-order mark, or written by the program with signs that pair up as
// UTF-8. Where the bytes read soundly both ways, the open's box says so.
#include <gtest/gtest.h>

#include "ProjectFileOpenFixture.h"
#include "WholeProjectFile.h"
#include "platform/TextCodec.h"
#include "platform/Ui.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

const QString NL = QStringLiteral("\r\n");
const QString CheckProject = QStringLiteral("Please check the project before it is saved or sent to the system.");

// `bytes` with `inserted` put in after the first `after`.
QByteArray Pasted(QByteArray bytes, const QByteArray& after, const QByteArray& inserted)
{
    const qsizetype at = bytes.indexOf(after);
    EXPECT_GE(at, 0) << after.toStdString();
    return bytes.insert(at + after.size(), inserted);
}

using FileEncodingTest = ProjectFileOpenTest;

}  // namespace

// English-session projects saved as UTF-8 with little Hebrew and bytes pasted in from a Windows-1255
// file: the Hebrew stays, each pasted byte is a "?" and counted, and the places are named.
TEST_F(FileEncodingTest, AUtf8FileWithLittleHebrewAndStrayBytesReadsAsUtf8)
{
    const struct {
        const char* what;
        WholeFileTexts texts;
        QByteArray after;     // where the bytes were pasted
        QByteArray pasted;
        qsizetype invalid;    // as counted
        QString name1, name2, group, addr;  // as read
        QString places;       // as the box names them
    } cases[] = {
        {"one name of three letters, one byte", {.name2 = U("חדר")}, "Addr=Main", "\xE9", 1, "SMOKE 1", U("חדר"), "BELLS",
         "Main? St. 1", "Project details"},
        {"a name and a group of eight letters, three bytes", {.name1 = U("חדר"), .group = U("מדרגות")}, "NAME=BELL",
         "\xE9\xE9 \xE9", 3, U("חדר"), "BELL?? ? 2", U("מדרגות"), "Main St. 1", "Addresses: 2"},
        {"a name of ten letters, a Windows-1255 word of four", {.name1 = U("מערכת כיבוי")}, "Addr=Main St. 1",
         " " + TextCodec::ToCp1255(U("שלום")), 4, U("מערכת כיבוי"), "BELL 2", "BELLS", "Main St. 1 ????", "Project details"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray file = Pasted(WholeProjectFile(c.texts).toUtf8(), c.after, c.pasted);
        prompter.Expect("not UTF-8", Ui::vbOK);
        const ProjectFile::Contents opened = Open(file);
        EXPECT_EQ(opened.lost.invalidBytes, c.invalid);
        EXPECT_EQ(DeviceDataArray[1].DeviceName.str().trimmed(), c.name1);
        EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), c.name2);
        EXPECT_EQ(OutGrpArray[1].GrpName.str().trimmed(), c.group);
        EXPECT_EQ(opened.details[0], c.addr);
        EXPECT_EQ(prompter.LastCall().prompt,
                  QStringLiteral("The file is saved as UTF-8 but holds bytes that are not UTF-8 (%1). Each of them, "
                                 "and each character that a project file (Windows-1255) cannot hold, was read as "
                                 "\"?\":")
                          .arg(c.invalid) +
                      NL + c.places + NL + CheckProject);
    }
}

// A file that begins with the byte-order mark is UTF-8, whatever follows it, and its [General]
// section is found behind the mark.
TEST_F(FileEncodingTest, AFileThatBeginsWithTheByteOrderMarkIsUtf8)
{
    WholeFileTexts t;
    t.name2 = U("ה");
    const QByteArray file = "\xEF\xBB\xBF" + Pasted(WholeProjectFile(t).toUtf8(), "Addr=Main", "\xE9");
    prompter.Expect("not UTF-8", Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    EXPECT_EQ(c.FileSiteName, "Site.HV6");
    EXPECT_EQ(c.FileSoftName, "Verdal5000");
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), U("ה"));
    EXPECT_EQ(c.lost.invalidBytes, 1);
}

// Group names the box takes, saved by the writer (Windows-1255) and opened again: read back
// exactly. Gershayim and the times sign are an Arabic letter in UTF-8, so the file is plainly the
// program's and opens without a word; a geresh and the times sign are a Hebrew letter, so the file
// reads soundly both ways, and the box says so and where.
TEST_F(FileEncodingTest, TheWritersSignsReadBackExactly)
{
    const struct {
        const char* what;
        QString group;
        bool told;
    } cases[] = {
        {"gershayim and times", U("BOX 5״×3״×2"), false},
        {"a quote around an abbreviation", U("“ר׳” 5 ₪"), false},
        {"a pointed word and a quote", U("“שָׁלוֹם”"), false},
        {"a dash between two measures", U("5׳–6"), true},
        {"the same, and a geresh before the blanks", U("5׳–6׳"), false},  // the geresh alone is no UTF-8
        {"geresh and times", U("BOX 5׳×3׳×2"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Read(WholeProjectFile().toUtf8());
        OutGrpArray[1].GrpName = c.group;
        const QByteArray file = Save();
        if (c.told) prompter.Expect("reads both as Windows-1255", Ui::vbOK);
        const size_t boxes = prompter.Calls().size();
        const ProjectFile::Contents opened = OpenAfresh(file);
        EXPECT_EQ(OutGrpArray[1].GrpName.str().trimmed(), c.group);
        EXPECT_EQ(opened.lost.invalidBytes, 0);
        EXPECT_EQ(prompter.Calls().size(), boxes + (c.told ? 1 : 0));
        EXPECT_EQ(opened.bothWays.groups, c.told ? QList<int>{1} : QList<int>{});
    }
}

// The box for a file that reads both ways, word for word in both languages: the places as the other
// boxes name them, any other line by its number.
TEST_F(FileEncodingTest, TheBothWaysBoxWordForWord)
{
    WholeFileTexts t;
    t.addr = U("5׳× 6");
    t.group = U("BOX 5׳×3");
    QByteArray file = TextCodec::ToCp1255(WholeProjectFile(t));
    file.replace("SoftName=Verdal5000", TextCodec::ToCp1255(U("SoftName=Verdal5000 5׳×")));
    prompter.Expect(Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    EXPECT_EQ(c.details[0], t.addr);
    EXPECT_EQ(prompter.LastCall().prompt,
              "Some text in the file reads both as Windows-1255, as this program writes it, and as UTF-8, and the "
              "two differ. It was read as Windows-1255:" +
                  NL + "Groups: 1" + NL + "Project details" + NL + "Lines: 3" + NL + CheckProject);
    EXPECT_EQ(prompter.LastCall().title, "Warning");

    UILanguage = 1;
    prompter.Expect(Ui::vbOK);
    Open(file);
    EXPECT_TRUE(prompter.LastCall().rightToLeft());
    EXPECT_EQ(prompter.LastCall().prompt,
              U("חלק מהטקסט בקובץ נקרא גם כ-") + Ui::LeftToRight("Windows-1255") + U(", כפי שהתוכנה כותבת, וגם כ-") +
                  Ui::LeftToRight("UTF-8") + U(", והקריאות שונות. הוא נקרא כ-") + Ui::LeftToRight("Windows-1255") +
                  U(":") + NL + U("קבוצות הפעלה: 1") + NL + U("פרטי הפרויקט") + NL + U("שורות: 3") + NL +
                  U("נא לבדוק את הפרויקט לפני שמירתו או שליחתו לבקרה."));
}

// A stray byte after "SiteName=" alone, in a file saved as UTF-8: one box, with the count and no
// place, for the site name is none the user sees.
TEST_F(FileEncodingTest, AStrayByteInTheSiteNameAloneGivesTheOneBoxWithItsCount)
{
    WholeFileTexts t;
    t.name1 = U("גלאי עשן");
    const QByteArray file = Pasted(WholeProjectFile(t).toUtf8(), "SiteName=", "\xE9");
    prompter.Expect(Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    ASSERT_EQ(prompter.Calls().size(), 1u);
    EXPECT_EQ(prompter.LastCall().prompt,
              "The file is saved as UTF-8 but holds bytes that are not UTF-8 (1). Each of them, and each character "
              "that a project file (Windows-1255) cannot hold, was read as \"?\"." +
                  NL + CheckProject);
    EXPECT_EQ(c.FileSiteName, "?Site.HV6");
    EXPECT_EQ(DeviceDataArray[1].DeviceName.str().trimmed(), t.name1);
}

// A stray byte anywhere inside a name of ASCII, which the reader takes eight bytes at a time: a "?"
// in its place, and the address named.
TEST_F(FileEncodingTest, AStrayByteInsideAnAsciiNameIsAQuestionMarkAndNamed)
{
    const QByteArray name = "ABCDEFGHIJKLMNO";
    for (int at = 0; at <= name.size(); ++at) {
        SCOPED_TRACE(at);
        WholeFileTexts t;
        t.name1 = U("גלאי עשן");
        t.name2 = QString::fromLatin1(name);
        QByteArray file = WholeProjectFile(t).toUtf8();
        file.insert(file.indexOf("NAME=" + name) + 5 + at, '\xE9');
        prompter.Expect("not UTF-8", Ui::vbOK);
        const ProjectFile::Contents c = Open(file);
        EXPECT_EQ(DeviceDataArray[2].DeviceName.str(), QString::fromLatin1(name).insert(at, u'?'));
        EXPECT_EQ(c.lost.addresses, QList<int>{2});
        EXPECT_EQ(c.lost.invalidBytes, 1);
    }
}

// A stray byte in a device's or a group's section header leaves that record unread: the box names
// the line, its header as read and the address or group its lines name, and does not call the
// whole file cut short.
TEST_F(FileEncodingTest, ADamagedSectionHeaderIsNamed)
{
    const QByteArray cp1255 = TextCodec::ToCp1255(WholeProjectFile());
    WholeFileTexts hebrew;
    hebrew.name2 = U("צופר");
    const QByteArray utf8File = WholeProjectFile(hebrew).toUtf8();
    const struct {
        const char* what;
        QByteArray file;
        ProjectFile::DamagedSection damaged;
        QString line;  // as the box gives it
    } cases[] = {
        {"a device's header", QByteArray(cp1255).replace("[01-002]", "[01-0\xE9" "02]"),
         {17, U("[01-0י02]"), false, 2}, U("Line 17: ") + Ui::LeftToRight(U("[01-0י02]")) + " (address 2)"},
        {"a group's header", QByteArray(cp1255).replace("[01-Gr-01]", "[01-Gr-\xE9" "01]"),
         {23, U("[01-Gr-י01]"), true, 1}, U("Line 23: ") + Ui::LeftToRight(U("[01-Gr-י01]")) + " (group 1)"},
        {"a device's header in a file saved as UTF-8", QByteArray(utf8File).replace("[01-001]", "[01-00\xE9" "1]"),
         {13, "[01-00?1]", false, 1}, "Line 13: " + Ui::LeftToRight("[01-00?1]") + " (address 1)"},
        {"a header whose TYPE line is gone too",
         QByteArray(cp1255).replace("[01-002]", "[01-0\xE9" "02]").replace(
             "TYPE=002 0-08-001-0-1 00-00-00-0-1 00-00-0-0-0-0 000 000 064 064 000 000 000 000 000\r\n", ""),
         {17, U("[01-0י02]"), false, 0}, U("Line 17: ") + Ui::LeftToRight(U("[01-0י02]"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.Expect(Ui::vbOK);
        const ProjectFile::Contents opened = Open(c.file);
        EXPECT_EQ(opened.damaged, QList<ProjectFile::DamagedSection>{c.damaged});
        EXPECT_FALSE(opened.cut.any()) << "the file is whole";
        const QStringList lines = prompter.LastCall().prompt.split(NL);
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], "Sections whose name is damaged, and which were therefore not read:");
        EXPECT_EQ(lines[1], c.line);
        EXPECT_FALSE(prompter.LastCall().prompt.contains("cut short"));
        if (c.damaged.group) {
            EXPECT_EQ(OutGrpArray[c.damaged.number].OutCount, "0") << "the group is not read";
        } else {
            EXPECT_NE(DeviceDataArray[c.damaged.number ? c.damaged.number : 2].Exist, "1") << "the device is not read";
        }
    }
}

// The same in Hebrew, and beside a file that is cut short as well: both are told.
TEST_F(FileEncodingTest, ADamagedHeaderInAFileCutShortInHebrew)
{
    QByteArray file = TextCodec::ToCp1255(WholeProjectFile()).replace("[01-002]", "[01-0\xE9" "02]");
    file = file.left(file.indexOf("[----------]"));
    UILanguage = 1;
    prompter.Expect(Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    EXPECT_TRUE(c.cut.noClosingSection);
    const QStringList lines = prompter.LastCall().prompt.split(NL);
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], U("קובץ הפרויקט אינו שלם (ייתכן שנקטע); נקרא רק מה שיש בו:"));
    EXPECT_EQ(lines[1], U("חסר הקטע המסיים ") + Ui::LeftToRight("[----------]"));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], U("קטעים ששמם פגום, ולכן לא נקראו:"));
    EXPECT_EQ(lines[4], U("שורה 17: ") + Ui::LeftToRight(U("[01-0י02]")) + U(" (כתובת 2)"));
}
