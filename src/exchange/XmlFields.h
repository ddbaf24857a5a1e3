#pragma once

#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <optional>
#include <string>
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

// UTF-8 as it is: a leading U+FEFF is a character of the text, not a byte order mark.
inline QString Decode(std::string_view utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

// The character data of an element that holds no element: its texts and CDATA
// sections in document order, empty when it holds none; nothing for an element
// that holds elements. Documents are parsed with parse_embed_pcdata, which keeps a
// text that comes first in the element itself instead of a child node.
inline std::optional<QString> Text(const pugi::xml_node& element) {
    if (!element.first_child())
        return Decode(element.value());
    std::string utf8 = element.value();
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element)
            return std::nullopt;
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            utf8 += child.value();
    }
    return Decode(utf8);
}

// Calls visit(lowerTag, text) for each child element that holds character data
// alone, also for an empty one. Names longer than any known tag are skipped, so the
// lower-cased tag needs no allocation.
template <class Visit> void ForEachTextChild(const pugi::xml_node& element, Visit&& visit) {
    constexpr std::size_t kLongestTag = 32;
    std::array<char16_t, kLongestTag> lower;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const char* name = child.name();
        const std::size_t length = std::strlen(name);
        if (length > kLongestTag)
            continue;
        const std::optional<QString> text = Text(child);
        if (!text)
            continue;
        for (std::size_t i = 0; i < length; ++i)
            lower[i] = static_cast<unsigned char>(LowerAscii(name[i]));
        visit(QStringView(lower.data(), static_cast<qsizetype>(length)), *text);
    }
}

} // namespace XmlFields
