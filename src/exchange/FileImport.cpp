#include "exchange/FileImport.h"

#include "core/AppSettings.h"
#include "core/BuiltinData.h"
#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "core/QualityLevel.h"
#include "exchange/GradingScale.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportMapping.h"
#include "exchange/OpenNumismatReader.h"
#include "exchange/TellicoReader.h"
#include "exchange/XmlImport.h"
#include "exchange/ZipArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QStorageInfo>

#include <new>

using namespace Qt::StringLiterals;

namespace FileImport {

namespace {

// A text table is read whole; a larger file is no collection.
constexpr qint64 kMaxTextBytes = 1024LL * 1024 * 1024;
// Bytes read to tell the types apart.
constexpr qint64 kSniffBytes = 4096;

const QString kNoItems = u"There's no collection data to import in specified file!"_s;

QString KindNoun(CollectibleKind kind) {
    return KindName(static_cast<int>(kind), true, false);
}

COutcome ReadWithReader(const QString& path, ImportType type, const SCsvOptions& csv,
                        SImportSource& source);

COutcome Reported(CColDoc& doc, COutcome outcome) {
    if (!outcome && doc.Prompts())
        doc.Prompts()->ShowError(outcome.Message());
    return outcome;
}

} // namespace

ImportType TypeOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportType::Csv; // its reader says what is wrong
    const QByteArray head = file.read(kSniffBytes);
    if (head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return ImportType::OpenNumismat;
    if (head.startsWith("PK\x03\x04")) {
        file.close();
        // A spreadsheet is a ZIP too; Tellico's reader says what is wrong with others.
        return SpreadsheetReader::KindOf(CZipArchive(path)) != SpreadsheetReader::Kind::None
                   ? ImportType::Spreadsheet
                   : ImportType::Tellico;
    }
    // Text in any of the encodings a table may have, for a look at its first element.
    QString text = QString::fromUtf8(head);
    if (head.startsWith("\xFF\xFE") || head.startsWith("\xFE\xFF"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(head.constData()),
                                  head.size() / 2);
    const QString lower = text.toLower();
    if (lower.contains(u"<tellico"_s) || lower.contains(u"<bookcase"_s))
        return ImportType::Tellico;
    const QString start = text.trimmed().remove(QChar(0xFEFF));
    if (start.startsWith(u'<'))
        return ImportType::VellumarkXml;
    return ImportType::Csv;
}

QStringList FileFilters() {
    return {u"All importable files (*.xml *.csv *.tsv *.txt *.xlsx *.ods *.tc *.bc *.db)"_s,
            u"XML Table (*.xml)"_s,
            u"CSV or TSV table (*.csv *.tsv *.txt)"_s,
            u"Spreadsheet (*.xlsx *.ods)"_s,
            u"Tellico file (*.tc *.bc *.xml)"_s,
            u"OpenNumismat collection (*.db)"_s,
            u"All files (*)"_s};
}

COutcome ReadSource(const QString& path, ImportType type, const SCsvOptions& csv,
                    SImportSource& source) {
    try {
        COutcome read = ReadWithReader(path, type, csv, source);
        if (read)
            source.table.SetFolder(QFileInfo(path).absolutePath());
        return read;
    } catch (const std::bad_alloc&) {
        source = SImportSource();
        return COutcome::Failure(TooLargeMessage(path));
    }
}

qint64 PictureBytes(const CImportTable& table) {
    qint64 bytes = 0;
    for (int row = 0; row < table.RowCount(); ++row)
        for (const CItemImage& picture : table.Pictures(row))
            bytes += picture.GetBytes().size();
    return bytes;
}

COutcome CheckRoom(const CImportTable& table, qint64 freeBytes) {
    const qint64 needed = PictureBytes(table);
    if (needed <= freeBytes)
        return {};
    const QLocale locale;
    return COutcome::Failure(
        QCoreApplication::translate("FileImport",
                                    "The file is not imported: with its pictures, one copy for "
                                    "every item that shows them, the collection would grow by "
                                    "about %1, more than the %2 free on the disk.")
            .arg(locale.formattedDataSize(needed), locale.formattedDataSize(freeBytes)));
}

COutcome CheckRoom(const CColDoc& doc, const CImportTable& table) {
    const QString folder =
        doc.PathName().isEmpty() ? QDir::homePath() : QFileInfo(doc.PathName()).absolutePath();
    const QStorageInfo disk(folder);
    if (!disk.isValid())
        return {};
    return CheckRoom(table, disk.bytesAvailable());
}

QString TooLargeMessage(const QString& path) {
    const QLocale locale;
    return QCoreApplication::translate("FileImport",
                                       "The file %1 (%2) is too large to import: its items need "
                                       "more memory than is free. Nothing was imported.")
        .arg(QDir::toNativeSeparators(path), locale.formattedDataSize(QFileInfo(path).size()));
}

namespace {

COutcome ReadWithReader(const QString& path, ImportType type, const SCsvOptions& csv,
                        SImportSource& source) {
    source = SImportSource();
    source.type = type;
    switch (type) {
    case ImportType::Tellico: {
        CollectibleKind kind = CollectibleKind::Coin;
        const COutcome read = TellicoReader::Read(path, source.table, kind);
        if (read)
            source.kind = kind;
        return read;
    }
    case ImportType::OpenNumismat: {
        const COutcome read = OpenNumismatReader::Read(path, source.table);
        if (read)
            source.kind = CollectibleKind::Coin;
        return read;
    }
    case ImportType::Csv: {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return COutcome::Failure(u"Unable to open specified file.\nGiven file may be "
                                     u"corrupted ..."_s);
        if (file.size() > kMaxTextBytes)
            return COutcome::Failure(u"The file is too large to import."_s);
        return CsvReader::Read(file.readAll(), csv, source.table, &source.csv);
    }
    case ImportType::Spreadsheet:
        return SpreadsheetReader::Read(path, csv.sheet, source.table, &source.sheets);
    case ImportType::VellumarkXml:
        break;
    }
    return COutcome::Failure(u"The XML form of Vellumark is read by its own import."_s);
}

} // namespace

// A source without a kind, such as a text table, fits every collection.
COutcome CheckKind(CollectibleKind kind, const SImportSource& source) {
    if (!source.kind || *source.kind == kind)
        return {};
    // OpenNumismat keeps coins and banknotes in one table.
    if (source.type == ImportType::OpenNumismat && kind == CollectibleKind::Banknote)
        return {};
    return COutcome::Failure(u"The file holds %1, but this collection holds %2. Create a "
                             u"collection of %1 with New from File to import it."_s.arg(
                                 KindNoun(*source.kind), KindNoun(kind)));
}

COutcome ApplyPairs(CImportMapping& mapping, const SImportRequest& request) {
    for (const auto& [fieldName, columnName] : request.pairs) {
        const std::optional<int> target = mapping.FindTarget(fieldName);
        if (!target)
            return COutcome::Failure(u"No field is named %1."_s.arg(fieldName));
        if (columnName.isEmpty()) {
            mapping.Assign(*target, std::nullopt);
            continue;
        }
        const std::optional<int> column = mapping.FindColumn(columnName);
        if (!column)
            return COutcome::Failure(u"The file has no column %1."_s.arg(columnName));
        mapping.Assign(*target, column);
    }
    if (request.keptValues && mapping.RowChoiceColumn())
        for (const auto& [value, count] : mapping.RowChoiceValues())
            if (!value.isEmpty())
                mapping.SetKept(value, request.keptValues->contains(value));
    if (request.dateOrder)
        for (int t = 0; t < static_cast<int>(mapping.Targets().size()); ++t)
            if (mapping.Targets()[static_cast<std::size_t>(t)].type == ImportValueType::Date)
                mapping.SetDateOrder(t, *request.dateOrder);
    return {};
}

QStringList KnownCountries(const CColDoc& doc) {
    QStringList known;
    for (int i = 0; i < doc.Countries().Count(); ++i)
        known << doc.Countries().At(i)->GetTitle();
    for (const SBuiltinCountry& country : BuiltinCountries())
        if (const QString name = QString::fromUtf8(country.name); !known.contains(name))
            known << name;
    return known;
}

// With 12 items in the document the first imported row gets 13, the next 14.
std::optional<std::uint32_t> FirstIndex(const CColDoc& doc) {
    if (CAppSettings::Read(Settings::AutoCalcIndexID) == 0)
        return std::nullopt;
    return static_cast<std::uint32_t>(doc.Items().Count()) + 1;
}

void AddItems(CColDoc& doc, CCollection& imported, bool zeroYearAsUnknown) {
    // The field names, the items and the entries they name are one step, named by
    // the items' import.
    CChangeScope step(doc, {});
    const CCustomFieldNames defaults;
    for (int i = 0; i < CCustomFieldValues::kCount; ++i) {
        const QString& name = imported.Items().Names().GetCustomField(i);
        if (doc.Items().Names().GetCustomField(i) == defaults.GetCustomField(i))
            doc.Items().Names().SetCustomField(i, name);
    }
    const DocOptions defaultOptions;
    // A new collection made from the file takes its title; one with items keeps its own.
    if (const QString& title = imported.Options().title;
        !title.isEmpty() && doc.Items().IsEmpty() && doc.Options().title == defaultOptions.title) {
        doc.Options().title = title;
        doc.UpdateAllViews(UpdateHint::TitleChanged);
    }
    QSet<QString> levels;
    for (int i = 0; i < doc.QualityLevels().Count(); ++i)
        levels.insert(doc.QualityLevels().At(i)->GetTitle());
    const int first = doc.Items().Count();
    XmlImport::AddItems(doc, imported, zeroYearAsUnknown);
    if (doc.AddEntriesNamedByItems(first) == 0)
        return;
    bool scored = false;
    for (int i = 0; i < doc.QualityLevels().Count(); ++i) {
        auto& level = static_cast<CQualityLevel&>(*doc.QualityLevels().At(i));
        if (levels.contains(level.GetTitle()))
            continue;
        if (const std::optional<int> points = GradingScale::PointsOf(level.GetTitle())) {
            level.SetPoints(*points);
            scored = true;
        }
    }
    if (scored)
        doc.QualityLevels().Sort(EntrySort::QualityPoints); // as the document keeps them
    doc.UpdateAllViews(UpdateHint::Rebuild);
}

COutcome Run(CColDoc& doc, const QString& path, const SImportRequest& request, QStringList& notes,
             SImportSummary* summary) {
    try {
        const ImportType type = TypeOf(path);
        if (type == ImportType::VellumarkXml)
            return XmlImport::Run(doc, path, request.zeroYearAsUnknown);
        SImportSource source;
        if (const COutcome read = ReadSource(path, type, request.csv, source); !read)
            return Reported(doc, read);
        return Run(doc, source, request, notes, summary);
    } catch (const std::bad_alloc&) {
        return Reported(doc, COutcome::Failure(TooLargeMessage(path)));
    }
}

namespace {

COutcome BuildAndAdd(CColDoc& doc, SImportSource& source, const SImportRequest& request,
                     QStringList& notes, SImportSummary* summary) {
    if (const COutcome fits = CheckKind(doc.Kind(), source); !fits)
        return Reported(doc, fits);
    CCollection imported;
    imported.SetKind(doc.Kind());
    imported.Items().Names() = doc.Items().Names();
    if (!source.table.CollectionTitle().isEmpty())
        imported.Options().title = source.table.CollectionTitle();
    CImportMapping mapping(imported.Items(), source.table);
    mapping.SetKnownCountries(KnownCountries(doc));
    mapping.MatchByName();
    if (const COutcome paired = ApplyPairs(mapping, request); !paired)
        return Reported(doc, paired);
    notes << source.table.Notes() << mapping.Warnings();
    if (const COutcome room = CheckRoom(doc, source.table); !room)
        return Reported(doc, room);
    SImportSummary built =
        ImportItems::Build(mapping, imported.Items(), FirstIndex(doc), doc.Progress());
    notes << built.pictureNotes;
    if (imported.Items().IsEmpty())
        return Reported(doc, COutcome::Failure(kNoItems));
    AddItems(doc, imported, request.zeroYearAsUnknown);
    if (summary)
        *summary = std::move(built);
    return {};
}

} // namespace

COutcome Run(CColDoc& doc, SImportSource& source, const SImportRequest& request, QStringList& notes,
             SImportSummary* summary) {
    try {
        return BuildAndAdd(doc, source, request, notes, summary);
    } catch (const std::bad_alloc&) {
        const QLocale locale;
        return Reported(doc, COutcome::Failure(
                                 QCoreApplication::translate(
                                     "FileImport", "The %1 rows of the file, with %2 of pictures, "
                                                   "need more memory than is free. Nothing was "
                                                   "imported.")
                                     .arg(locale.toString(source.table.RowCount()),
                                          locale.formattedDataSize(PictureBytes(source.table)))));
    }
}

} // namespace FileImport
