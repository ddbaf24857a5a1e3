#pragma once

#include "core/Collectible.h"

#include <cstdint>
#include <memory>

// A stamp: nominal, souvenir sheet, topic and postmark, and the record title.
class CStamp : public CCollectible {
public:
    bool operator==(const CStamp&) const = default;
    CollectibleKind Kind() const override { return CollectibleKind::Stamp; }

    // Version 1 while topic and postmark are empty, else 2.
    bool Serialize(CDocArchive& ar) override;
    // Full title, quality, comments, the souvenir sheet line, income.
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    QString GetFullTitle() const override { return FullTitleFromPattern(QStringLiteral("Stamp")); }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CStamp>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        return host.Edit(*this, args);
    }

    float GetNominal() const { return m_nominal; }
    void SetNominal(float value) { m_nominal = value; }
    QString NominalText() const;
    bool IsSouvenirSheet() const { return m_souvenirSheet != 0; }
    void SetSouvenirSheet(bool value) { m_souvenirSheet = value ? 1 : 0; }
    const QString& GetTopic() const { return m_topic; }
    void SetTopic(const QString& value) { m_topic = value; }
    const QString& GetPostmark() const { return m_postmark; }
    void SetPostmark(const QString& value) { m_postmark = value; }

private:
    float m_nominal = 1;
    std::int32_t m_souvenirSheet = 0;
    QString m_topic;
    QString m_postmark;
};
