/*
 * Translates between the bytes of a code page and UTF-16 through two tables per page, built by
 * asking iconv about each byte value. Find looks a page up in a registry guarded by a mutex and
 * builds it on first use; a page that was built stays there, so the pointers handed out remain
 * valid. Decode and Encode then work on the finished tables alone.
 */
#include "core/CodePage.h"

#include <QMutex>
#include <QMutexLocker>

#include <iconv.h>
#include <map>

namespace {
const char* const kDefaultCodePage = "windows-1252";

QMutex& RegistryMutex() {
    static QMutex mutex;
    return mutex;
}

std::map<QString, std::unique_ptr<CCodePage>>& Registry() {
    static std::map<QString, std::unique_ptr<CCodePage>> registry;
    return registry;
}

const CCodePage*& CurrentPage() {
    static const CCodePage* current = nullptr;
    return current;
}
} // namespace

const CCodePage* CCodePage::Find(const QString& name) {
    // " Windows-1252" and "windows-1252" give the same key, so they share one page.
    const QString key = name.trimmed().toLower();
    QMutexLocker lock(&RegistryMutex());
    auto& registry = Registry();
    if (auto it = registry.find(key); it != registry.end())
        return it->second.get();
    // A page that fails to build is not registered, so asking for that name again goes back to
    // iconv.
    std::unique_ptr<CCodePage> page(new CCodePage(key));
    if (!page->Build())
        return nullptr;
    return registry.emplace(key, std::move(page)).first->second.get();
}

const CCodePage& CCodePage::Current() {
    if (!CurrentPage())
        CurrentPage() = Find(QString::fromLatin1(kDefaultCodePage));
    return *CurrentPage();
}

void CCodePage::SetCurrent(const QString& name) {
    if (const CCodePage* page = Find(name))
        CurrentPage() = page;
}

bool CCodePage::Build() {
    const QByteArray iconvName = m_name.toUpper().toLatin1();
    iconv_t cd = iconv_open("UTF-16LE", iconvName.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    bool singleByte = true;
    for (int b = 0; b < 256; ++b) {
        char in = static_cast<char>(b);
        char out[8];
        char* inPtr = &in;
        char* outPtr = out;
        size_t inLeft = 1;
        size_t outLeft = sizeof out;
        // Clears the state left by the previous byte, so that each byte is converted on its own.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) ||
            sizeof out - outLeft != 2) {
            // Bytes the code page leaves undefined map to themselves, as Windows does.
            m_toUnicode[b] = static_cast<char16_t>(b);
            // Only a failure below 0x80 rejects the page; higher bytes just take the mapping
            // above.
            if (b < 0x80)
                singleByte = false;
            continue;
        }
        // The low byte comes first: in windows-1252 byte 0x80 gives AC 20, which becomes 0x20AC,
        // the euro sign.
        const auto lo = static_cast<unsigned char>(out[0]);
        const auto hi = static_cast<unsigned char>(out[1]);
        m_toUnicode[b] = static_cast<char16_t>(lo | (hi << 8));
    }
    iconv_close(cd);
    // Counting down lets the lowest byte win when several decode to the same character.
    for (int b = 255; b >= 0; --b)
        m_fromUnicode[m_toUnicode[b]] = static_cast<char>(b);
    return singleByte;
}

QString CCodePage::Decode(const char* bytes, qsizetype length) const {
    QString text(length, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < length; ++i)
        out[i] = m_toUnicode[static_cast<unsigned char>(bytes[i])];
    return text;
}

std::optional<QByteArray> CCodePage::Encode(const QString& text) const {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    if (!EncodeInto(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

bool CCodePage::EncodeInto(QStringView text, char* out) const {
    const char16_t* in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i];
        // ASCII skips the hash look-up, but only where this page maps the byte to itself.
        if (c < 0x80 && m_toUnicode[c] == c) {
            out[i] = static_cast<char>(c);
            continue;
        }
        // On failure the characters before this one are already in out, so the caller must discard
        // it.
        auto it = m_fromUnicode.find(c);
        if (it == m_fromUnicode.end())
            return false;
        out[i] = it->second;
    }
    return true;
}
