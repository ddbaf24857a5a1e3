#include "exchange/XmlImport.h"

#include "core/ChangeScope.h"
#include "core/ColDoc.h"
#include "core/KindNames.h"
#include "exchange/ImageXml.h"
#include "exchange/LegacyText.h"
#include "exchange/XmlFields.h"

#include <QFile>
#include <QStringList>

#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Texts are kept as written: line ends are not normalised (an exported carriage
// return arrives as a reference anyway) and a value of blanks alone stays. A lone
// text is kept in its element, which halves the nodes of a large file.
constexpr unsigned kParseOptions = (pugi::parse_default & ~pugi::parse_eol) |
                                   pugi::parse_ws_pcdata_single | pugi::parse_embed_pcdata;

// The item elements of the kind inside every top-level "Collection" element.
std::vector<pugi::xml_node> ItemElements(const pugi::xml_document& document,
                                         const std::string& lowerKind) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node& top : document.children()) {
        if (top.type() != pugi::node_element || !XmlFields::NameIs(top, "collection"))
            continue;
        for (const pugi::xml_node& child : top.children())
            if (child.type() == pugi::node_element && XmlFields::NameIs(child, lowerKind))
                elements.push_back(child);
    }
    return elements;
}

// The lower-cased tags of a kind's text columns.
const QStringList& TextTags(CollectibleKind kind) {
    static const auto kTags = [] {
        std::array<QStringList, kCollectibleKindCount> tags;
        for (std::size_t kind = 0; kind < tags.size(); ++kind) {
            ExportFieldList fields;
            CItemList::CreateItem(static_cast<CollectibleKind>(kind))->ExportFields(fields);
            for (const SExportField& field : fields)
                if (field.kind == ExportKind::Text)
                    tags[kind] << QString(field.name).toLower();
        }
        return tags;
    }();
    return kTags[static_cast<std::size_t>(kind)];
}

} // namespace

bool ImportFromXml(CCollectible& item, const pugi::xml_node& element) {
    // An empty element empties a text field ("N/A" is the default of some); for a
    // number, flag or choice it says nothing, as a missing one.
    const QStringList& textTags = TextTags(item.Kind());
    XmlFields::ForEachTextChild(element, [&](QStringView tag, const QString& text) {
        if (!text.isEmpty() || textTags.contains(tag))
            item.ImportField(tag, text);
    });
    for (const pugi::xml_node& child : element.children())
        if (child.type() == pugi::node_element && XmlFields::NameIs(child, "images"))
            ImageXml::Read(child, item);
    return true;
}

namespace XmlImport {

bool ReadItems(QByteArray bytes, CItemList& items, IProgress* progress) {
    QByteArray text = AsUtf8(std::move(bytes));
    pugi::xml_document document;
    if (!document.load_buffer_inplace(text.data(), static_cast<std::size_t>(text.size()),
                                      kParseOptions, pugi::encoding_utf8))
        return false;
    const std::string lowerKind = KindKey(static_cast<int>(items.Kind())).toStdString();
    const std::vector<pugi::xml_node> elements = ItemElements(document, lowerKind);
    if (progress)
        progress->Start(static_cast<int>(elements.size()));
    for (const pugi::xml_node& element : elements) {
        std::unique_ptr<CCollectible> item = items.CreateElement();
        if (ImportFromXml(*item, element))
            items.Append(std::move(item));
        if (progress)
            progress->Step();
    }
    if (progress)
        progress->End();
    return true;
}

COutcome ReadFile(CColDoc& doc, const QString& path, CCollection& imported) {
    imported.SetKind(doc.Kind());
    QFile file(path);
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    IUserPrompts* prompts = doc.Prompts();
    // Moved in: the parser works in place on the only copy of the file.
    if (bytes.isEmpty() || !ReadItems(std::move(bytes), imported.Items(), doc.Progress())) {
        const QString message =
            u"Unable to open specified file.\nGiven file may be corrupted ..."_s;
        if (prompts)
            prompts->ShowError(message);
        return COutcome::Failure(message);
    }
    if (imported.Items().IsEmpty()) {
        const QString message =
            "There's no collection data to import in specified file!\n\n"_L1 + path;
        if (prompts)
            prompts->ShowInfo(message);
        return COutcome::Failure(message);
    }
    return {};
}

void AddItems(CColDoc& doc, CCollection& imported, bool zeroYearAsUnknown) {
    {
        const int count = imported.Items().Count();
        CChangeScope step(doc, u"Import %1 %2"_s.arg(count).arg(
                                   KindName(static_cast<int>(doc.Kind()), count != 1, true)));
        doc.TakeOverItems(imported, zeroYearAsUnknown);
    }
    doc.PlaySound(u"Export"_s);
    // Items were added: the lists count and fill their rows again.
    doc.UpdateAllViews(UpdateHint::CollectibleAdded);
}

std::optional<CollectibleKind> KindOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray text = AsUtf8(file.readAll());
    pugi::xml_document document;
    if (!document.load_buffer_inplace(text.data(), static_cast<std::size_t>(text.size()),
                                      kParseOptions, pugi::encoding_utf8))
        return std::nullopt;
    for (int code = 0; code < kCollectibleKindCount; ++code)
        if (!ItemElements(document, KindKey(code).toStdString()).empty())
            return static_cast<CollectibleKind>(code);
    return std::nullopt;
}

COutcome Run(CColDoc& doc, const QString& path, bool zeroYearAsUnknown) {
    CCollection imported;
    COutcome read = ReadFile(doc, path, imported);
    if (read)
        AddItems(doc, imported, zeroYearAsUnknown);
    return read;
}

} // namespace XmlImport
