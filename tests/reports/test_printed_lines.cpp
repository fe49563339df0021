// The printout shows the report file line for line: every line of each of the four reports, in
// both languages, prints whole on one line of A4 or Letter paper at any printer resolution, in
// one size of at least 7 points (the groups report's rules and its relay and dialer lines with
// their notes column among them); no rule line of any report wraps. On paper too narrow even at
// 7 points (A6), a line's continuation is marked and starts where no field of the line starts.
#include <gtest/gtest.h>

#include <algorithm>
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
    // PRINT of `w` to a PDF file on paper of `size`, at `dpi` (0: the printer's own); the PDF's
    // path.
    QString Printed(frmReport& w, const QString& name, QPageSize::PageSizeId size, int dpi = 0)
    {
        w.show();
        const QString pdf = tmp.path() + QLatin1Char('/') + name + QStringLiteral(".pdf");
        printer.ExpectPdf(pdf);
        const Printer::DialogHook scripted = Printer::CurrentDialogHook();
        Printer::SetDialogHook([&](QPrinter& p) {
            const bool ok = scripted(p);
            p.setPageSize(QPageSize(size));
            if (dpi > 0) p.setResolution(dpi);
            area = p.pageLayout().paintRect(QPageLayout::Point);
            return ok;
        });
        w.prnCmd->click();
        Printer::SetDialogHook(scripted);
        PagePictures::Save(pdf, name + QStringLiteral("-page"));
        return pdf;
    }
    ScriptedPrinter printer;
    QRectF area;  // where the last printout's lines go on the page, in points from its top left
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
constexpr int Resolutions[] = {300, 600, 1200};

// The lines of a report file that show something.
QStringList InkLines(const QString& path)
{
    const std::optional<QStringList> file = TextFile::ReadLines(path);
    EXPECT_TRUE(file.has_value()) << path.toStdString();
    return file ? file->filter(QRegularExpression(QStringLiteral("\\S"))) : QStringList();
}

// A printed line: its words from left to right.
using PrintedRow = std::vector<Pdf::Word>;

// The printed lines of a PDF file, page after page, from the top. (Words of one line set in
// different fonts stand a little apart in height; lines stand a line's height apart.)
std::vector<PrintedRow> PrintedRows(const QString& pdf)
{
    std::vector<PrintedRow> rows;
    for (int page = 1, pages = Pdf::Pages(pdf); page <= pages; ++page) {
        std::vector<Pdf::Word> words = Pdf::Words(pdf, page).words;
        std::sort(words.begin(), words.end(), [](const Pdf::Word& a, const Pdf::Word& b) { return a.yMin < b.yMin; });
        std::vector<PrintedRow> onPage;
        for (const Pdf::Word& w : words) {
            if (onPage.empty() || w.yMin - onPage.back().front().yMin > (w.yMax - w.yMin) / 2) onPage.emplace_back();
            onPage.back().push_back(w);
        }
        for (PrintedRow& r : onPage) {
            std::sort(r.begin(), r.end(), [](const Pdf::Word& a, const Pdf::Word& b) { return a.xMin < b.xMin; });
            rows.push_back(std::move(r));
        }
    }
    return rows;
}

QString TextOf(const PrintedRow& row)
{
    QStringList words;
    for (const Pdf::Word& w : row) words << w.text;
    return words.join(u' ');
}

// A report line as printed: its printed lines, the first and its continuations, each
// continuation led by the continuation mark at the line's start side.
struct PrintedLine {
    std::vector<PrintedRow> rows;
};

class Printout {
public:
    Printout(const QString& pdf, Qt::LayoutDirection direction) : direction_(direction)
    {
        for (PrintedRow& r : PrintedRows(pdf)) {
            if (IsContinuation(r) && !lines_.empty()) lines_.back().rows.push_back(std::move(r));
            else lines_.push_back({{std::move(r)}});
        }
    }
    const std::vector<PrintedLine>& Lines() const { return lines_; }
    // The word at the start of a printed line, as it reads: the left end or the right end.
    const Pdf::Word& Start(const PrintedRow& r) const { return rightToLeft() ? r.back() : r.front(); }
    // The word after it.
    const Pdf::Word& Second(const PrintedRow& r) const { return rightToLeft() ? r[r.size() - 2] : r[1]; }
    bool IsContinuation(const PrintedRow& r) const
    {
        return !r.empty() && Start(r).text == Printer::ContinuationMark(direction_);
    }
    // A printed line's text without its continuation mark.
    QString TextWithoutMark(const PrintedRow& r) const
    {
        PrintedRow words = r;
        if (IsContinuation(r)) words.erase(rightToLeft() ? words.end() - 1 : words.begin());
        return TextOf(words);
    }

private:
    bool rightToLeft() const { return direction_ == Qt::RightToLeft; }
    Qt::LayoutDirection direction_;
    std::vector<PrintedLine> lines_;
};

// Empty when the printed lines hold the report file's lines one for one, every character of each;
// else the first that differs.
std::string LineForLine(const QStringList& file, const Printout& printout)
{
    const std::vector<PrintedLine>& printed = printout.Lines();
    for (qsizetype i = 0; i < file.size(); ++i) {
        if (i >= qsizetype(printed.size())) return "line " + std::to_string(i + 1) + " not printed: " + file[i].toStdString();
        QString text;
        for (const PrintedRow& r : printed[i].rows) text += printout.TextWithoutMark(r) + u' ';
        if (const std::string differ = Pdf::CountsDiffer(file[i], text); !differ.empty())
            return "line " + std::to_string(i + 1) + " \"" + file[i].toStdString() + "\" printed \"" + text.toStdString() + "\": " + differ;
    }
    if (printed.size() > size_t(file.size())) return "more printed lines than the file has";
    return {};
}

// Every report, both languages, A4 and Letter at three printer resolutions: each line of the
// report file is one printed line with all its characters, and the whole printout is set in one
// size, from 7 to 10 points.
TEST_F(PrintedLinesTest, EveryLineOfEveryReportPrintsWholeAtAnyResolution)
{
    for (const int16_t lang : {1, 2}) {
        Language(lang, FillLongProject);
        const Qt::LayoutDirection direction = lang == 1 ? Qt::RightToLeft : Qt::LeftToRight;
        for (const Window& win : windows) {
            const auto w = win.make();
            for (const QPageSize::PageSizeId paper : Papers) {
                for (const int dpi : Resolutions) {
                    const QString name = QStringLiteral("%1-%2-%3-%4").arg(QString::fromLatin1(win.name)).arg(lang).arg(int(paper)).arg(dpi);
                    SCOPED_TRACE(name.toStdString());
                    const QString pdf = Printed(*w, name, paper, dpi);
                    const QStringList file = InkLines(w->TxtFilePath);
                    ASSERT_FALSE(file.isEmpty());
                    const Printout printout(pdf, direction);
                    EXPECT_EQ(printout.Lines().size(), size_t(file.size()));
                    for (const PrintedLine& l : printout.Lines()) EXPECT_EQ(l.rows.size(), 1u) << "a line wrapped";
                    EXPECT_EQ(LineForLine(file, printout), "");
                    const std::vector<double> sizes = Pdf::FontSizes(pdf);
                    ASSERT_FALSE(sizes.empty());
                    const auto [least, most] = std::minmax_element(sizes.begin(), sizes.end());
                    EXPECT_DOUBLE_EQ(*least, *most) << "one size";
                    EXPECT_GE(*least, Printer::LeastPrintPoints);
                    EXPECT_LE(*most, Printer::PrintPoints);
                }
            }
        }
    }
}

// The reports' widest lines, the names-and-settings report's and the events log's, are wider than
// A4 holds at 10 points: the fixture of the test above has them.
TEST_F(PrintedLinesTest, TheLongProjectHasTheReportsWidestLines)
{
    for (const int16_t lang : {1, 2}) {
        Language(lang, FillLongProject);
        std::map<std::string, int> widest;
        for (const Window& win : windows) {
            const auto w = win.make();
            w->show();
            ASSERT_TRUE(w->saveTxtFile());
            for (const QString& l : InkLines(w->TxtFilePath))
                widest[win.name] = std::max(widest[win.name], TextColumns::Width(TextColumns::Cells(l)));
        }
        EXPECT_EQ(widest["settings"], 124) << lang;
        EXPECT_EQ(widest["history"], 100) << lang;
        EXPECT_EQ(widest["groups"], 97) << lang;
    }
}

// On A6 the wider lines of every report wrap even at 7 points: each continuation is led by the
// continuation mark, which starts where no field of the line starts, and its text follows the
// mark, so it cannot be read as more of the columns above it; the lines keep every character.
TEST_F(PrintedLinesTest, OnNarrowPaperAContinuationIsMarkedAndStartsWhereNoFieldStarts)
{
    for (const int16_t lang : {1, 2}) {
        Language(lang, FillLongProject);
        const Qt::LayoutDirection direction = lang == 1 ? Qt::RightToLeft : Qt::LeftToRight;
        for (const Window& win : windows) {
            const QString name = QStringLiteral("%1-%2-a6").arg(QString::fromLatin1(win.name)).arg(lang);
            SCOPED_TRACE(name.toStdString());
            const auto w = win.make();
            const QString pdf = Printed(*w, name, QPageSize::A6, 300);
            const QStringList file = InkLines(w->TxtFilePath);
            const Printout printout(pdf, direction);
            EXPECT_EQ(LineForLine(file, printout), "");
            const std::vector<double> sizes = Pdf::FontSizes(pdf);
            ASSERT_FALSE(sizes.empty());
            EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), Printer::LeastPrintPoints);
            // Columns counted from the lines' start side, as the report file counts them.
            const double edge = direction == Qt::RightToLeft ? area.right() : area.left();
            int continuations = 0;
            for (size_t i = 0; i < printout.Lines().size() && i < size_t(file.size()); ++i) {
                const PrintedLine& l = printout.Lines()[i];
                for (size_t r = 1; r < l.rows.size(); ++r, ++continuations) {
                    const PrintedRow& row = l.rows[r];
                    ASSERT_GE(row.size(), 2u) << TextOf(row).toStdString();
                    const Pdf::Word& mark = printout.Start(row);
                    const double cell = (mark.xMax - mark.xMin) / mark.text.size();
                    auto column = [&](const Pdf::Word& w) {
                        return direction == Qt::RightToLeft ? (edge - w.xMax) / cell : (w.xMin - edge) / cell;
                    };
                    for (const TextColumns::Cell& field : TextColumns::Cells(file[qsizetype(i)]))
                        EXPECT_GT(std::abs(column(mark) - field.column), 0.5)
                            << "the mark where \"" << field.text.toStdString() << "\" starts, in \"" << file[qsizetype(i)].toStdString() << "\"";
                    // The text follows the mark, a blank apart.
                    EXPECT_GE(column(printout.Second(row)) - column(mark) - mark.text.size(), 0.5) << TextOf(row).toStdString();
                }
            }
            const std::string report = win.name;
            if (report != "names") {
                EXPECT_GT(continuations, 0) << "lines wider than A6";
            }
        }
    }
}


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
