#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>

// A legacy single-byte code page (windows-1252 by default) used for the narrow
// strings of the document file. The tables come from iconv once per code page.
class CCodePage {
public:
    // Returns the code page of that name, or nullptr when iconv does not know it
    // or it is not a single-byte code page.
    static const CCodePage* Find(const QString& name);
    // The code page chosen by the setting "CodePage" or by --codepage.
    static const CCodePage& Current();
    static void SetCurrent(const QString& name);

    QString Name() const { return m_name; }
    QString Decode(const char* bytes, qsizetype length) const;
    QString Decode(const QByteArray& bytes) const {
        return Decode(bytes.constData(), bytes.size());
    }
    // The narrow form of a text, or nothing when a character has no byte here.
    std::optional<QByteArray> Encode(const QString& text) const;
    // Encodes into out, which holds at least text.size() bytes; false when a
    // character has no byte here.
    bool EncodeInto(QStringView text, char* out) const;

private:
    explicit CCodePage(QString name) : m_name(std::move(name)) {}
    bool Build();

    QString m_name;
    std::array<char16_t, 256> m_toUnicode{};
    std::unordered_map<char16_t, char> m_fromUnicode;
};
