#pragma once

#include <QString>

#include <pugixml.hpp>

#include <cstring>

// What the two spreadsheet readers share: element names without their namespace
// prefix, and numbers written as the import reads them.
namespace SpreadsheetXml {

// "table:table-cell" and "table-cell" alike.
inline const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

inline bool Is(const pugi::xml_node& node, const char* local) {
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), local) == 0;
}

inline pugi::xml_node Child(const pugi::xml_node& node, const char* local) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (Is(child, local))
            return child;
    return {};
}

inline pugi::xml_attribute Attribute(const pugi::xml_node& node, const char* local) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        if (std::strcmp(LocalName(attribute.name()), local) == 0)
            return attribute;
    return {};
}

inline QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Up to 15 significant digits, as the spreadsheets show them, never with an exponent.
QString NumberText(double value);

// The ISO form of a day and time (seconds since the start of the day): a date alone
// at midnight, a time alone when there is no date.
QString DateTimeText(int year, int month, int day, int seconds, bool hasDate, bool hasTime);

} // namespace SpreadsheetXml
