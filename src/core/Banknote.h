#pragma once

#include "core/MoneyItem.h"

#include <cstdint>
#include <memory>

// A banknote: the money fields plus its size and orientation.
class CBanknote : public CMoneyItem {
public:
    bool operator==(const CBanknote&) const = default;
    CollectibleKind Kind() const override { return CollectibleKind::Banknote; }

    // Version 1 while only value and circulation are set, else 3; 2 is read too.
    bool Serialize(CDocArchive& ar) override;
    QString GetFullTitle() const override {
        return FullTitleFromPattern(QStringLiteral("Banknote"));
    }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override {
        return std::make_unique<CBanknote>(*this);
    }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }

    // Not 0 for portrait, as stored.
    std::int32_t GetOrientation() const { return m_orientation; }
    bool IsPortrait() const { return m_orientation != 0; }
    void SetPortrait() { m_orientation = 1; }
    void SetLandscape() { m_orientation = 0; }
    // "Portrait" or "Landscape".
    QString OrientationText() const;
    float GetWidth() const { return m_width; }
    void SetWidth(float value) { m_width = value; }
    QString WidthText() const;
    float GetHeight() const { return m_height; }
    void SetHeight(float value) { m_height = value; }
    QString HeightText() const;

private:
    std::int32_t m_orientation = 0;
    float m_width = 0;
    float m_height = 0;
};
