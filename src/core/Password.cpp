/*
 * Turns a document password into its stored text and checks an entry against that text. Verify
 * chooses its path by the first stored character: '$' goes to libsodium, anything else is compared
 * as Base64 text. Both libsodium paths run InitSodium first.
 */
#include "core/Password.h"

#include "core/CodePage.h"

#include <sodium.h>

#include <stdexcept>

namespace Password {

namespace {
void InitSodium() {
    // The static keeps the first result. sodium_init gives 1 when it has already run, so only a
    // negative value is a failure.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot be initialised");
}
} // namespace

QString Hash(const QString& password) {
    InitSodium();
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing the password");
    // The text carries its own salt and cost limits, so hashing one password twice gives different
    // texts; compare through Verify, not with ==.
    return QString::fromLatin1(out);
}

bool IsLegacy(const QString& stored) {
    // Base64 has no '$', so the first character tells the forms apart.
    return !stored.isEmpty() && !stored.startsWith(u'$');
}

bool Verify(const QString& stored, const QString& entered) {
    if (stored.isEmpty() || entered.isEmpty())
        return false;
    if (IsLegacy(stored)) {
        // The older form is the Base64 of the password's bytes in the legacy code page.
        const auto narrow = CCodePage::Current().Encode(entered);
        // UTF-8 bytes stand in when Encode gives no result. Plain "abc" becomes "YWJj".
        const QByteArray bytes = narrow ? *narrow : entered.toUtf8();
        return QString::fromLatin1(bytes.toBase64()) == stored;
    }
    InitSodium();
    const QByteArray hash = stored.toLatin1();
    const QByteArray utf8 = entered.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

} // namespace Password
