#include "exchange/TellicoReader.h"

#include "exchange/ImportTable.h"
#include "exchange/PeerPictures.h"
#include "exchange/ZipArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <array>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace TellicoReader {

namespace {

// Tellico's field types that the reader treats apart.
enum FieldType : int {
    kParagraph = 2,
    kBool = 4,
    kNumber = 6,
    kTable = 8,
    kImage = 10,
    kDate = 12,
};
// A bit of the flags attribute, tested with &: flags 5 marks a field as multi-value, flags 4 does
// not.
constexpr int kMultiValueFlag = 1;

// Far above a collection's XML or one picture; a bigger member is a damaged archive.
constexpr qint64 kMaxXmlBytes = 512LL * 1024 * 1024;
constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;

// The name is matched with element names in the entries, and the order of the rows becomes the
// order of the columns. A type without a FieldType constant, such as 1, 3 or 14, is read as plain
// text.
struct SFieldDefault {
    const char* name;
    const char* title;
    int type;
    int flags;
};

// The built-in fields that <field name="_default"/> stands for.
constexpr SFieldDefault kCoinFields[] = {
    {"title", "Title", 1, 0},
    {"type", "Type", 3, 0},
    {"denomination", "Denomination", 1, 0},
    {"year", "Year", kNumber, kMultiValueFlag},
    {"mintmark", "Mint Mark", 1, 0},
    {"country", "Country", 1, 0},
    {"currency", "Currency", 1, 0},
    {"set", "Coin Set", kBool, 0},
    {"grade", "Grade", 3, 0},
    {"service", "Grading Service", 3, 0},
    {"pur_date", "Purchase Date", 1, 0},
    {"pur_price", "Purchase Price", 1, 0},
    {"location", "Location", 1, 0},
    {"gift", "Gift", kBool, 0},
    {"obverse", "Obverse", kImage, 0},
    {"reverse", "Reverse", kImage, 0},
    {"comments", "Comments", kParagraph, 0},
    {"id", "ID", kNumber, 0},
    {"cdate", "Date Created", kDate, 0},
    {"mdate", "Date Modified", kDate, 0},
};
constexpr SFieldDefault kStampFields[] = {
    {"title", "Title", 1, 0},
    {"description", "Description", 1, 0},
    {"denomination", "Denomination", 1, 0},
    {"currency", "Currency", 1, 0},
    {"country", "Country", 1, 0},
    {"year", "Issue Year", kNumber, kMultiValueFlag},
    {"color", "Color", 1, kMultiValueFlag},
    {"scott", "Scott#", 1, 0},
    {"grade", "Grade", 3, 0},
    {"cancelled", "Cancelled", kBool, 0},
    {"hinged", "Hinged", 3, 0},
    {"centering", "Centering", 3, 0},
    {"gummed", "Gummed", 3, 0},
    {"pur_date", "Purchase Date", 1, 0},
    {"pur_price", "Purchase Price", 1, 0},
    {"location", "Location", 1, 0},
    {"gift", "Gift", kBool, 0},
    {"image", "Image", kImage, 0},
    {"comments", "Comments", kParagraph, 0},
    {"id", "ID", kNumber, 0},
    {"cdate", "Date Created", kDate, 0},
    {"mdate", "Date Modified", kDate, 0},
};
constexpr SFieldDefault kBookFields[] = {
    {"title", "Title", 1, 0},
    {"subtitle", "Subtitle", 1, 0},
    {"author", "Author", 1, kMultiValueFlag},
    {"editor", "Editor", 1, kMultiValueFlag},
    {"binding", "Binding", 3, 0},
    {"pur_date", "Purchase Date", 1, 0},
    {"pur_price", "Purchase Price", 1, 0},
    {"publisher", "Publisher", 1, 0},
    {"edition", "Edition", 1, 0},
    {"cr_year", "Copyright Year", kNumber, kMultiValueFlag},
    {"pub_year", "Publication Year", kNumber, 0},
    {"isbn", "ISBN#", 1, 0},
    {"lccn", "LCCN#", 1, 0},
    {"pages", "Pages", kNumber, 0},
    {"translator", "Translator", 1, kMultiValueFlag},
    {"language", "Language", 1, kMultiValueFlag},
    {"genre", "Genre", 1, kMultiValueFlag},
    {"keyword", "Keywords", 1, kMultiValueFlag},
    {"series", "Series", 1, 0},
    {"series_num", "Series Number", kNumber, 0},
    {"condition", "Condition", 3, 0},
    {"signed", "Signed", kBool, 0},
    {"read", "Read", kBool, 0},
    {"gift", "Gift", kBool, 0},
    {"loaned", "Loaned", kBool, 0},
    {"rating", "Rating", 14, 0},
    {"cover", "Front Cover", kImage, 0},
    {"plot", "Plot Summary", kParagraph, 0},
    {"comments", "Personal Comments", kParagraph, 0},
    {"id", "ID", kNumber, 0},
    {"cdate", "Date Created", kDate, 0},
    {"mdate", "Date Modified", kDate, 0},
};

// Tellico's collection types by code, for the reason a file is refused.
constexpr std::array<const char*, 14> kTypeNames{
    "unknown", "generic", "book",  "video", "music",      "bibliography", "comic book",
    "wine",    "coin",    "stamp", "card",  "video game", "file catalog", "board game"};

// A field of the collection and the column that holds its values.
struct SField {
    std::string name;
    QString title;
    int type = 1;
    bool multi = false;
    // Stays -1 for a field without a column: the image fields, "id" and "mdate".
    int column = -1;
};

// A picture of the <images> list: how it is stored.
struct SPictureInfo {
    bool link = false;
    pugi::xml_node data; // Base64 text in an XML export
};

// Lines of Tellico's paragraphs are kept as the markup <br/>.
QString WithLineBreaks(QString text) {
    static const QRegularExpression lineBreak(u"<br\\s*/?>"_s,
                                              QRegularExpression::CaseInsensitiveOption);
    return text.replace(lineBreak, u"\n"_s);
}

// A missing node reads as an empty string; DateText counts on that to find where a date ends.
QString Text(const pugi::xml_node& node) {
    return QString::fromUtf8(node.text().get()).trimmed();
}

// "2003-05-01", or as much of it as the file gives.
QString DateText(const pugi::xml_node& node) {
    QStringList parts;
    // The first empty part ends the date: a year and a day without a month give the year alone,
    // since a day of 1 joined to 2003 would read as January.
    for (const char* part : {"year", "month", "day"}) {
        const QString value = Text(node.child(part));
        if (value.isEmpty())
            break;
        parts << value;
    }
    return parts.join(u'-');
}

QString ValueOf(const SField& field, const pugi::xml_node& node) {
    switch (field.type) {
    case kDate:
        return DateText(node);
    case kParagraph:
        return WithLineBreaks(Text(node));
    case kTable: {
        QStringList cells;
        for (const pugi::xml_node& cell : node.children("column"))
            cells << Text(cell);
        return cells.join(u" - "_s);
    }
    default:
        return Text(node);
    }
}

// Junk lines before the declaration and control characters that XML does not allow,
// both found in files of older versions; UTF-16 files are left as they are.
void Sanitize(QByteArray& xml) {
    // UTF-16 writes an ASCII character as that byte and a zero byte, which the loop below would
    // drop as a control character.
    if (xml.startsWith("\xFF\xFE") || xml.startsWith("\xFE\xFF"))
        return;
    for (const char* start : {"<?xml", "<tellico", "<bookcase", "<!DOCTYPE"}) {
        const qsizetype at = xml.indexOf(start);
        if (at > 0) {
            xml.remove(0, at);
            break;
        }
        // A marker at the very start ends the search. Going on would find the root element behind
        // a good declaration and cut the declaration off.
        if (at == 0)
            break;
    }
    // Compacts in place: out never passes i, so no byte is overwritten before it is read. Bytes
    // from 0x80 up are kept, which leaves UTF-8 sequences whole.
    qsizetype out = 0;
    for (qsizetype i = 0; i < xml.size(); ++i) {
        const auto c = static_cast<unsigned char>(xml[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        xml[out++] = xml[i];
    }
    xml.truncate(out);
}

std::optional<QByteArray> DecodeBase64(QByteArrayView text) {
    // Strict decoding reports a bad character as a failure, where the default would skip it and
    // return altered bytes. An empty result also counts as a failure, so AddPicture can try its
    // next source.
    auto decoded = QByteArray::fromBase64Encoding(text.toByteArray().trimmed(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || (*decoded).isEmpty())
        return std::nullopt;
    return std::move(*decoded);
}

// The fields of the collection, "_default" standing for the type's built-in ones.
std::vector<SField> ReadFields(const pugi::xml_node& collection, int type) {
    std::vector<SField> fields;
    const auto addDefaults = [&](std::span<const SFieldDefault> defaults) {
        for (const SFieldDefault& field : defaults)
            fields.push_back({field.name, QString::fromUtf8(field.title), field.type,
                              (field.flags & kMultiValueFlag) != 0});
    };
    for (const pugi::xml_node& node : collection.child("fields").children("field")) {
        const std::string name = node.attribute("name").as_string();
        if (name == "_default") {
            // The last branch is for books: ReadXml lets no types through but 2, 8 and 9.
            if (type == 8)
                addDefaults(kCoinFields);
            else if (type == 9)
                addDefaults(kStampFields);
            else
                addDefaults(kBookFields);
            continue;
        }
        if (name.empty())
            continue;
        fields.push_back({name, QString::fromUtf8(node.attribute("title").as_string()),
                          node.attribute("type").as_int(1),
                          (node.attribute("flags").as_int() & kMultiValueFlag) != 0});
    }
    return fields;
}

// The reader of one collection element.
class CCollectionReader {
public:
    // m_byName holds pointers into m_fields, so that vector must not grow or be reassigned once
    // this has run. Of two fields with one name, the later entry in the map wins, and image fields
    // are entered last.
    CCollectionReader(const pugi::xml_node& collection, int type, const PictureLookup& lookup,
                      CImportTable& table)
        : m_lookup(lookup), m_table(table), m_pictures(table),
          m_fields(ReadFields(collection, type)) {
        for (SField& field : m_fields) {
            // A skipped "id" or "mdate" is not in the map either, so ReadEntry passes over its
            // elements. "cdate" is kept and gets a column.
            if (field.type == kImage || field.name == "id" || field.name == "mdate")
                continue;
            field.column =
                table.AddColumn({QString::fromStdString(field.name), field.title, {}, true});
            m_byName[field.name] = &field;
        }
        // Image fields are in the map without a column, so ReadEntry has to branch off for them
        // before it calls SetCell.
        for (SField& field : m_fields)
            if (field.type == kImage)
                m_byName[field.name] = &field;
        // Only the node is kept; its Base64 text is decoded when an entry uses the picture. The
        // nodes belong to the document that ReadXml holds.
        for (const pugi::xml_node& image : collection.child("images").children("image"))
            m_infos[image.attribute("id").as_string()] = {image.attribute("link").as_bool(), image};
    }

    void ReadEntries(const pugi::xml_node& collection) {
        for (const pugi::xml_node& entry : collection.children("entry"))
            ReadEntry(entry);
        m_pictures.Finish();
    }

private:
    // The field an element of an entry holds: its own, or the wrapper of a
    // multi-value field (name + "s", even "countrys").
    std::pair<SField*, bool> FieldOf(const std::string& name) const {
        // The exact name goes first, so "series" is found as a field of its own before its last
        // letter is taken for a plural.
        if (const auto it = m_byName.find(name); it != m_byName.end())
            return {it->second, false};
        // Only a multi-value or table field has a wrapper: among the built-in book fields
        // "authors" leads to "author", but "titles" finds nothing, as "title" takes a single
        // value.
        if (name.size() > 1 && name.back() == 's')
            if (const auto it = m_byName.find(name.substr(0, name.size() - 1));
                it != m_byName.end() && (it->second->multi || it->second->type == kTable))
                return {it->second, true};
        return {nullptr, false};
    }

    void ReadEntry(const pugi::xml_node& entry) {
        m_table.AddRow();
        const int row = m_table.RowCount() - 1;
        // Pictures wait until the cells are filled, because their reports name the entry by its
        // title, which may stand after them in the XML.
        std::vector<std::pair<QString, QString>> pictures; // field title, id
        for (const pugi::xml_node& child : entry.children()) {
            if (child.type() != pugi::node_element)
                continue;
            const auto [field, wrapper] = FieldOf(child.name());
            if (!field)
                continue;
            if (field->type == kImage) {
                if (const QString id = Text(child); !id.isEmpty())
                    pictures.emplace_back(field->title, id);
                continue;
            }
            QStringList values;
            if (wrapper) {
                for (const pugi::xml_node& value : child.children())
                    if (value.type() == pugi::node_element)
                        values << ValueOf(*field, value);
            } else {
                values << ValueOf(*field, child);
            }
            // Empty values go first, so the join leaves no bare "; " and the number kept below is
            // a real one: an empty value, "1999" and "2000" give "1999".
            values.removeAll(QString());
            // A number of several values (the years of a coin) is read as its first.
            if (field->type == kNumber && values.size() > 1)
                values = values.mid(0, 1);
            m_table.SetCell(field->column, values.join(u"; "_s));
        }
        CompleteCurrency(row);
        const QString owner = Owner(entry, row);
        for (const auto& [title, id] : pictures)
            AddPicture(row, title, id, owner);
    }

    // A coin or stamp without a currency has it in the words of its denomination.
    void CompleteCurrency(int row) {
        const auto denomination = m_byName.find("denomination");
        const auto currency = m_byName.find("currency");
        if (denomination == m_byName.end() || currency == m_byName.end() ||
            !m_table.Cell(row, currency->second->column).isEmpty())
            return;
        // "25 Cents" gives "Cents". Text that does not begin with a number, such as "Penny", gives
        // nothing and leaves the currency empty.
        static const QRegularExpression unit(u"^\\s*[-+]?[\\d.,]+\\s*(\\D.*)$"_s);
        const QString text = m_table.Cell(row, denomination->second->column).toString();
        const QString words = unit.match(text).captured(1).trimmed();
        if (!words.isEmpty())
            m_table.SetCell(currency->second->column, words);
    }

    QString Owner(const pugi::xml_node& entry, int row) const {
        // Id and title go into one arg call, so a "%1" or "%2" inside either is kept as text. The
        // result reads "Entry 12 (Half Dollar)", or "Entry 12" without a title.
        if (const auto title = m_byName.find("title"); title != m_byName.end())
            if (const QStringView text = m_table.Cell(row, title->second->column); !text.isEmpty())
                return u"Entry %1 (%2)"_s.arg(QString::fromUtf8(entry.attribute("id").as_string()),
                                              text.toString());
        return u"Entry %1"_s.arg(QString::fromUtf8(entry.attribute("id").as_string()));
    }

    void AddPicture(int row, const QString& title, const QString& id, const QString& owner) {
        // Every entry that names the same picture shares the bytes read the first time.
        if (m_pictures.AddKnown(row, title, id, owner))
            return;
        if (id.startsWith(u"data:"_s, Qt::CaseInsensitive)) {
            const qsizetype comma = id.indexOf(u',');
            if (const auto bytes = DecodeBase64(id.mid(comma + 1).toLatin1()); comma > 0 && bytes)
                m_pictures.Add(row, title, *bytes, owner, id);
            else
                m_pictures.Missing(owner, title, u"its data URI holds no picture"_s, id);
            return;
        }
        const auto info = m_infos.find(id.toStdString());
        if (info != m_infos.end()) {
            if (const char* data = info->second.data.text().get(); *data)
                if (const auto bytes = DecodeBase64(QByteArrayView(data, std::strlen(data)))) {
                    m_pictures.Add(row, title, *bytes, owner, id);
                    return;
                }
            if (info->second.link) {
                m_pictures.Missing(owner, id, u"it is a link to a file that is not stored"_s, id);
                return;
            }
        }
        if (const std::optional<QByteArray> bytes = m_lookup ? m_lookup(id) : std::nullopt) {
            m_pictures.Add(row, title, *bytes, owner, id);
            return;
        }
        m_pictures.Missing(owner, id, u"the file does not hold it"_s, id);
    }

    const PictureLookup& m_lookup;
    CImportTable& m_table;
    CPeerPictures m_pictures;
    std::vector<SField> m_fields;
    std::map<std::string, SField*> m_byName;
    std::map<std::string, SPictureInfo> m_infos;
};

// Pictures kept beside the file in "<name>_files/", by their id alone: an id that
// names a path leads nowhere.
std::optional<QByteArray> PictureBeside(const QString& path, const QString& id) {
    if (id.contains(u'/') || id.contains(u'\\') || id == u".."_s || id == u"."_s)
        return std::nullopt;
    // "coins.v2.tc" looks in "coins.v2_files/", as completeBaseName takes off only the last
    // suffix.
    const QFileInfo file(path);
    QFile picture(QDir(file.absolutePath()).filePath(file.completeBaseName() + "_files/"_L1 + id));
    if (picture.size() > kMaxPictureBytes || !picture.open(QIODevice::ReadOnly))
        return std::nullopt;
    return picture.readAll();
}

// Read can fail before ReadXml has cleared the table, so the rows of an earlier import are removed
// here.
COutcome Failure(CImportTable& table, const QString& message) {
    table.Clear();
    return COutcome::Failure(message);
}

} // namespace

std::optional<CollectibleKind> KindOfType(int type) {
    switch (type) {
    case 2:
        return CollectibleKind::Book;
    case 8:
        return CollectibleKind::Coin;
    case 9:
        return CollectibleKind::Stamp;
    default:
        return std::nullopt;
    }
}

COutcome ReadXml(QByteArray xml, const PictureLookup& lookup, CImportTable& table,
                 CollectibleKind& kind) {
    table.Clear();
    Sanitize(xml);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer_inplace(
        xml.data(), static_cast<std::size_t>(xml.size()), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return Failure(table, u"The Tellico file cannot be read: its XML is damaged (%1 at "
                              u"character %2)."_s.arg(QString::fromUtf8(parsed.description()))
                                  .arg(parsed.offset));
    const pugi::xml_node root = document.document_element();
    const pugi::xml_node collection = root.child("collection");
    if ((std::strcmp(root.name(), "tellico") != 0 && std::strcmp(root.name(), "bookcase") != 0) ||
        !collection)
        return Failure(table, u"The file is not a Tellico collection."_s);
    const int type = collection.attribute("type").as_int();
    const std::optional<CollectibleKind> collectionKind = KindOfType(type);
    if (!collectionKind) {
        const char* name = type > 0 && type < static_cast<int>(kTypeNames.size())
                               ? kTypeNames[static_cast<std::size_t>(type)]
                               : kTypeNames[0];
        return Failure(table, u"The Tellico file holds a %1 collection; Vellumark imports coin, "
                              u"stamp and book collections."_s.arg(QString::fromUtf8(name)));
    }
    CCollectionReader reader(collection, type, lookup, table);
    reader.ReadEntries(collection);
    table.SetCollectionTitle(
        QString::fromUtf8(collection.attribute("title").as_string()).trimmed());
    kind = *collectionKind;
    return {};
}

COutcome Read(const QString& path, CImportTable& table, CollectibleKind& kind) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(table, u"The file cannot be opened: %1"_s.arg(file.errorString()));
    const PictureLookup beside = [&path](const QString& id) { return PictureBeside(path, id); };
    // Peeking leaves the position at the start, so readAll below still returns the whole text.
    if (file.peek(4) != QByteArrayLiteral("PK\x03\x04")) {
        if (file.size() > kMaxXmlBytes)
            return Failure(table, u"The Tellico file is too large to import."_s);
        return ReadXml(file.readAll(), beside, table, kind);
    }
    file.close();
    const CZipArchive archive(path);
    if (!archive.IsOpen())
        return Failure(table,
                       u"The Tellico file cannot be read: its archive is damaged (%1)."_s.arg(
                           archive.Error()));
    std::optional<QByteArray> xml = archive.Member("tellico.xml", kMaxXmlBytes);
    if (!xml)
        xml = archive.Member("bookcase.xml", kMaxXmlBytes);
    if (!xml)
        return Failure(table, u"The Tellico file cannot be read: its archive holds no readable "
                              u"tellico.xml."_s);
    // An id of "a.png" is looked for as "images/a.png" in the archive first and beside the file
    // second. The lambda refers to archive and beside, which both live until ReadXml returns.
    const PictureLookup inArchive = [&](const QString& id) {
        std::optional<QByteArray> bytes = archive.Member("images/" + id.toUtf8(), kMaxPictureBytes);
        return bytes ? bytes : beside(id);
    };
    return ReadXml(std::move(*xml), inArchive, table, kind);
}

} // namespace TellicoReader
