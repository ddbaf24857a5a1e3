#include "exchange/ImportItems.h"

#include "browse/ColumnSet.h"
#include "core/Collectible.h"
#include "core/CustomFieldNames.h"
#include "core/Interfaces.h"
#include "core/ItemImage.h"
#include "core/ItemList.h"
#include "core/KindNames.h"
#include "core/PictureIntake.h"
#include "core/RecordField.h"
#include "exchange/ImportMapping.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace ImportItems {

namespace {

// Line breaks as the records keep them: CR LF.
QString WithRecordLineBreaks(QStringView cell) {
    if (!cell.contains(u'\n') && !cell.contains(u'\r'))
        return cell.toString();
    QString text;
    text.reserve(cell.size() + 8);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        // A lone CR and a lone LF each become one break. CR LF is taken as a pair; without
        // skipping its LF, one break would turn into two.
        if (cell[i] == u'\r') {
            text += "\r\n"_L1;
            if (i + 1 < cell.size() && cell[i + 1] == u'\n')
                ++i;
        } else if (cell[i] == u'\n') {
            text += "\r\n"_L1;
        } else {
            text += cell[i];
        }
    }
    return text;
}

// A custom field that a column fills is named after it unless the user named it.
void NameCustomFields(const CImportMapping& mapping, CItemList& items) {
    const CCustomFieldNames defaults;
    for (const CImportMapping::STarget& target : mapping.Targets()) {
        if (!target.column || !target.field->column)
            continue;
        const std::optional<int> custom = CustomFieldOf(*target.field->column);
        if (custom && items.Names().GetCustomField(*custom) == defaults.GetCustomField(*custom))
            items.Names().SetCustomField(*custom,
                                         mapping.Table().Columns()[*target.column].Title());
    }
}

// Far above a photo of a coin; a larger file is no picture for an item.
constexpr qint64 kMaxPictureBytes = 64LL * 1024 * 1024;

// The picture a cell names by a path relative to the table's folder. A path that leaves
// the folder is not followed: the file decides where the import reads.
std::optional<CItemImage> PictureFile(const QString& folder, QString name, QString& problem) {
    name.replace(u'\\', u'/');
    if (folder.isEmpty()) {
        problem = u"the file's folder is not known"_s;
        return std::nullopt;
    }
    const QString cleaned = QDir::cleanPath(name);
    if (QDir::isAbsolutePath(cleaned) || cleaned == ".."_L1 || cleaned.startsWith("../"_L1) ||
        (cleaned.size() > 1 && cleaned[1] == u':')) {
        problem = u"it lies outside the folder of the file"_s;
        return std::nullopt;
    }
    QFile file(QDir(folder).filePath(cleaned));
    if (!file.exists()) {
        problem = u"there is no such file"_s;
        return std::nullopt;
    }
    if (file.size() > kMaxPictureBytes || !file.open(QIODevice::ReadOnly)) {
        problem = u"the file cannot be read"_s;
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const QString title = QFileInfo(cleaned).completeBaseName();
    // Upright, at the largest side the settings allow, WebP as JPEG or PNG.
    if (std::optional<STakenPicture> taken = TakeInPicture(bytes, SIntakeRules::FromSettings()))
        return CItemImage(title, taken->type, std::move(taken->bytes));
    problem = u"it is no picture Vellumark can keep"_s;
    return std::nullopt;
}

void Count(std::vector<std::pair<QString, int>>& counts, const QString& name) {
    for (auto& [known, count] : counts)
        if (known == name) {
            ++count;
            return;
        }
    counts.emplace_back(name, 1);
}

QString Values(int count) {
    return count == 1 ? u"1 value"_s : u"%1 values"_s.arg(count);
}

QString CountsText(const std::vector<std::pair<QString, int>>& counts, bool quoted) {
    QStringList parts;
    for (const auto& [name, count] : counts)
        parts << u"%1 %2"_s.arg(count).arg(quoted ? u'\'' + name + u'\''
                                                  : (name.isEmpty() ? u"(none)"_s : name));
    return parts.join(u", "_s);
}

} // namespace

SImportSummary Build(const CImportMapping& mapping, CItemList& items,
                     std::optional<std::uint32_t> firstIndex, IProgress* progress) {
    const CImportTable& table = mapping.Table();
    struct SFill {
        const SRecordField* field;
        int column;
        CCellReader reader;
        // The currency of "10 Groschen": the text after the nominal's number.
        bool unitOnly;
        bool country;
    };
    std::vector<SFill> fills;
    const std::optional<int> currency = mapping.CurrencyTarget();
    const bool unitFromNominal = mapping.CurrencyFromNominal();
    for (int t = 0; t < static_cast<int>(mapping.Targets().size()); ++t) {
        const CImportMapping::STarget& target = mapping.Targets()[static_cast<std::size_t>(t)];
        if (!target.column)
            continue;
        fills.push_back({target.field, *target.column, mapping.ReaderFor(t),
                         unitFromNominal && currency == t,
                         target.field->column == ColumnId::Country});
        if (target.field->column == ColumnId::Index)
            firstIndex.reset();
    }
    std::vector<int> toComments;
    std::vector<int> toPictures;
    std::vector<int> notImported;
    for (const int column : mapping.UnusedColumns()) {
        if (mapping.ToComments(column))
            toComments.push_back(column);
        else if (mapping.ToPictures(column))
            toPictures.push_back(column);
        else
            notImported.push_back(column);
    }
    NameCustomFields(mapping, items);

    SImportSummary summary;
    const std::optional<int> choice = mapping.RowChoiceColumn();
    const QString& folder = table.Folder();
    if (progress)
        progress->Start(table.RowCount());
    for (int row = 0; row < table.RowCount(); ++row) {
        if (!mapping.KeepsRow(row)) {
            Count(summary.leftOut, table.Cell(row, *choice).trimmed().toString());
            if (progress)
                progress->Step();
            continue;
        }
        std::unique_ptr<CCollectible> item = items.CreateElement();
        if (firstIndex)
            item->SetIndex(*firstIndex + static_cast<std::uint32_t>(summary.items));
        QStringList lines;
        for (const SFill& fill : fills) {
            const QStringView cell = table.Cell(row, fill.column);
            const QString& title = table.Columns()[fill.column].Title();
            if (fill.unitOnly) {
                if (const QString unit = ImportValues::UnitAfterNumber(cell); !unit.isEmpty())
                    fill.field->access.read(*item, unit);
                continue;
            }
            if (fill.reader.Type() == ImportValueType::Text) {
                fill.field->access.read(*item, fill.country ? mapping.CountryOf(cell)
                                                            : WithRecordLineBreaks(cell));
                continue;
            }
            const bool blank = fill.reader.IsBlank(cell);
            bool approximate = false;
            const std::optional<QString> value =
                blank ? std::nullopt : fill.reader.Read(cell, &approximate);
            if (value) {
                fill.field->access.read(*item, *value);
                if (approximate) {
                    const QString label =
                        fill.reader.Type() == ImportValueType::Year ? u"Year"_s : title;
                    lines << label + " as written: "_L1 + cell.trimmed().toString();
                    ++summary.asWritten;
                }
                continue;
            }
            // An unknown date is none, never the moment of the import.
            if (fill.reader.Type() == ImportValueType::Date)
                fill.field->access.read(*item, u"0"_s);
            if (!blank) {
                lines << title + ": "_L1 + WithRecordLineBreaks(cell);
                ++summary.unreadable;
            }
        }
        for (const int column : toComments)
            if (const QStringView cell = table.Cell(row, column); !cell.trimmed().isEmpty()) {
                lines << table.Columns()[column].Title() + ": "_L1 + WithRecordLineBreaks(cell);
                ++summary.commentColumns;
            }
        for (const int column : notImported)
            if (!table.Cell(row, column).trimmed().isEmpty())
                Count(summary.notImported, table.Columns()[column].Title());
        if (!lines.isEmpty()) {
            if (!item->GetComments().isEmpty())
                lines.prepend(item->GetComments());
            item->SetComments(lines.join("\r\n"_L1));
        }
        for (const int column : toPictures) {
            for (const QStringView name : table.Cell(row, column).split(u';')) {
                if (name.trimmed().isEmpty())
                    continue;
                QString problem;
                if (std::optional<CItemImage> picture =
                        PictureFile(folder, name.trimmed().toString(), problem)) {
                    item->AppendImage(*picture);
                    ++summary.pictures;
                } else {
                    summary.pictureNotes
                        << u"Item %1: the picture %2 was not imported: %3."_s.arg(row + 1).arg(
                               name.trimmed().toString(), problem);
                }
            }
        }
        for (const CItemImage& picture : table.Pictures(row))
            item->AppendImage(picture);
        items.Append(std::move(item));
        ++summary.items;
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
    return summary;
}

} // namespace ImportItems

QStringList SImportSummary::Lines(CollectibleKind kind) const {
    QStringList lines;
    lines << u"%1 %2 added."_s.arg(items).arg(KindName(static_cast<int>(kind), items != 1, false) +
                                              (items == 1 ? u" was"_s : u" were"_s));
    if (ToComments() > 0) {
        QStringList parts;
        if (asWritten > 0)
            parts << u"%1 kept as written beside the value read"_s.arg(asWritten);
        if (unreadable > 0)
            parts << u"%1 not readable for their field"_s.arg(unreadable);
        if (commentColumns > 0)
            parts << u"%1 of the columns meant for the comments"_s.arg(commentColumns);
        lines << u"%1 went into the comments: %2."_s.arg(ImportItems::Values(ToComments()))
                     .arg(parts.join(u", "_s));
    }
    if (!notImported.empty()) {
        int dropped = 0;
        for (const auto& [column, count] : notImported)
            dropped += count;
        lines << u"%1 dropped, as their columns are not imported: %2."_s
                     .arg(ImportItems::Values(dropped) + (dropped == 1 ? u" was"_s : u" were"_s))
                     .arg(ImportItems::CountsText(notImported, true));
    }
    if (!leftOut.empty()) {
        int rows = 0;
        for (const auto& [value, count] : leftOut)
            rows += count;
        lines << u"%1 left out by the choice of what to bring in: %2."_s
                     .arg(rows == 1 ? u"1 row was"_s : u"%1 rows were"_s.arg(rows))
                     .arg(ImportItems::CountsText(leftOut, false));
    }
    if (pictures > 0)
        lines << (pictures == 1 ? u"1 picture was added from its file."_s
                                : u"%1 pictures were added from their files."_s.arg(pictures));
    lines << pictureNotes;
    return lines;
}
