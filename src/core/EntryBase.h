#pragma once

#include "core/CustomFieldValues.h"
#include "core/EditSheetHost.h"
#include "core/RecordField.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class IRecordLookup;

// Sort criteria of the entry lists.
enum class EntrySort {
    KeyDescending = 0,
    Name = 1,
    Comments = 2,
    CreatedNewestFirst = 3,
    CountryExists = 13,
    QualityPoints = 15,
};

// Root of every stored record: custom field values, title, comments, created.
class CEntryBase : public CCustomFieldValues {
public:
    // Every stored value, so that a round trip is checked field by field.
    bool operator==(const CEntryBase&) const = default;
    CEntryBase();

    // Common block: version 4 (title, created) or 5 (title, created, comments) is
    // written; versions 2 and 3 (with a key) are read too. Steps the progress.
    bool Serialize(CDocArchive& ar) override;
    // Custom fields, title, comments or the created date text contain the text, or one
    // of the searched fields of the record's kind matches it.
    bool Matches(const QString& text, bool matchCase) const override;
    virtual void SetTitle(const QString& title) { m_title = title; }
    // Up to maxCount lines describing the record; lookup answers usage counts.
    virtual void GetInfoLines(QStringList& lines, int maxCount,
                              const IRecordLookup* lookup) const = 0;
    // Positive when this record sorts after the other; nothing for a criterion the
    // record does not sort by.
    virtual std::optional<int> Compare(const CEntryBase& other, EntrySort criterion) const;
    virtual QString GetFullTitle() const = 0;
    // The fields of the record's kind; none for a bare record.
    virtual const CFieldTable& Fields() const;
    virtual bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) = 0;
    // A copy of the same class; its pictures share their bytes with the original's.
    virtual std::unique_ptr<CEntryBase> Clone() const = 0;

    std::uint32_t GetKey() const { return m_key; }
    void SetKey(std::uint32_t key) { m_key = key; }
    const QString& GetTitle() const { return m_title; }
    const QString& GetComments() const { return m_comments; }
    void SetComments(const QString& comments) { m_comments = comments; }
    std::int64_t GetCreated() const { return m_created; }
    void SetCreated(std::int64_t created) { m_created = created; }

protected:
    std::uint32_t m_key = 0;
    QString m_title;
    QString m_comments;
    std::int64_t m_created;
};

// Current time in whole seconds since 1970.
std::int64_t NowSeconds();
