#include "browse/FlagsDb.h"

#include "browse/DataFolders.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// Values longer than this are cut.
constexpr qsizetype kMaxValueLength = 999;

// The sections of an INI file as the program's settings files are read: names of
// sections and keys without regard to case, the first of duplicates wins, values
// trimmed and freed of one pair of enclosing quotes, lines starting with ";" ignored.
// Unlike QSettings it keeps commas in values ("Guinea, Republic of").
class CIniFile {
public:
    bool Read(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        // Keys are taken only inside the first section of a name.
        std::optional<QString> section;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            if (line.startsWith(u'[') && line.endsWith(u']')) {
                const QString name = line.mid(1, line.size() - 2).trimmed().toLower();
                section = m_sections.contains(name) ? std::nullopt : std::optional(name);
                if (section)
                    m_sections.insert(name, {});
                continue;
            }
            const qsizetype equals = line.indexOf(u'=');
            if (section && equals > 0) {
                Section& values = m_sections[*section];
                const QString key = line.left(equals).trimmed().toLower();
                if (!values.contains(key))
                    values.insert(key, Unquoted(line.mid(equals + 1).trimmed()));
            }
        }
        return true;
    }

    QString Value(const QString& section, const QString& key) const {
        return m_sections.value(section.toLower()).value(key.toLower()).left(kMaxValueLength);
    }

    // The leading whole number of a value, or the default when there is none.
    int Number(const QString& section, const QString& key, int defaultValue) const {
        const QString value = Value(section, key);
        qsizetype end = value.startsWith(u'-') ? 1 : 0;
        while (end < value.size() && value[end].isDigit())
            ++end;
        bool ok = false;
        const int number = value.left(end).toInt(&ok);
        return ok ? number : defaultValue;
    }

private:
    using Section = QHash<QString, QString>;

    static QString Unquoted(const QString& value) {
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front())
            return value.mid(1, value.size() - 2);
        return value;
    }

    QHash<QString, Section> m_sections;
};

QString LocateDefaultDatabase() {
    return FindDataFile(QStringLiteral("Flags/Icons_CountryFlags.ini"));
}

} // namespace

CFlagsDb::CFlagsDb() : CFlagsDb(&LocateDefaultDatabase) {}

CFlagsDb::CFlagsDb(FileLocator locate) : m_locate(std::move(locate)) {}

std::optional<int> CFlagsDb::FlagIndex(const QString& countryName) {
    EnsureLoaded();
    const auto icon = m_icons.constFind(countryName.toLower());
    return icon == m_icons.cend() ? std::nullopt : std::optional(*icon);
}

QString CFlagsDb::PicturePath(int icon) {
    EnsureLoaded();
    if (icon < 0 || icon >= static_cast<int>(m_pictures.size()))
        return {};
    return m_pictures[static_cast<std::size_t>(icon)];
}

void CFlagsDb::EnsureLoaded() {
    if (m_loaded)
        return;
    const QString path = m_locate();
    CIniFile ini;
    if (path.isEmpty() || !ini.Read(path))
        return;
    m_loaded = true;
    const QString folder = QFileInfo(path).absolutePath();
    const int count = ini.Number(QStringLiteral("Description"), QStringLiteral("Count"), 0);
    for (int icon = 0; icon < count && icon <= kMaxIcon; ++icon) {
        const QString section = QStringLiteral("Icon%1").arg(icon);
        const QString picture = ini.Value(section, QStringLiteral("File"));
        m_pictures.push_back(picture.isEmpty() ? QString() : folder + u'/' + picture);
        const int names = ini.Number(section, QStringLiteral("Count"), 0);
        for (int j = 1; j <= names; ++j) {
            const QString name = ini.Value(section, QString::number(j)).toLower();
            if (!name.isEmpty() && !m_icons.contains(name))
                m_icons.insert(name, icon);
        }
    }
}
