#pragma once
// Random names as a user of Hebrew gives them to devices, groups and places, for tests of how a
// name is shown: words of both scripts, numbers, brackets, commas and prefix hyphens.
#include <random>

#include <QString>
#include <QStringList>

namespace MixedNames {

// A random name of at most `width` characters: Hebrew words, Latin words, numbers ("12", "2B"), a
// Hebrew prefix joined by a hyphen to a word ("ב-ZONE"), commas after some words and a bracket pair round
// some of them; most begin with a Hebrew word, some with a Latin word, a number or a bracket.
inline QString Name(std::mt19937& random, int width)
{
    const QString hebrew = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתםןץףך"), latin = QStringLiteral("ABCDEHLMNOPRSTZ");
    const QString prefixes = QStringLiteral("בולהמש");
    auto number = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    auto letters = [&](const QString& from, int count) {
        QString w;
        for (int i = 0; i < count; ++i) w += from[number(0, int(from.size()) - 1)];
        return w;
    };
    for (;;) {
        QStringList words;
        for (int i = number(1, 4); i > 0; --i) {
            const int kind = words.isEmpty() && number(0, 3) > 0 ? 0 : number(0, 3);
            QString w = kind == 0   ? letters(hebrew, number(1, 5))
                        : kind == 1 ? letters(latin, number(1, 4))
                                    : QString::number(number(1, 120)) + (kind == 3 ? letters(latin, 1) : QString());
            if (!words.isEmpty() && number(0, 3) == 0) w = letters(prefixes, 1) + u'-' + w;
            if (number(0, 4) == 0) w += u',';
            words << w;
        }
        if (number(0, 2) > 0) {
            const int first = number(0, int(words.size()) - 1), last = number(first, int(words.size()) - 1);
            const bool square = number(0, 3) == 0;
            words[first].prepend(square ? u'[' : u'(');
            words[last].append(square ? u']' : u')');
        }
        const QString name = words.join(u' ');
        if (name.size() <= width) return name;
    }
}

}  // namespace MixedNames
