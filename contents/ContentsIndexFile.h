#pragma once

#include <QString>
#include <QStringList>

// The contents index file "CorvithIndex.txt" in the program's folder: the
// search texts of the contents positions, in position order, as a
// Windows-1252 text of comma- or line-separated items.

// Splits a text into its items as sequential reading does: an item ends at
// a comma or at a line end (CR LF, LF or CR); spaces before an item are
// skipped; an item in double quotes is taken without them and may hold
// commas and line ends.  The end of the text ends the items.
QStringList readSequentialItems(const QString& text);

// The path of the index file: "CorvithIndex.txt" in the program's folder,
// unless tests have put another path in place.
QString contentsIndexFilePath();
// Puts another index file in place; an empty path brings back the one in
// the program's folder.
void setContentsIndexFilePath(const QString& path);
// How many times the index file has been read (opened) in this run.
int contentsIndexFileReads();

// Reads the items of the index file; an empty list when it is missing or
// cannot be read.
QStringList readContentsIndexFile();
