/*
 * Turns an open document into one JSON object, written straight to a stream as the lists are
 * walked. The header comes first, then the custom field names, the items and the reference lists.
 * Items and reference entries share the same base fields and picture format, and each adds the
 * fields of its own kind. The helpers write into whatever object or array is open, so the caller
 * has to open and close it and, where a bare value is written, supply its key first.
 */
#include "cli/DocJson.h"

#include "cli/JsonWriter.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/QualityLevel.h"

#include <QCryptographicHash>

#include <array>
#include <string_view>

namespace {

// The position in this table is the index of the custom field. The size is tied to kCount, so a
// higher count would leave empty keys here until names are added.
constexpr std::array<std::string_view, CCustomFieldValues::kCount> kCustomFieldKeys{
    "CustomField1", "CustomField2", "CustomField3", "CustomField4", "CustomField5"};

// Flags are written as the numbers 0 and 1.
int Flag(bool on) {
    return on ? 1 : 0;
}

// Writes a value without a key: callers pass the writer that Key returns, so the object lands
// under that key. Names and field flags are parallel arrays in which the same position means the
// same custom field.
void WriteCustomFieldNames(CJsonWriter& json, const CCustomFieldNames& names) {
    json.BeginObject().Key("Names").BeginArray();
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        json.String(names.GetCustomField(i));
    json.EndArray().Key("Page").Int(names.RawPageFlag()).Key("Fields").BeginArray();
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        json.Int(names.RawFieldFlag(i));
    json.EndArray().EndObject();
}

void WriteAllCustomFieldNames(CJsonWriter& json, const CColDoc& doc) {
    json.Key("CustomFieldNames").BeginObject();
    WriteCustomFieldNames(json.Key("Items"), doc.Items().Names());
    WriteCustomFieldNames(json.Key("Currencies"), doc.Currencies().Names());
    WriteCustomFieldNames(json.Key("Countries"), doc.Countries().Names());
    WriteCustomFieldNames(json.Key("QualityLevels"), doc.QualityLevels().Names());
    WriteCustomFieldNames(json.Key("Contacts"), doc.Contacts().Names());
    json.EndObject();
}

// Adds members to an object the caller has already begun, so the base fields come first in both
// items and reference entries.
void WriteRecordBase(CJsonWriter& json, const CEntryBase& record) {
    json.Key("Key").Int(record.GetKey());
    json.Key("Title").String(record.GetTitle());
    json.Key("Comments").String(record.GetComments());
    json.Key("Created").Int(record.GetCreated());
    for (int i = 0; i < CCustomFieldValues::kCount; ++i)
        json.Key(kCustomFieldKeys[static_cast<size_t>(i)]).String(record.GetCustomField(i));
}

void WriteImages(CJsonWriter& json, const CItemImageList& images) {
    json.Key("Images").BeginArray();
    for (const CItemImage& image : images.Images()) {
        // The picture itself is not written, only its SHA-256 as 64 hex digits and its size in
        // bytes. Two dumps can thus be compared picture by picture while the output stays small.
        const QByteArray sha256 =
            QCryptographicHash::hash(image.GetBytes(), QCryptographicHash::Sha256).toHex();
        json.BeginObject();
        json.Key("Title").String(image.GetTitle());
        json.Key("Type").Int(static_cast<int>(image.GetType()));
        json.Key("Size").Int(image.GetBytes().size());
        json.Key("Sha256").String(QString::fromLatin1(sha256));
        json.EndObject();
    }
    json.EndArray();
}

// Covers the fields that items of all kinds share; those of a single kind follow from
// WriteKindFields in the same object. The item is itself an image list, which is why it is passed
// on whole at the end.
void WriteCollectible(CJsonWriter& json, const CCollectible& item) {
    WriteRecordBase(json, item);
    json.Key("Index").Int(item.GetIndex());
    json.Key("ExternalIndex").String(item.GetExternalIndex());
    json.Key("Duplicates").Int(item.GetDuplicates());
    json.Key("Income").Int(item.GetIncomeDate());
    json.Key("Storage").String(item.GetStorage());
    json.Key("Donator").String(item.GetDonator());
    json.Key("Quality").String(item.GetQuality());
    json.Key("Country").String(item.GetCountry());
    json.Key("Currency").String(item.GetCurrency());
    // The number is written whether or not the price is known, so a reader of the JSON has to look
    // at PriceKnown before using it. RealPrice and Year are paired with flags in the same way.
    json.Key("Price").Float(item.Price().GetPrice());
    json.Key("PriceKnown").Int(Flag(item.Price().IsPriceKnown()));
    json.Key("RealPrice").Float(item.Price().GetRealPrice());
    json.Key("RealPriceKnown").Int(Flag(item.Price().IsRealPriceKnown()));
    json.Key("Year").Int(item.Year().GetYear());
    json.Key("YearKnown").Int(Flag(item.Year().IsKnown()));
    WriteImages(json, item);
}

// The kind's own fields under their export names: texts as strings, numbers as
// numbers, flags and choices by their stored number.
void WriteKindFields(CJsonWriter& json, const CCollectible& item) {
    // The fields come from the kind's own table, so a field added there appears in the dump with
    // no change here.
    for (const SRecordField& field : item.Fields().KindFields()) {
        const SExportField value = field.access.value(item);
        // Built from the tag's pointer and length, so the name is viewed in place rather than
        // copied.
        json.Key(std::string_view(field.cell.tag.data(), field.cell.tag.size()));
        switch (value.kind) {
        case ExportKind::Text:
            json.String(value.text);
            break;
        case ExportKind::Real:
        case ExportKind::Nominal:
        case ExportKind::Size:
            json.Float(value.number);
            break;
        // Everything that is neither text nor one of the three real kinds is taken from the
        // integer member. A new export kind that holds a fraction needs a case above.
        default:
            json.Int(value.integer);
        }
    }
}

// Items keep the order of the list, and an empty list gives an empty array rather than a missing
// key.
void WriteItems(CJsonWriter& json, const CItemList& items) {
    json.Key("Items").BeginArray();
    for (int i = 0; i < items.Count(); ++i) {
        const CCollectible& item = *items.At(i);
        json.BeginObject();
        WriteCollectible(json, item);
        WriteKindFields(json, item);
        json.EndObject();
    }
    json.EndArray();
}

void WriteCountryFields(CJsonWriter& json, const CCountry& country) {
    json.Key("Exists").Int(Flag(country.GetExists()));
    json.Key("ExistsFrom").Int(country.GetExistsFrom());
    json.Key("ExistsTo").Int(country.GetExistsTo());
    json.Key("BankUrl").String(country.GetBankUrl());
    json.Key("NationalBank").String(country.GetNationalBank());
    json.Key("FlagIndex").Int(country.GetFlagIndex().value_or(-1)); // -1: no flag
}

// Writes a bare array, so the key has to come first. It has kCount places, and a detail is known
// only by its position.
void WriteContactDetails(CJsonWriter& json, const CContactDetails& details) {
    json.BeginArray();
    for (int i = 0; i < CContactDetails::kCount; ++i)
        json.String(details.Get(i));
    json.EndArray();
}

void WriteContactFields(CJsonWriter& json, const CContact& contact) {
    json.Key("Email").String(contact.GetEmail());
    json.Key("WebSite").String(contact.GetWebSite());
    json.Key("WorkPhone").String(contact.GetWorkPhone());
    json.Key("HomePhone").String(contact.GetHomePhone());
    json.Key("Fax").String(contact.GetFax());
    json.Key("Pager").String(contact.GetPager());
    json.Key("MobilePhone").String(contact.GetMobilePhone());
    WriteContactDetails(json.Key("DetailsA"), contact.DetailsA());
    WriteContactDetails(json.Key("DetailsB"), contact.DetailsB());
}

// The casts are unchecked, so type must be the real type of the entry. WriteEntries ensures this
// by passing the type of the list that holds it.
void WriteEntryFields(CJsonWriter& json, EntryType type, const CEntryBase& entry) {
    switch (type) {
    case EntryType::Currency:
        json.Key("NameOrigin").String(static_cast<const CCurrency&>(entry).GetNameOrigin());
        break;
    case EntryType::Country:
        WriteCountryFields(json, static_cast<const CCountry&>(entry));
        break;
    case EntryType::QualityLevel:
        json.Key("Points").Int(static_cast<const CQualityLevel&>(entry).GetPoints());
        break;
    case EntryType::Contact:
        WriteContactFields(json, static_cast<const CContact&>(entry));
        break;
    }
}

// One routine serves the four reference lists; they differ only in the key and in the fields
// chosen by the list's type.
void WriteEntries(CJsonWriter& json, std::string_view key, const CEntryList& entries) {
    json.Key(key).BeginArray();
    for (int i = 0; i < entries.Count(); ++i) {
        const CEntryBase& entry = *entries.At(i);
        json.BeginObject();
        // The base fields, the pictures and the type's own fields go into one flat object, so
        // their keys must not clash.
        WriteRecordBase(json, entry);
        // Every reference entry keeps pictures.
        WriteImages(json, dynamic_cast<const CItemImageList&>(entry));
        WriteEntryFields(json, entries.Type(), entry);
        json.EndObject();
    }
    json.EndArray();
}

void WriteHeader(CJsonWriter& json, const CColDoc& doc) {
    json.Key("FileVersion").Int(doc.FileVersion());
    json.Key("Kind").String(KindKey(static_cast<int>(doc.Kind())));
    json.Key("Title").String(doc.Options().title);
    json.Key("Owner").String(doc.Options().owner);
    json.Key("Comments").String(doc.Options().comments);
    json.Key("Protected").Bool(doc.IsProtected());
}

} // namespace

// Needs a stream that outlives the call only. Output is produced step by step, so a failure
// halfway leaves the part already written on the stream.
void WriteDocumentJson(const CColDoc& doc, std::ostream& out) {
    CJsonWriter json(out);
    json.BeginObject();
    WriteHeader(json, doc);
    WriteAllCustomFieldNames(json, doc);
    WriteItems(json, doc.Items());
    WriteEntries(json, "Currencies", doc.Currencies());
    WriteEntries(json, "Countries", doc.Countries());
    WriteEntries(json, "QualityLevels", doc.QualityLevels());
    WriteEntries(json, "Contacts", doc.Contacts());
    json.EndObject();
    // Ends the text with a line break, so that a terminal prompt or a following line starts on its
    // own line.
    out << '\n';
}
