#pragma once

#include "core/PrintedItem.h"

#include <memory>

// A poster: the printed-item fields and the record title.
class CPoster : public CPrintedItem {
public:
    bool operator==(const CPoster&) const = default;
    CollectibleKind Kind() const override { return CollectibleKind::Poster; }

    // Version 1 (no fields) while the printed fields are empty, else 2 with the
    // printed-item block, so that an author typed in is not lost on saving.
    bool Serialize(CDocArchive& ar) override;
    QString GetFullTitle() const override { return FullTitleFromPattern(QStringLiteral("Poster")); }
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CPoster>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }
};
