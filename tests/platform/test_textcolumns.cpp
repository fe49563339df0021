// Report lines in tab columns: where each field starts, how a line wider than a page wraps
// without losing a character, and that paper shows the ink of the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include "platform/Printer.h"
#include "platform/TextColumns.h"
#include "tests/common/MixedNames.h"

namespace {

using TextColumns::Cell;
using TextColumns::Row;

std::vector<std::pair<int, QString>> Placed(const Row& row)
{
    std::vector<std::pair<int, QString>> out;
    for (const Cell& c : row) out.emplace_back(c.column, c.text);
    return out;
}

TEST(TextColumnsTest, FieldsStartAtTabStopsOfEightColumns)
{
    using P = std::vector<std::pair<int, QString>>;
    const struct {
        QString line;
        P cells;
    } cases[] = {
        {"007\tKITCHEN", P{{0, "007"}, {8, "KITCHEN"}}},
        // A 16-character field ends on a tab stop: its Tab goes on to the next one.
        {"KITCHEN         \t007", P{{0, "KITCHEN         "}, {24, "007"}}},
        // Two Tabs leave an empty column.
        {"007\tNAME\t\tFACTORY", P{{0, "007"}, {8, "NAME"}, {24, "FACTORY"}}},
        {"\tX", P{{8, "X"}}},
        {QString(), P{}},
        // The lone carriage return of the events log's title takes no column.
        {"\rEvents Log\t", P{{0, "Events Log"}}},
        {QStringLiteral("מס'\tשם ההתקן"), P{{0, QStringLiteral("מס'")}, {8, QStringLiteral("שם ההתקן")}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Placed(TextColumns::Cells(c.line)), c.cells) << c.line.toStdString();
    EXPECT_EQ(TextColumns::Width(TextColumns::Cells("007\tKITCHEN")), 15);
}

QString Joined(const std::vector<Row>& rows)
{
    QString all;
    for (const Row& r : rows)
        for (const Cell& c : r) all += c.text;
    return all;
}

TEST(TextColumnsTest, AWideLineWrapsAtFieldsAndLosesNothing)
{
    // Fields at 0, 24, 48 and 56; the page has 50 columns.
    const Row cells = TextColumns::Cells("FACTORY NAME    \tDEVICE NAME     \tSETTING\tLAST");
    const std::vector<Row> rows = TextColumns::Wrap(cells, 50, 4);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Placed(rows[0]), (std::vector<std::pair<int, QString>>{{0, "FACTORY NAME    "}, {24, "DEVICE NAME     "}}));
    // The rest keeps its spacing after the indent.
    EXPECT_EQ(Placed(rows[1]), (std::vector<std::pair<int, QString>>{{4, "SETTING"}, {12, "LAST"}}));
    for (const Row& r : rows) EXPECT_LE(TextColumns::Width(r), 50);

    EXPECT_EQ(TextColumns::Wrap(cells, 200, 4).size(), 1u) << "a line that fits stays one row";
    EXPECT_EQ(TextColumns::Wrap({}, 80, 4).size(), 1u) << "an empty line is one empty row";
}

TEST(TextColumnsTest, AFieldWiderThanThePageIsCutIntoPieces)
{
    const QString ruler(97, u'=');
    const std::vector<Row> rows = TextColumns::Wrap(TextColumns::Cells(ruler + "\tEND"), 40, 4);
    EXPECT_EQ(Joined(rows), ruler + "END");
    for (const Row& r : rows) EXPECT_LE(TextColumns::Width(r), 40);
    EXPECT_EQ(rows[0][0].column, 0);
    EXPECT_EQ(rows[1][0].column, 4);
}

TEST(TextColumnsTest, AFirstFieldThatStartsPastTheRowEdgeIsPrintedOnceInsideThePage)
{
    // Six Tabs put the field at column 48, past a 40-column page.
    const std::vector<Row> rows = TextColumns::Wrap(TextColumns::Cells("\t\t\t\t\t\tLATE"), 40, 4);
    EXPECT_EQ(Joined(rows), "LATE");
    for (const Row& r : rows) EXPECT_LE(TextColumns::Width(r), 40);
}

// Lines that wrap at the same field continue on one grid, whatever blanks pad their fields (a
// heading's continuation stands over that of its values), and blanks at a line's end take no row.
TEST(TextColumnsTest, ContinuationsOfLinesThatWrapAtTheSameFieldLineUp)
{
    using P = std::vector<std::pair<int, QString>>;
    // Fields at 0, 24, 40 and 56, those of the second line right-aligned; 48 columns.
    const std::vector<Row> heading = TextColumns::Wrap(TextColumns::Cells("Factory name    \tSetting     \tSilenced    \tOn time     "), 48, 5);
    const std::vector<Row> values = TextColumns::Wrap(TextColumns::Cells("001 SMOKE DET  #\t        HIGH\t         YES\t          60"), 48, 5);
    ASSERT_EQ(heading.size(), 2u);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(Placed(heading[1]), (P{{5, "Silenced    "}, {21, "On time     "}}));
    EXPECT_EQ(Placed(values[1]), (P{{5, "         YES"}, {21, "          60"}}));

    // A blank field at the end that does not fit: no row that would show nothing.
    const std::vector<Row> blankEnd = TextColumns::Wrap(TextColumns::Cells("001 SMOKE DET  #\t        HIGH\t            "), 40, 5);
    ASSERT_EQ(blankEnd.size(), 1u);
    EXPECT_EQ(Placed(blankEnd[0]), (P{{0, "001 SMOKE DET  #"}, {24, "        HIGH"}}));
}

// A white strip one row high to draw on in the report font, and the width of its columns.
struct Strip {
    QImage image{900, 40, QImage::Format_ARGB32_Premultiplied};
    QFont font = Printer::ReportFont(Printer::PrintPoints);
    double cellWidth = 0;
    Strip()
    {
        image.fill(Qt::white);
        cellWidth = QFontMetricsF(font, &image).horizontalAdvance(QLatin1Char('M'));
    }
};

// The pixels of `line` drawn in one row on `surface`, in the report font.
QImage Drawn(const QString& line, bool rightToLeft, TextColumns::Surface surface)
{
    Strip strip;
    QPainter painter(&strip.image);
    painter.setFont(strip.font);
    TextColumns::DrawRow(painter, TextColumns::Cells(line), rightToLeft, QRectF(strip.image.rect()), strip.cellWidth, surface);
    painter.end();
    return strip.image;
}

// Paper draws a word at a time, and a letter with its points or accent once: its ink is the
// screen's, pixel for pixel (a glyph drawn twice darkens its edges).
TEST(TextColumnsTest, PaperShowsTheInkOfTheScreen)
{
    const QString lines[] = {
        QStringLiteral("007\tKITCHEN SMOKE\t\t001 SMOKE DET"),
        QStringLiteral("CAFE\u0301 NORD\tTR\u01AF\u0300NG 5"),  // combining accents
        QStringLiteral("קָבוּצָה 07\tשָׁלוֹם"),                     // pointed Hebrew
        QStringLiteral("קָבוּצָה 07 CAFE\u0301 12/3 אַ"),
    };
    for (const bool rightToLeft : {false, true})
        for (const QString& line : lines)
            EXPECT_TRUE(Drawn(line, rightToLeft, TextColumns::Surface::Paper) == Drawn(line, rightToLeft, TextColumns::Surface::Screen))
                << line.toStdString() << (rightToLeft ? " right to left" : " left to right");
}

// The pixels of `line`, read right to left, as its fields look alone: each one's text between its
// blanks drawn as a plain paragraph of its own direction (its first letter deciding), its right
// end at its column's edge after its leading blanks.
QImage DrawnAlone(const QString& line)
{
    Strip strip;
    QPainter painter(&strip.image);
    painter.setFont(strip.font);
    for (const Cell& c : TextColumns::Cells(line)) {
        const QString text = c.text.trimmed();
        const qsizetype lead = c.text.indexOf(text);
        QTextOption paragraph(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        paragraph.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        paragraph.setWrapMode(QTextOption::NoWrap);
        painter.drawText(QRectF(0, 0, strip.image.width() - double(c.column + lead) * strip.cellWidth, strip.image.height()), text, paragraph);
    }
    painter.end();
    return strip.image;
}

// In a line read right to left every field looks as its text alone in a text box of its own
// direction, against its column's edge, on screen and on paper: random names mixing Hebrew and
// Latin words, numbers, brackets, commas and prefix hyphens, padded with blanks on either side.
TEST(TextColumnsTest, AFieldOfALineReadRightToLeftLooksAsItsTextAloneInItsOwnDirection)
{
    std::mt19937 random(20261214);
    auto padded = [&](const QString& name) {
        const int lead = std::uniform_int_distribution<int>(0, 2)(random), trail = std::uniform_int_distribution<int>(0, 4)(random);
        return QString(lead, u' ') + name + QString(trail, u' ');
    };
    for (int i = 0; i < 200; ++i) {
        const QString line = padded(MixedNames::Name(random, 16)) + u'\t' + padded(MixedNames::Name(random, 32)) + u'\t' +
                             padded(MixedNames::Name(random, 16));
        const QImage alone = DrawnAlone(line);
        EXPECT_TRUE(Drawn(line, true, TextColumns::Surface::Screen) == alone) << "on screen: " << line.toStdString();
        EXPECT_TRUE(Drawn(line, true, TextColumns::Surface::Paper) == alone) << "on paper: " << line.toStdString();
    }
}

// One field drawn in a line exactly as wide as the field, so that it stands in the same place
// whichever way the line reads.
QImage FieldDrawn(const QString& field, bool rightToLeftLine)
{
    const QFont font = Printer::ReportFont(Printer::PrintPoints);
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    const double cellWidth = QFontMetricsF(font, &probe).horizontalAdvance(QLatin1Char('M'));
    QImage image(int(std::ceil(cellWidth * double(field.size()))), 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    TextColumns::DrawRow(painter, TextColumns::Cells(field), rightToLeftLine, QRectF(0, 0, cellWidth * double(field.size()), 30),
                         cellWidth);
    return image;
}

// A field whose first letter is not Hebrew (or that has none) looks the same in a line read right
// to left as in one read left to right, whatever signs and Hebrew words it holds and ends with.
TEST(TextColumnsTest, AFieldThatReadsLeftToRightLooksTheSameInALineReadRightToLeft)
{
    const QString latin = QStringLiteral("ABCXYZ0189"), hebrew = QStringLiteral("אבגשתםן"), signs = QStringLiteral(" -/.,()'#:");
    std::mt19937 random(20261213);
    auto pick = [&](const QString& from) { return from[std::uniform_int_distribution<int>(0, int(from.size()) - 1)(random)]; };
    int tried = 0;
    while (tried < 300) {
        QString field;
        for (int i = std::uniform_int_distribution<int>(1, 16)(random); i > 0; --i)
            field += pick(random() % 2 ? signs : random() % 3 ? latin : hebrew);
        field = field.trimmed();
        if (field.isEmpty() || TextColumns::FieldDirection(field) != Qt::LeftToRight) continue;
        ++tried;
        EXPECT_TRUE(FieldDrawn(field, true) == FieldDrawn(field, false)) << field.toStdString();
    }
}

}  // namespace
