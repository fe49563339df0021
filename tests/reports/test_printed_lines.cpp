// The printout shows the report file line for line where its lines are the reports' fixed ones:
// the groups report's rules and its relay and dialer lines with their notes column each print
// on one line, on A4 and on Letter paper, in both languages; no rule line of any report wraps.
#include <gtest/gtest.h>

#include <map>

#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>

#include "ReportFixture.h"
#include "PagePictures.h"
#include "ReportWindows.h"
#include "platform/TextColumns.h"
#include "platform/TextFile.h"
#include "tests/common/ScriptedPrinter.h"

namespace {

using namespace ReportTest;

class PrintedLinesTest : public ReportFixture {
protected:
    static void Language(int16_t lang, void (*fill)())
    {
        UILanguage = lang;
        languages::SetLanguage(lang);
        ResetModule::ResetProject(true);
        ResetModule::ResetHistory();
        fill();
    }
    // PRINT of `w` to a PDF file on paper of `size`; the PDF's path.
    QString Printed(frmReport& w, const QString& name, QPageSize::PageSizeId size)
    {
        w.show();
        const QString pdf = tmp.path() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        printer.ExpectPdf(pdf);
        const Printer::DialogHook scripted = Printer::CurrentDialogHook();
        Printer::SetDialogHook([&](QPrinter& p) {
            const bool ok = scripted(p);
            p.setPageSize(QPageSize(size));
            return ok;
        });
        w.prnCmd->click();
        Printer::SetDialogHook(scripted);
        PagePictures::Save(pdf, name + QStringLiteral("-page"));
        return pdf;
    }
    ScriptedPrinter printer;
};

// The lines that show something, as the page lays them out.
QStringList ShownLines(const QString& pdf)
{
    static const QRegularExpression ink(QStringLiteral("\\S"));
    return Pdf::Text(pdf, Pdf::Order::Shown).split(u'\n').filter(ink);
}

// The lines of `lines` that are rules: one sign over and over ("=====", "-----"), as they stand
// without the blanks around them, each with how often it comes.
std::map<QString, int> Rules(const QStringList& lines)
{
    static const QRegularExpression rule(QStringLiteral("^\\s*(([=\\-_.])\\2+)\\s*$"));
    std::map<QString, int> rules;
    for (const QString& l : lines)
        if (const QRegularExpressionMatch m = rule.match(l); m.hasMatch()) ++rules[m.captured(1)];
    return rules;
}

std::string Listed(const std::map<QString, int>& rules)
{
    std::string out;
    for (const auto& [r, n] : rules) out += std::to_string(r.size()) + " '" + r.left(1).toStdString() + "' x" + std::to_string(n) + "; ";
    return out;
}

constexpr QPageSize::PageSizeId Papers[] = {QPageSize::A4, QPageSize::Letter};

TEST_F(PrintedLinesTest, TheGroupsReportPrintsLineForLineInBothLanguages)
{
    for (const int16_t lang : {1, 2}) {
        Language(lang, FillSampleProject);
        for (const QPageSize::PageSizeId paper : Papers) {
            const QString name = QStringLiteral("groups-%1-%2").arg(lang).arg(int(paper));
            SCOPED_TRACE(name.toStdString());
            frmGroups w;
            const QString pdf = Printed(w, name, paper);
            const std::optional<QStringList> file = TextFile::ReadLines(w.TxtFilePath);
            ASSERT_TRUE(file.has_value());
            const QStringList written = file->filter(QRegularExpression(QStringLiteral("\\S")));
            // The relay and dialer lines, with their notes column, reach the 97th column.
            ASSERT_TRUE(std::any_of(written.begin(), written.end(),
                                    [](const QString& l) { return l.contains(u'_') && TextColumns::Width(TextColumns::Cells(l)) == 97; }));
            const QStringList shown = ShownLines(pdf);
            EXPECT_EQ(shown.size(), written.size()) << shown.join(u'\n').toStdString();
            EXPECT_EQ(Listed(Rules(shown)), Listed(Rules(written)));
        }
    }
}

TEST_F(PrintedLinesTest, NoRuleLineOfAnyPrintoutWraps)
{
    for (const int16_t lang : {1, 2}) {
        Language(lang, FillLongProject);
        for (const Window& win : windows) {
            const QString name = QStringLiteral("%1-%2").arg(QString::fromLatin1(win.name)).arg(lang);
            SCOPED_TRACE(name.toStdString());
            const auto w = win.make();
            const QString pdf = Printed(*w, name, QPageSize::A4);
            const std::optional<QStringList> file = TextFile::ReadLines(w->TxtFilePath);
            ASSERT_TRUE(file.has_value());
            const std::map<QString, int> written = Rules(*file);
            const std::string report = win.name;
            if (report == "groups" || report == "settings") {
                EXPECT_FALSE(written.empty());
            }
            EXPECT_EQ(Listed(Rules(ShownLines(pdf))), Listed(written));
        }
    }
}

}  // namespace
