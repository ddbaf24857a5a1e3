/*
 * Adds the command that prints one view of a document to a PDF. Parsing only fills the argument
 * structs; the returned function does the work later, opening the document, filling a list model
 * with the chosen view and handing that model to the PDF printer. A wrong extension or an unknown
 * page size is refused by the validators during parsing, before a document is opened.
 */
#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CliView.h"
#include "print/ListPdf.h"

#include <QFileInfo>
#include <QPageSize>

#include <CLI/CLI.hpp>

#include <optional>

namespace {

struct SPrintArgs {
    std::string file;
    std::string output;
    QPageSize pageSize{QPageSize::A4};
    bool allColumns = false;
};

// A page size by its usual name ("A4", "Letter", "Legal", ...), in any case.
std::optional<QPageSize> ParsePageSize(const std::string& text) {
    const QString name = QString::fromStdString(text);
    // Custom is passed over because it names no fixed size. With the case ignored, "a4" finds the
    // same id as "A4".
    for (int id = 0; id <= QPageSize::LastPageSize; ++id) {
        const auto size = static_cast<QPageSize::PageSizeId>(id);
        if (id != QPageSize::Custom && QPageSize::key(size).compare(name, Qt::CaseInsensitive) == 0)
            return QPageSize(size);
    }
    return std::nullopt;
}

int RunPrint(const SCliContext& context, const SPrintArgs& args, const SViewArgs& view) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, PathArg(args.file));
    CListModel list(*doc);
    // A view that cannot be shown ends the command as a usage error, before the output is touched.
    if (!ShowView(context, list, view))
        return kExitUsage;
    const QString output = PathArg(args.output);
    const std::optional<int> pages = PrintListToPdf(
        list, output, args.pageSize, args.allColumns ? PrintedColumns::All : PrintedColumns::Shown);
    // Only an empty optional means failure; a count of 0 would still be reported as printed.
    if (!pages)
        throw CCliError(QStringLiteral("Unable to write %1").arg(output));
    PrintLine(context.out, QStringLiteral("Printed ") + Counted(*pages, "page", "pages"));
    return kExitOk;
}

} // namespace

SCliCommand AddPrintCommand(CLI::App& app) {
    CLI::App* command =
        app.add_subcommand("print", "Prints a view to a PDF file, as the program prints the list");
    // Shared, because the options write to it and the command reads it after this function has
    // returned.
    auto args = std::make_shared<SPrintArgs>();
    command->add_option("FILE", args->file, "Vellumark document")->required();
    command->add_option("-o,--output", args->output, "PDF file to write")
        ->required()
        ->check(CLI::Validator(
            [](std::string& path) -> std::string {
                // CLI11 takes an empty string as acceptance and other text as the error to show.
                return QFileInfo(PathArg(path))
                                   .suffix()
                                   .compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0
                           ? std::string()
                           : "the output must be a .pdf file";
            },
            "OUT.pdf"));
    command
        ->add_option_function<std::string>(
            "--page-size",
            [args](const std::string& text) {
                // The check below runs before this function, so an unknown name never gets here
                // and the A4 fallback only satisfies the optional.
                args->pageSize = ParsePageSize(text).value_or(QPageSize(QPageSize::A4));
            },
            "Paper size: A4 (default), Letter, Legal, A3, ...")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                return ParsePageSize(text) ? std::string() : "unknown page size: " + text;
            },
            "SIZE"));
    command->add_flag("--all-columns", args->allColumns,
                      "Every column of the view in data order, hidden ones too, squeezed "
                      "into the width of an upright page");
    // Without --view the collection itself prints.
    const SViewArgs view = AddViewOptions(*command, "collection");
    return {command,
            [args, view](const SCliContext& context) { return RunPrint(context, *args, view); },
            true};
}
