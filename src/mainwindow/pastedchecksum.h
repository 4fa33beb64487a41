#pragma once

#include <QString>

// What a text pasted into the expected-checksum field holds, kept apart from the widgets.
namespace pastedchecksum {

// The algorithm of a bare checksum: the trimmed text is all hexadecimal, in any letter
// case, and of a length that names an algorithm (algorithmForHexLength). -1 for any other
// text.
int algorithmOf(const QString &text);

// The checksum to keep of pasted text that is not a bare checksum: its one run of
// hexadecimal digits of a checksum length, bounded by other characters. Of several such
// runs, as in a pasted list of checksums, the one on the line that names fileName. A null
// string when the text is a bare checksum or holds no such run, or none can be told.
QString extract(const QString &text, const QString &fileName);

// What a text holding several checksums, as a pasted list does, says of a file's checksum.
struct ListMatch
{
    // The text holds more than one checksum.
    bool isList = false;
    // One of them is the file's.
    bool found = false;
    // The name on that checksum's line.
    QString name;
};

ListMatch findInList(const QString &text, const QString &checksum);

// The algorithm that every checksum of a text holding several has; -1 when their lengths
// differ or there are fewer than two.
int listAlgorithm(const QString &text);

// How many characters an edit put into the text, the ones it replaced not counted:
// typing gives 1, a paste the length of what was pasted.
qsizetype insertedLength(const QString &before, const QString &after);

} // namespace pastedchecksum
