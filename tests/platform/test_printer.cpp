// Printing text lines to a PDF file through the print dialog's test hook: copies in one job,
// page breaks, wrapped long lines, Hebrew text, points and accents, cancel and a failed output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Printer.h"
#include "tests/common/ScriptedPrinter.h"

namespace {

class PrinterTest : public ::testing::Test {
protected:
    QString PdfPath() const { return dir.filePath("out.pdf"); }
    QTemporaryDir dir;
    ScriptedPrinter printer;
};

TEST_F(PrinterTest, CopiesFollowEachOtherInOneDocument)
{
    printer.ExpectPdf(PdfPath(), 3);
    const Printer::Result r = Printer::PrintLines({"FIRST LINE", "LAST LINE"}, "r.txt");
    ASSERT_EQ(r.status, Printer::Status::Printed);
    EXPECT_EQ(r.pages, 1) << "no page break between copies";
    EXPECT_EQ(Pdf::Pages(PdfPath()), 1);
    const QString text = Pdf::Text(PdfPath());
    EXPECT_EQ(text.count("FIRST LINE"), 3);
    EXPECT_EQ(text.count("LAST LINE"), 3);
    EXPECT_LT(text.indexOf("LAST LINE"), text.indexOf("FIRST LINE", text.indexOf("FIRST LINE") + 1));
}

TEST_F(PrinterTest, AFullPageGoesOnToTheNextAndNoLineIsLostOrDoubled)
{
    QStringList lines;
    for (int i = 1; i <= 300; ++i) lines << QStringLiteral("LINE %1 END").arg(i, 3, 10, QLatin1Char('0'));
    printer.ExpectPdf(PdfPath());
    const Printer::Result r = Printer::PrintLines(lines, "long.txt");
    ASSERT_EQ(r.status, Printer::Status::Printed);
    const int pages = Pdf::Pages(PdfPath());
    EXPECT_GE(pages, 4);
    EXPECT_EQ(r.pages, pages);
    const QString all = Pdf::Text(PdfPath());
    for (const QString& l : lines) EXPECT_EQ(all.count(l), 1) << l.toStdString();
    EXPECT_TRUE(Pdf::Text(PdfPath(), 1, 1).contains("LINE 001 END"));
    EXPECT_TRUE(Pdf::Text(PdfPath(), pages, pages).contains("LINE 300 END"));
}

TEST_F(PrinterTest, ALineWiderThanThePageWrapsOntoTheNextLine)
{
    QStringList fields;
    for (int i = 1; i <= 12; ++i) fields << QStringLiteral("FIELD%1").arg(i, 2, 10, QLatin1Char('0')).leftJustified(12);
    printer.ExpectPdf(PdfPath());
    ASSERT_EQ(Printer::PrintLines({fields.join('\t')}, "wide.txt").status, Printer::Status::Printed);
    const QStringList printed = Pdf::Text(PdfPath()).split('\n', Qt::SkipEmptyParts);
    for (int i = 1; i <= 12; ++i) EXPECT_TRUE(Pdf::Text(PdfPath()).contains(QStringLiteral("FIELD%1").arg(i, 2, 10, QLatin1Char('0')))) << i;
    EXPECT_TRUE(printed.first().contains("FIELD01"));
    EXPECT_FALSE(printed.first().contains("FIELD12")) << "the end of the line went to a line of its own";
}

TEST_F(PrinterTest, HebrewLinesReadBackFromThePdf)
{
    printer.ExpectPdf(PdfPath());
    ASSERT_EQ(Printer::PrintLines({QStringLiteral("שם הפרוייקט: Site"), QStringLiteral("001 גלאי עשן   #\tמטבח")}, "he.txt").status,
              Printer::Status::Printed);
    const QString text = Pdf::Text(PdfPath());
    EXPECT_TRUE(text.contains(QStringLiteral("שם הפרוייקט"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("גלאי עשן"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("מטבח"))) << text.toStdString();
}

// The Hebrew words of a text, read apart from their points, in order.
QStringList HebrewWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[\\x{05D0}-\\x{05EA}]+"));
    QStringList words;
    for (QRegularExpressionMatchIterator it = word.globalMatch(Pdf::Unpointed(text)); it.hasNext();) words << it.next().captured();
    return words;
}

QStringList Sorted(QStringList words)
{
    words.sort();
    return words;
}

std::string Joined(const QStringList& words) { return words.join(u' ').toStdString(); }

// A letter and the points or accent set on it share their glyphs: each character is printed once,
// in either direction, and a pointed Hebrew word reads back as one word, in the order it was drawn
// and as the page shows it.
TEST_F(PrinterTest, ALetterWithItsPointsOrAccentIsPrintedOnce)
{
    const QString lines[] = {
        QStringLiteral("CAFE\u0301 NORD"),          // a combining accent
        QStringLiteral("TR\u01AF\u0300NG 5"),       // a tone mark on a letter with a horn
        QStringLiteral("קָבוּצָה 07"),                // pointed Hebrew
        QStringLiteral("007\tשָׁלוֹם 12/3 CAFE\u0301\tקָבוּצָה"),
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        for (const QString& line : lines) {
            SCOPED_TRACE(line.toStdString() + (direction == Qt::RightToLeft ? " right to left" : " left to right"));
            printer.ExpectPdf(PdfPath());
            ASSERT_EQ(Printer::PrintLines({line}, "marks.txt", direction).status, Printer::Status::Printed);
            const QString drawn = Pdf::Text(PdfPath(), Pdf::Order::Drawn);
            EXPECT_EQ(Pdf::CountsDiffer(line, drawn), "");
            EXPECT_EQ(Joined(HebrewWords(drawn)), Joined(HebrewWords(line)));
            EXPECT_EQ(Joined(Sorted(HebrewWords(Pdf::Text(PdfPath(), Pdf::Order::Shown)))), Joined(Sorted(HebrewWords(line))));
        }
    }
}

// What a line printed on a page of `size` at `dpi` shows: its first word (a rule is one word), how
// many printed lines it took, the width the page has for text and the size of its text (0 where
// it is set in more than one), in points.
struct RulePrinted {
    Pdf::Word word;
    int lines = 0;
    double room = 0;
    double size = 0;
    double Width() const { return word.xMax - word.xMin; }
};
RulePrinted PrintRule(const QString& path, const QString& rule, QPageSize::PageSizeId size, int dpi = 1200)
{
    RulePrinted out;
    Printer::SetDialogHook([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(path);
        p.setResolution(dpi);
        p.setPageSize(QPageSize(size));
        out.room = p.pageLayout().paintRect(QPageLayout::Point).width();
        return true;
    });
    EXPECT_EQ(Printer::PrintLines({rule}, "rule.txt", Qt::LeftToRight).status, Printer::Status::Printed);
    const Pdf::Page page = Pdf::Words(path);
    if (!page.words.empty()) out.word = page.words.front();
    out.lines = int(Pdf::Text(path, Pdf::Order::Shown).split(u'\n', Qt::SkipEmptyParts).filter(QRegularExpression("\\S")).size());
    const std::vector<double> sizes = Pdf::FontSizes(path);
    if (!sizes.empty() && std::all_of(sizes.begin(), sizes.end(), [&](double s) { return std::abs(s - sizes[0]) < 1e-6; }))
        out.size = sizes[0];
    return out;
}

// A printer's pixel, in points: the step between the sizes it prints.
double Pixel(int dpi) { return 72.0 / dpi; }

// The widest line decides the printout's size: 10 points where the page holds it (A3, Letter),
// else the largest size at which it fits (A4), a printer's pixel larger being too wide; a wider
// line takes a smaller size, down to 7 points, where a still wider line wraps.
TEST_F(PrinterTest, TheWidestLineFitsThePrintedLineAtTheLargestSizeUpToTenPoints)
{
    const QString rule(97, u'=');
    const RulePrinted a3 = PrintRule(PdfPath(), rule, QPageSize::A3);
    const RulePrinted letter = PrintRule(PdfPath(), rule, QPageSize::Letter);
    const RulePrinted a4 = PrintRule(PdfPath(), rule, QPageSize::A4);
    for (const RulePrinted* r : {&a3, &letter, &a4}) {
        EXPECT_EQ(r->word.text, rule);
        EXPECT_EQ(r->lines, 1);
        EXPECT_LE(r->Width(), r->room + 0.01);
    }
    const double tenPoints = a3.Width();
    EXPECT_NEAR(letter.Width(), tenPoints, 0.01) << "10 points where they fit";
    EXPECT_LE(a3.size, Printer::PrintPoints);
    EXPECT_GT(a3.size + Pixel(1200), Printer::PrintPoints);
    EXPECT_GT(tenPoints, a4.room) << "A4 holds fewer columns of 10 points";
    // A pixel larger would not fit.
    EXPECT_GT(a4.Width() * (a4.size + Pixel(1200)) / a4.size, a4.room);

    // Where a line was made to wrap at 10 points, the size now fits the widest line.
    const RulePrinted longer = PrintRule(PdfPath(), rule + "=", QPageSize::A4);
    EXPECT_EQ(longer.lines, 1);
    EXPECT_EQ(Pdf::Text(PdfPath()).count(u'='), 98);
    EXPECT_LT(longer.size, a4.size);
    // Wider than the page at 7 points: 7 points, and the line wraps, its first printed line as
    // wide as the page.
    const RulePrinted wider = PrintRule(PdfPath(), QString(200, u'='), QPageSize::A4);
    EXPECT_EQ(wider.lines, 2);
    EXPECT_EQ(Pdf::Text(PdfPath()).count(u'='), 200);
    EXPECT_GE(wider.size, Printer::LeastPrintPoints);
    EXPECT_LT(wider.size - Pixel(1200), Printer::LeastPrintPoints);
    EXPECT_NEAR(wider.Width(), wider.room, wider.size * 0.6 + 0.01) << "the page's width of 7-point columns";
}

// At any printer resolution, the size is the largest at which the widest line fits, counted in
// the printer's own pixels, and never below 7 points, as the PDF file sets it.
TEST_F(PrinterTest, TheSizeFitsExactlyAtEveryPrinterResolution)
{
    const struct {
        int columns;
        QPageSize::PageSizeId paper;
        bool wraps;
    } cases[] = {
        {97, QPageSize::A4, false},   // a little below 10 points
        {124, QPageSize::A4, false},  // the widest report lines: about 7.7 points
        {124, QPageSize::Letter, false},
        {124, QPageSize::A6, true},   // at 7 points still wider than the page
        {20, QPageSize::A6, false},   // 10 points
    };
    for (const int dpi : {300, 600, 1200}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1 columns, paper %2, %3 dpi").arg(c.columns).arg(int(c.paper)).arg(dpi).toStdString());
            const QString rule(c.columns, u'=');
            const RulePrinted r = PrintRule(PdfPath(), rule, c.paper, dpi);
            EXPECT_EQ(r.lines > 1, c.wraps) << r.lines << " printed lines";
            EXPECT_EQ(Pdf::Text(PdfPath()).count(u'='), c.columns);
            ASSERT_GT(r.size, 0) << "one size for the whole printout";
            EXPECT_GE(r.size, Printer::LeastPrintPoints);
            EXPECT_LE(r.size, Printer::PrintPoints);
            if (!c.wraps) {
                EXPECT_LE(r.Width(), r.room + 0.01);
                // The largest: a pixel larger is above 10 points or too wide for the page.
                EXPECT_TRUE(r.size + Pixel(dpi) > Printer::PrintPoints || r.Width() * (r.size + Pixel(dpi)) / r.size > r.room)
                    << r.size << " pt, " << r.Width() << " of " << r.room << " points";
            } else {
                EXPECT_LT(r.size - Pixel(dpi), Printer::LeastPrintPoints) << "the smallest size";
            }
        }
    }
}

TEST_F(PrinterTest, CancelPrintsNothingAndAnOutputThatCannotBeWrittenFails)
{
    printer.ExpectCancel();
    EXPECT_EQ(Printer::PrintLines({"X"}, "x.txt").status, Printer::Status::Cancelled);
    EXPECT_FALSE(QFile::exists(PdfPath()));

    const QString missing = dir.filePath("missing/out.pdf");
    printer.ExpectPdf(missing);
    const Printer::Result r = Printer::PrintLines({"X"}, "x.txt");
    EXPECT_EQ(r.status, Printer::Status::Failed);
    EXPECT_EQ(r.where, missing);
}

TEST(PrinterFontTest, TheReportFontIsAFixedPitchHebrewFontAtTenPoints)
{
    const QFont f = Printer::ReportFont(Printer::PrintPoints);
    EXPECT_EQ(f.families().value(0), "Miriam Fixed");
    EXPECT_TRUE(f.families().contains("Miriam Mono CLM"));
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 10.0);
    EXPECT_FALSE(f.bold());
}

}  // namespace
