#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/ImportOptions.h"
#include "exchange/XmlImport.h"

#include <CLI/CLI.hpp>

#include <QFileInfo>

namespace {
struct SConvertFiles {
    std::string input;
    std::string output;
};

// The kind of the new collection: the file's own, else --kind.
CollectibleKind KindFor(const std::optional<CollectibleKind>& ofFile, const CLI::App& command,
                        CollectibleKind given) {
    // A --kind on the command line wins over the file's own: a file of stamps given with --kind
    // for coins becomes a coin collection. The count is asked because the value alone does not
    // show whether the option was given.
    if (command.count("--kind") > 0)
        return given;
    if (ofFile)
        return *ofFile;
    throw CCliError(QStringLiteral("The file does not say which kind of collectibles it holds; "
                                   "give --kind"));
}

int RunConvert(const SCliContext& context, const CLI::App& command, const SConvertFiles& files,
               const SImportArgs& args, CollectibleKind kind) {
    SImportRequest request = args.Request();
    const QString input = PathArg(files.input);
    const QString output = PathArg(files.output);
    // A collection is never replaced by a conversion.
    if (QFileInfo::exists(output))
        throw CCliError(QStringLiteral("%1 already exists").arg(output));
    CColDoc doc;
    QStringList notes;
    SImportSummary summary;
    const ImportType type = FileImport::TypeOf(input);
    COutcome imported;
    if (type == ImportType::VellumarkXml) {
        doc.NewDocument(KindFor(XmlImport::KindOf(input), command, kind));
        imported = XmlImport::Run(doc, input, request.zeroYearAsUnknown);
    } else {
        SImportSource source = ReadImportSource(input, type, args, request);
        doc.NewDocument(KindFor(source.kind, command, kind));
        imported = FileImport::Run(doc, source, request, notes, &summary);
    }
    if (!imported)
        throw CCliError(imported.Message());
    PrintNotes(context.err, notes);
    if (type != ImportType::VellumarkXml)
        PrintSummary(context.err, summary, doc.Kind());
    SaveDocument(doc, output);
    PrintLine(context.out, QStringLiteral("Converted ") +
                               Counted(doc.Items().Count(), "item", "items") +
                               QStringLiteral(" into ") + output);
    return kExitOk;
}
} // namespace

SCliCommand AddConvertCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "convert", "Makes a new collection from a Tellico or OpenNumismat file, a CSV or TSV "
                   "table, an .xlsx or .ods spreadsheet or Vellumark's XML, seeded as the "
                   "new-document settings say, and says what came in");
    auto files = std::make_shared<SConvertFiles>();
    command->add_option("IN", files->input, "File to convert")->required();
    command->add_option("-o,--output", files->output, "The new collection")->required();
    const auto kind = AddKindOption(*command, false);
    const auto args = AddImportOptions(*command);
    return {command, [command, files, args, kind](const SCliContext& context) {
                return RunConvert(context, *command, *files, *args, *kind);
            }};
}
