#include "platform/TextColumns.h"

#include <algorithm>

#include <QPainter>
#include <QRectF>
#include <QTextOption>

#include "platform/TextColumnsPaper.h"

namespace TextColumns {
namespace {

constexpr QChar LeftToRightIsolate(0x2066), RightToLeftIsolate(0x2067), PopIsolate(0x2069);

bool RightToLeftLetter(QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; }

// A field read right to left keeps each phrase in letters of the other script (a date "10 Dec
// 2026", a name "ZONE (B)", "ALARM INPUT#") reading left to right as one: left alone, a number
// before a word would read after it ("Dec 2026 10"), and a sign at the phrase's end would go to
// its other end. A phrase is taken from a stretch without Hebrew letters: its words (between
// blanks) from the first to the last that holds a letter or digit, with the signs that touch
// them, when the phrase holds a letter; numbers alone keep their reading order
// ("ככתובת 1   : 5"). The isolating marks take no room.
QString KeptLeftToRight(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    auto wordEnd = [&](qsizetype i, qsizetype end) {
        while (i < end && !text[i].isSpace()) ++i;
        return i;
    };
    for (qsizetype i = 0; i < text.size();) {
        if (RightToLeftLetter(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !RightToLeftLetter(text[end])) ++end;
        qsizetype first = -1, last = -1;  // the phrase: [first, last)
        bool letter = false;
        for (qsizetype w = i; w < end;) {
            if (text[w].isSpace()) {
                ++w;
                continue;
            }
            const qsizetype e = wordEnd(w, end);
            const QStringView word = QStringView(text).sliced(w, e - w);
            if (std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); })) {
                if (first < 0) first = w;
                last = e;
                letter = letter || std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
            }
            w = e;
        }
        if (!letter) {
            out += QStringView(text).sliced(i, end - i);
        } else {
            out += QStringView(text).sliced(i, first - i);
            out += LeftToRightIsolate;
            out += QStringView(text).sliced(first, last - first);
            out += PopIsolate;
            out += QStringView(text).sliced(last, end - last);
        }
        i = end;
    }
    return out;
}

// A field in a line read right to left: the blanks that pad it stay at the line's sides of its
// cell, so that what it shows starts at the column's edge, and what they enclose reads in the
// field's own direction, isolated from the line's.
QString InRightToLeftLine(const QString& field)
{
    qsizetype first = 0, last = field.size();
    while (first < last && field[first].isSpace()) ++first;
    while (last > first && field[last - 1].isSpace()) --last;
    if (first == last) return field;
    const QString text = field.mid(first, last - first);
    const bool rightToLeft = FieldDirection(text) == Qt::RightToLeft;
    return field.left(first) + (rightToLeft ? RightToLeftIsolate + KeptLeftToRight(text) : LeftToRightIsolate + text) +
           PopIsolate + field.mid(last);
}

}  // namespace

Qt::LayoutDirection FieldDirection(const QString& field)
{
    // The first character of strong direction, as Unicode's first-strong isolate takes it.
    return field.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

Row Cells(const QString& line)
{
    Row cells;
    int column = 0;
    int start = 0;
    QString field;
    auto flush = [&] {
        if (!field.isEmpty()) cells.push_back(Cell{field, start});
        field.clear();
    };
    for (const QChar c : line) {
        if (c == u'\t') {
            flush();
            column = (column / TabStop + 1) * TabStop;
            start = column;
            continue;
        }
        // A line break inside a line (the events log's title line) takes no column.
        if (c == u'\r' || c == u'\n') continue;
        if (field.isEmpty()) start = column;
        field += c;
        ++column;
    }
    flush();
    return cells;
}

int Width(const Row& row) { return row.empty() ? 0 : row.back().column + row.back().width(); }

std::vector<Row> Wrap(const Row& cells, int columns, int indent)
{
    columns = std::max(columns, 1);
    if (indent >= columns) indent = 0;
    std::vector<Row> rows(1);
    int shift = 0;  // columns the current row starts after the line's start
    for (Cell cell : cells) {
        cell.column -= shift;
        // A field that does not fit goes on to a new row; one that starts past the edge of a
        // row still empty (leading Tabs) takes that row, at the indent.
        if (cell.column + cell.width() > columns && (!rows.back().empty() || cell.column >= columns)) {
            shift += cell.column - indent;
            cell.column = indent;
            if (!rows.back().empty()) rows.emplace_back();
        }
        // A field wider than what is left of the row is cut; its rest continues at the indent.
        while (cell.column + cell.width() > columns) {
            const int room = columns - cell.column;
            rows.back().push_back(Cell{cell.text.left(room), cell.column});
            cell.text = cell.text.mid(room);
            shift += columns - indent;
            cell.column = indent;
            rows.emplace_back();
        }
        if (!cell.text.isEmpty()) rows.back().push_back(cell);
    }
    // Blanks at the line's end take no row of their own.
    auto blank = [](const Cell& c) { return std::all_of(c.text.begin(), c.text.end(), [](QChar ch) { return ch.isSpace(); }); };
    while (rows.size() > 1 && std::all_of(rows.back().begin(), rows.back().end(), blank)) rows.pop_back();
    return rows;
}

void DrawRow(QPainter& painter, const Row& row, bool rightToLeftLine, const QRectF& line, double cellWidth, Surface surface)
{
    for (const Cell& c : row) {
        const double width = c.width() * cellWidth;
        const double x = rightToLeftLine ? line.right() - c.column * cellWidth - width : line.left() + c.column * cellWidth;
        QTextOption option(Qt::AlignLeading | Qt::AlignVCenter);
        option.setTextDirection(rightToLeftLine ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        const QRectF cell(x, line.top(), width, line.height());
        const QString text = rightToLeftLine ? InRightToLeftLine(c.text) : c.text;
        if (surface == Surface::Paper) DrawOnPaper(painter, cell, text, option);
        else painter.drawText(cell, text, option);
    }
}

}  // namespace TextColumns
