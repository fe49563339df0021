/*
 * The print dialog is answered from the queue a ScriptedPrinter holds: constructing one installs a
 * dialog hook and keeps the hook it replaces, and destroying it puts that hook back and fails the
 * test for any answer left unused. The Pdf functions read a printed file by running pdfinfo and
 * pdftotext through Run and parsing their output, while FontSizes scans the file's own content
 * streams.
 */
#include "ScriptedPrinter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

void FailOnPrintDialog()
{
    // Returning false cancels the dialog, as a cancel answer does below.
    Printer::SetDialogHook([](QPrinter&) {
        ADD_FAILURE() << "Print dialog without a ScriptedPrinter";
        return false;
    });
}

ScriptedPrinter::ScriptedPrinter() : previous_(Printer::CurrentDialogHook())
{
    // The hook holds `this`, so a print must not open a dialog after this object is gone; shown_
    // counts unexpected dialogs too.
    Printer::SetDialogHook([this](QPrinter& printer) {
        ++shown_;
        if (script_.empty()) {
            ADD_FAILURE() << "Unexpected print dialog";
            return false;
        }
        const Answer a = script_.front();
        script_.pop_front();
        if (a.cancel) return false;
        // A PDF answer sends the printout to the queued file, with the queued copy count, instead
        // of a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(a.path);
        printer.setCopyCount(a.copies);
        return true;
    });
}

ScriptedPrinter::~ScriptedPrinter()
{
    Printer::SetDialogHook(previous_);
    if (!script_.empty()) ADD_FAILURE() << script_.size() << " print dialog answer(s) never used";
}

void ScriptedPrinter::ExpectPdf(const QString& path, int copies) { script_.push_back({false, path, copies}); }
// A cancel answer's path and copies are never read.
void ScriptedPrinter::ExpectCancel() { script_.push_back({true, QString(), 1}); }

namespace Pdf {
namespace {

QString Run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // On a timeout of 30 seconds or a nonzero exit the test fails and the empty string comes back,
    // so Pages then gives 0 and Text gives no text.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (package poppler-utils): "
                      << p.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

int Pages(const QString& path)
{
    // MultilineOption lets ^ match at the start of any line of pdfinfo's output, not only the
    // first.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(Run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString Text(const QString& path, int first, int last, Order order)
{
    QStringList args{QStringLiteral("-f"), QString::number(first)};
    // A last page of 0 or less leaves out -l, so pdftotext reads to the end; Reading adds neither
    // -raw nor -layout, and "-" sends the text to standard output.
    if (last > 0) args << QStringLiteral("-l") << QString::number(last);
    if (order == Order::Drawn) args << QStringLiteral("-raw");
    if (order == Order::Shown) args << QStringLiteral("-layout");
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    QString text = Run(QStringLiteral("pdftotext"), args);
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]"));
    return text.remove(marks);
}

std::string CountsDiffer(const QString& written, const QString& read)
{
    std::map<char16_t, std::pair<int, int>> counts;  // times written, times read
    auto count = [&counts](const QString& text, bool isRead) {
        // Decomposing splits a pointed letter into its base and its marks, each counted apart;
        // taking the smaller of a character and its mirror counts "(" and ")" under one key, so
        // written "(a)" read as ")a(" gives no difference.
        for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
            if (c.isSpace()) continue;
            std::pair<int, int>& n = counts[std::min(c.unicode(), c.mirroredChar().unicode())];
            ++(isRead ? n.second : n.first);
        }
    };
    count(written, false);
    count(read, true);
    QString differ;
    for (const auto& [c, n] : counts)
        if (n.first != n.second) differ += QStringLiteral("'%1' %2 read %3; ").arg(QChar(c)).arg(n.first).arg(n.second);
    return differ.toStdString();
}

QString Unpointed(const QString& text)
{
    // After decomposition the points and accents are the nonspacing marks, so removing them leaves
    // the bare letters.
    static const QRegularExpression marks(QStringLiteral("\\p{Mn}"));
    return text.normalized(QString::NormalizationForm_D).remove(marks);
}

std::vector<Word> Page::Find(const QString& text) const
{
    std::vector<Word> found;
    for (const Word& w : words)
        if (w.text == text) found.push_back(w);
    return found;
}

std::vector<Word> Page::LineOf(const Word& w) const
{
    std::vector<Word> line;
    // Words whose tops lie less than one point apart count as one printed line.
    for (const Word& other : words)
        if (std::abs(other.yMin - w.yMin) < 1) line.push_back(other);
    std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
    return line;
}

Page Words(const QString& path, int page)
{
    // With -bbox, pdftotext writes HTML whose page and word elements give sizes and places in
    // points.
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                           QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                           QString::number(page), path, QStringLiteral("-")});
    Page result;
    static const QRegularExpression size(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\""));
    if (const QRegularExpressionMatch m = size.match(html); m.hasMatch()) {
        result.width = m.captured(1).toDouble();
        result.height = m.captured(2).toDouble();
    }
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    static const QRegularExpression marks(QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]"));
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString text = m.captured(5).remove(marks);
        // The &amp; entity is replaced last, so "&amp;lt;" becomes "&lt;" and not "<".
        text.replace(QLatin1String("&lt;"), QLatin1String("<")).replace(QLatin1String("&gt;"), QLatin1String(">"));
        text.replace(QLatin1String("&quot;"), QLatin1String("\"")).replace(QLatin1String("&apos;"), QLatin1String("'"));
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        result.words.push_back({text, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                m.captured(4).toDouble()});
    }
    return result;
}

std::vector<double> FontSizes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    const QByteArray pdf = file.readAll();
    // A match is either a cm matrix, whose first entry becomes the scale, or a Tf operator, whose
    // size is group 3; with "0.24 0 0 -0.24 0 842 cm" then "/F1 50 Tf" the size recorded is 12.
    static const QRegularExpression operators(QStringLiteral("(-?[\\d.]+) -?[\\d.]+ -?[\\d.]+ (-?[\\d.]+) -?[\\d.]+ -?[\\d.]+ cm"
                                                             "|/\\S+ ([\\d.]+) Tf"));
    std::vector<double> sizes;
    // Every stream, unpacked where it is packed (zlib); the pages' own hold the operators.
    for (qsizetype at = pdf.indexOf("stream"); at >= 0; at = pdf.indexOf("stream", at)) {
        // Six is the length of "stream"; a stream's data begins after the line break that follows
        // the keyword, and a keyword with no line break after it is skipped.
        qsizetype begin = at + 6;
        if (pdf.mid(begin, 2) == "\r\n") begin += 2;
        else if (pdf.mid(begin, 1) == "\n") begin += 1;
        else {  // "endstream"
            at = begin;
            continue;
        }
        const qsizetype end = pdf.indexOf("endstream", begin);
        if (end < 0) break;
        // The stream's dictionary lies between the last " obj" before the keyword and the keyword,
        // and a FlateDecode filter there marks zlib data.
        const qsizetype object = pdf.lastIndexOf(" obj", at);
        const bool packed = pdf.mid(object, at - object).contains("/FlateDecode");
        const QByteArray raw = pdf.mid(begin, end - begin);
        // (qUncompress takes the size first; a small one grows as needed.)
        const QByteArray data = packed ? qUncompress(QByteArray("\0\0\0\1", 4) + raw) : raw;
        // Nine is the length of "endstream", so the next search starts after this stream.
        at = end + 9;
        // A stream with no Tf operator, such as an embedded font or image, names no sizes.
        if (!data.contains(" Tf")) continue;
        // The scale starts again at 1 in each stream and holds until the stream's next cm matrix.
        double scale = 1;
        for (QRegularExpressionMatchIterator it = operators.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(3).isEmpty()) scale = std::abs(m.captured(1).toDouble());
            else sizes.push_back(m.captured(3).toDouble() * scale);
        }
    }
    return sizes;
}

}  // namespace Pdf
