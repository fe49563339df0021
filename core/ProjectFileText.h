#pragma once
// What a text box whose text goes into the project file may take: the file is Windows-1255, and a
// character without a code there would be written as "?" without a word.
#include <cstdint>

#include <QString>

#include "core/Message.h"

namespace ProjectFileText {

struct Kept {
    QString text;     // the text without the characters the file cannot hold, in its order
    QString dropped;  // those characters, in their order (a surrogate pair stays whole)
    bool AnyDropped() const { return !dropped.isEmpty(); }
};

// The one rule: every character with a Windows-1255 code stays (Hebrew with its points, the
// shekel sign, every other character of the code page); every other character goes.
Kept Keep(const QString& text);

// The box that says, in the interface language (English for any value but 1), that the project
// file cannot hold the characters `dropped` and that they were left out.
Message DroppedMessage(int16_t lang, const QString& dropped);

}  // namespace ProjectFileText
