// More on the letters a project file cannot hold: the Hebrew box word for word, a letter lost on
// a last line that has no line end, and devices the open itself frees, which keep no name to
// speak of.
#include <gtest/gtest.h>

#include "ProjectFileOpenFixture.h"
#include "WholeProjectFile.h"
#include "platform/Ui.h"

namespace {

const QString NL = QStringLiteral("\r\n");
const QString Cafe = QString::fromUtf8("CAF\u00DC NORD");  // no Ü in Windows-1255, nor its UTF-8 bytes

const QString LostHeading = QStringLiteral(
    "The file holds characters that a project file (Windows-1255) cannot hold; each was read as \"?\":");
const QString CheckProject = QStringLiteral("Please check the project before it is saved or sent to the system.");
const QString CutHeading =
    QStringLiteral("The project file is incomplete (it may have been cut short); only what it holds was read:");
const QString NoClosing = QStringLiteral("The closing section [----------] is missing");
const QString LastLineCut = QStringLiteral("The last line is cut off (it has no line end)");

QByteArray Utf8File(const WholeFileTexts& t) { return WholeProjectFile(t).toUtf8(); }

// `file` without the lines from `from` up to (not including) `to`, which go to its end in the
// order given, the last one without a line end: a file another editor put in another order.
QByteArray MovedToTheEnd(QByteArray file, const QByteArray& from, const QByteArray& to, const QList<QByteArray>& lines)
{
    const qsizetype a = file.indexOf(from), b = file.indexOf(to);
    EXPECT_TRUE(a >= 0 && b > a) << from.toStdString() << " / " << to.toStdString();
    file.remove(a, b - a);
    return file + lines.join("\r\n");
}

// The file up to and including the first `text`.
QByteArray CutAfter(const QByteArray& file, const QByteArray& text)
{
    const qsizetype at = file.indexOf(text);
    EXPECT_GE(at, 0) << text.toStdString();
    return file.left(at + text.size());
}

using LostLettersMoreTest = ProjectFileOpenTest;

}  // namespace

// The Hebrew box, every line of it: the heading with the code page kept left to right, then the
// addresses, the groups and the project details, then what to do.
TEST_F(LostLettersMoreTest, TheHebrewBoxNamesEveryKindOfPlaceWordForWord)
{
    WholeFileTexts t;
    t.addr = QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 \u00C9");  // "רחוב É"
    t.name1 = QString::fromUtf8("\u0416 1");
    t.factory2 = QString::fromUtf8("002 OUTPUT \u2192   #");
    t.group = QString::fromUtf8("\u05E6\u05E4\u05D9\u05E8\u05D4 \U0001F525");
    UILanguage = 1;
    prompter.Expect(Ui::vbOK);
    const ProjectFile::Contents c = Open(Utf8File(t));
    ASSERT_EQ(prompter.Calls().size(), 1u);
    const Ui::MsgBoxCall& box = prompter.Calls()[0];
    EXPECT_EQ(box.title, QStringLiteral("אזהרה"));
    EXPECT_TRUE(box.rightToLeft());
    EXPECT_EQ(box.prompt, QStringLiteral("בקובץ תווים שאין להם מקום בקובץ פרויקט (") + Ui::LeftToRight("Windows-1255") +
                              QStringLiteral("); כל אחד מהם נקרא כ-\"?\":") + NL +
                              QStringLiteral("כתובות: 1, 2") + NL +
                              QStringLiteral("קבוצות הפעלה: 1") + NL +
                              QStringLiteral("פרטי הפרויקט") + NL +
                              QStringLiteral("נא לבדוק את הפרויקט לפני שמירתו או שליחתו לבקרה."));
    EXPECT_EQ(c.details[0], QString::fromUtf8("\u05E8\u05D7\u05D5\u05D1 ?")) << "the Hebrew stays, the É is a \"?\"";
}

// Only a detail lost a letter: the box is the heading, the details line and what to do, in
// either language.
TEST_F(LostLettersMoreTest, ADetailAloneIsNamedInBothLanguages)
{
    WholeFileTexts t;
    t.addr = QString::fromUtf8("Stra\u00DFe 1");
    const QByteArray file = Utf8File(t);
    const struct {
        int16_t lang;
        QString prompt;
    } cases[] = {
        {2, LostHeading + NL + "Project details" + NL + CheckProject},
        {1, QStringLiteral("בקובץ תווים שאין להם מקום בקובץ פרויקט (") + Ui::LeftToRight("Windows-1255") +
                QStringLiteral("); כל אחד מהם נקרא כ-\"?\":") + NL + QStringLiteral("פרטי הפרויקט") + NL +
                QStringLiteral("נא לבדוק את הפרויקט לפני שמירתו או שליחתו לבקרה.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        UILanguage = c.lang;
        prompter.Expect(Ui::vbOK);
        Open(file);
        EXPECT_EQ(prompter.LastCall().prompt, c.prompt);
    }
    EXPECT_EQ(prompter.Calls().size(), 2u);
}

// Cut short, a letter lost and a value replaced, in Hebrew: one box, its three parts in order,
// each apart from the next by an empty line.
TEST_F(LostLettersMoreTest, TheHebrewBoxWithTheCutAndTheReplacedPlaces)
{
    WholeFileTexts t;
    t.name2 = Cafe;
    t.addr = QString::fromUtf8("Caf\u00E9");
    QByteArray file = Utf8File(t);
    file.replace("TYPE=001 0-00-005-1-1", "TYPE=001 0-00-005-x-1");
    file = file.left(file.indexOf("GrpName="));
    UILanguage = 1;
    prompter.Expect(Ui::vbOK);
    Open(file);
    ASSERT_EQ(prompter.Calls().size(), 1u);
    EXPECT_EQ(prompter.Calls()[0].prompt,
              QStringLiteral("קובץ הפרויקט אינו שלם (ייתכן שנקטע); נקרא רק מה שיש בו:") + NL +
                  QStringLiteral("חסר הקטע המסיים ") + Ui::LeftToRight("[----------]") + NL +
                  QStringLiteral("קבוצות הפעלה ללא שורת GrpName: 1") + NL +
                  NL +
                  QStringLiteral("בקובץ תווים שאין להם מקום בקובץ פרויקט (") + Ui::LeftToRight("Windows-1255") +
                  QStringLiteral("); כל אחד מהם נקרא כ-\"?\":") + NL +
                  QStringLiteral("כתובות: 2") + NL +
                  QStringLiteral("פרטי הפרויקט") + NL +
                  NL +
                  QStringLiteral("חלק מהערכים בקובץ הפרויקט לא היו תקינים או לא התאימו זה לזה, והוחלפו או הוסרו:") + NL +
                  QStringLiteral("כתובות: 1") + NL +
                  QStringLiteral("נא לבדוק אותם לפני שליחת הפרויקט לבקרה."));
}

// The letter stands on the file's last line, which has no line end: a file cut inside that line,
// or one whose lines another editor put in another order and whose last line end was lost.
TEST_F(LostLettersMoreTest, ALetterOnALastLineWithoutALineEndIsNamed)
{
    WholeFileTexts t;
    t.addr = QString::fromUtf8("Stra\u00DFe 1");
    t.name2 = Cafe;
    t.factory2 = QString::fromUtf8("002 OUTPUT \u2192   #");
    t.group = QString::fromUtf8("ALARM \u00DC BELLS");
    WholeFileTexts groupOnly, addrOnly;
    groupOnly.group = t.group;
    addrOnly.addr = t.addr;
    const QByteArray plain = Utf8File({});
    const QByteArray type2 = "TYPE=002 0-08-001-0-1 00-00-00-0-1 00-00-0-0-0-0 000 000 064 064 000 000 000 000 000";
    const QByteArray name2 = "NAME=" + Cafe.toUtf8();
    const QByteArray factory2 = "FNAM=" + t.factory2.toUtf8();
    const struct {
        const char* what;
        QByteArray file;
        QStringList lines;  // the box's lines between its heading and its last line
    } cases[] = {
        {"cut inside the last group's name, after the letter",
         CutAfter(Utf8File(groupOnly), QString::fromUtf8("GrpName=ALARM \u00DC").toUtf8()),
         {CutHeading, NoClosing, LastLineCut, "", LostHeading, "Groups: 1"}},
        {"cut inside the address line of the details",
         CutAfter(Utf8File(addrOnly), QString::fromUtf8("Addr=Stra\u00DF").toUtf8()),
         {CutHeading, NoClosing, LastLineCut, "", LostHeading, "Project details"}},
        {"a device section last, its NAME last",
         MovedToTheEnd(plain, "[01-002]", "[#####]", {"[01-002]", type2, "FNAM=002 OUTPUT     #", name2}),
         {CutHeading, LastLineCut, "", LostHeading, "Addresses: 2"}},
        {"a device section last, its FNAM last",
         MovedToTheEnd(plain, "[01-002]", "[#####]", {"[01-002]", type2, "NAME=BELL 2", factory2}),
         {CutHeading, LastLineCut, "", LostHeading, "Addresses: 2"}},
        {"a device section last, cut inside its NAME after the letter",
         MovedToTheEnd(plain, "[01-002]", "[#####]", {"[01-002]", type2, "FNAM=002 OUTPUT     #", name2.left(10)}),
         {CutHeading, LastLineCut, "", LostHeading, "Addresses: 2"}},
        {"the details last",
         MovedToTheEnd(plain, "[Project Details]", "[Hardware]",
                       {"[Project Details]", "Cont=N.N.", "Addr=" + t.addr.toUtf8()}),
         {CutHeading, LastLineCut, "", LostHeading, "Project details"}},
        {"the group last, its name last",
         MovedToTheEnd(plain, "[01-Gr-01]", "[----------]",
                       {"[01-Gr-01]", "GRPo=01-1-1[002/000/000/000/000/000]", "GrpName=" + t.group.toUtf8()}),
         {CutHeading, LastLineCut, "", LostHeading, "Groups: 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.Expect(Ui::vbOK);
        Open(c.file);
        ASSERT_EQ(prompter.Calls().size(), size_t(&c - cases + 1));
        EXPECT_EQ(prompter.LastCall().prompt, (c.lines + QStringList{CheckProject}).join(NL))
            << prompter.LastCall().prompt.toStdString();
    }
    EXPECT_EQ(DeviceDataArray[1].DeviceName.str().trimmed(), "SMOKE 1") << "the last file's other names as they were";
    EXPECT_EQ(OutGrpArray[1].GrpName.str(), "ALARM ? BELLS   ");
}

// A device the open frees, because it cannot stand as the file has it, keeps no name: it is named
// among the places replaced, never for the letters its name lost. A part that stays keeps its
// name, and is named for both.
TEST_F(LostLettersMoreTest, ADeviceTheOpenFreesIsNotNamedForItsLetters)
{
    const QByteArray smoke3 = "TYPE=003 0-00-005-1-1 00-00-00-0-1 01-00-0-0-0-0 000 000 070 045 000 000 000 000 000";
    auto withThird = [&](const QByteArray& type, const QString& name) {
        QByteArray file = WholeProjectFile().toUtf8();
        return file.replace("[#####]", "[01-003]\r\nNAME=" + name.toUtf8() + "\r\nFNAM=003 INPUT      #\r\n" + type +
                                           "\r\n[#####]");
    };
    const QString Replaced =
        "Some values in the project file were invalid or did not agree with each other, and were replaced or removed:";
    const QString CheckThem = "Please check them before the project is sent to the system.";
    const struct {
        const char* what;
        QByteArray type3;
        bool stays;
    } cases[] = {
        {"half of a two-input card", "TYPE=003 0-08-003-1-1 00-00-00-0-1 10-00-0-0-0-0 000 000 064 064 000 000 000 000 000",
         false},
        {"a part of a four-zone card without the others",
         "TYPE=003 0-16-004-1-1 00-00-00-0-1 10-00-0-0-0-0 000 000 064 064 000 000 000 000 000", false},
        {"a device of no known kind", "TYPE=003 0-08-000-1-1 00-00-00-0-1 01-00-0-0-0-0 000 000 064 064 000 000 000 000 000",
         false},
        {"the first half of a relay, kept as a single relay",
         "TYPE=003 0-16-003-0-1 00-00-00-0-1 10-00-0-0-0-0 000 000 064 064 000 000 000 000 000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.Expect(Ui::vbOK);
        const ProjectFile::Contents opened = Open(withThird(c.type3, Cafe));
        EXPECT_EQ(DeviceDataArray[3].Exist == "1", c.stays);
        EXPECT_EQ(opened.lost.addresses, c.stays ? QList<int>{3} : QList<int>{});
        const QStringList lost = c.stays ? QStringList{LostHeading, "Addresses: 3", ""} : QStringList{};
        EXPECT_EQ(prompter.LastCall().prompt, (lost + QStringList{Replaced, "Addresses: 3", CheckThem}).join(NL));
    }
    // A sound device with the same name is named for its letters alone, so the cases above are
    // judged by the mend and nothing else.
    prompter.Expect(Ui::vbOK);
    Open(withThird(smoke3, Cafe));
    EXPECT_EQ(prompter.LastCall().prompt, (QStringList{LostHeading, "Addresses: 3", CheckProject}).join(NL));
    EXPECT_EQ(prompter.Calls().size(), std::size(cases) + 1);
}

// A section the open does not take in at all: an address above a 50-address model's, or one that
// says it holds no device.
TEST_F(LostLettersMoreTest, ASectionOfNoDeviceInUseIsNotNamedForItsLetters)
{
    const QByteArray whole = WholeProjectFile().toUtf8();
    QByteArray model50 = whole;
    model50.replace("MaxNumOfDevices=126", "MaxNumOfDevices=50")
        .replace("[#####]", "[01-060]\r\nNAME=" + Cafe.toUtf8() +
                                "\r\nFNAM=060 SMOKE DET  #\r\n"
                                "TYPE=060 0-00-005-1-1 00-00-00-0-1 01-00-0-0-0-0 000 000 070 045 000 000 000 000 000\r\n"
                                "[#####]");
    QByteArray notInUse = whole;
    notInUse.replace("[#####]", "[01-003]\r\nNAME=" + Cafe.toUtf8() +
                                    "\r\nFNAM=003 SMOKE DET  #\r\n"
                                    "TYPE=003 0-00-005-1-0 00-00-00-0-1 01-00-0-0-0-0 000 000 070 045 000 000 000 000 000\r\n"
                                    "[#####]");
    for (const QByteArray& file : {model50, notInUse}) {
        const ProjectFile::Contents c = Open(file);
        EXPECT_FALSE(c.lost.any());
    }
    EXPECT_TRUE(prompter.Calls().empty());
}
