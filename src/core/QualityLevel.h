#pragma once

#include "core/EntryBase.h"
#include "core/ItemImage.h"

#include <cstdint>
#include <memory>

// A grade of the collection's quality scale, known to items by its title.
class CQualityLevel : public CEntryBase, public CItemImageList {
public:
    bool operator==(const CQualityLevel&) const = default;

    // Version 1 (points) without images, 2 (points, image list) with them.
    bool Serialize(CDocArchive& ar) override;
    void SetTitle(const QString& title) override;
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    // EntrySort::QualityPoints puts higher points first.
    std::optional<int> Compare(const CEntryBase& other, EntrySort criterion) const override;
    QString GetFullTitle() const override { return m_displayName; }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override {
        return std::make_unique<CQualityLevel>(*this);
    }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }
    QString OwnerName() const override { return GetFullTitle(); }

    std::int32_t GetPoints() const { return m_points; }
    void SetPoints(std::int32_t points);
    // "points, title", the name under which the level is listed.
    const QString& GetDisplayName() const { return m_displayName; }

private:
    void RebuildDisplayName();

    std::int32_t m_points = 0;
    QString m_displayName;
};
