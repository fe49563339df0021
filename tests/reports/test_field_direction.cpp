// Every field of a Hebrew report reads as a text box of its own direction shows it, whatever its
// first and last characters: an English name that ends in a bracket or a sign ("ZONE 3 (B)",
// "016 ALARM INPUT#") as written, a Hebrew name with a Latin part, brackets or a prefix hyphen
// ("(אגף B)", "אגפים A ו-B") as a right-to-left paragraph, a date and a time, on the list and on
// paper, each starting at its column's edge. With VD_SCREENSHOTS set, the lists and the printed
// pages are also saved as pictures to look at.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include <QApplication>
#include <QFontMetricsF>
#include <QRegularExpression>

#include "ReportFixture.h"
#include "PagePictures.h"
#include "ReportWindows.h"
#include "ShownList.h"
#include "platform/TextColumns.h"
#include "platform/TextFile.h"
#include "tests/common/MixedNames.h"
#include "tests/common/ScriptedPrinter.h"
#include "tests/mainwindow/LayoutChecks.h"

namespace {

using namespace ReportTest;
using ShownList::Columns;

// A name and how it is seen, from left to right (a Hebrew word shows its last letter on the left,
// a bracket read right to left its mirror image): a name whose first letter is Hebrew as a
// right-to-left text box shows it, any other as written.
struct Name {
    QString text;
    QString seen;
};
const Name names[] = {
    {"ZONE 3 (B)", "ZONE 3 (B)"},
    {"ALARM INPUT#", "ALARM INPUT#"},
    {"12-B/3", "12-B/3"},
    {"(EXIT) 2.", "(EXIT) 2."},
    {"#7 PUMP-", "#7 PUMP-"},
    {"/ROOF/", "/ROOF/"},
    {QStringLiteral("מטבח (ב)"), QStringLiteral("(ב) חבטמ")},
    {QStringLiteral("-מעלית-"), QStringLiteral("-תילעמ-")},
    {QStringLiteral("(חדר 5)"), QStringLiteral("(5 רדח)")},
    {QStringLiteral("חדר ZONE (B)"), QStringLiteral("ZONE (B) רדח")},
    {QStringLiteral("(ZONE 3) גלאי"), QStringLiteral("(ZONE 3) יאלג")},
    {QStringLiteral("קומה 2 - B/3."), QStringLiteral(".B/3 - 2 המוק")},
    {QStringLiteral("מטבח ALARM#"), QStringLiteral("#ALARM חבטמ")},
    {QStringLiteral("שער A.1"), QStringLiteral("A.1 רעש")},
    // A sign between a Latin word and the Hebrew belongs to the Hebrew text around it.
    {QStringLiteral("(אגף B)"), QStringLiteral("(B ףגא)")},
    {QStringLiteral("מחסן (קומה 2B)"), QStringLiteral("(2B המוק) ןסחמ")},
    {QStringLiteral("[מעלית A]"), QStringLiteral("[A תילעמ]")},
    {QStringLiteral("חדר (B קומה)"), QStringLiteral("(המוק B) רדח")},
    {QStringLiteral("חדר A, קומה 2"), QStringLiteral("2 המוק ,A רדח")},
    {QStringLiteral("אגפים A ו-B"), QStringLiteral("B-ו A םיפגא")},
    {QStringLiteral("גלאי ב-ZONE 3"), QStringLiteral("ZONE 3-ב יאלג")},
};
// The events' time and date columns.
const Name timeAndDate[] = {{"09:30", "09:30"}, {"24/03/25", "24/03/25"}};

constexpr int InputKinds[] = {DeviceKind::SmokeDetector, DeviceKind::InputDevice, DeviceKind::RedCallPoint, DeviceKind::HeatDetector};

class FieldDirectionTest : public ReportFixture {
protected:
    // A project made in an English session (its factory names English, ending in "#"), each
    // name of the table on an input device of group 1 and as an event's place, shown in Hebrew.
    void SetUp() override
    {
        ReportFixture::SetUp();
        int a = 0;
        for (const Name& n : names) {
            ++a;
            Put({a, InputKinds[a % 4], 1, n.text, {1}});
            Event(a, a, n.text, QStringLiteral("ALARM"), "0930", "240325");
        }
        Group(1, 1, {201, 202, 205}, "GROUP ONE");
        UILanguage = 1;
        languages::SetLanguage(1);
        QApplication::setLayoutDirection(Qt::RightToLeft);
        for (int k = 1; k <= a; ++k) {
            const QString factory = DeviceDataArray[k].FactoryName.str().trimmed();
            ASSERT_TRUE(factory.endsWith(u'#')) << factory.toStdString();
            expected.push_back({factory, factory});
        }
        expected.insert(expected.end(), std::begin(names), std::end(names));
        expected.insert(expected.end(), std::begin(timeAndDate), std::end(timeAndDate));
    }
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        ReportFixture::TearDown();
    }

    // How a field holding a name of the table is seen in its cell, from left to right: the name
    // against the cell's right edge (where a line read right to left starts its fields), the
    // blanks that pad it on the left; nothing when the field holds no name of the table.
    std::optional<QString> SeenCell(const QString& field) const
    {
        const QString core = field.trimmed();
        for (const Name& n : expected) {
            if (n.text != core) continue;
            const qsizetype lead = field.indexOf(core);
            return QString(field.size() - lead - core.size(), u' ') + n.seen + QString(lead, u' ');
        }
        return std::nullopt;
    }

    std::vector<Name> expected;
};

// The names each report shows: the device and factory names, or the events' places, times and
// dates.
int NamesIn(const char* window) { return std::string(window) == "history" ? int(std::size(names)) + 2 : 2 * int(std::size(names)); }

TEST_F(FieldDirectionTest, EachFieldOfAHebrewListReadsInItsOwnDirectionFromItsColumnsEdge)
{
    for (const Window& win : windows) {
        SCOPED_TRACE(win.name);
        const auto w = win.make();
        w->show();
        QApplication::processEvents();
        LayoutChecks::Screenshot(*w, QStringLiteral("fields-%1-he").arg(QString::fromLatin1(win.name)));
        const std::vector<ShownList::DrawnRow> rows = ShownList::DrawnRows(*w->NewList);
        // The lines' start edge: the right end of the first column.
        double edge = 0;
        for (const ShownList::DrawnRow& row : rows)
            for (const DrawnText::TextRun& r : row.runs) edge = std::max(edge, r.boxRight);
        const double cell = QFontMetricsF(w->NewList->font()).horizontalAdvance(QLatin1Char('M'));
        std::set<QString> found;
        for (const ShownList::DrawnRow& row : rows) {
            Columns seen(edge, cell);
            for (const DrawnText::TextRun& r : row.runs) seen.Put(r);
            for (const TextColumns::Cell& c : TextColumns::Cells(row.text)) {
                if (const std::optional<QString> want = SeenCell(c.text)) {
                    found.insert(c.text.trimmed());
                    EXPECT_EQ(seen.Seen(c.column, c.width()).toStdString(), want->toStdString()) << "in \"" << row.text.toStdString() << "\"";
                }
            }
        }
        EXPECT_EQ(int(found.size()), NamesIn(win.name));
    }
}

// A printed page as the text extraction places its words: each line, by columns from the right
// edge of the text.
std::vector<Columns> PrintedLines(const QString& pdf)
{
    std::vector<Pdf::Page> pages;
    double edge = 0, cell = 0;
    for (int p = 1; p <= Pdf::Pages(pdf); ++p) {
        pages.push_back(Pdf::Words(pdf, p));
        for (const Pdf::Word& w : pages.back().words) {
            edge = std::max(edge, w.xMax);
            if (cell == 0 && w.text.size() > 2) cell = (w.xMax - w.xMin) / double(w.text.size());
        }
    }
    std::vector<Columns> lines;
    for (const Pdf::Page& page : pages) {
        std::map<long, Columns> byTop;
        for (const Pdf::Word& w : page.words)
            byTop.try_emplace(std::lround(w.yMin * 10), edge, cell).first->second.Put(w.text, w.xMin);
        for (auto& [top, line] : byTop) lines.push_back(line);
    }
    return lines;
}

TEST_F(FieldDirectionTest, EachFieldOfAHebrewPrintoutReadsInItsOwnDirectionFromItsColumnsEdge)
{
    ScriptedPrinter printer;
    for (const Window& win : windows) {
        SCOPED_TRACE(win.name);
        const auto w = win.make();
        w->show();
        const QString pdf = tmp.path() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(win.name));
        printer.ExpectPdf(pdf);
        w->prnCmd->click();
        PagePictures::Save(pdf, QStringLiteral("fields-%1-he-page").arg(QString::fromLatin1(win.name)));
        const std::optional<QStringList> file = TextFile::ReadLines(w->TxtFilePath);
        ASSERT_TRUE(file.has_value());
        const std::vector<Columns> printed = PrintedLines(pdf);
        const QString drawn = Pdf::Text(pdf, Pdf::Order::Drawn).simplified();
        std::set<QString> found;
        for (const QString& line : *file) {
            for (const TextColumns::Cell& c : TextColumns::Cells(line)) {
                const std::optional<QString> want = SeenCell(c.text);
                if (!want) continue;
                found.insert(c.text.trimmed());
                // Some printed line shows the field so, in its columns.
                QStringList near;
                bool shown = false;
                for (const Columns& p : printed) {
                    const QString seen = p.Seen(c.column, c.width());
                    shown = shown || seen == *want;
                    if (!seen.trimmed().isEmpty()) near << seen;
                }
                EXPECT_TRUE(shown) << "\"" << want->toStdString() << "\" in \"" << line.toStdString() << "\"; seen there: \""
                                   << near.join("\", \"").toStdString() << "\"";
                // Copied from the PDF, a field that reads left to right reads as written.
                if (TextColumns::FieldDirection(c.text) == Qt::LeftToRight) {
                    EXPECT_TRUE(drawn.contains(c.text.simplified())) << c.text.toStdString();
                }
            }
        }
        EXPECT_EQ(int(found.size()), NamesIn(win.name));
    }
}

// How a field that keeps to one script is seen, from left to right: without Hebrew letters, as
// written; of Hebrew letters and signs, turned round, a bracket as its mirror image. Nothing for
// a field that mixes them, or holds Hebrew with digits.
std::optional<QString> SeenOfOneScript(const QString& field)
{
    static const QRegularExpression hebrew(QStringLiteral("[\\x{05D0}-\\x{05EA}]")), other(QStringLiteral("[A-Za-z0-9]"));
    if (!field.contains(hebrew)) return field;
    if (field.contains(other)) return std::nullopt;
    QString seen;
    for (const QChar c : field) seen.prepend(c.hasMirrored() ? c.mirroredChar() : c);
    return seen;
}

// Any names in one script, with signs and blanks at either end, as device names, group names and
// the events' places: every field of every Hebrew printout that keeps to one script, the reports'
// own texts too, is printed as written, against its column's edge.
TEST_F(FieldDirectionTest, RandomNamesInOneScriptArePrintedAsWritten)
{
    const QString latin = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), hebrew = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתםןץףך");
    const QString signs = QStringLiteral("  -/.,()'#");
    std::mt19937 random(20261213);
    auto pick = [&](const QString& from) { return from[std::uniform_int_distribution<int>(0, int(from.size()) - 1)(random)]; };
    auto name = [&](int width) {
        const QString& letters = random() % 2 ? latin : hebrew;
        QString s;
        for (int i = std::uniform_int_distribution<int>(1, width)(random); i > 0; --i) s += pick(random() % 3 ? letters : signs);
        return s;
    };
    ResetModule::ResetProject(true);
    ResetModule::ResetHistory();
    FillSampleProject();
    for (int a = 1; a <= MaxAddress; ++a) {
        if (DeviceDataArray[a].Exist.str() == "1") DeviceDataArray[a].DeviceName = name(16);
        Event(a, a, name(32), QStringLiteral("ALARM"), "0930", "240325");
    }
    for (int g = 1; g <= MaxGroups; ++g) OutGrpArray[g].GrpName = name(16);

    ScriptedPrinter printer;
    for (const Window& win : windows) {
        SCOPED_TRACE(win.name);
        const auto w = win.make();
        w->show();
        const QString pdf = tmp.path() + QStringLiteral("/random-%1.pdf").arg(QString::fromLatin1(win.name));
        printer.ExpectPdf(pdf);
        w->prnCmd->click();
        const std::optional<QStringList> file = TextFile::ReadLines(w->TxtFilePath);
        ASSERT_TRUE(file.has_value());
        const std::vector<Columns> printed = PrintedLines(pdf);
        int checked = 0;
        for (const QString& line : *file) {
            for (const TextColumns::Cell& c : TextColumns::Cells(line)) {
                const QString core = c.text.trimmed();
                const std::optional<QString> seen = SeenOfOneScript(core);
                // Past the page's narrowest line a field may go on to a line of its own.
                if (!seen || core.isEmpty() || c.column + c.width() > 90) continue;
                const qsizetype lead = c.text.indexOf(core);
                const QString want = QString(c.text.size() - lead - core.size(), u' ') + *seen + QString(lead, u' ');
                const bool shown = std::any_of(printed.begin(), printed.end(),
                                               [&](const Columns& p) { return p.Seen(c.column, c.width()) == want; });
                EXPECT_TRUE(shown) << "\"" << want.toStdString() << "\" in \"" << line.toStdString() << "\"";
                ++checked;
            }
        }
        EXPECT_GT(checked, 20);
    }
}

// Random names mixing the scripts, numbers, brackets, commas and prefix hyphens, as device names,
// group names and the events' places: every field of every Hebrew list and printout, the reports'
// own texts too, is seen as that field laid out alone in its own direction (as a text box of that
// direction shows it), against its column's edge.
TEST_F(FieldDirectionTest, RandomMixedNamesReadAsATextBoxOfTheirDirectionShowsThem)
{
    std::mt19937 random(20261214);
    ScriptedPrinter printer;
    for (int round = 0; round < 3; ++round) {
        ResetModule::ResetProject(true);
        ResetModule::ResetHistory();
        FillSampleProject();
        for (int a = 1; a <= MaxAddress; ++a) {
            if (DeviceDataArray[a].Exist.str() == "1") DeviceDataArray[a].DeviceName = MixedNames::Name(random, 16);
            Event(a, a, MixedNames::Name(random, 32), QStringLiteral("ALARM"), "0930", "240325");
        }
        for (int g = 1; g <= MaxGroups; ++g) OutGrpArray[g].GrpName = MixedNames::Name(random, 16);
        for (const Window& win : windows) {
            SCOPED_TRACE(std::string(win.name) + " round " + std::to_string(round));
            const auto w = win.make();
            w->show();
            QApplication::processEvents();
            const QFont font = w->NewList->font();
            int hebrewNames = 0;

            // The list; it draws no mark that takes no room (no font holds one, and the layout
            // would look for it in every fallback font).
            int marks = 0;
            const std::vector<ShownList::DrawnRow> rows = ShownList::DrawnRows(*w->NewList, &marks);
            EXPECT_EQ(marks, 0);
            double edge = 0;
            for (const ShownList::DrawnRow& row : rows)
                for (const DrawnText::TextRun& r : row.runs) edge = std::max(edge, r.boxRight);
            const double cell = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
            for (const ShownList::DrawnRow& row : rows) {
                Columns seen(edge, cell);
                for (const DrawnText::TextRun& r : row.runs) seen.Put(r);
                for (const TextColumns::Cell& c : TextColumns::Cells(row.text)) {
                    EXPECT_EQ(seen.Seen(c.column, c.width()).toStdString(), ShownList::SeenInARightToLeftLine(c.text, font).toStdString())
                        << "on the list, in \"" << row.text.toStdString() << "\"";
                    if (TextColumns::FieldDirection(c.text) == Qt::RightToLeft && c.text.contains(QRegularExpression("[A-Z0-9]")))
                        ++hebrewNames;
                }
            }
            EXPECT_GT(hebrewNames, 10) << "Hebrew fields with Latin letters or digits";

            // The printout.
            const QString pdf = tmp.path() + QStringLiteral("/mixed-%1-%2.pdf").arg(QString::fromLatin1(win.name)).arg(round);
            printer.ExpectPdf(pdf);
            w->prnCmd->click();
            const std::optional<QStringList> file = TextFile::ReadLines(w->TxtFilePath);
            ASSERT_TRUE(file.has_value());
            const std::vector<Columns> printed = PrintedLines(pdf);
            for (const QString& line : *file) {
                for (const TextColumns::Cell& c : TextColumns::Cells(line)) {
                    // Past the page's narrowest line a field may go on to a line of its own;
                    // blanks alone leave nothing to find.
                    if (c.column + c.width() > 90 || c.text.trimmed().isEmpty()) continue;
                    const QString want = ShownList::SeenInARightToLeftLine(c.text, font);
                    const bool shown = std::any_of(printed.begin(), printed.end(),
                                                   [&](const Columns& p) { return p.Seen(c.column, c.width()) == want; });
                    EXPECT_TRUE(shown) << "on paper, \"" << want.toStdString() << "\" in \"" << line.toStdString() << "\"";
                }
            }
        }
    }
}

// The rule itself: a field reads as its first letter does; without letters, left to right.
TEST(FieldDirectionRuleTest, TheFirstLetterDecides)
{
    const struct {
        QString field;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"ZONE 3 (B)", Qt::LeftToRight},
        {"(ZONE) חדר", Qt::LeftToRight},
        {"12 - 3/4", Qt::LeftToRight},
        {"24/03/25", Qt::LeftToRight},
        {"", Qt::LeftToRight},
        {QStringLiteral("(3) חדר ZONE"), Qt::RightToLeft},
        {QStringLiteral("#- מטבח"), Qt::RightToLeft},
    };
    for (const auto& c : cases) EXPECT_EQ(TextColumns::FieldDirection(c.field), c.direction) << c.field.toStdString();
}

}  // namespace
