#include "exchange/LegacyText.h"

#include "core/CodePage.h"

QByteArray AsUtf8(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.isValidUtf8())
        return bytes;
    return CCodePage::Current().Decode(bytes).toUtf8();
}
