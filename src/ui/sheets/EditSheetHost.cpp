#include "ui/sheets/EditSheetHost.h"

#include "browse/BrowseDatabases.h"
#include "browse/EntryUse.h"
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

namespace {

// What differs between the four entry sheets.
struct SEntrySheet {
    const char* noun; // "Country", in the titles
    const char* icon;
    SIntSetting imagesPage;
};

SEntrySheet EntrySheetOf(EntryType type) {
    switch (type) {
    case EntryType::Currency:
        return {"Currency", "tab-currency", Settings::ItemImagesCurrency};
    case EntryType::Country:
        return {"Country", "tab-country", Settings::ItemImagesCountry};
    case EntryType::QualityLevel:
        return {"Quality", "tab-quality", Settings::ItemImagesQuality};
    case EntryType::Contact:
        break;
    }
    return {"Contact", "tab-contact", Settings::ItemImagesContact};
}

} // namespace

CEditSheetHost::CEditSheetHost(CColDoc& doc, CColMainFrame& frame)
    : CEditSheetHost(
          doc, &frame,
          {[&frame](CommandId id) { frame.Commands().Trigger(id); }, StandardImageDialogs()}) {}

CEditSheetHost::CEditSheetHost(CColDoc& doc, QWidget* parent, SSheetServices services)
    : m_doc(doc), m_parent(parent), m_services(std::move(services)),
      m_icons(std::make_unique<CRowIcons>(SharedFlagsDb())) {}

CEditSheetHost::~CEditSheetHost() = default;

bool CEditSheetHost::Edit(CCoin& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true},
                           [this, &record](CItemSheet& sheet, const SSheetContext& context) {
                               sheet.AddPage(new CPageCB(record, &record, context));
                               sheet.AddPage(new CPageCoinInfo(record, m_doc.Items()));
                           });
}

bool CEditSheetHost::Edit(CBanknote& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true},
                           [this, &record](CItemSheet& sheet, const SSheetContext& context) {
                               sheet.AddPage(new CPageCB(record, nullptr, context));
                               sheet.AddPage(new CPageBanknoteInfo(record, m_doc.Items()));
                           });
}

bool CEditSheetHost::Edit(CPoster& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {false, false},
                           [&record](CItemSheet& sheet, const SSheetContext& context) {
                               sheet.AddPage(new CPageBook(record, context));
                           });
}

bool CEditSheetHost::Edit(CStamp& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, true},
                           [&record](CItemSheet& sheet, const SSheetContext& context) {
                               sheet.AddPage(new CPageStamp(record, context));
                           });
}

bool CEditSheetHost::Edit(CBook& record, const SEditSheetArgs& args) {
    return EditCollectible(record, args, {true, false},
                           [&record](CItemSheet& sheet, const SSheetContext& context) {
                               sheet.AddPage(new CPageBook(record, context));
                           });
}

bool CEditSheetHost::Edit(CCountry& record, const SEditSheetArgs& args) {
    return EditEntry(record, record, EntryType::Country, args, new CPageCountry(record, *m_icons));
}

bool CEditSheetHost::Edit(CCurrency& record, const SEditSheetArgs& args) {
    return EditEntry(record, record, EntryType::Currency, args, new CPageCurrency(record));
}

bool CEditSheetHost::Edit(CQualityLevel& record, const SEditSheetArgs& args) {
    return EditEntry(record, record, EntryType::QualityLevel, args, new CPageQuality(record));
}

bool CEditSheetHost::Edit(CContact& record, const SEditSheetArgs& args) {
    return EditEntry(record, record, EntryType::Contact, args, new CPageContact(record));
}

std::unique_ptr<CItemSheet> CEditSheetHost::MakeSheet(const QString& title,
                                                      const QString& iconName) const {
    CColDoc& doc = m_doc;
    return std::make_unique<CItemSheet>(
        title, iconName, [&doc](const QString& event) { doc.PlaySound(event); },
        [&doc](const QString& message) {
            if (IUserPrompts* prompts = doc.Prompts())
                prompts->ShowInfo(message);
        },
        m_parent);
}

bool CEditSheetHost::EditCollectible(CCollectible& item, const SEditSheetArgs& args,
                                     SEntryComments entryComments, const MainPages& mainPages) {
    const int kind = static_cast<int>(item.Kind());
    const QString kindName = KindName(kind, false, true);
    if (args.isNew && CAppSettings::Read(Settings::AutoCalcIndexID) != 0)
        item.SetIndex(static_cast<std::uint32_t>(m_doc.Items().Count() + 1));
    const QString title = args.isNew
                              ? QStringLiteral("New ") + kindName
                              : QStringLiteral("Edit %1: %2").arg(kindName, item.GetFullTitle());
    const std::unique_ptr<CItemSheet> sheet =
        MakeSheet(title, QStringLiteral("kind-") + KindKey(kind));
    const SSheetContext context{m_doc, *m_icons, m_services,
                                args.isNew ? CEntryCombo::Unlisted::Fallback
                                           : CEntryCombo::Unlisted::Keep};
    mainPages(*sheet, context);
    sheet->AddPage(new CPageCollection(item, m_doc));
    auto* images = new CPageImages(item, m_services.imageDialogs, m_doc.Prompts(),
                                   args.imagesInFront && args.addImagesAtOnce);
    sheet->AddPage(images);
    sheet->AddPage(new CPagePrice(item, context));
    sheet->AddPage(new CPageQualityState(item, m_doc.QualityLevels()));
    if (CSheetPage* customFields = CustomFieldsPage(item, std::nullopt))
        sheet->AddPage(customFields);
    auto* comments = new CPageComments(item);
    sheet->AddPage(comments);
    if (entryComments.country)
        if (CSheetPage* page = EntryCommentsPage(m_doc.Countries(), item.GetCountry(),
                                                 QStringLiteral("Country Comments")))
            sheet->AddPage(page);
    if (entryComments.currency)
        if (CSheetPage* page = EntryCommentsPage(m_doc.Currencies(), item.GetCurrency(),
                                                 QStringLiteral("Currency Comments")))
            sheet->AddPage(page);
    sheet->SetFirstTabTitle(kindName);
    if (args.imagesInFront)
        sheet->SetStartPage(images);
    else if (args.commentsInFront)
        sheet->SetStartPage(comments);

    const bool changed = sheet->Run();
    if (!sheet->IsConfirmed())
        return false;
    if (args.isNew) {
        if (!item.GetCountry().isEmpty())
            CAppSettings::Write(Settings::LastCountry, item.GetCountry());
        if (!item.GetCurrency().isEmpty())
            CAppSettings::Write(Settings::LastCurrency, item.GetCurrency());
    }
    // A new record that the user confirmed is added even when its defaults were kept.
    return changed || args.isNew;
}

bool CEditSheetHost::EditEntry(CEntryBase& entry, CItemImageList& images, EntryType type,
                               const SEditSheetArgs& args, CSheetPage* mainPage) {
    const SEntrySheet texts = EntrySheetOf(type);
    const QString noun = QString::fromLatin1(texts.noun);
    const QString title = args.isNew
                              ? QStringLiteral("New ") + noun
                              : QStringLiteral("Edit %1: %2").arg(noun, entry.GetFullTitle());
    const std::unique_ptr<CItemSheet> sheet = MakeSheet(title, QString::fromLatin1(texts.icon));
    sheet->AddPage(mainPage);
    if (CSheetPage* customFields = CustomFieldsPage(entry, type))
        sheet->AddPage(customFields);
    if (CAppSettings::Read(texts.imagesPage) != 0)
        sheet->AddPage(new CPageImages(images, m_services.imageDialogs, m_doc.Prompts(), false));
    auto* comments = new CPageComments(entry);
    sheet->AddPage(comments);
    std::vector<const CCollectible*> users;
    const CItemList& items = m_doc.Items();
    for (int i = 0; i < items.Count(); ++i)
        if (EntryUsedBy(*items.At(i), type) == entry.GetTitle())
            users.push_back(items.At(i));
    if (!users.empty())
        sheet->AddPage(new CPageItems(users));
    if (args.commentsInFront)
        sheet->SetStartPage(comments);

    const bool changed = sheet->Run();
    return sheet->IsConfirmed() && (changed || args.isNew);
}

CSheetPage* CEditSheetHost::CustomFieldsPage(CCustomFieldValues& record,
                                             std::optional<EntryType> entries) const {
    const CCustomFieldNames& names =
        entries ? m_doc.Entries(*entries).Names() : m_doc.Items().Names();
    if (!names.GetPageFlag())
        return nullptr;
    const CColDoc& doc = m_doc;
    return new CPageCustomFields(
        record, names,
        [&doc, entries](const std::function<void(const CCustomFieldValues&)>& visit) {
            if (entries) {
                const CEntryList& list = doc.Entries(*entries);
                for (int i = 0; i < list.Count(); ++i)
                    visit(*list.At(i));
                return;
            }
            const CItemList& items = doc.Items();
            for (int i = 0; i < items.Count(); ++i)
                visit(*items.At(i));
        });
}

CSheetPage* CEditSheetHost::EntryCommentsPage(const CEntryList& entries, const QString& title,
                                              const QString& pageTitle) const {
    const CEntryBase* entry = entries.FindByName(title);
    if (!entry || entry->GetComments().isEmpty())
        return nullptr;
    return new CPageComments(pageTitle, *entry);
}
