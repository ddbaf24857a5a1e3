#include "browse/BrowseDatabases.h"
#include "browse/ListModel.h"
#include "browse/ViewNames.h"
#include "cli/CliCommands.h"
#include "cli/CliDocument.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

#include <optional>

namespace {

// --sort COLUMN[:desc]: the header title and the direction.
struct SSortArg {
    QString title;
    bool ascending = true;
};

SSortArg ParseSort(const QString& text) {
    const QString descending = QStringLiteral(":desc");
    if (text.endsWith(descending))
        return {text.chopped(descending.size()), false};
    return {text, true};
}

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

int RunView(const SCliContext& context, const QString& path, ViewKind view,
            const std::optional<QString>& sort) {
    InstallBrowseDatabases();
    const auto doc = OpenDocument(context, path);
    CListModel model(*doc);
    model.ReadLayouts();
    model.Fill(view);
    const QStringList titles = model.ColumnTitles();
    if (sort) {
        const SSortArg arg = ParseSort(*sort);
        const qsizetype position = titles.indexOf(arg.title);
        if (position < 0) {
            context.err << "unknown column: " << arg.title.toStdString() << '\n';
            return kExitUsage;
        }
        model.SortByColumn(model.DataColumn(static_cast<int>(position)), arg.ascending);
    }
    if (titles.isEmpty())
        return kExitOk;
    PrintRow(context.out, titles);
    QStringList cells;
    for (int row = 0; row < model.RowCount(); ++row) {
        cells.clear();
        for (int position = 0; position < model.ColumnCount(); ++position)
            cells << model.Cell(row, position);
        PrintRow(context.out, cells);
    }
    return kExitOk;
}

CLI::Validator ViewValidator() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (ParseViewName(QString::fromStdString(text)))
                return {};
            return "unknown view: " + text;
        },
        "VIEW");
}

} // namespace

SCliCommand AddViewCommand(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "view", "A view's header and rows as tab-separated text, as Save View writes them");
    const auto file = AddFileArgument(*command);
    auto view = std::make_shared<std::string>();
    command->add_option("--view", *view, "The view: its number or kebab-case name")
        ->required()
        ->check(ViewValidator());
    const auto sort =
        AddTextOption(*command, "--sort", "Sorts by the column of this title (TITLE[:desc])");
    return {command, [file, view, sort](const SCliContext& context) {
                return RunView(context, PathArg(*file),
                               *ParseViewName(QString::fromStdString(*view)), *sort);
            }};
}
