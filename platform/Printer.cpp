#include "platform/Printer.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/OpeningClickGuard.h"
#include "platform/TextColumns.h"

namespace Printer {
namespace {

DialogHook& Hook()
{
    static DialogHook hook;
    return hook;
}

bool AskForPrinter(QPrinter& printer, QWidget* parent)
{
    if (const DialogHook& hook = Hook()) return hook(printer);
    QPrintDialog dialog(&printer, parent);
    // Copies and the printer only: the whole report is printed, copies one after the other.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    const OpeningClickGuard guard(dialog);
    return dialog.exec() == QDialog::Accepted;
}

QString Where(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

Result Failure(const QPrinter& printer) { return {Status::Failed, Where(printer), 0}; }

// A continuation's mark, ending a blank before the indent, drawn as a field of the row: having no
// letter, it reads left to right in either direction, so it points as written, into the
// continued text.
void DrawMark(QPainter& painter, const QString& mark, bool rightToLeft, const QRectF& line, double cellWidth)
{
    const TextColumns::Cell cell{mark, WrapIndent - 1 - int(mark.size())};
    TextColumns::DrawRow(painter, {cell}, rightToLeft, line, cellWidth, TextColumns::Surface::Paper);
}

// The report font for a page `width` device units wide on `device`, whose widest line takes
// `columns` columns: the largest size up to PrintPoints at which they fit, but not below
// LeastPrintPoints. It is sized in the device's own pixels, so the size measured for the fit is
// the size printed, at any resolution.
QFont FittingFont(const QPaintDevice& device, double width, int columns)
{
    // A hinted font prints in whole pixels of the device: sizes are counted in them.
    const double pixelsPerPoint = device.logicalDpiY() / 72.0;
    const int most = std::max(1, int(std::floor(PrintPoints * pixelsPerPoint + 1e-6)));
    const int least = std::min(most, int(std::ceil(LeastPrintPoints * pixelsPerPoint - 1e-6)));
    auto font = [](int pixels) {
        QFont f = ReportFont(PrintPoints);
        f.setPixelSize(pixels);
        return f;
    };
    auto advance = [&](int pixels) { return QFontMetricsF(font(pixels), &device).horizontalAdvance(QLatin1Char('M')); };
    // (A hair's breadth over: the columns that fit exactly are whole.)
    auto fits = [&](int pixels) { return width / advance(pixels) + 1e-9 >= columns; };
    if (columns <= 0 || fits(most)) return font(most);
    // A fixed-pitch font's columns narrow about in proportion to its size: start there, then step
    // to the largest size that fits, as the device measures it.
    int pixels = std::clamp(int(std::floor(most * width / (columns * advance(most)))), least, most);
    while (pixels < most && fits(pixels + 1)) ++pixels;
    while (pixels > least && !fits(pixels)) --pixels;
    return font(pixels);
}

}  // namespace

QFont ReportFont(double points)
{
    QFont f;
    f.setFamilies({QStringLiteral("Miriam Fixed"), QStringLiteral("Miriam Mono CLM")});
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPointSizeF(points);
    f.setBold(false);
    return f;
}

Result PrintLines(const QStringList& lines, const QString& documentName, Qt::LayoutDirection direction, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!AskForPrinter(printer, parent)) return {Status::Cancelled, QString(), 0};
    // The copies are ours: they follow each other without a page break, as one document.
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);

    QPainter painter;
    if (!painter.begin(&printer)) return Failure(printer);
    const QRectF area(0, 0, printer.width(), printer.height());
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, TextColumns::Width(TextColumns::Cells(line)));
    const QFont font = FittingFont(printer, area.width(), widest);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const double cellWidth = metrics.horizontalAdvance(QLatin1Char('M'));
    const double lineHeight = metrics.lineSpacing();
    // (A hair's breadth over: the columns that fit exactly are whole.)
    const int columns = std::max(1, int(std::floor(area.width() / cellWidth + 1e-9)));
    const int rowsPerPage = std::max(1, int(std::floor(area.height() / lineHeight)));

    const bool rightToLeft = direction == Qt::RightToLeft;
    const QString mark = ContinuationMark(direction);
    const bool marked = WrapIndent < columns;  // a page too narrow for the indent has no room for it
    int pages = 1, row = 0;
    for (int copy = 0; copy < copies; ++copy) {
        for (const QString& line : lines) {
            const std::vector<TextColumns::Row> rows = TextColumns::Wrap(TextColumns::Cells(line), columns, WrapIndent);
            for (size_t r = 0; r < rows.size(); ++r) {
                if (row == rowsPerPage) {
                    if (!printer.newPage()) {
                        painter.end();
                        return Failure(printer);
                    }
                    ++pages;
                    row = 0;
                }
                const QRectF place(area.left(), area.top() + row * lineHeight, area.width(), lineHeight);
                TextColumns::DrawRow(painter, rows[r], rightToLeft, place, cellWidth, TextColumns::Surface::Paper);
                if (r > 0 && marked) DrawMark(painter, mark, rightToLeft, place, cellWidth);
                ++row;
            }
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error) return Failure(printer);
    return {Status::Printed, QString(), pages};
}

void SetDialogHook(DialogHook hook) { Hook() = std::move(hook); }
DialogHook CurrentDialogHook() { return Hook(); }

}  // namespace Printer
