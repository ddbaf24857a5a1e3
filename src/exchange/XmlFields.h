#pragma once

#include <QString>
#include <QStringView>

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <string_view>

// Element names of import files are compared without regard to ASCII letter case.
namespace XmlFields {

inline char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The element's name equals a lower-case ASCII name, ignoring case.
inline bool NameIs(const pugi::xml_node& element, std::string_view lowerName) {
    const char* name = element.name();
    const std::size_t length = std::strlen(name);
    if (length != lowerName.size())
        return false;
    for (std::size_t i = 0; i < length; ++i)
        if (LowerAscii(name[i]) != lowerName[i])
            return false;
    return true;
}

// The text of an element that holds exactly one non-empty text (character data or
// CDATA); nullptr otherwise. Documents are parsed with parse_embed_pcdata, which
// keeps a lone character data in the element itself instead of a child node.
inline const char* SingleText(const pugi::xml_node& element) {
    const pugi::xml_node text = element.first_child();
    if (!text)
        return *element.value() ? element.value() : nullptr;
    if (text != element.last_child() || *element.value() ||
        (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) || !*text.value())
        return nullptr;
    return text.value();
}

// Calls visit(lowerTag, text) for each child element that holds exactly one
// non-empty text. Names longer than any known tag are skipped, so the lower-cased
// tag needs no allocation.
template <class Visit> void ForEachTextChild(const pugi::xml_node& element, Visit&& visit) {
    constexpr std::size_t kLongestTag = 32;
    std::array<char16_t, kLongestTag> lower;
    for (const pugi::xml_node& child : element.children()) {
        const char* text = child.type() == pugi::node_element ? SingleText(child) : nullptr;
        if (!text)
            continue;
        const char* name = child.name();
        const std::size_t length = std::strlen(name);
        if (length > kLongestTag)
            continue;
        for (std::size_t i = 0; i < length; ++i)
            lower[i] = static_cast<unsigned char>(LowerAscii(name[i]));
        visit(QStringView(lower.data(), static_cast<qsizetype>(length)), QString::fromUtf8(text));
    }
}

} // namespace XmlFields
