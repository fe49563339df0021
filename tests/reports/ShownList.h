#pragma once
// A report list as the eye sees it: every line with the runs of text it draws, and a stretch of
// a line as it is seen from left to right, each character in the column its ink stands in.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include <QListWidget>
#include <QScrollBar>

#include "DrawnText.h"

namespace ShownList {

using DrawnText::TextRun;

struct DrawnRow {
    QString text;
    std::vector<TextRun> runs;
};

// Every line of the list as it is drawn, page by page from the top.
inline std::vector<DrawnRow> DrawnRows(QListWidget& list)
{
    std::vector<DrawnRow> rows;
    QWidget& view = *list.viewport();
    while (int(rows.size()) < list.count()) {
        list.scrollToItem(list.item(int(rows.size())), QAbstractItemView::PositionAtTop);
        const std::vector<TextRun> runs = DrawnText::Of(view);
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

}  // namespace ShownList
