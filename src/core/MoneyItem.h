#pragma once

#include "core/Collectible.h"

#include <cstdint>

// What coins and banknotes share: nominal, circulation, regional issue, mint and
// material. Each kind stores these in its own block.
class CMoneyItem : public CCollectible {
public:
    bool operator==(const CMoneyItem&) const = default;
    // Full title, the quality line, then comments and income.
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;

    float GetNominal() const { return m_nominal; }
    void SetNominal(float value) { m_nominal = value; }
    QString NominalText() const;
    bool IsInUse() const { return m_inUse != 0; }
    void SetInUse(bool value) { m_inUse = value ? 1 : 0; }
    bool IsRegionalIssue() const { return m_regionalIssue != 0; }
    void SetRegionalIssue(bool value) { m_regionalIssue = value ? 1 : 0; }
    const QString& GetRegion() const { return m_region; }
    void SetRegion(const QString& value) { m_region = value; }
    const QString& GetMint() const { return m_mint; }
    void SetMint(const QString& value) { m_mint = value; }
    const QString& GetMaterial() const { return m_material; }
    void SetMaterial(const QString& value) { m_material = value; }

protected:
    // The money fields, joined by each kind's table.
    static RecordFields MoneyFields();
    // In use and nominal: the start of every version of the kinds' blocks.
    void SerializeValue(CDocArchive& ar);
    // Regional issue, region, mint and (except in the oldest blocks) material.
    void SerializeIssue(CDocArchive& ar, bool withMaterial);
    // Not regional, and region, mint and material empty: the compact blocks can be written.
    bool HasPlainIssue() const;

private:
    float m_nominal = 0;
    std::int32_t m_inUse = 1;
    std::int32_t m_regionalIssue = 0;
    QString m_region;
    QString m_mint;
    QString m_material;
};
