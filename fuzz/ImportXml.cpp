#include "core/ItemList.h"
#include "exchange/ItemExport.h"
#include "exchange/XmlImport.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The texts of an item's export columns, which must survive an export and import.
QStringList Texts(const CCollectible& item) {
    ExportFieldList fields;
    item.ExportFields(fields);
    QStringList texts;
    for (const SExportField& field : fields)
        if (field.kind == ExportKind::Text)
            texts << field.text;
    return texts;
}

// Exports each imported item (without its pictures, which would be decoded) and
// imports it again: its texts must come back unchanged.
void CheckRoundTrip(CItemList& items) {
    CItemExporter exporter(ExportFormat::Xml, QString());
    for (int i = 0; i < items.Count(); ++i) {
        CCollectible& item = *items.At(i);
        item.ClearImages();
        QString xml = QStringLiteral("<Collection>\r\n");
        exporter.ExportRow(xml, item);
        xml += QStringLiteral("</Collection>\r\n");
        CItemList again(items.Kind());
        if (!XmlImport::ReadItems(xml.toUtf8(), again) || again.Count() != 1 ||
            Texts(*again.At(0)) != Texts(item))
            std::abort();
    }
}

} // namespace

// Imports arbitrary bytes as coins and as books: never a crash, and what was
// imported exports and imports back.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const CollectibleKind kind : {CollectibleKind::Coin, CollectibleKind::Book}) {
        CItemList items(kind);
        if (XmlImport::ReadItems(bytes, items))
            CheckRoundTrip(items);
    }
    return 0;
}
