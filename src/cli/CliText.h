#pragma once

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

// A message of several lines as one line: its non-empty lines joined with spaces.
QString OneLine(const QString& message);
// Writes the text in UTF-8 and ends the line.
void PrintLine(std::ostream& out, const QString& text);
// A file name from the command line in the system's file name encoding.
QString PathArg(const std::string& arg);
// "1 country", "3 countries": a number with the noun that fits it.
QString Counted(int count, const char* singular, const char* plural);
// The changes a command made as one line ("Added 3 countries, removed 1 currency"),
// or "Nothing changed".
void PrintChanges(std::ostream& out, const QStringList& changes);
