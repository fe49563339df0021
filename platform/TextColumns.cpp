#include "platform/TextColumns.h"

#include <algorithm>

#include <QPainter>
#include <QRectF>
#include <QTextOption>

#include "platform/TextColumnsPaper.h"

namespace TextColumns {
namespace {

// A field drawn in a line: its text between the blanks that pad it, and where those blanks leave
// it (the columns before it, counted from the line's start side).
struct Placed {
    QString text;
    int lead = 0;
};
Placed WithoutPadding(const QString& field)
{
    qsizetype first = 0, last = field.size();
    while (first < last && field[first].isSpace()) ++first;
    while (last > first && field[last - 1].isSpace()) --last;
    return {field.mid(first, last - first), int(first)};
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
        const Placed field = WithoutPadding(c.text);
        if (field.text.isEmpty()) continue;
        // The field is laid out alone, as a paragraph of its own direction, against the edge of
        // its column on the line's start side, after its leading blanks; its trailing blanks are
        // room it may run into. So each field reads as a text box of its direction shows it,
        // whatever the line around it, and no mark is added to the text (a mark that no font
        // holds sends the layout through every fallback font).
        const double nearEdge = (c.column + field.lead) * cellWidth, farEdge = (c.column + c.width()) * cellWidth;
        const QRectF place = rightToLeftLine ? QRectF(line.right() - farEdge, line.top(), farEdge - nearEdge, line.height())
                                             : QRectF(line.left() + nearEdge, line.top(), farEdge - nearEdge, line.height());
        QTextOption option((rightToLeftLine ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
        option.setTextDirection(rightToLeftLine ? FieldDirection(field.text) : Qt::LeftToRight);
        option.setWrapMode(QTextOption::NoWrap);
        if (surface == Surface::Paper) DrawOnPaper(painter, place, field.text, option);
        else painter.drawText(place, field.text, option);
    }
}

}  // namespace TextColumns
