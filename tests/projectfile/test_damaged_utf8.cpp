// A project file saved as UTF-8 that is not quite UTF-8 (a few stray bytes, cut inside a letter)
// keeps its Hebrew: the damage reads as "?" and is named in the one box. A Windows-1255 file is
// never read as UTF-8.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "ProjectFileOpenFixture.h"
#include "RandomProject.h"
#include "WholeProjectFile.h"
#include "platform/TextCodec.h"

namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// The user's project: Hebrew names, saved as UTF-8 (iconv -f cp1255 -t utf-8 of a written file).
WholeFileTexts HebrewTexts()
{
    WholeFileTexts t;
    t.addr = U("רחוב הרצל 1");
    t.name1 = U("גלאי עשן מטבח");
    t.name2 = U("צופר חדר מדרגות");
    t.group = U("צופרים קומה 2");
    return t;
}
QByteArray Utf8(const WholeFileTexts& t) { return WholeProjectFile(t).toUtf8(); }

QString RandomHebrewName(std::mt19937& rng)
{
    auto pick = [&](int n) { return RandomProject::Pick(rng, n); };
    QString name;
    const int size = 1 + pick(16);
    while (name.size() < size) {
        const int kind = pick(10);
        name += kind == 0 ? QChar(u' ') : kind == 1 ? QChar(char16_t(0x05B0 + pick(13))) : QChar(char16_t(0x05D0 + pick(27)));
    }
    return name;
}

// A random whole project whose devices, groups and details are named in Hebrew with points.
void FillHebrewProject(std::mt19937& rng)
{
    ResetModule::ResetProject(false);
    // Enough devices that a few stray bytes are few beside the Hebrew letters.
    RandomProject::FillWholeProject(rng, 20 + RandomProject::Pick(rng, MaxAddress - 19));
    for (int a = 1; a <= MaxAddress; ++a)
        if (DeviceDataArray[a].Exist == "1") DeviceDataArray[a].DeviceName = RandomHebrewName(rng);
    for (int g = 1; g <= MaxGroups; ++g) OutGrpArray[g].GrpName = RandomHebrewName(rng);
    ProjectDetails.Misc = RandomHebrewName(rng).trimmed();  // as a detail reads back
}

QStringList Names()
{
    QStringList names;
    for (int a = 1; a <= MaxAddress; ++a) names << DeviceDataArray[a].DeviceName.str() + u'|' + DeviceDataArray[a].FactoryName.str();
    for (int g = 1; g <= MaxGroups; ++g) names << OutGrpArray[g].GrpName.str();
    return names;
}

using DamagedUtf8Test = ProjectFileOpenTest;

}  // namespace

// One stray Windows-1255 byte pasted after "Addr=": the Hebrew stays, the byte reads as "?", and
// the one box says so and names the project details.
TEST_F(DamagedUtf8Test, AStrayByteReadsAsOneQuestionMarkAndTheNamesStay)
{
    const WholeFileTexts t = HebrewTexts();
    QByteArray file = Utf8(t);
    file.insert(file.indexOf("Addr=") + 5, '\xE9');

    prompter.Expect("not UTF-8", Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    ASSERT_EQ(prompter.Calls().size(), 1u);
    EXPECT_EQ(prompter.Calls()[0].prompt.toStdString(),
              "The file is saved as UTF-8 but holds bytes that are not UTF-8 (1). Each of them, and each character "
              "that a project file (Windows-1255) cannot hold, was read as \"?\":\r\n"
              "Project details\r\n"
              "Please check the project before it is saved or sent to the system.");
    EXPECT_EQ(c.details[0], "?" + t.addr);
    EXPECT_EQ(DeviceDataArray[1].DeviceName.str().trimmed(), t.name1);
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), t.name2);
    EXPECT_EQ(OutGrpArray[1].GrpName.str().trimmed(), t.group);
    EXPECT_TRUE(Save().contains(TextCodec::ToCp1255("NAME=" + t.name2 + " \r\n"))) << "the save writes the whole name";

    UILanguage = 1;
    prompter.Expect(U("נקרא כ-\"?\""), Ui::vbOK);
    Open(file);
    ASSERT_EQ(prompter.Calls().size(), 2u);
    EXPECT_TRUE(prompter.Calls()[1].rightToLeft());
    EXPECT_TRUE(prompter.Calls()[1].prompt.contains(U("בתים שאינם")));
    EXPECT_EQ(prompter.Calls()[1].prompt.split(QStringLiteral("\r\n")).value(1), U("פרטי הפרויקט"));
}

// Cut inside a Hebrew letter: the incomplete-file warning, every name before the cut whole, the
// letter cut in two dropped, and no "?".
TEST_F(DamagedUtf8Test, ACutInsideALetterKeepsTheNamesBeforeIt)
{
    const WholeFileTexts t = HebrewTexts();
    const QByteArray whole = Utf8(t);
    const QByteArray file = whole.left(whole.indexOf("GrpName=") + 8 + 5);  // two letters and half the third
    prompter.Expect("incomplete", Ui::vbOK);
    const ProjectFile::Contents c = Open(file);
    EXPECT_TRUE(c.cut.lastLineCut);
    EXPECT_FALSE(c.lost.any());
    ASSERT_EQ(prompter.Calls().size(), 1u);
    EXPECT_FALSE(prompter.Calls()[0].prompt.contains("UTF-8"));
    EXPECT_EQ(c.details[0], t.addr);
    EXPECT_EQ(DeviceDataArray[1].DeviceName.str().trimmed(), t.name1);
    EXPECT_EQ(DeviceDataArray[2].DeviceName.str().trimmed(), t.name2);
    EXPECT_EQ(OutGrpArray[1].GrpName.str().trimmed(), t.group.left(2));
}

// A character beyond U+FFFF is one character: one "?", and a 16-character name keeps its last letter.
TEST_F(DamagedUtf8Test, ACharacterBeyondTheBasicPlaneIsOneQuestionMark)
{
    WholeFileTexts t = HebrewTexts();
    t.name1 = U("A\U0001F600BCDEFGHIJKLMNO");
    prompter.Expect("cannot hold", Ui::vbOK);
    const ProjectFile::Contents c = Open(Utf8(t));
    EXPECT_EQ(DeviceDataArray[1].DeviceName.str(), "A?BCDEFGHIJKLMNO");
    EXPECT_EQ(c.lost.addresses, QList<int>{1});
    EXPECT_EQ(c.lost.invalidBytes, 0);
}

// Random whole projects named in Hebrew with points. As the writer writes them (Windows-1255) they
// are never read as UTF-8. Saved as UTF-8 with one to four stray bytes put into names and details
// (between letters or inside one), every name without one reads exactly, and exactly the places
// with one are named. Cut at any byte, every name before the cut reads exactly, and no "?" comes.
TEST_F(DamagedUtf8Test, RandomProjectsKeepTheirHebrewUpToTheDamage)
{
    std::mt19937 rng(1255);
    auto pick = [&](int n) { return RandomProject::Pick(rng, n); };
    for (int run = 0; run < 10; ++run) {
        SCOPED_TRACE(run);
        FillHebrewProject(rng);
        const QString misc = ProjectDetails.Misc;
        const QByteArray cp1255 = Save();
        ASSERT_FALSE(TextCodec::IsUtf8(cp1255));
        const ProjectFile::Contents clean = Read(cp1255);
        ASSERT_FALSE(clean.lost.any());
        ASSERT_FALSE(clean.cut.any());
        const QStringList names = Names();
        ASSERT_EQ(clean.details[4], misc);

        // Stray bytes in the values of name and detail lines.
        QList<QByteArray> lines = TextCodec::FromCp1255(cp1255).toUtf8().split('\n');
        const QList<NamedLine> named = NamedTextLines(lines);
        ProjectFile::LostLetters expected;
        for (int k = 1 + pick(4); k > 0; --k) {
            const NamedLine& l = named[pick(int(named.size()))];
            QByteArray& bytes = lines[l.index];
            const qsizetype from = bytes.indexOf('=') + 1;
            bytes.insert(from + pick(int(bytes.size() - 1 - from) + 1), char(0xC0 + pick(0x3B)));
            AddPlace(expected, l);
        }
        Sorted(expected);
        const ProjectFile::Contents c = Read(lines.join('\n'));
        ASSERT_TRUE(c.ok);
        EXPECT_GT(c.lost.invalidBytes, 0);
        EXPECT_EQ(c.lost.addresses, expected.addresses);
        EXPECT_EQ(c.lost.groups, expected.groups);
        EXPECT_EQ(c.lost.details, expected.details);
        const QStringList read = Names();
        for (int i = 0; i < names.size(); ++i) {
            const bool damaged = i < MaxAddress ? expected.addresses.contains(i + 1)
                                                : expected.groups.contains(i - MaxAddress + 1);
            if (!damaged) {
                EXPECT_EQ(read[i], names[i]) << "place " << i;
            }
        }
        if (!expected.details) {
            EXPECT_EQ(c.details[4], misc);
        }

        // Cuts at any byte.
        const QByteArray utf8 = TextCodec::FromCp1255(cp1255).toUtf8();
        QList<qsizetype> sectionEnd(MaxAddress + 1, -1);  // the end of each device's TYPE line
        for (int a = 1; a <= MaxAddress; ++a) {
            const qsizetype at = utf8.indexOf("[" + ProjectFile::DeviceSection(a).toUtf8() + "]");
            if (at >= 0) sectionEnd[a] = utf8.indexOf('\n', utf8.indexOf("TYPE=", at));
        }
        const qsizetype closing = utf8.indexOf("[----------]");
        for (int k = 0; k < 25; ++k) {
            const qsizetype at = 1 + pick(int(utf8.size()) - 1);
            const ProjectFile::Contents cut = Read(utf8.left(at));
            if (cut.notProjectFile) continue;
            EXPECT_FALSE(cut.lost.any()) << "cut at " << at;
            EXPECT_TRUE(cut.cut.any() || at > closing) << "cut at " << at;
            const QStringList read = Names();
            // Every device whose section ended before the cut has its names exactly (unless it was
            // part of a card that the cut left without its other addresses, which is dropped).
            for (int a = 1; a <= MaxAddress; ++a) {
                if (sectionEnd[a] >= 0 && sectionEnd[a] < at && DeviceDataArray[a].Exist == "1") {
                    EXPECT_EQ(read[a - 1], names[a - 1]) << "address " << a << ", cut at " << at;
                }
            }
        }
    }
}
