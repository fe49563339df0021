#pragma once
// Printing of text lines: the print dialog (printer and number of copies), then every copy of the
// lines one after the other in one print job, in the fixed-pitch Hebrew font, in one size for the
// whole printout: the largest, up to 10 points, at which its widest line fits the page, but never
// smaller than 7 points, so that it stays legible. The whole printout reads in one direction, the
// document's (a Hebrew report from the right edge, an English one from the left), so its tab
// columns line up whatever script a field is in; a full page goes on to the next one. Only a line
// wider than the page at the smallest size wraps: the fields that do not fit continue on the next
// printed line, indented and led by a continuation mark, so that they cannot be taken for the
// columns above them; nothing is cut.
// Tests set a dialog hook that points the printer at a PDF file, so no dialog and no printer
// are needed.
#include <functional>

#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

namespace Printer {

// The report font: "Miriam Fixed", else the culmus font "Miriam Mono CLM".
QFont ReportFont(double points);
// The printout's largest and smallest sizes.
constexpr double PrintPoints = 10;
constexpr double LeastPrintPoints = 7;
// A wrapped line's continuation: its fields start at column WrapIndent (where no field starts:
// fields start at tab stops, and a factory name's second word, "001 SMOKE DET", at column 4),
// after the mark of the line's direction, which ends a blank before it (the reports' font holds
// both marks; each points into the continued text).
constexpr int WrapIndent = 5;
inline QString ContinuationMark(Qt::LayoutDirection direction)
{
    return direction == Qt::RightToLeft ? QStringLiteral("<<") : QStringLiteral(">>");
}

enum class Status { Printed, Cancelled, Failed };
struct Result {
    Status status = Status::Cancelled;
    QString where;  // on failure: the printer's name, or the output file
    int pages = 0;
};

// Shows the print dialog; on OK prints `lines` as many times as copies were chosen, as one job
// named `documentName`, every line laid out in `direction`. Cancel in the dialog gives Cancelled;
// a printer or output file that cannot be written gives Failed.
Result PrintLines(const QStringList& lines, const QString& documentName, Qt::LayoutDirection direction = Qt::LeftToRight,
                  QWidget* parent = nullptr);

// Tests: the hook runs in place of the dialog; it sets up the printer (a PDF file, copies) and
// returns false for Cancel. nullptr restores the dialog.
using DialogHook = std::function<bool(QPrinter&)>;
void SetDialogHook(DialogHook hook);
DialogHook CurrentDialogHook();

}  // namespace Printer
