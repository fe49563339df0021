#pragma once
// A report list as the eye sees it: every line with the runs of text it draws, and a stretch of
// a line as it is seen from left to right, each character in the column its ink stands in.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include "DrawnText.h"

namespace ShownList {

using DrawnText::TextRun;

struct DrawnRow {
    QString text;
    std::vector<TextRun> runs;
};

// Every line of the list as it is drawn, page by page from the top; the marks that take no room
// among the characters drawn are added to `marks` when given.
inline std::vector<DrawnRow> DrawnRows(QListWidget& list, int* marks = nullptr)
{
    std::vector<DrawnRow> rows;
    QWidget& view = *list.viewport();
    while (int(rows.size()) < list.count()) {
        list.scrollToItem(list.item(int(rows.size())), QAbstractItemView::PositionAtTop);
        const std::vector<TextRun> runs = DrawnText::Of(view, marks);
        const size_t before = rows.size();
        for (int i = int(rows.size()); i < list.count(); ++i) {
            const QRect r = list.visualItemRect(list.item(i));
            if (r.bottom() >= view.height()) break;  // not wholly in sight: on the next page
            DrawnRow row{list.item(i)->text(), {}};
            for (const TextRun& run : runs)
                if (run.baseline >= r.top() && run.baseline <= r.bottom() + 1) row.runs.push_back(run);
            rows.push_back(row);
        }
        if (rows.size() == before) {
            ADD_FAILURE() << "a line taller than the list";
            break;
        }
    }
    list.scrollToTop();
    return rows;
}

// A line as seen, by columns counted from its right edge `edge` (a line read right to left starts
// there), `cell` being the width of a column of the fixed-pitch font: what stands in each column.
// A character read right to left shows its mirror image ("(" as ")"), as the eye sees it.
class Columns {
public:
    Columns(double edge, double cell) : edge_(edge), cell_(cell) {}
    // Characters drawn one a column from `left` to the right, as they stand.
    void Put(const QString& seenLeftToRight, double left)
    {
        for (qsizetype k = 0; k < seenLeftToRight.size(); ++k) {
            const int fromRight = int(std::lround((edge_ - left) / cell_)) - 1 - int(k);
            if (!seenLeftToRight[k].isSpace()) at_[fromRight] = seenLeftToRight[k];
        }
    }
    // A run of text as drawn: read right to left, its first character is on the right.
    void Put(const TextRun& run)
    {
        QString seen;
        for (const QChar c : run.text) seen.prepend(run.rightToLeft && c.hasMirrored() ? c.mirroredChar() : c);
        if (run.rightToLeft) Put(seen, run.boxLeft);
        else Put(run.text, run.boxLeft);
    }
    // Columns first..first+width-1 from the right edge, seen from left to right; blanks where
    // nothing stands.
    QString Seen(int first, int width) const
    {
        QString s;
        for (int k = first + width - 1; k >= first; --k) {
            const auto it = at_.find(k);
            s += it == at_.end() ? QChar(u' ') : it->second;
        }
        return s;
    }

private:
    double edge_, cell_;
    std::map<int, QChar> at_;
};

// How `text` is seen, from left to right, laid out alone as a plain paragraph of `direction` in
// `font` (a fixed-pitch font), as a text box of that direction shows it: one character a column.
inline QString SeenAsAParagraph(const QString& text, Qt::LayoutDirection direction, const QFont& font)
{
    const double cell = QFontMetricsF(font).horizontalAdvance(QLatin1Char('M'));
    const double width = double(text.size()) * cell;
    DrawnText::Recorder recorder(int(std::ceil(width)) + 1, 40);
    QTextLayout layout(text, font, &recorder);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);  // from x = 0, whichever way it reads
    option.setTextDirection(direction);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QPainter painter(&recorder);
    layout.draw(&painter, QPointF(0, 0));
    painter.end();
    Columns seen(layout.lineAt(0).naturalTextWidth(), cell);
    for (const TextRun& r : recorder.Runs()) seen.Put(r);
    return seen.Seen(0, int(text.size()));
}

// How a field is seen in its cell of a line read right to left, from left to right: what its
// blanks enclose laid out alone as a paragraph of its own direction (its first letter deciding),
// against the cell's right edge, the blanks that pad it on the line's sides.
inline QString SeenInARightToLeftLine(const QString& field, const QFont& font)
{
    const QString core = field.trimmed();
    if (core.isEmpty()) return QString(field.size(), u' ');
    const qsizetype lead = field.indexOf(core);
    const Qt::LayoutDirection direction = core.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    return QString(field.size() - lead - core.size(), u' ') + SeenAsAParagraph(core, direction, font) + QString(lead, u' ');
}

}  // namespace ShownList
