/*
 * Puts together the sheet for editing one item, several items at once or one entry of the
 * document's lists, runs it and tells the caller whether there is something to keep. The Edit
 * overloads only pick the pages and pass on to EditCollectible or EditEntry. These, like
 * EditItems, make an empty sheet, build the context its pages work from, add the pages in tab
 * order and call Run. Run gives no value when the sheet was not confirmed, otherwise the changes
 * its pages wrote. The document, the icons and the services are shared by the contexts of all
 * sheets.
 */
#include "ui/sheets/EditSheetHost.h"

#include "browse/BrowseDatabases.h"
#include "core/AppSettings.h"
#include "core/Banknote.h"
#include "core/Book.h"
#include "core/Coin.h"
#include "core/ColDoc.h"
#include "core/Contact.h"
#include "core/Country.h"
#include "core/Currency.h"
#include "core/KindNames.h"
#include "core/Poster.h"
#include "core/QualityLevel.h"
#include "core/Stamp.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/sheets/ItemSheet.h"
#include "ui/sheets/PageBanknoteInfo.h"
#include "ui/sheets/PageBook.h"
#include "ui/sheets/PageCB.h"
#include "ui/sheets/PageCoinInfo.h"
#include "ui/sheets/PageCollection.h"
#include "ui/sheets/PageComments.h"
#include "ui/sheets/PageContact.h"
#include "ui/sheets/PageCountry.h"
#include "ui/sheets/PageCurrency.h"
#include "ui/sheets/PageCustomFields.h"
#include "ui/sheets/PageImages.h"
#include "ui/sheets/PageItems.h"
#include "ui/sheets/PagePrice.h"
#include "ui/sheets/PageQuality.h"
#include "ui/sheets/PageQualityState.h"
#include "ui/sheets/PageStamp.h"
#include "ui/view/RowIcons.h"

#include <QCoreApplication>

namespace {

// What differs between the four entry sheets.
struct SEntrySheet {
    const char* noun; // "Country", in the titles
    const char* icon;
    // A value other than 0 gives this type's sheet an images page; EditEntry reads it each time a
    // sheet is opened.
    SIntSetting imagesPage;
};

// Contact leaves the switch and takes the return at the end, so every path returns a value. With
// no default label, a compiler can warn about an entry type that has no case.
SEntrySheet EntrySheetOf(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        // The macro only marks the text for the translation tools. The noun stays in the source
        // language until EditEntry passes it to Tr.
        return {QT_TRANSLATE_NOOP("CEditSheetHost", "Currency"), "tab-currency",
                Settings::ItemImagesCurrency};
    case EntryType::Country:
        return {QT_TRANSLATE_NOOP("CEditSheetHost", "Country"), "tab-country",
                Settings::ItemImagesCountry};
    case EntryType::QualityLevel:
        return {QT_TRANSLATE_NOOP("CEditSheetHost", "Quality"), "tab-quality",
                Settings::ItemImagesQuality};
    case EntryType::Contact:
        break;
    }
    return {QT_TRANSLATE_NOOP("CEditSheetHost", "Contact"), "tab-contact",
            Settings::ItemImagesContact};
}

// The context must be the same as in the QT_TRANSLATE_NOOP marks, or the lookup finds no
// translation and the source text is shown.
QString Tr(const char* text) {
    return QCoreApplication::translate("CEditSheetHost", text);
}

// "New Coin", or "Edit Coin: " and the record's title.
QString SheetTitle(bool isNew, const QString& noun, const CEntryBase& record) {
    // The arg call with two strings fills both places in one pass, so a record whose title
    // contains "%1" keeps it as typed.
    return isNew ? Tr(QT_TRANSLATE_NOOP("CEditSheetHost", "New %1")).arg(noun)
                 : Tr(QT_TRANSLATE_NOOP("CEditSheetHost", "Edit %1: %2"))
                       .arg(noun, record.GetFullTitle());
}

// The main pages of a kind, added in this order.
template <class... Pages> auto PagesOf() {
    // The fold over the comma operator runs from left to right: PagesOf<CPageCB, CPageCoinInfo>
    // adds CPageCB first, then CPageCoinInfo.
    return [](CItemSheet& sheet, const SSheetContext& context) {
        (sheet.AddPage(new Pages(context)), ...);
    };
}

// What the pages wrote, by the keys of the records.
CFieldChanges FieldChangesOf(const PageChanges& changes, const SSheetContext& context) {
    // Each change names its record by its index in context.records, so this needs the very context
    // the pages were built with: with three records, index 2 gives the key of the third.
    CFieldChanges fieldChanges(context.list);
    for (const SPageChange& change : changes)
        fieldChanges.Add(
            {context.records[change.record]->GetKey(), change.field, change.before, change.after});
    return fieldChanges;
}

} // namespace

// Used with the main window, which is both the parent of the sheets and the target of their
// commands. The lambda keeps a reference to the frame, so the frame must outlive this host.
CEditSheetHost::CEditSheetHost(CColDoc& doc, CColMainFrame& frame)
    : CEditSheetHost(
          doc, &frame,
          {[&frame](CommandId id) { frame.Commands().Trigger(id); }, StandardImageDialogs()}) {}

CEditSheetHost::CEditSheetHost(CColDoc& doc, QWidget* parent, SSheetServices services)
    : m_doc(doc), m_parent(parent), m_services(std::move(services)),
      m_icons(std::make_unique<CRowIcons>(SharedFlagsDb())) {}

// Deleting through the unique_ptr needs the complete CRowIcons type, which is included here.
CEditSheetHost::~CEditSheetHost() = default;

// Coins and banknotes share their first page and differ in the second; posters and books have the
// same single page. EditItems uses this choice too, so a page added here appears in both kinds of
// sheet.
CEditSheetHost::MainPages CEditSheetHost::MainPagesOf(CollectibleKind kind) {
    switch (kind) {
    case CollectibleKind::Coin:
        return PagesOf<CPageCB, CPageCoinInfo>();
    case CollectibleKind::Banknote:
        return PagesOf<CPageCB, CPageBanknoteInfo>();
    case CollectibleKind::Stamp:
        return PagesOf<CPageStamp>();
    case CollectibleKind::Poster:
    case CollectibleKind::Book:
        break;
    }
    return PagesOf<CPageBook>();
}

bool CEditSheetHost::Edit(CCoin& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true}, MainPagesOf(record.Kind()));
}

bool CEditSheetHost::Edit(CBanknote& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true}, MainPagesOf(record.Kind()));
}

bool CEditSheetHost::Edit(CPoster& record, const SEditSheetArgs& args) {
    // The two flags choose whether the sheet may show the comments of the item's country and of
    // its currency. A poster gets neither, a coin, banknote or stamp both, and a book one of them.
    return EditCollectible(record, args, {false, false}, MainPagesOf(record.Kind()));
}

bool CEditSheetHost::Edit(CStamp& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true}, MainPagesOf(record.Kind()));
}

bool CEditSheetHost::Edit(CBook& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, false}, MainPagesOf(record.Kind()));
}

// Needs at least one item, and all of one kind: the first item alone decides the title, the icon
// and the main pages. The items are given as one context, so each page edits them together.
CFieldChanges CEditSheetHost::EditItems(std::span<CCollectible* const> items) {
    const CollectibleKind kind = items.front()->Kind();
    const std::unique_ptr<CItemSheet> sheet = MakeSheet(
        Tr(QT_TRANSLATE_NOOP("CEditSheetHost", "Edit %1 %2"))
            .arg(QString::number(items.size()), KindName(static_cast<int>(kind), true, true)),
        QStringLiteral("kind-") + KindKey(static_cast<int>(kind)));
    // No entry type is given, which makes CustomFieldsPage take the names of the document's items.
    // The context has to live until after Run, as the changes are then resolved to record keys
    // through it.
    const SSheetContext context = Context({items.begin(), items.end()}, std::nullopt, false);
    // Pictures and the entries' comments belong to one item: those pages are left out.
    MainPagesOf(kind)(*sheet, context);
    sheet->AddPage(new CPageCollection(context));
    sheet->AddPage(new CPagePrice(context));
    sheet->AddPage(new CPageQualityState(context));
    if (CSheetPage* customFields = CustomFieldsPage(context))
        sheet->AddPage(customFields);
    sheet->AddPage(new CPageComments(context));
    sheet->SetFirstTabTitle(KindName(static_cast<int>(kind), false, true));
    const std::optional<PageChanges> changes = sheet->Run();
    // A sheet that was cancelled and one confirmed without a change both give an empty result, so
    // the caller cannot tell them apart.
    return changes ? FieldChangesOf(*changes, context) : CFieldChanges();
}

bool CEditSheetHost::Edit(CCountry& record, const SEditSheetArgs& args) {
    return EditEntry<CPageCountry>(record, EntryType::Country, args);
}

bool CEditSheetHost::Edit(CCurrency& record, const SEditSheetArgs& args) {
    return EditEntry<CPageCurrency>(record, EntryType::Currency, args);
}

bool CEditSheetHost::Edit(CQualityLevel& record, const SEditSheetArgs& args) {
    return EditEntry<CPageQuality>(record, EntryType::QualityLevel, args);
}

bool CEditSheetHost::Edit(CContact& record, const SEditSheetArgs& args) {
    return EditEntry<CPageContact>(record, EntryType::Contact, args);
}

std::unique_ptr<CItemSheet> CEditSheetHost::MakeSheet(const QString& title,
                                                      const QString& iconName) const {
    // The callback captures the document instead of this host, so it depends only on the document
    // staying alive.
    CColDoc& doc = m_doc;
    return std::make_unique<CItemSheet>(
        title, iconName, [&doc](const QString& event) { doc.PlaySound(event); }, m_parent);
}

// The isNew flag decides just one thing here: Unlisted::Fallback for a new record, Unlisted::Keep
// for an existing one. An empty list means the records are items; otherwise it names the type of
// the entries.
SSheetContext CEditSheetHost::Context(std::vector<CEntryBase*> records,
                                      std::optional<EntryType> list, bool isNew) {
    return {m_doc,
            *m_icons,
            m_services,
            isNew ? CEntryCombo::Unlisted::Fallback : CEntryCombo::Unlisted::Keep,
            std::move(records),
            list};
}

// Returns true when the caller has something to keep. The order of the AddPage calls is the order
// of the tabs, with the pages of the item's kind first.
bool CEditSheetHost::EditCollectible(CCollectible& item, const SEditSheetArgs& args,
                                     SEntryComments entryComments, const MainPages& mainPages) {
    const int kind = static_cast<int>(item.Kind());
    const QString kindName = KindName(kind, false, true);
    const std::unique_ptr<CItemSheet> sheet =
        MakeSheet(SheetTitle(args.isNew, kindName, item), QStringLiteral("kind-") + KindKey(kind));
    const SSheetContext context = Context({&item}, std::nullopt, args.isNew);
    mainPages(*sheet, context);
    sheet->AddPage(new CPageCollection(context));
    // Adding at once takes effect only when the images page is also the start page;
    // addImagesAtOnce without imagesInFront is ignored.
    auto* images = new CPageImages(item, m_services.imageDialogs, m_doc.Prompts(),
                                   args.imagesInFront && args.addImagesAtOnce);
    sheet->AddPage(images);
    sheet->AddPage(new CPagePrice(context));
    sheet->AddPage(new CPageQualityState(context));
    if (CSheetPage* customFields = CustomFieldsPage(context))
        sheet->AddPage(customFields);
    auto* comments = new CPageComments(context);
    sheet->AddPage(comments);
    // The entry is looked up by the country the item has when the sheet is opened. If none is
    // found or it has no comments, there is no tab. The currency is treated the same way.
    if (entryComments.country)
        if (CSheetPage* page =
                EntryCommentsPage(m_doc.Countries(), item.GetCountry(),
                                  Tr(QT_TRANSLATE_NOOP("CEditSheetHost", "Country Comments"))))
            sheet->AddPage(page);
    if (entryComments.currency)
        if (CSheetPage* page =
                EntryCommentsPage(m_doc.Currencies(), item.GetCurrency(),
                                  Tr(QT_TRANSLATE_NOOP("CEditSheetHost", "Currency Comments"))))
            sheet->AddPage(page);
    sheet->SetFirstTabTitle(kindName);
    // When both flags are set, the images page wins.
    if (args.imagesInFront)
        sheet->SetStartPage(images);
    else if (args.commentsInFront)
        sheet->SetStartPage(comments);

    const std::optional<PageChanges> changes = sheet->Run();
    // A new record that the user confirmed is added even when its defaults were kept.
    return changes && (!changes->empty() || args.isNew);
}

// Page is the main page of the entry's type, and the caller must pair the two: type also selects
// the texts, the images setting and the list of custom field names.
template <class Page>
bool CEditSheetHost::EditEntry(CEntryBase& entry, EntryType type, const SEditSheetArgs& args) {
    const SEntrySheet texts = EntrySheetOf(type);
    const std::unique_ptr<CItemSheet> sheet =
        MakeSheet(SheetTitle(args.isNew, Tr(texts.noun), entry), QString::fromLatin1(texts.icon));
    const SSheetContext context = Context({&entry}, type, args.isNew);
    sheet->AddPage(new Page(context));
    if (CSheetPage* customFields = CustomFieldsPage(context))
        sheet->AddPage(customFields);
    // The last argument is false and imagesInFront is not consulted, so an entry's sheet neither
    // opens on its pictures nor starts adding one.
    if (CAppSettings::Read(texts.imagesPage) != 0)
        sheet->AddPage(new CPageImages(entry, m_services.imageDialogs, m_doc.Prompts(), false));
    auto* comments = new CPageComments(context);
    sheet->AddPage(comments);
    // Items refer to an entry by its title, so this asks with the title from before the sheet
    // runs. The page is left out when no item uses the entry.
    const std::vector<const CCollectible*> users = m_doc.ItemsUsing(type, entry.GetTitle());
    if (!users.empty())
        sheet->AddPage(new CPageItems(users));
    if (args.commentsInFront)
        sheet->SetStartPage(comments);

    const std::optional<PageChanges> changes = sheet->Run();
    // Cancelling gives false even for a new entry, and so does confirming an existing one without
    // a change.
    return changes && (!changes->empty() || args.isNew);
}

// Returns null when the list's page flag is off, so callers test the result before adding it. A
// page that is returned is newly made and meant for the sheet.
CSheetPage* CEditSheetHost::CustomFieldsPage(const SSheetContext& context) const {
    const CCustomFieldNames& names =
        context.list ? m_doc.Entries(*context.list).Names() : m_doc.Items().Names();
    if (!names.GetPageFlag())
        return nullptr;
    return new CPageCustomFields(context, names);
}

CSheetPage* CEditSheetHost::EntryCommentsPage(const CEntryList& entries, const QString& title,
                                              const QString& pageTitle) {
    CEntryBase* entry = entries.FindByName(title);
    // An entry that is not found and one without comments are treated alike, which keeps empty
    // comment tabs off the sheet.
    if (!entry || entry->GetComments().isEmpty())
        return nullptr;
    return new CPageComments(pageTitle, *entry);
}
