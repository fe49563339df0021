#pragma once
// What opening a project file found besides the project, and the messages that tell the user.
#include <cstdint>

#include <QString>

#include "core/Message.h"
#include "core/PlacesMessage.h"
#include "projectfile/CutSigns.h"

namespace ProjectFile {

// The places where the file held a value out of range, which the read replaced by its default,
// or records that did not agree with each other, which the read made whole.
using Replaced = PlacesList;

// The places whose text, in a file saved as UTF-8, held characters that Windows-1255 has no code
// for, or bytes that are no UTF-8: the read took each as "?", as the next save writes it.
struct LostLetters {
    QList<int> addresses;  // a device's name or factory name, ascending
    QList<int> groups;     // a group's name, ascending
    bool details = false;  // the project details
    qsizetype invalidBytes = 0;  // the bytes that are no UTF-8, wherever they stand
    bool any() const { return details || invalidBytes > 0 || !addresses.isEmpty() || !groups.isEmpty(); }
};

// A section that holds a device's or a group's lines under a name that is no record's (a stray
// byte in its header, as "[01-0?01]"): the read could not tell where they belong and left them.
struct DamagedSection {
    int line = 0;   // its header's line, from 1
    QString text;   // the header line as read
    bool group = false;  // it holds a group's lines, else a device's
    int number = 0;      // the address its TYPE names or the group its GRPo names; 0 for none
    bool operator==(const DamagedSection&) const = default;
};

// Where a file read as Windows-1255 (as the program writes it) reads as soundly as UTF-8, so the
// user can check those texts: the places, and the other lines by number.
struct TwoReadings {
    QList<int> addresses;  // a device's name or factory name, ascending
    QList<int> groups;     // a group's name, ascending
    bool details = false;  // the project details
    QList<int> lines;      // any other line, from 1, ascending
    bool any() const { return details || !addresses.isEmpty() || !groups.isEmpty() || !lines.isEmpty(); }
};

// What the open found besides the values it replaced.
struct Findings {
    CutSigns cut;
    QList<DamagedSection> damaged;
    LostLetters lost;
    TwoReadings bothWays;
    bool any() const { return cut.any() || !damaged.isEmpty() || lost.any() || bothWays.any(); }
};

// One box after the load, in the interface language: what shows that the file is incomplete, the
// sections whose name is damaged, the letters lost, where the file reads both ways, then the
// places replaced.
Message OpenWarning(int16_t lang, const Findings& found, const Replaced& r);
// The file holds bytes but no project; it was left as it is.
Message NotProjectFileMessage(int16_t lang, const QString& file);

}  // namespace ProjectFile
