/*
 * Adds the command that checks whether a document loads and its pictures decode. It goes through
 * the items and then the entry lists, printing a line for each picture that fails and adding up
 * the failures. The total decides between a closing OK and a command error.
 */
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

#include <array>

namespace {

struct SEntryListName {
    EntryType type;
    const char* noun;
};

constexpr std::array<SEntryListName, 4> kEntryLists{{
    {EntryType::Currency, "currency"},
    {EntryType::Country, "country"},
    {EntryType::QualityLevel, "quality level"},
    {EntryType::Contact, "contact"},
}};

// Decodes every picture of one record; prints a line per picture that fails.
int VerifyImages(const SCliContext& context, const QString& record, const CItemImageList& images) {
    int problems = 0;
    for (int i = 0; i < images.ImageCount(); ++i) {
        QString reason;
        // Validate gives the reason only for the message; a failure does not stop the loop, so one
        // run reports every bad picture of the record.
        if (images.ImageAt(i).Validate(&reason))
            continue;
        PrintLine(context.out,
                  QStringLiteral("%1, image %2: %3").arg(record).arg(i + 1).arg(OneLine(reason)));
        ++problems;
    }
    return problems;
}

// Positions count from 0 in the lists and from 1 in the text, so the first item reads "item 1"
// followed by its title in brackets.
QString RecordName(const char* noun, int position, const CEntryBase& record) {
    return QStringLiteral("%1 %2 (%3)")
        .arg(QLatin1StringView(noun))
        .arg(position + 1)
        .arg(record.GetFullTitle());
}

int VerifyDocument(const SCliContext& context, const CColDoc& doc) {
    int problems = 0;
    const CItemList& items = doc.Items();
    for (int i = 0; i < items.Count(); ++i)
        problems += VerifyImages(context, RecordName("item", i, *items.At(i)), *items.At(i));
    for (const SEntryListName& list : kEntryLists) {
        const CEntryList& entries = doc.Entries(list.type);
        // Entries are handed out by their base type, so the cast reaches their pictures. Being a
        // cast to a reference, it throws std::bad_cast for an entry that holds no image list.
        for (int i = 0; i < entries.Count(); ++i)
            problems += VerifyImages(context, RecordName(list.noun, i, *entries.At(i)),
                                     dynamic_cast<const CItemImageList&>(*entries.At(i)));
    }
    return problems;
}

int RunVerify(const SCliContext& context, const QString& path) {
    // The opened document is a temporary that lives until the end of this statement, long enough
    // for the whole check. Only the count is kept.
    const int problems = VerifyDocument(context, *OpenDocument(context, path));
    // The details have been printed by now, so the error carries just the total.
    if (problems > 0)
        throw CCliError(problems == 1 ? QStringLiteral("1 problem found")
                                      : QStringLiteral("%1 problems found").arg(problems));
    PrintLine(context.out, QStringLiteral("OK"));
    return kExitOk;
}

} // namespace

SCliCommand AddVerifyCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "verify", "Loads the document and decodes every picture; reports each problem");
    const auto file = AddFileArgument(*command);
    return {command,
            [file](const SCliContext& context) { return RunVerify(context, PathArg(*file)); }};
}
