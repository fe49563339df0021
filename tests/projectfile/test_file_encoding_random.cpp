// Random project files, both ways a file comes: as the writer writes it (Windows-1255) from text a
// person types, and saved as UTF-8 by another program with a few stray bytes pasted in. Each reads
// in its own encoding.
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include <QStringDecoder>

#include "ProjectFileOpenFixture.h"
#include "RandomProject.h"
#include "TypedText.h"
#include "platform/TextCodec.h"

namespace {

int Pick(std::mt19937& rng, int n) { return RandomProject::Pick(rng, n); }

// What a read gives back: the details, and the names, factory names and group names of the
// devices and groups in use (the writer writes no others).
QStringList Texts(const std::array<QString, 5>& details)
{
    QStringList t(details.begin(), details.end());
    for (int a = 1; a <= MaxAddress; ++a)
        if (DeviceDataArray[a].Exist == "1") t << DeviceDataArray[a].DeviceName.str() << DeviceDataArray[a].FactoryName.str();
    for (int g = 1; g <= MaxGroups; ++g)
        if (OutGrpArray[g].OutCount != "0") t << OutGrpArray[g].GrpName.str();
    return t;
}
std::array<QString, 5> Details()
{
    return {ProjectDetails.Addr, ProjectDetails.Cont, ProjectDetails.Tel, ProjectDetails.Inst, ProjectDetails.Misc};
}

// A random whole project of a session in `lang` (1 Hebrew, 2 English), its names, group names and
// details typed by a person.
void FillTypedProject(std::mt19937& rng, int16_t lang)
{
    UILanguage = lang;
    languages::SetLanguage(lang);  // factory names and the groups' default names follow it
    ResetModule::ResetProject(false);
    RandomProject::FillWholeProject(rng, 1 + Pick(rng, MaxAddress));
    const bool hebrew = lang == 1;
    for (int a = 1; a <= MaxAddress; ++a)
        if (DeviceDataArray[a].Exist == "1" && Pick(rng, 2) == 0) DeviceDataArray[a].DeviceName = TypedText::RandomName(rng, hebrew);
    for (int g = 1; g <= MaxGroups; ++g)
        if (Pick(rng, 3) == 0) OutGrpArray[g].GrpName = TypedText::Random(rng, hebrew, 16);
    for (QString* d : {&ProjectDetails.Addr, &ProjectDetails.Cont, &ProjectDetails.Tel, &ProjectDetails.Inst, &ProjectDetails.Misc})
        *d = Pick(rng, 2) == 0 ? TypedText::Random(rng, hebrew, 4 + Pick(rng, 60)) : QString();
}

// A character of the code page above ASCII, any one the boxes take.
QString AnyCp1255Character(std::mt19937& rng)
{
    for (;;) {
        const QChar c = TextCodec::FromCp1255(QByteArray(1, char(0x80 + Pick(rng, 0x80)))).at(0);
        if (TextCodec::CodeOf(c) >= 0 && c.unicode() < 0xF700) return c;  // not a byte the code page leaves undefined
    }
}

// An English session's project whose group names and details are plain words but for one to
// three signs: the files in which the few signs may pair up as UTF-8. Half the signs are in use
// as a person types them ("5׳×3׳", "“WORD”"), half are one or two characters of the code page
// put anywhere (a point after a Latin letter, a geresh before a quote).
void FillEnglishProjectWithAFewSigns(std::mt19937& rng)
{
    UILanguage = 2;
    languages::SetLanguage(2);
    ResetModule::ResetProject(false);
    RandomProject::FillWholeProject(rng, 1 + Pick(rng, MaxAddress));
    std::vector<QString*> boxes{&ProjectDetails.Addr, &ProjectDetails.Cont, &ProjectDetails.Tel, &ProjectDetails.Inst,
                                &ProjectDetails.Misc};
    for (QString* d : boxes) *d = Pick(rng, 2) == 0 ? TypedText::Plain(rng, false, 4 + Pick(rng, 40)) : QString();
    std::vector<int> named;
    for (int g = 1; g <= MaxGroups; ++g) {
        if (OutGrpArray[g].OutCount == "0" || Pick(rng, 3) != 0) continue;
        OutGrpArray[g].GrpName = TypedText::Plain(rng, false, 16);
        named.push_back(g);
    }
    for (int k = 1 + Pick(rng, 3); k > 0; --k) {
        QString sign = TypedText::SignInUse(rng, false);
        const bool anywhere = Pick(rng, 2) == 0;
        if (anywhere) {
            sign = AnyCp1255Character(rng);
            if (Pick(rng, 2) == 0) sign += AnyCp1255Character(rng);
        }
        const int box = Pick(rng, int(boxes.size() + named.size()));
        QString text = box < int(boxes.size()) ? *boxes[size_t(box)]
                                               : OutGrpArray[named[size_t(box) - boxes.size()]].GrpName.str().trimmed();
        const int at = Pick(rng, int(text.size()) + 1);
        text = (anywhere ? text.left(at) + sign + text.mid(at) : text.left(at) + u' ' + sign + u' ' + text.mid(at)).trimmed();
        if (box < int(boxes.size())) *boxes[size_t(box)] = text;
        else OutGrpArray[named[size_t(box) - boxes.size()]].GrpName = text.left(16).trimmed();
    }
}

bool IsWholeUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

// A property run's count of files: those read back otherwise than written, and those whose open
// said they read both ways.
struct Tally {
    int misread = 0;
    int bothWays = 0;
};

int Runs(int runs)
{
    // VD_ENCODING_RUNS=30000 for a measurement; the suite runs fewer.
    const int asked = qEnvironmentVariableIntValue("VD_ENCODING_RUNS");
    return asked > 0 ? asked : runs;
}

class FileEncodingRandomTest : public ProjectFileOpenTest {
protected:
    // Writes the shared project, reads the file back as a new start does and compares every text.
    void ReadsBackExactly(Tally& tally)
    {
        const QByteArray file = Save();
        const QStringList written = Texts(Details());
        const ProjectFile::Contents c = ReadAfresh(file);
        ASSERT_TRUE(c.ok);
        const QStringList read = Texts(c.details);
        if (read != written) {
            ++tally.misread;
            for (int i = 0; i < read.size(); ++i)
                if (read[i] != written[i]) {
                    ADD_FAILURE() << "read [" << read[i].toStdString() << "], written [" << written[i].toStdString() << "]";
                    break;
                }
            return;
        }
        EXPECT_FALSE(c.lost.any());
        EXPECT_FALSE(c.cut.any());
        EXPECT_TRUE(c.damaged.isEmpty());
        EXPECT_FALSE(c.replaced.any());
        if (c.bothWays.any()) {
            ++tally.bothWays;
            EXPECT_TRUE(IsWholeUtf8(file)) << "the other reading is sound: " << file.toStdString();
        }
    }
};

}  // namespace

// The writer's files of English and Hebrew sessions read back exactly. Only where every character
// that pairs up as UTF-8 reads soundly both ways does the open say so; the file is whole UTF-8 then.
TEST_F(FileEncodingRandomTest, TheWritersFilesReadBackExactly)
{
    std::mt19937 rng(1255);
    Tally tally;
    const int runs = Runs(400);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        FillTypedProject(rng, run % 2 ? 1 : 2);
        ReadsBackExactly(tally);
    }
    std::printf("writer files of both sessions: %d, misread %d, told they read both ways %d\n", runs, tally.misread,
                tally.bothWays);
}

// The same for English sessions whose few signs are all that is not ASCII: the files in which
// the signs may pair up as UTF-8. (The count of characters that made the old rule take such a
// file for UTF-8 misread some of these.)
TEST_F(FileEncodingRandomTest, EnglishSessionsWithAFewSignsReadBackExactly)
{
    std::mt19937 rng(5);
    Tally tally;
    const int runs = Runs(600);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        FillEnglishProjectWithAFewSigns(rng);
        ReadsBackExactly(tally);
    }
    std::printf("English-session writer files with signs: %d, misread %d, told they read both ways %d\n", runs,
                tally.misread, tally.bothWays);
}

// Saved again as UTF-8 by another program (each character as Qt's encoder writes it), an English
// session's project with a few signs and one short Hebrew name (two to six letters, in a device's
// name, a group's name or a detail), into whose names and details one to four stray bytes were
// pasted, anywhere but inside that name: it reads as UTF-8, every text without a stray byte reads
// as written, and exactly the places with one are named.
TEST_F(FileEncodingRandomTest, Utf8FilesWithAShortHebrewNameAndStrayBytesReadAsUtf8)
{
    std::mt19937 rng(43);
    const int runs = Runs(300);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        FillEnglishProjectWithAFewSigns(rng);
        const QString hebrew = TypedText::HebrewWord(rng, 2 + Pick(rng, 5));
        std::vector<int> devices, groups;
        for (int a = 1; a <= MaxAddress; ++a)
            if (DeviceDataArray[a].Exist == "1") devices.push_back(a);
        for (int g = 1; g <= MaxGroups; ++g)
            if (OutGrpArray[g].OutCount != "0") groups.push_back(g);
        const int place = Pick(rng, 3);
        if (place == 0 && !devices.empty())
            DeviceDataArray[devices[size_t(Pick(rng, int(devices.size())))]].DeviceName = hebrew;
        else if (place == 1 && !groups.empty())
            OutGrpArray[groups[size_t(Pick(rng, int(groups.size())))]].GrpName = hebrew + QStringLiteral(" BELLS");
        else
            ProjectDetails.Cont = QStringLiteral("Dan ") + hebrew;
        const QByteArray cp1255 = Save();
        const QStringList written = Texts(Details());
        QList<QByteArray> lines = TextCodec::FromCp1255(cp1255).toUtf8().split('\n');
        const QByteArray word = hebrew.toUtf8();

        const QList<NamedLine> named = NamedTextLines(lines);
        ProjectFile::LostLetters expected;
        for (int k = 1 + Pick(rng, 4); k > 0; --k) {
            const NamedLine& l = named[Pick(rng, int(named.size()))];
            QByteArray& bytes = lines[l.index];
            const qsizetype from = bytes.indexOf('=') + 1, to = bytes.endsWith('\r') ? bytes.size() - 1 : bytes.size();
            const qsizetype hebrewAt = bytes.indexOf(word);
            qsizetype at;
            do at = from + Pick(rng, int(to - from) + 1);
            while (hebrewAt >= 0 && at > hebrewAt && at < hebrewAt + word.size());
            bytes.insert(at, char(0x80 + Pick(rng, 0x80)));
            AddPlace(expected, l);
        }
        Sorted(expected);

        const ProjectFile::Contents c = ReadAfresh(lines.join('\n'));
        ASSERT_TRUE(c.ok);
        if (c.lost.invalidBytes == 0) {
            const QByteArray f = lines.join('\n');
            for (int i = 0; i < f.size(); ++i) {
                if (uchar(f[i]) < 0x80) continue;
                int j = i; while (j < f.size() && uchar(f[j]) >= 0x80) ++j;
                printf("run:"); for (int k = i; k < j; ++k) printf(" %02X", uchar(f[k]));
                printf("  prev '%c' next '%c'\n", i > 0 ? f[i-1] : '^', j < f.size() ? f[j] : '$');
                i = j;
            }
        }
        ASSERT_GT(c.lost.invalidBytes, 0) << "read as UTF-8";
        EXPECT_EQ(c.lost.addresses, expected.addresses);
        EXPECT_EQ(c.lost.groups, expected.groups);
        EXPECT_EQ(c.lost.details, expected.details);
        EXPECT_FALSE(c.bothWays.any());
        const QStringList read = Texts(c.details);
        ASSERT_EQ(read.size(), written.size());
        // The texts in Texts' order: the details, then each device's name and factory name, then
        // each group's name; those of a place with a stray byte may differ.
        QList<bool> damaged(5, expected.details);
        for (int a = 1; a <= MaxAddress; ++a)
            if (DeviceDataArray[a].Exist == "1") damaged << expected.addresses.contains(a) << expected.addresses.contains(a);
        for (int g = 1; g <= MaxGroups; ++g)
            if (OutGrpArray[g].OutCount != "0") damaged << expected.groups.contains(g);
        for (int i = 0; i < read.size(); ++i) {
            if (!damaged[i]) {
                EXPECT_EQ(read[i], written[i]) << "text " << i;
            }
        }
    }
}

