/*
 * Binds the commands that add to or tidy the document's lists to lambdas that call the document
 * directly. The object keeps no state of its own and is a child of the frame whose registry it
 * fills.
 */
#include "ui/view/ListCommands.h"

#include "core/ColDoc.h"
#include "ui/commands/CommandRegistry.h"
#include "ui/frame/ColMainFrame.h"

CListCommands::CListCommands(CColDoc& doc, CColMainFrame& frame) : QObject(&frame) {
    using enum CommandId;
    CCommandRegistry& commands = frame.Commands();
    // AddNewItem takes no kind, so all five commands do the same thing.
    for (const CommandId id : {NewCoin, NewBanknote, NewBook, NewPoster, NewStamp})
        commands.SetHandler(id, [&doc] { doc.AddNewItem(); });
    // Each lambda copies its entry type, because the list of pairs is gone after the loop.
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
