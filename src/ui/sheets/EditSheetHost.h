#pragma once

#include "core/EditSheetHost.h"
#include "core/EntryList.h"
#include "ui/sheets/SheetContext.h"

#include <functional>
#include <memory>
#include <optional>

class CColDoc;
class CColMainFrame;
class CCollectible;
class CItemImageList;
class CItemSheet;
class CRowIcons;
class CSheetPage;
class QWidget;

// Opens the edit sheet of every kind of record over the main window: the pages in
// their order and under their conditions, the title, the start page; on OK each page
// writes back what changed.
class CEditSheetHost : public IEditSheetHost {
public:
    CEditSheetHost(CColDoc& doc, CColMainFrame& frame);
    CEditSheetHost(CColDoc& doc, QWidget* parent, SSheetServices services);
    ~CEditSheetHost() override;

    bool Edit(CCoin& record, const SEditSheetArgs& args) override;
    bool Edit(CBanknote& record, const SEditSheetArgs& args) override;
    bool Edit(CPoster& record, const SEditSheetArgs& args) override;
    bool Edit(CStamp& record, const SEditSheetArgs& args) override;
    bool Edit(CBook& record, const SEditSheetArgs& args) override;
    bool Edit(CCountry& record, const SEditSheetArgs& args) override;
    bool Edit(CCurrency& record, const SEditSheetArgs& args) override;
    bool Edit(CQualityLevel& record, const SEditSheetArgs& args) override;
    bool Edit(CContact& record, const SEditSheetArgs& args) override;
    CFieldChanges EditItems(std::span<CCollectible* const> items) override;

private:
    // Which entries' comments a collectible's sheet shows after its own.
    struct SEntryComments {
        bool country;
        bool currency;
    };
    using MainPages = std::function<void(CItemSheet& sheet, const SSheetContext& context)>;
    // The pages of the document's kind before the common ones.
    static MainPages MainPagesOf(CollectibleKind kind);

    bool EditCollectible(CCollectible& item, const SEditSheetArgs& args, SEntryComments comments,
                         const MainPages& mainPages);
    template <class Page>
    bool EditEntry(CEntryBase& entry, EntryType type, const SEditSheetArgs& args);
    std::unique_ptr<CItemSheet> MakeSheet(const QString& title, const QString& iconName) const;
    SSheetContext Context(std::vector<CEntryBase*> records, std::optional<EntryType> list,
                          bool isNew);
    // The custom fields page when the names of the records' list ask for it, else null.
    CSheetPage* CustomFieldsPage(const SSheetContext& context) const;
    // An entry's comments, read-only, when the entry exists and has comments; else null.
    static CSheetPage* EntryCommentsPage(const CEntryList& entries, const QString& title,
                                         const QString& pageTitle);

    CColDoc& m_doc;
    QWidget* m_parent;
    SSheetServices m_services;
    std::unique_ptr<CRowIcons> m_icons;
};
