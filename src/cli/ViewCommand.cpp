#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"
#include "cli/CliView.h"

#include <CLI/CLI.hpp>

namespace {

// Tabs and line breaks inside a cell would split it.
QString CellText(QString text) {
    for (const QChar separator : {u'\t', u'\r', u'\n'})
        text.replace(separator, u' ');
    return text;
}

void PrintRow(std::ostream& out, const QStringList& cells) {
    QStringList clean;
    for (const QString& cell : cells)
        clean << CellText(cell);
    PrintLine(out, clean.join(u'\t'));
}

int RunView(const SCliContext& context, const QString& path, const SViewArgs& args) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    CListModel list(*doc);
    if (!ShowView(context, list, args))
        return kExitUsage;
    const QStringList titles = list.ColumnTitles();
    if (titles.isEmpty())
        return kExitOk;
    PrintRow(context.out, titles);
    QStringList cells;
    for (int row = 0; row < list.RowCount(); ++row) {
        cells.clear();
        for (int position = 0; position < list.ColumnCount(); ++position)
            cells << list.Cell(row, position);
        PrintRow(context.out, cells);
    }
    return kExitOk;
}

} // namespace

SCliCommand AddViewCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "view", "A view's header and rows as tab-separated text, as Save View writes them");
    const auto file = AddFileArgument(*command);
    const SViewArgs args = AddViewOptions(*command);
    return {command, [file, args](const SCliContext& context) {
                return RunView(context, PathArg(*file), args);
            }};
}
