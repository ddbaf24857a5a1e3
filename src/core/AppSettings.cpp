#include "core/AppSettings.h"

#include <QSettings>

#include <memory>

namespace {
std::unique_ptr<QSettings>& Store() {
    static std::unique_ptr<QSettings> store;
    if (!store)
        store =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    return store;
}

QString Key(const QString& section, const QString& name) {
    return section + u'/' + name;
}

const QString kSettings = QStringLiteral("Settings");
} // namespace

void CAppSettings::UseIniFile(const QString& path) {
    if (path.isEmpty())
        Store() =
            std::make_unique<QSettings>(QStringLiteral("Vellumark"), QStringLiteral("Vellumark"));
    else
        Store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

int CAppSettings::ReadInt(const QString& section, const QString& name, int defaultValue) {
    bool ok = false;
    const int value = Store()->value(Key(section, name)).toInt(&ok);
    return ok ? value : defaultValue;
}

QString CAppSettings::ReadString(const QString& section, const QString& name,
                                 const QString& defaultValue) {
    const QVariant value = Store()->value(Key(section, name));
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray CAppSettings::ReadBinary(const QString& section, const QString& name) {
    return Store()->value(Key(section, name)).toByteArray();
}

bool CAppSettings::HasValue(const QString& section, const QString& name) {
    return Store()->contains(Key(section, name));
}

void CAppSettings::WriteInt(const QString& section, const QString& name, int value) {
    Store()->setValue(Key(section, name), value);
}

void CAppSettings::WriteString(const QString& section, const QString& name, const QString& value) {
    Store()->setValue(Key(section, name), value);
}

void CAppSettings::RemoveValue(const QString& section, const QString& name) {
    Store()->remove(Key(section, name));
}

void CAppSettings::WriteBinary(const QString& section, const QString& name,
                               const QByteArray& value) {
    Store()->setValue(Key(section, name), value);
}

QString CAppSettings::DateFormat() {
    return ReadString(kSettings, QStringLiteral("DateFormat"), QStringLiteral("%B %d, %Y, %A"));
}

QString CAppSettings::EmptyYear() {
    return ReadString(kSettings, QStringLiteral("EmptyYear"), QStringLiteral("N/A"));
}

QString CAppSettings::PriceSign() {
    return ReadString(kSettings, QStringLiteral("PriceSign"), QStringLiteral("$"));
}

QString CAppSettings::EmptyPrice() {
    return ReadString(kSettings, QStringLiteral("EmptyPrice"), QStringLiteral("Free"));
}

QString CAppSettings::CodePageName() {
    return ReadString(kSettings, QStringLiteral("CodePage"), QStringLiteral("windows-1252"));
}

QString CAppSettings::CollectibleTitle(const QString& kindName) {
    static const QString kMoneyPattern =
        QStringLiteral("#[index] [nominal] [currency], [country] ([year])");
    static const QString kPrintedPattern =
        QStringLiteral("#[index]. [title], [author], [country] ([year])");
    QString fallback = kMoneyPattern;
    if (kindName == u"Book" || kindName == u"Poster")
        fallback = kPrintedPattern;
    else if (kindName == u"Disc")
        fallback = QStringLiteral("#[index] [title]");
    QString pattern = ReadString(QStringLiteral("CollectibleTitle"), kindName, fallback);
    for (const char* placeholder :
         {"[INDEX]", "[NOMINAL]", "[TITLE]", "[CURRENCY]", "[AUTHOR]", "[YEAR]", "[COUNTRY]"}) {
        const QString upper = QString::fromLatin1(placeholder);
        pattern.replace(upper, upper.toLower());
    }
    return pattern;
}
