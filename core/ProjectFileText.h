#pragma once
// What the user is told when a box whose text goes into the project file leaves characters out
// (the file is Windows-1255; the box keeps what it can hold: platform/FileTextBox).
#include <cstdint>

#include <QString>

namespace ProjectFileText {

// The notice, in the interface language (English for any value but 1), headed "Illegal
// characters": the project file cannot hold the characters `dropped`, which were left out. Each
// is named once, with its code beside it ("🔥 (U+1F525)", the blank a no-break space), so it can
// be read where no font shows it; a lone combining mark stands on a dotted circle. Lines end
// with "\n".
QString DroppedNotice(int16_t lang, const QString& dropped);

}  // namespace ProjectFileText
