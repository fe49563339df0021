/*
 * Goes through a project file's bytes with the profile reader's own line split and parse, to
 * report where the reader's trouble lies. ForEachLine numbers each line from 1 and keeps its byte
 * offset and bytes. DamagedRecordSections lists sections whose headers are not project sections
 * but which hold record lines, with the record's number where a Type or Grpo line gives one.
 * PlacesOfBytes maps byte offsets to the records, groups, details or plain line numbers holding
 * them.
 */
#include "projectfile/FileLines.h"

#include <algorithm>

#include "core/FieldRanges.h"
#include "platform/ProfileDocument.h"
#include "platform/TextCodec.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectLines.h"

namespace ProjectFile {

namespace {

// A damaged header is shown up to this many characters.
constexpr qsizetype ShownHeader = 40;

// One line as the reader's parser takes it, with its number (from 1) and place in the file.
struct Line : Profile::ReadLine {
    // From 1; `from` is the byte offset of the line's start, and `text` views the file's bytes,
    // valid only while they live.
    int number = 0;
    qsizetype from = 0;
    QByteArrayView text;
    bool section() const { return kind == Profile::LineKind::Section; }
};

// Calls f(line) for every line of the file, in order.
template <typename F>
void ForEachLine(QByteArrayView file, F&& f)
{
    int number = 0;
    Profile::ForEachLine(file, [&](qsizetype from, qsizetype to) {
        const QByteArrayView text = file.sliced(from, to - from);
        f(Line{Profile::ReadLineOf(text), ++number, from, text});
    });
}

// One character per byte, so names compare without decoding.
QString Latin(QByteArrayView b) { return QString::fromLatin1(b.data(), b.size()); }

bool Is(QByteArrayView name, const char* key)
{
    return Latin(name).compare(QLatin1StringView(key), Qt::CaseInsensitive) == 0;
}

// The header line as the reader read it.
QString AsRead(QByteArrayView header, bool utf8)
{
    // A UTF-8 header goes through Windows-1255 first, as the reader took it; NULs are dropped, and
    // past 40 characters it is cut to 40 plus "...".
    const QByteArray bytes = header.trimmed().toByteArray();
    QString text = TextCodec::FromCp1255(utf8 ? TextCodec::Utf8ToCp1255(bytes) : bytes).remove(QChar(0));
    if (text.size() > ShownHeader) text = text.left(ShownHeader) + QStringLiteral("...");
    return text;
}

}  // namespace

// A section is pushed at its header and popped by close if no record line followed, so only
// sections holding record keys remain; close runs at each header and once after the last line.
QList<DamagedSection> DamagedRecordSections(QByteArrayView file, bool utf8)
{
    QList<DamagedSection> damaged;
    bool open = false;  // the lines now read belong to a damaged section, the last of `damaged`
    bool holdsRecord = false;
    auto close = [&] {
        if (open && !holdsRecord) damaged.removeLast();
        open = false;
    };
    ForEachLine(file, [&](const Line& l) {
        if (l.section()) {
            close();
            if (IsProjectSectionName(Latin(l.name))) return;
            damaged.push_back({l.number, AsRead(l.text, utf8)});
            open = true;
            holdsRecord = false;
            return;
        }
        if (!open || l.name.isEmpty()) return;
        DamagedSection& d = damaged.last();
        for (const RecordLineKey& key : RecordLines) {
            if (!Is(l.name, key.key)) continue;
            // The first record key fixes the section's group; later keys of another group count as
            // record lines but never set the number.
            if (!holdsRecord) d.group = key.group;
            holdsRecord = true;
            if (d.number > 0 || key.group != d.group) break;
            const QString value = Latin(l.text.sliced(l.valueFrom).trimmed());
            // A Type value whose number falls outside 1 to MaxAddress leaves the number 0, as does
            // a Grpo line number above MaxGroups.
            if (key.line == RecordLine::Type)
                d.number = int(FieldRanges::Number(ProjectLines::Mid(value, 1, 3), 1, MaxAddress).value_or(0));
            else if (key.line == RecordLine::Grpo && ProjectLines::GrpLineNumber(value) <= MaxGroups)
                d.number = ProjectLines::GrpLineNumber(value);
            break;
        }
    });
    close();
    return damaged;
}

// `at` must be ascending: `next` only moves forward. A line claims every remaining offset before
// its end and adds one entry. For offsets 5 and 7 within a first line that is a NAME line of the
// record for address 3, the result holds address 3 once.
TwoReadings PlacesOfBytes(QByteArrayView file, const QList<qsizetype>& at)
{
    TwoReadings places;
    if (at.isEmpty()) return places;
    qsizetype next = 0;  // the first of `at` not yet placed
    RecordSection record;
    bool details = false;
    ForEachLine(file, [&](const Line& l) {
        // The section's record and details state hold for every line below it until the next
        // header.
        if (l.section()) {
            const QString name = Latin(l.name);
            record = RecordSectionOf(name);
            details = IsDetailsSection(name);
        }
        const qsizetype end = l.from + l.text.size();
        if (next >= at.size() || at[next] >= end) return;
        while (next < at.size() && at[next] < end) ++next;
        if (!l.section() && record.address && (Is(l.name, "NAME") || Is(l.name, "FNAM"))) {
            if (!places.addresses.contains(record.address)) places.addresses << record.address;
        } else if (!l.section() && record.group && Is(l.name, "GrpName")) {
            if (!places.groups.contains(record.group)) places.groups << record.group;
        } else if (!l.section() && details && IsDetailKey(Latin(l.name))) {
            places.details = true;
        } else {
            // Section headers and lines of no known record, group or details key are reported by
            // number.
            places.lines << l.number;
        }
    });
    // Sorted so the lists read in order, whatever order the bytes came in.
    std::sort(places.addresses.begin(), places.addresses.end());
    std::sort(places.groups.begin(), places.groups.end());
    return places;
}

}  // namespace ProjectFile
