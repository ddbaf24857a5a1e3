#pragma once

#include "core/PrintedItem.h"

#include <memory>

// A book: the printed-item fields and the record title.
class CBook : public CPrintedItem {
public:
    bool operator==(const CBook&) const = default;
    CollectibleKind Kind() const override { return CollectibleKind::Book; }

    // The printed-item block, then its own version byte 1.
    bool Serialize(CDocArchive& ar) override;
    QString GetFullTitle() const override { return FullTitleFromPattern(QStringLiteral("Book")); }
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CBook>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }
};
