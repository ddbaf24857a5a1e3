#include "exchange/OpenNumismatReader.h"

#include "exchange/ImportTable.h"
#include "exchange/PeerPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace OpenNumismatReader {

namespace {

// The schema versions this reader knows: photos came with 3, 10 is the latest.
constexpr int kOldestVersion = 3;
constexpr int kNewestVersion = 10;
// The MD5 of the empty password, which every unprotected file stores.
constexpr auto kNoPassword = "d41d8cd98f00b204e9800998ecf8427e"_L1;
constexpr int kMaxPictureBytes = 64 * 1024 * 1024;

// A column of the table, filled from the first of its sources that holds a value, or
// from all of them joined, as the import knows OpenNumismat's fields.
struct SJoinedColumn {
    QLatin1StringView name;
    std::array<QLatin1StringView, 4> sources; // after the column itself
    bool join;                                // all values, or the first
};

constexpr std::array kJoinedColumns{
    SJoinedColumn{"year"_L1, {"native_year"_L1}, false},
    SJoinedColumn{"mint"_L1, {"mintmark"_L1}, true},
    SJoinedColumn{"material"_L1, {"material2"_L1, "composition"_L1, "fineness"_L1}, true},
    SJoinedColumn{"totalpayprice"_L1, {"payprice"_L1}, false},
    SJoinedColumn{"saller"_L1, {"payplace"_L1}, true},
    SJoinedColumn{"storage"_L1, {"seat"_L1}, true},
    SJoinedColumn{"diameter"_L1, {"real_diameter"_L1}, false},
    SJoinedColumn{"weight"_L1, {"real_weight"_L1}, false},
};

// The catalogue prices for F, VF, XF and Unc; the one of the grade is the real price.
constexpr std::array kPriceColumns{"price1"_L1, "price2"_L1, "price3"_L1, "price4"_L1};

// Picture references in the order the item shows them, with their titles.
constexpr std::array<std::pair<QLatin1StringView, QLatin1StringView>, 11> kPictureColumns{{
    {"obverseimg"_L1, "Obverse"_L1},
    {"reverseimg"_L1, "Reverse"_L1},
    {"edgeimg"_L1, "Edge"_L1},
    {"photo1"_L1, "Photo 1"_L1},
    {"photo2"_L1, "Photo 2"_L1},
    {"photo3"_L1, "Photo 3"_L1},
    {"photo4"_L1, "Photo 4"_L1},
    {"photo5"_L1, "Photo 5"_L1},
    {"photo6"_L1, "Photo 6"_L1},
    {"varietyimg"_L1, "Variety"_L1},
    {"signatureimg"_L1, "Signature"_L1},
}};

// Derived or internal columns: the thumbnail, the order, the last change.
constexpr std::array kSkippedColumns{"id"_L1, "image"_L1, "sort_id"_L1, "updatedat"_L1};

// An identifier from the file, quoted so that no name can change the statement.
QString QuoteIdentifier(const QString& name) {
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

// Statements over a database opened for reading only.
class CStatement {
public:
    CStatement(sqlite3* db, const QString& sql) {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &m_statement,
                               nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    ~CStatement() { sqlite3_finalize(m_statement); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    bool IsValid() const { return m_statement != nullptr; }
    // SQLITE_ROW, SQLITE_DONE or an error.
    int Step() { return m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE; }
    void Reset() { sqlite3_reset(m_statement); }
    void Bind(int index, sqlite3_int64 value) { sqlite3_bind_int64(m_statement, index, value); }
    bool IsNull(int column) const {
        return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
    }
    bool IsBlob(int column) const {
        return sqlite3_column_type(m_statement, column) == SQLITE_BLOB;
    }
    sqlite3_int64 Integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    int Bytes(int column) const { return sqlite3_column_bytes(m_statement, column); }
    // Numbers come as their text: SQLite writes a REAL as its shortest decimal.
    QString Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column))
                    : QString();
    }
    QByteArray Blob(int column) const {
        const void* data = sqlite3_column_blob(m_statement, column);
        const int size = sqlite3_column_bytes(m_statement, column);
        return data && size > 0 && size <= kMaxPictureBytes
                   ? QByteArray(static_cast<const char*>(data), size)
                   : QByteArray();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// The database, opened read-only and immutable: SQLite then takes no lock and writes
// no journal, so the program that owns the file never waits for the import. A file
// with a write-ahead log that holds changes (OpenNumismat is open, or crashed) is
// copied with its log into a temporary folder and the copy opened, so that what the
// log holds arrives too and the other program's files stay untouched.
class CDatabase {
public:
    explicit CDatabase(const QString& path) {
        const QString wal = path + u"-wal"_s;
        QString opened = path;
        bool immutable = true;
        if (QFileInfo(wal).size() > 0) {
            opened = CopyWithLog(path, wal);
            if (opened.isEmpty()) {
                m_error = u"OpenNumismat is using the collection, or was not closed properly: "
                          u"its changes are still in the file %1. Open and close the collection "
                          u"in OpenNumismat, then import again"_s.arg(QFileInfo(wal).fileName());
                return;
            }
            immutable = false;
        }
        const QByteArray uri =
            QUrl::fromLocalFile(QFileInfo(opened).absoluteFilePath()).toEncoded() +
            (immutable ? "?mode=ro&immutable=1" : "?mode=rw");
        const int mode = immutable ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(uri.constData(), &m_db, mode | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
            m_error = Error();
    }
    ~CDatabase() { sqlite3_close(m_db); }
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    sqlite3* Handle() const { return m_db; }
    QString Error() const {
        return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : u"out of memory"_s;
    }
    const QString& OpenError() const { return m_error; }

private:
    // The copy's path; empty when the folder or the copies cannot be made.
    QString CopyWithLog(const QString& path, const QString& wal) {
        m_copy.emplace();
        if (!m_copy->isValid())
            return {};
        const QString copy = m_copy->filePath(u"collection.db"_s);
        if (!QFile::copy(path, copy) || !QFile::copy(wal, copy + u"-wal"_s))
            return {};
        return copy;
    }

    std::optional<QTemporaryDir> m_copy;
    sqlite3* m_db = nullptr;
    QString m_error;
};

// The statuses whose coins are brought in unless the user chooses otherwise: those of
// the collection, not the wishes, the sold, the missing or the demonstration coins.
const QStringList kKeptStatuses{u"owned"_s, u"ordered"_s, u"sale"_s, u"duplicate"_s,
                                u"replacement"_s};
const QStringList kStatuses{u"demo"_s,    u"pass"_s,      u"owned"_s,      u"ordered"_s,
                            u"sold"_s,    u"sale"_s,      u"wish"_s,       u"missing"_s,
                            u"bidding"_s, u"duplicate"_s, u"replacement"_s};

// Rich text as OpenNumismat's editor writes it, also where the setting says plain text
// (it was switched off after the notes were written).
bool LooksLikeHtml(const QString& text) {
    static const QRegularExpression markup(
        u"^\\s*<(!DOCTYPE\\s+HTML|html|p|div|span|b|i|u|br|ul|ol|table|font)[\\s>/]"_s,
        QRegularExpression::CaseInsensitiveOption);
    return text.startsWith(u'<') && markup.match(text).hasMatch();
}

// Text of the rich-text columns without its markup.
QString PlainText(QString html) {
    if (!html.contains(u'<'))
        return html;
    static const QRegularExpression head(
        u"<head[^>]*>.*</head>|<style[^>]*>.*</style>|<!DOCTYPE[^>]*>"_s,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression lineBreak(u"<br\\s*/?>|</p>"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(u"<[^>]*>"_s);
    html.remove(head).replace(lineBreak, u"\n"_s).remove(tag);
    return html.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&nbsp;"_s, u" "_s)
        .replace(u"&amp;"_s, u"&"_s)
        .trimmed();
}

// 1 to 4 for F, VF, XF and Unc; 0 for a grade that names none of them.
int PriceOfGrade(const QString& grade) {
    const QString g = grade.toUpper();
    if (g.contains(u"UNC"_s) || g.startsWith(u"BU"_s) || g.startsWith(u"MS"_s) ||
        g.startsWith(u"PR"_s))
        return 4;
    if (g.startsWith(u"XF"_s) || g.startsWith(u"EF"_s) || g.startsWith(u"AU"_s))
        return 3;
    if (g.startsWith(u"VF"_s))
        return 2;
    if (g == u"F"_s || g.startsWith(u"F-"_s) || g.startsWith(u"F "_s) || g.startsWith(u"FINE"_s))
        return 1;
    return 0;
}

COutcome Failure(CImportTable& table, const QString& message) {
    table.Clear();
    return COutcome::Failure(message);
}

// The reader of one opened file.
class CCoinsReader {
public:
    CCoinsReader(const CDatabase& db, CImportTable& table)
        : m_db(db), m_table(table), m_pictures(table) {}

    // The settings and the schema; a failure when the file is not readable as a collection.
    COutcome Check() {
        QSet<QString> tables;
        {
            CStatement statement(m_db.Handle(),
                                 u"SELECT name FROM sqlite_master WHERE type = 'table'"_s);
            int step = SQLITE_ERROR;
            while ((step = statement.Step()) == SQLITE_ROW)
                tables.insert(statement.Text(0).toLower());
            if (step != SQLITE_DONE)
                return COutcome::Failure(
                    u"The file cannot be read as an OpenNumismat collection: %1."_s.arg(
                        m_db.Error()));
        }
        std::map<QString, QString> settings;
        if (tables.contains(u"settings"_s)) {
            CStatement statement(m_db.Handle(), u"SELECT title, value FROM settings"_s);
            int step = SQLITE_ERROR;
            while ((step = statement.Step()) == SQLITE_ROW)
                settings[statement.Text(0)] = statement.Text(1);
            if (step != SQLITE_DONE)
                return Unreadable();
        }
        const auto setting = [&](const QString& key) {
            const auto it = settings.find(key);
            return it == settings.end() ? QString() : it->second;
        };
        const QString type = setting(u"Type"_s);
        if (!tables.contains(u"coins"_s) || !tables.contains(u"settings"_s) ||
            (!type.isEmpty() && type != u"OpenNumismat"_s))
            return COutcome::Failure(u"The file is a SQLite database of another program, not an "
                                     u"OpenNumismat collection."_s);
        const int version = setting(u"Version"_s).toInt();
        if (version < kOldestVersion || !tables.contains(u"photos"_s))
            return COutcome::Failure(
                u"The OpenNumismat collection has schema version %1, older than Vellumark reads; "
                u"open it once in OpenNumismat to update it."_s.arg(version));
        if (version > kNewestVersion)
            m_table.AddNote(u"The collection has schema version %1, newer than the version %2 "
                            u"Vellumark knows; its columns are read by their names."_s.arg(version)
                                .arg(kNewestVersion));
        const QString password = setting(u"Password"_s);
        if (!password.isEmpty() && password.compare(kNoPassword, Qt::CaseInsensitive) != 0)
            return COutcome::Failure(u"The OpenNumismat collection is protected by a password. "
                                     u"Remove the password in OpenNumismat and import again."_s);
        m_richText = setting(u"rich_text"_s).compare(u"True"_s, Qt::CaseInsensitive) == 0;
        return ReadColumns();
    }

    // The coins, then the pictures they name in one pass over the photos: a lookup by
    // id would read the whole table for each picture where the id has no index.
    COutcome ReadRows() {
        QStringList selected;
        for (const QString& name : m_fileColumns)
            selected << QuoteIdentifier(name);
        // rowid last: a damaged file may lead SQLite round in a circle, which a rowid
        // that does not grow shows.
        CStatement rows(m_db.Handle(), u"SELECT %1, rowid FROM coins ORDER BY rowid"_s.arg(
                                           selected.join(u", "_s)));
        if (!rows.IsValid())
            return Unreadable();
        const auto rowid = static_cast<int>(m_fileColumns.size());
        std::optional<sqlite3_int64> last;
        int step = SQLITE_ERROR;
        while ((step = rows.Step()) == SQLITE_ROW) {
            if (last && rows.Integer(rowid) <= *last)
                return Damaged();
            last = rows.Integer(rowid);
            ReadRow(rows);
        }
        if (step != SQLITE_DONE)
            return Unreadable();
        if (const COutcome read = ReadPhotos(); !read)
            return read;
        QHash<QString, QByteArray> photos;
        for (auto it = m_photos.cbegin(); it != m_photos.cend(); ++it)
            photos.insert(QString::number(it.key()), it.value());
        m_pictures.TakeInAll(photos);
        for (const SPictureRef& ref : m_refs) {
            const QString key = QString::number(ref.id);
            if (m_pictures.AddKnown(ref.row, ref.title, key, ref.owner))
                continue;
            const QByteArray bytes = m_photos.take(ref.id);
            if (m_tooLarge.contains(ref.id))
                m_pictures.Missing(ref.owner, ref.title,
                                   u"photo %1 is larger than %2 MB"_s.arg(ref.id).arg(
                                       kMaxPictureBytes / (1024 * 1024)),
                                   key);
            else if (bytes.isEmpty())
                m_pictures.Missing(ref.owner, ref.title,
                                   u"photo %1 is not in the file"_s.arg(ref.id), key);
            else
                m_pictures.Add(ref.row, ref.title, bytes, ref.owner, key);
        }
        m_pictures.Finish();
        return {};
    }

private:
    COutcome ReadColumns() {
        CStatement info(m_db.Handle(), u"PRAGMA table_info(coins)"_s);
        int step = SQLITE_ERROR;
        while ((step = info.Step()) == SQLITE_ROW) {
            m_indexOf.insert(info.Text(1).toLower(), static_cast<int>(m_fileColumns.size()));
            m_fileColumns << info.Text(1).toLower();
        }
        if (step != SQLITE_DONE)
            return Unreadable();
        if (m_fileColumns.isEmpty())
            return COutcome::Failure(u"The OpenNumismat collection has no coins table."_s);
        QSet<QString> consumed;
        for (const QLatin1StringView skipped : kSkippedColumns)
            consumed.insert(skipped);
        for (const auto& [column, title] : kPictureColumns)
            consumed.insert(column);
        for (const SJoinedColumn& joined : kJoinedColumns)
            for (const QLatin1StringView source : joined.sources)
                if (!source.isEmpty())
                    consumed.insert(source);
        for (const QLatin1StringView price : kPriceColumns)
            consumed.insert(price);
        // The joined columns stand where their first part would, also when only a
        // later part exists (an old file with payprice alone).
        for (const SJoinedColumn& joined : kJoinedColumns) {
            if (!HasAnyOf(joined))
                continue;
            consumed.insert(joined.name);
            m_joined.push_back({&joined, m_table.AddColumn({joined.name, {}, {}, false})});
        }
        if (std::any_of(kPriceColumns.begin(), kPriceColumns.end(),
                        [&](QLatin1StringView p) { return m_fileColumns.contains(p); }))
            m_realPriceColumn = m_table.AddColumn(
                {u"price1-4"_s, u"Catalogue price of the grade"_s, u"RealPrice"_s, false});
        for (int c = 0; c < m_fileColumns.size(); ++c) {
            const QString& name = m_fileColumns[c];
            if (consumed.contains(name))
                continue;
            // Columns the import has no field for go into the comments. The quality is
            // the grade, not the striking quality of the column so named.
            const bool grade = name == u"grade"_s;
            const int column =
                m_table.AddColumn({name, name == u"quality"_s ? u"Striking quality"_s : QString(),
                                   grade ? u"Quality"_s : QString(), true});
            m_direct.emplace_back(c, column);
            if (name == u"status"_s)
                m_table.SetRowChoice(column, kKeptStatuses);
        }
        return {};
    }

    bool HasAnyOf(const SJoinedColumn& joined) const {
        if (m_fileColumns.contains(joined.name))
            return true;
        return std::any_of(joined.sources.begin(), joined.sources.end(), [&](QLatin1StringView s) {
            return !s.isEmpty() && m_fileColumns.contains(s);
        });
    }

    // A cell as text: markup removed from rich text, a UTC time marked as such.
    QString Value(const CStatement& rows, const QString& column) const {
        const int c = m_indexOf.value(column, -1);
        if (c < 0 || rows.IsNull(c) || rows.IsBlob(c))
            return {};
        QString text = rows.Text(c).trimmed();
        if (column == u"createdat"_s && !text.isEmpty() && !text.endsWith(u'Z'))
            text += u'Z'; // written in UTC without the mark before 2023
        return m_richText || LooksLikeHtml(text) ? PlainText(text) : text;
    }

    void ReadRow(const CStatement& rows) {
        m_table.AddRow();
        const int row = m_table.RowCount() - 1;
        for (const auto& [joined, column] : m_joined) {
            QStringList parts{Value(rows, joined->name)};
            for (const QLatin1StringView source : joined->sources)
                if (!source.isEmpty())
                    parts << Value(rows, source);
            parts.removeAll(QString());
            parts.removeDuplicates();
            m_table.SetCell(column, joined->join ? parts.join(u", "_s) : parts.value(0));
        }
        if (m_realPriceColumn >= 0)
            m_table.SetCell(m_realPriceColumn, RealPrice(rows));
        for (const auto& [fileColumn, column] : m_direct)
            m_table.SetCell(column, Value(rows, m_fileColumns[fileColumn]));
        NotePictures(rows, row);
    }

    QString RealPrice(const CStatement& rows) const {
        const int ofGrade = PriceOfGrade(Value(rows, u"grade"_s));
        if (ofGrade > 0)
            if (QString price = Value(rows, kPriceColumns[ofGrade - 1]); !price.isEmpty())
                return price;
        for (auto price = kPriceColumns.rbegin(); price != kPriceColumns.rend(); ++price)
            if (QString value = Value(rows, *price); !value.isEmpty())
                return value;
        return {};
    }

    // The pictures a row names, read after the rows.
    void NotePictures(const CStatement& rows, int row) {
        const QString id = Value(rows, u"id"_s);
        const QString owner = u"Coin %1 (%2)"_s.arg(id.isEmpty() ? QString::number(row + 1) : id,
                                                    Value(rows, u"title"_s));
        for (const auto& [name, title] : kPictureColumns) {
            const int c = m_indexOf.value(name, -1);
            if (c < 0 || rows.IsNull(c) || rows.Text(c).isEmpty())
                continue;
            m_refs.push_back({row, title, rows.Integer(c), owner});
            m_photos.insert(rows.Integer(c), {});
        }
    }

    // The bytes of the photos the rows name, in one pass; the first row of an id counts.
    COutcome ReadPhotos() {
        if (m_photos.isEmpty())
            return {};
        CStatement photos(m_db.Handle(), u"SELECT rowid, id, image FROM photos ORDER BY rowid"_s);
        if (!photos.IsValid())
            return Unreadable();
        std::optional<sqlite3_int64> last;
        QSet<sqlite3_int64> found;
        int step = SQLITE_ERROR;
        while ((step = photos.Step()) == SQLITE_ROW) {
            if (last && photos.Integer(0) <= *last)
                return Damaged();
            last = photos.Integer(0);
            const sqlite3_int64 id = photos.Integer(1);
            const auto wanted = m_photos.find(id);
            if (wanted == m_photos.end() || found.contains(id))
                continue;
            found.insert(id);
            if (photos.Bytes(2) > kMaxPictureBytes)
                m_tooLarge.insert(id);
            else
                *wanted = photos.Blob(2);
        }
        if (step != SQLITE_DONE)
            return Unreadable();
        return {};
    }

    COutcome Unreadable() const {
        return COutcome::Failure(
            u"The OpenNumismat collection cannot be read: %1."_s.arg(m_db.Error()));
    }
    static COutcome Damaged() {
        return COutcome::Failure(u"The OpenNumismat collection cannot be read: "
                                 u"database disk image is malformed."_s);
    }

    struct SPictureRef {
        int row;
        QLatin1StringView title;
        sqlite3_int64 id;
        QString owner;
    };

    const CDatabase& m_db;
    CImportTable& m_table;
    CPeerPictures m_pictures;
    bool m_richText = false;
    QStringList m_fileColumns;
    QHash<QString, int> m_indexOf;
    std::vector<std::pair<const SJoinedColumn*, int>> m_joined;
    std::vector<std::pair<int, int>> m_direct; // file column, table column
    int m_realPriceColumn = -1;
    std::vector<SPictureRef> m_refs;
    QHash<sqlite3_int64, QByteArray> m_photos; // the ids the rows name
    QSet<sqlite3_int64> m_tooLarge;
};

} // namespace

COutcome Read(const QString& path, CImportTable& table) {
    table.Clear();
    if (!QFileInfo(path).isReadable())
        return Failure(table, u"The file cannot be opened."_s);
    const CDatabase db(path);
    if (!db.OpenError().isEmpty())
        return Failure(table, u"The file cannot be opened: %1."_s.arg(db.OpenError()));
    CCoinsReader reader(db, table);
    COutcome outcome = reader.Check();
    if (outcome)
        outcome = reader.ReadRows();
    if (!outcome)
        table.Clear();
    return outcome;
}

const QStringList& Statuses() {
    return kStatuses;
}

const QStringList& KeptStatuses() {
    return kKeptStatuses;
}

} // namespace OpenNumismatReader
