/*
 * Registers the add-builtin subcommand, which merges the built-in countries and currencies into a
 * document and reports what that changed. The parser fills a shared pair of flags; the run
 * function then opens the document, merges the chosen lists, saves and prints the collected
 * changes. The numbers reported are differences between counts taken before and after each merge,
 * so the counting has to enclose the merge call.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "core/Currency.h"

#include <CLI/CLI.hpp>

namespace {

struct SAddBuiltinArgs {
    bool countries = false;
    bool currencies = false;
};

// Currencies with a key below the limit, that is present before a merge, without origin.
int EmptyOrigins(const CEntryList& currencies, std::uint32_t keyLimit) {
    int count = 0;
    for (int i = 0; i < currencies.Count(); ++i) {
        const auto& currency = static_cast<const CCurrency&>(*currencies.At(i));
        // The conditional operator binds more loosely than the comparison and the conjunction, so
        // both conditions together choose between 1 and 0.
        count += currency.GetKey() < keyLimit && currency.GetNameOrigin().isEmpty() ? 1 : 0;
    }
    return count;
}

void AddCountries(CColDoc& doc, QStringList& changes) {
    const int before = doc.Countries().Count();
    doc.AddBuiltinCountries();
    if (const int added = doc.Countries().Count() - before; added > 0)
        changes << QStringLiteral("added ") + Counted(added, "country", "countries");
}

// The merge also fills empty name origins of currencies the document has.
void AddCurrencies(CColDoc& doc, QStringList& changes) {
    const CEntryList& currencies = doc.Currencies();
    const int before = currencies.Count();
    // Read before the merge so that both origin counts cover the same currencies. If 5 of them
    // lack an origin before and 2 after, 3 were filled; currencies added with a key from this
    // limit upwards do not disturb the difference.
    const std::uint32_t firstNewKey = currencies.NextKey();
    const int emptyBefore = EmptyOrigins(currencies, firstNewKey);
    doc.AddBuiltinCurrencies();
    if (const int added = currencies.Count() - before; added > 0)
        changes << QStringLiteral("added ") + Counted(added, "currency", "currencies");
    if (const int filled = emptyBefore - EmptyOrigins(currencies, firstNewKey); filled > 0)
        changes << QStringLiteral("filled ") +
                       Counted(filled, "currency name origin", "currency name origins");
}

int RunAddBuiltin(const SCliContext& context, const QString& path, SAddBuiltinArgs lists) {
    // Giving neither flag means the same as giving both.
    if (!lists.countries && !lists.currencies)
        lists = {true, true};
    const auto doc = OpenDocument(context, path);
    QStringList changes;
    if (lists.countries)
        AddCountries(*doc, changes);
    if (lists.currencies && KindHasCurrencies(doc->Kind()))
        AddCurrencies(*doc, changes);
    // A failed save throws, so changes are printed only once saving has not failed.
    SaveChanges(context, *doc, path);
    PrintChanges(context.out, changes);
    return kExitOk;
}

} // namespace

SCliCommand AddAddBuiltinCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "add-builtin", "Adds the built-in countries and currencies the document lacks");
    const auto file = AddFileArgument(*command);
    auto lists = std::make_shared<SAddBuiltinArgs>();
    command->add_flag("--countries", lists->countries,
                      "Only the countries (with --currencies: both)");
    command->add_flag("--currencies", lists->currencies,
                      "Only the currencies (with --countries: both); none for posters and books");
    return {command, [file, lists](const SCliContext& context) {
                return RunAddBuiltin(context, PathArg(*file), *lists);
            }};
}
