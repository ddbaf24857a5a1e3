#pragma once

#include "core/MoneyItem.h"

#include <cstdint>
#include <memory>

enum class CoinType : std::int32_t {
    Regular = 0,
    Commemorative = 1,
    NonCirculatingLegalTender = 2, // stored and shown as "NCLT"
};

// A coin: the money fields plus its edge, measures and type.
class CCoin : public CMoneyItem {
public:
    bool operator==(const CCoin&) const = default;
    CollectibleKind Kind() const override { return CollectibleKind::Coin; }

    // Written in the shortest of versions 1, 3, 4, 5 that holds the values; 2 is read too.
    bool Serialize(CDocArchive& ar) override;
    QString GetFullTitle() const override { return FullTitleFromPattern(QStringLiteral("Coin")); }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CCoin>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }

    const QString& GetHerdType() const { return m_herdType; }
    void SetHerdType(const QString& value) { m_herdType = value; }
    float GetDiameter() const { return m_diameter; }
    void SetDiameter(float value) { m_diameter = value; }
    QString DiameterText() const;
    float GetThickness() const { return m_thickness; }
    void SetThickness(float value) { m_thickness = value; }
    QString ThicknessText() const;
    float GetReversRotation() const { return m_reversRotation; }
    void SetReversRotation(float value) { m_reversRotation = value; }
    QString ReversRotationText() const;
    float GetWeight() const { return m_weight; }
    void SetWeight(float value) { m_weight = value; }
    QString WeightText() const;

    CoinType GetCoinType() const { return m_coinType; }
    void SetCoinType(CoinType type) { SetCoinTypeFromNumber(static_cast<std::int32_t>(type)); }
    // 1 and 2 are themselves, every other number is Regular.
    void SetCoinTypeFromNumber(std::int32_t number);
    // The first of "Regular", "Commemorative", "NCLT" equal ignoring case; other text is ignored.
    void SetCoinTypeFromText(const QString& text);
    QString CoinTypeName() const;

private:
    std::uint8_t CompactVersion() const;
    bool HasNoMeasures() const;

    QString m_herdType;
    float m_diameter = 0;
    float m_thickness = 0;
    float m_reversRotation = 0;
    float m_weight = 0;
    CoinType m_coinType = CoinType::Regular;
};
