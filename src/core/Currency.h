#pragma once

#include "core/EntryBase.h"
#include "core/ItemImage.h"

#include <memory>

// A currency of the reference list, known to items by its title.
class CCurrency : public CEntryBase, public CItemImageList {
public:
    bool operator==(const CCurrency&) const = default;
    // Version 1 (nothing), 2 (origin), 3 (image list) or 4 (origin, image list),
    // the shortest that carries the origin and the images.
    bool Serialize(CDocArchive& ar) override;
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    QString GetFullTitle() const override { return m_title; }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override {
        return std::make_unique<CCurrency>(*this);
    }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }
    QString OwnerName() const override { return GetFullTitle(); }

    const QString& GetNameOrigin() const { return m_nameOrigin; }
    void SetNameOrigin(const QString& origin) { m_nameOrigin = origin; }

    // Index of the small currency sign picture for well-known names, else -1.
    int GetSymbolIndex() const;

private:
    QString m_nameOrigin;
};
