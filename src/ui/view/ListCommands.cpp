#include "ui/view/ListCommands.h"

#include "browse/CollectionTree.h"
#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"
#include "ui/view/ColView.h"

CListCommands::CListCommands(CColDoc& doc, CColMainFrame& frame) : QObject(&frame) {
    using enum CommandId;
    CCommandRegistry& commands = frame.Commands();
    for (const CommandId id : {NewCoin, NewBanknote, NewBook, NewPoster, NewStamp})
        commands.SetHandler(id, [&doc, &frame] {
            if (!doc.AddNewItem())
                return;
            // The new item is shown selected, wherever the sort put it.
            if (RowNumberOfView(doc.CurrentView()) == RowNumber::ItemKey)
                frame.View().SelectRowOf(doc.Items().At(doc.Items().Count() - 1)->GetKey());
        });
    for (const auto& [id, type] :
         {std::pair{NewCurrency, EntryType::Currency}, std::pair{NewCountry, EntryType::Country},
          std::pair{NewQuality, EntryType::QualityLevel},
          std::pair{NewContact, EntryType::Contact}})
        commands.SetHandler(id, [&doc, entries = type] { doc.AddNewEntry(entries); });
    commands.SetHandler(UpdateCountries, [&doc] { doc.AddBuiltinCountries(); });
    commands.SetHandler(UpdateCurrencies, [&doc] { doc.AddBuiltinCurrencies(); });
    commands.SetHandler(RemoveUnusedCountries, [&doc] { doc.RemoveUnused(EntryType::Country); });
    commands.SetHandler(RemoveUnusedCurrencies, [&doc] { doc.RemoveUnused(EntryType::Currency); });
}
