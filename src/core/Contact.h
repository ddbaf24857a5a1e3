/*
 * Holds a person's name, pictures, seven contact texts and two blocks of further texts. The named
 * getters and setters go through Field, which turns an enumerator into a position in one array, so
 * that storing can walk the array in a loop. DetailsA and DetailsB give access to the contact's
 * own blocks, so a change made through them takes effect at once.
 */
#pragma once

#include "core/EntryBase.h"
#include "core/ItemImage.h"

#include <array>
#include <memory>

// Seven further texts of a contact; stored and searched, edited by no page.
class CContactDetails {
public:
    bool operator==(const CContactDetails&) const = default;
    static constexpr int kCount = 7;

    virtual ~CContactDetails() = default;
    // Byte 1, then the seven strings.
    virtual bool Serialize(CDocArchive& ar);
    virtual bool Matches(const QString& text, bool matchCase) const;

    // The index is not checked: i must lie in 0 to 6, here and in Set.
    const QString& Get(int i) const { return m_texts[static_cast<size_t>(i)]; }
    void Set(int i, const QString& text) { m_texts[static_cast<size_t>(i)] = text; }

private:
    std::array<QString, kCount> m_texts;
};

// A person of the contact list; the title is the name, which items name as donator.
class CContact : public CEntryBase, public CItemImageList {
public:
    // Compares the base classes as well as the members, so a new member takes part without a
    // change here.
    bool operator==(const CContact&) const = default;
    // Version 1: image list, details A and B, then the seven contact texts.
    bool Serialize(CDocArchive& ar) override;
    void GetInfoLines(QStringList& lines, int maxCount, const IRecordLookup* lookup) const override;
    QString GetFullTitle() const override { return m_title; }
    const CFieldTable& Fields() const override;
    std::unique_ptr<CEntryBase> Clone() const override { return std::make_unique<CContact>(*this); }
    bool ShowEditSheet(IEditSheetHost& host, const SEditSheetArgs& args) override {
        // Here *this has the static type CContact, so the call selects the host's Edit for
        // contacts; in the base class that type would be lost.
        return host.Edit(*this, args);
    }
    QString OwnerName() const override { return GetFullTitle(); }

    const QString& GetEmail() const { return Field(Email); }
    void SetEmail(const QString& value) { Field(Email) = value; }
    const QString& GetWebSite() const { return Field(WebSite); }
    void SetWebSite(const QString& value) { Field(WebSite) = value; }
    const QString& GetWorkPhone() const { return Field(WorkPhone); }
    void SetWorkPhone(const QString& value) { Field(WorkPhone) = value; }
    const QString& GetHomePhone() const { return Field(HomePhone); }
    void SetHomePhone(const QString& value) { Field(HomePhone) = value; }
    const QString& GetFax() const { return Field(Fax); }
    void SetFax(const QString& value) { Field(Fax) = value; }
    const QString& GetPager() const { return Field(Pager); }
    void SetPager(const QString& value) { Field(Pager) = value; }
    const QString& GetMobilePhone() const { return Field(MobilePhone); }
    void SetMobilePhone(const QString& value) { Field(MobilePhone) = value; }

    CContactDetails& DetailsA() { return m_detailsA; }
    const CContactDetails& DetailsA() const { return m_detailsA; }
    CContactDetails& DetailsB() { return m_detailsB; }
    const CContactDetails& DetailsB() const { return m_detailsB; }

private:
    // The contact texts in their stored order.
    enum FieldIndex { Email, WebSite, WorkPhone, HomePhone, Fax, Pager, MobilePhone, kFieldCount };

    const QString& Field(FieldIndex i) const { return m_fields[static_cast<size_t>(i)]; }
    QString& Field(FieldIndex i) { return m_fields[static_cast<size_t>(i)]; }

    CContactDetails m_detailsA;
    CContactDetails m_detailsB;
    // Stored from first to last: Email is element 0 and MobilePhone element 6. Reordering the
    // enumerators would load existing files into the wrong fields, and adding one would make the
    // loader expect an eighth string.
    std::array<QString, kFieldCount> m_fields;
};
