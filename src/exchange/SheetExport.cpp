#include "exchange/SheetExport.h"

#include "browse/ColumnSet.h"
#include "browse/ListModel.h"
#include "core/ColDoc.h"
#include "core/Interfaces.h"
#include "core/KindNames.h"
#include "core/RecordField.h"
#include "exchange/ExportSink.h"
#include "exchange/ImportValues.h"
#include "exchange/SheetWriter.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace SheetExport {

namespace {

COutcome Failed(CColDoc& doc, const QString& path) {
    const QString message = "Unable to create specified file:\n"_L1 + path;
    if (IUserPrompts* prompts = doc.Prompts())
        prompts->ShowError(message);
    return COutcome::Failure(message);
}

// The xlsx writer writes its file itself; the CSV goes through the export sink.
COutcome Write(CColDoc& doc, const QString& path, Format format, const QString& soundEvent,
               const std::function<void(CSheetWriter&)>& write) {
    if (format == Format::Csv)
        return WriteExportFile(doc, path, soundEvent, [&](CExportSink& sink) {
            const std::unique_ptr<CSheetWriter> writer = CSheetWriter::Csv(sink);
            write(*writer);
            writer->Finish();
        });
    const std::unique_ptr<CSheetWriter> writer = CSheetWriter::Xlsx(path);
    write(*writer);
    if (!writer->Finish())
        return Failed(doc, path);
    doc.PlaySound(soundEvent);
    return {};
}

// A float as the shortest decimal that reads back as it, then as a double: 186.11
// rather than 186.110000610...
double Decimal(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text - 1, value);
    *end = '\0';
    return error == std::errc() ? std::strtod(text, nullptr) : static_cast<double>(value);
}

bool IsLocalMidnight(std::int64_t seconds) {
    return SheetLocalTime(seconds).time() == QTime(0, 0);
}

SSheetCell CellOf(const SExportField& value) {
    SSheetCell cell;
    switch (value.kind) {
    case ExportKind::Text:
    case ExportKind::Flag:
    case ExportKind::Choice:
        if (!value.text.isEmpty())
            cell = {SSheetCell::Type::Text, value.text, 0, 0};
        break;
    case ExportKind::Integer:
    case ExportKind::Year:
        cell = {SSheetCell::Type::Number, {}, static_cast<double>(value.integer), 0};
        break;
    case ExportKind::Time:
        // An unknown date stays empty.
        if (value.integer != 0)
            cell = {IsLocalMidnight(value.integer) ? SSheetCell::Type::Date
                                                   : SSheetCell::Type::DateTime,
                    {},
                    0,
                    value.integer};
        break;
    case ExportKind::Real:
    case ExportKind::Nominal:
    case ExportKind::Size:
        cell = {SSheetCell::Type::Number, {}, Decimal(value.number), 0};
        break;
    case ExportKind::UnknownYear: // an unknown year stays empty
    case ExportKind::Images:
    case ExportKind::SqlFlag:
        break;
    }
    return cell;
}

// The fields a spreadsheet gets: those with a cell, but the pictures.
std::vector<const SRecordField*> SheetFields(const CFieldTable& table, const CEntryBase* sample) {
    std::vector<const SRecordField*> fields;
    for (const SRecordField* field : table.Exported()) {
        if (field->cell.tag.isEmpty() || !field->access.value)
            continue;
        if (sample) {
            const ExportKind kind = field->access.value(*sample).kind;
            if (kind == ExportKind::Images || kind == ExportKind::SqlFlag)
                continue;
        }
        fields.push_back(field);
    }
    return fields;
}

// As the list titles the field, custom names included; the tag for a field the list
// does not show.
QString TitleOf(const SRecordField& field, const CCustomFieldNames& names) {
    if (field.column) {
        if (const std::optional<int> custom = CustomFieldOf(*field.column))
            return names.GetCustomField(*custom);
        if (const char* title = ColumnKindOf(*field.column).title; title && *title)
            return QString::fromUtf8(title);
    }
    return QString(field.cell.tag);
}

template <class List>
void WriteList(CSheetWriter& writer, const List& list, const QString& name,
               const CEntryBase& sample, IProgress* progress) {
    const std::vector<const SRecordField*> fields = SheetFields(list.Fields(), &sample);
    QStringList titles;
    for (const SRecordField* field : fields)
        titles << TitleOf(*field, list.Names());
    writer.StartSheet(name, titles);
    std::vector<SSheetCell> cells(fields.size());
    if (progress)
        progress->Start(list.Count());
    for (int i = 0; i < list.Count(); ++i) {
        for (std::size_t c = 0; c < fields.size(); ++c)
            cells[c] = CellOf(fields[c]->access.value(*list.At(i)));
        writer.Row(cells);
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
}

QString EntrySheetName(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return u"Currencies"_s;
    case EntryType::Country:
        return u"Countries"_s;
    case EntryType::QualityLevel:
        return u"Quality levels"_s;
    case EntryType::Contact:
        return u"Contacts"_s;
    }
    return {};
}

bool IsNumberColumn(ColumnId kind) {
    using enum ColumnId;
    switch (kind) {
    case Number:
    case Index:
    case Nominal:
    case Price:
    case Duplicates:
    case Items:
    case Percent:
    case QualityMark:
    case Total:
    case Images:
    case RealPrice:
        return true;
    default:
        return false;
    }
}

// A list cell as a spreadsheet takes it: numbers, years and dates by their values.
SSheetCell ViewCell(ColumnId kind, const QString& text, bool decimalComma) {
    if (text.isEmpty())
        return {};
    if (IsNumberColumn(kind)) {
        if (const std::optional<QString> number = ImportValues::Number(text, decimalComma))
            return {SSheetCell::Type::Number, {}, number->toDouble(), 0};
    } else if (kind == ColumnId::Year) {
        if (const std::optional<std::int32_t> year = ImportValues::Year(text))
            return {SSheetCell::Type::Number, {}, static_cast<double>(*year), 0};
    } else if (kind == ColumnId::Income) {
        if (const std::optional<std::int64_t> seconds = ImportValues::Date(text))
            return {IsLocalMidnight(*seconds) ? SSheetCell::Type::Date : SSheetCell::Type::DateTime,
                    {},
                    0,
                    *seconds};
    }
    return {SSheetCell::Type::Text, text, 0, 0};
}

} // namespace

COutcome Collection(CColDoc& doc, const QString& path, Format format) {
    return Write(doc, path, format, u"Export"_s, [&](CSheetWriter& writer) {
        const CItemList& items = doc.Items();
        const std::unique_ptr<CCollectible> sample = CItemList::CreateItem(items.Kind());
        WriteList(writer, items, KindName(static_cast<int>(items.Kind()), true, true), *sample,
                  doc.Progress());
        if (format == Format::Csv)
            return;
        for (int type = 0; type < kEntryTypeCount; ++type) {
            const CEntryList& entries = doc.Entries(static_cast<EntryType>(type));
            if (!entries.IsEmpty())
                WriteList(writer, entries, EntrySheetName(static_cast<EntryType>(type)),
                          *entries.At(0), nullptr);
        }
    });
}

COutcome View(CColDoc& doc, const CListModel& list, const QString& path, Format format) {
    return Write(doc, path, format, u"SaveView"_s, [&](CSheetWriter& writer) {
        std::vector<int> shown;
        std::vector<ColumnId> kinds;
        QStringList titles;
        for (int position = 0; position < list.ColumnCount(); ++position) {
            const ColumnSpec& spec = list.Columns().Column(list.DataColumn(position));
            if (!spec.visible)
                continue;
            shown.push_back(position);
            kinds.push_back(spec.id);
            titles << list.ColumnTitle(position);
        }
        writer.StartSheet(KindName(static_cast<int>(doc.Kind()), true, true), titles);
        const bool decimalComma = QLocale().decimalPoint() == u","_s;
        std::vector<SSheetCell> cells(shown.size());
        IProgress* progress = doc.Progress();
        if (progress)
            progress->Start(list.RowCount());
        for (int row = 0; row < list.RowCount(); ++row) {
            for (std::size_t c = 0; c < shown.size(); ++c)
                cells[c] = ViewCell(kinds[c], list.Cell(row, shown[c]), decimalComma);
            writer.Row(cells);
            if (progress)
                progress->Step();
        }
        if (progress)
            progress->End();
    });
}

} // namespace SheetExport
