#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Country name to flag icon number, read from the flag database file on first use.
class CFlagsDb {
public:
    // Icon numbers run from 0 to this one; a country mapped to it has no picture.
    static constexpr int kMaxIcon = 259;

    // Gives the path of the INI file to read; empty when there is none.
    using FileLocator = std::function<QString()>;

    // Reads "Flags/Icons_CountryFlags.ini" from the data folders.
    CFlagsDb();
    explicit CFlagsDb(FileLocator locate);

    // The icon number of a country name, without regard to case, if it has one.
    // A file that could not be read is tried again at the next request.
    std::optional<int> FlagIndex(const QString& countryName);
    // The path of an icon's picture (the "File" key of its section, relative to the
    // INI file's folder); empty when the icon names none.
    QString PicturePath(int icon);

private:
    void EnsureLoaded();

    FileLocator m_locate;
    bool m_loaded = false;
    QHash<QString, int> m_icons;     // lower-case name -> icon number
    std::vector<QString> m_pictures; // by icon number
};
