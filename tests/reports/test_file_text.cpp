// A report file and an export hold what the report shows: a project name, device name, group
// name or event text with a character Windows-1255 has no code for reads back from the file as
// it stands on screen (UTF-8 after a byte-order mark), while a Hebrew and English project keeps
// its Windows-1255 bytes exactly.
#include <algorithm>

#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include "ReportFixture.h"
#include "ReportWindows.h"
#include "platform/TextCodec.h"
#include "reports/ReportModel.h"
#include "tests/common/ScriptedPrinter.h"
#include "tests/common/ScriptedPrompter.h"

namespace {

using namespace ReportTest;

const QByteArray Bom("\xEF\xBB\xBF");

QStringList ListLines(const QListWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
    return lines;
}

// The words of the lines that hold a character Windows-1255 has no code for, sorted.
QStringList UncodedWords(const QStringList& lines)
{
    static const QRegularExpression gaps(QStringLiteral("[\\s:()]+"));
    QStringList words;
    for (const QString& line : lines)
        for (const QString& word : line.split(gaps, Qt::SkipEmptyParts))
            if (std::any_of(word.begin(), word.end(), [](QChar c) { return TextCodec::CodeOf(c) < 0; })) words << word;
    words.sort();
    return words;
}

const ReportWindow kinds[] = {ReportWindow::Groups, ReportWindow::History, ReportWindow::Names, ReportWindow::NamesAndSettings};

class FileTextTest : public ReportFixture, public ::testing::WithParamInterface<int> {
protected:
    int16_t Lang() const { return int16_t(GetParam()); }
    void SetUp() override
    {
        ReportFixture::SetUp();
        UILanguage = Lang();
        languages::SetLanguage(Lang());
        FillSampleProject();
    }
    // The one export file in the project folder, taken away after reading.
    QString TakeExport()
    {
        const QString name = QDir(folder).entryList({QStringLiteral("*Excel.txt")}, QDir::Files).value(0);
        return name.isEmpty() ? QString() : folder + name;
    }

    ScriptedPrompter prompter;
};

TEST_P(FileTextTest, EveryReportFileAndExportReadsBackAsTheReportShowsIt)
{
    ProjectName = QStringLiteral("Café Nord");
    DeviceDataArray[1].DeviceName = QStringLiteral("CRÊPERIE");
    OutGrpArray[31].GrpName = QStringLiteral("POMPIERS Ø");
    Event(3, 9, QStringLiteral("Entrée Ouest"), QStringLiteral("ALARM"), "0800", "240325");

    for (size_t i = 0; i < std::size(windows); ++i) {
        SCOPED_TRACE(windows[i].name);
        std::unique_ptr<frmReport> w = windows[i].make();
        w->show();
        const QStringList shown = ListLines(*w->NewList);
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_TRUE(shown[0].endsWith(QStringLiteral(": Café Nord")) || shown[0].endsWith(QStringLiteral(":Café Nord")))
            << shown[0].toStdString();

        prompter.Expect(Ui::vbOK);
        w->saveLogCmd->click();
        const QByteArray bytes = ProjectFixture::Bytes(w->TxtFilePath);
        EXPECT_TRUE(bytes.startsWith(Bom));
        const std::optional<QStringList> file = TextFile::ReadLines(w->TxtFilePath);
        ASSERT_TRUE(file);
        const std::unique_ptr<ReportModel> model = ReportModel::Make(kinds[i]);
        model->Activate(Lang(), FixedRegional());
        QStringList built = model->FileLines(Lang(), FixedRegional());
        // The history file's title line begins with a lone carriage return: a line of its own.
        if (kinds[i] == ReportWindow::History) built = built.join(u'\n').split(QRegularExpression(QStringLiteral("[\r\n]")));
        EXPECT_EQ(*file, built);
        EXPECT_TRUE(file->at(0).endsWith(QStringLiteral("Café Nord"))) << file->at(0).toStdString();
        EXPECT_EQ(UncodedWords(*file), UncodedWords(shown)) << "every name as on screen, as often";
        if (kinds[i] == ReportWindow::NamesAndSettings) {
            EXPECT_EQ(*file, shown);
        }

        w->Command1->click();
        const QString exportPath = TakeExport();
        ASSERT_FALSE(exportPath.isEmpty());
        EXPECT_TRUE(ProjectFixture::Bytes(exportPath).startsWith(Bom));
        QStringList exported = model->ExportLines(FixedRegional());
        if (kinds[i] == ReportWindow::History) exported = exported.join(u'\n').split(QRegularExpression(QStringLiteral("[\r\n]")));
        EXPECT_EQ(TextFile::ReadLines(exportPath), exported);
        const QStringList exportWords = UncodedWords(exported), shownWords = UncodedWords(shown);
        EXPECT_FALSE(exportWords.isEmpty());
        for (const QString& word : exportWords) EXPECT_TRUE(shownWords.contains(word)) << word.toStdString();
        QFile::remove(exportPath);
        w->hide();
    }
}

// A project named in Hebrew, with Hebrew and English device names: the files are Windows-1255,
// byte for byte those of the sample project under its own name.
TEST_P(FileTextTest, AHebrewProjectKeepsItsWindows1255Bytes)
{
    const QString name = QStringLiteral("אתר צפון");
    ProjectName = name;
    const QString l = Lang() == 1 ? QStringLiteral("he") : QStringLiteral("en");
    auto golden = [&](const QString& file, bool namedFirstLine) {
        QFile f(QStringLiteral(REPORTS_GOLDEN_DIR "/") + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QByteArray bytes = f.readAll();
        if (namedFirstLine) {
            const qsizetype end = bytes.indexOf("\r\n");
            bytes = bytes.left(end).replace("Site", TextCodec::ToCp1255(name)) + bytes.mid(end);
        }
        return bytes;
    };
    const char* exports[] = {"names-%1.export.txt", "history.export.txt", "names-%1.export.txt", "names-%1.export.txt"};
    for (size_t i = 0; i < std::size(windows); ++i) {
        SCOPED_TRACE(windows[i].name);
        std::unique_ptr<frmReport> w = windows[i].make();
        w->show();
        prompter.Expect(Ui::vbOK);
        w->saveLogCmd->click();
        EXPECT_EQ(ProjectFixture::Bytes(w->TxtFilePath), golden(QStringLiteral("%1-%2.file.txt").arg(QString::fromLatin1(windows[i].name), l), true));
        w->Command1->click();
        const QString exportPath = TakeExport();
        ASSERT_FALSE(exportPath.isEmpty());
        EXPECT_TRUE(exportPath.startsWith(folder + name));
        EXPECT_EQ(ProjectFixture::Bytes(exportPath),
                  golden(QString::fromLatin1(exports[i]).replace(QStringLiteral("%1"), l), kinds[i] == ReportWindow::History));
        QFile::remove(exportPath);
        w->hide();
    }
}

// PRINT prints the file it has just written: a name without a Windows-1255 code prints as the
// list shows it.
TEST_P(FileTextTest, APrintoutOfAUtf8FileShowsTheNamesAsTheListDoes)
{
    ProjectName = QStringLiteral("Café Nord");
    DeviceDataArray[1].DeviceName = QStringLiteral("CRÊPERIE");
    ScriptedPrinter printer;
    std::unique_ptr<frmReport> w = windows[2].make();
    w->show();
    const QString pdf = tmp.path() + QStringLiteral("/names.pdf");
    printer.ExpectPdf(pdf);
    w->prnCmd->click();
    EXPECT_TRUE(prompter.Calls().empty());
    ASSERT_TRUE(ProjectFixture::Bytes(w->TxtFilePath).startsWith(Bom));
    const QString printed = Pdf::Text(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Café Nord"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("CRÊPERIE"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u'\uFEFF')) << "the mark is no text of the report";
    w->hide();
}

// A report file that cannot be written is named, and the old file stays, also when it would have
// been written as UTF-8.
TEST_P(FileTextTest, AFailedWriteNamesTheFileAndKeepsTheOldOne)
{
    ProjectName = QStringLiteral("Café Nord");
    DeviceDataArray[1].DeviceName = QStringLiteral("CRÊPERIE");
    std::unique_ptr<frmReport> w = windows[0].make();
    w->show();
    const QString path = folder + QStringLiteral("Café Nord_G.txt");
    WriteBytes(path, "old report\r\n");
    TextFile::FailNextWrite();
    prompter.Expect(path, Ui::vbOK);
    w->saveLogCmd->click();
    EXPECT_EQ(prompter.Calls().size(), 1u) << "no SAVE message after a failed write";
    EXPECT_EQ(Bytes(path), "old report\r\n");

    TextFile::FailNextWrite();
    prompter.Expect(folder + QStringLiteral("Café Nord-Excel.txt"), Ui::vbOK);
    w->Command1->click();
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Café Nord-Excel.txt")));
    w->hide();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, FileTextTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("Hebrew") : std::string("English"); });

}  // namespace
