#pragma once

#include <QString>

#include <ostream>
#include <string>

// A message of several lines as one line: its non-empty lines joined with spaces.
QString OneLine(const QString& message);
// Writes the text in UTF-8 and ends the line.
void PrintLine(std::ostream& out, const QString& text);
// A file name from the command line in the system's file name encoding.
QString PathArg(const std::string& arg);
