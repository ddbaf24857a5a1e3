#include "cli/CliView.h"

#include "browse/CollectionTree.h"
#include "browse/ListModel.h"
#include "cli/CliText.h"

#include <CLI/CLI.hpp>

namespace {

// --sort COLUMN[:desc]: the header title and the direction.
struct SSortArg {
    QString title;
    bool ascending = true;
};

// Only a closing ":desc" is cut off: "Year:desc" gives Year descending, while "Year:asc" is taken
// whole as a title.
SSortArg ParseSort(const QString& text) {
    const QString descending = QStringLiteral(":desc");
    if (text.endsWith(descending))
        return {text.chopped(descending.size()), false};
    return {text, true};
}

CLI::Validator ViewValidator() {
    // CLI11 reads an empty result as accepted and other text as the error to show.
    return CLI::Validator(
        [](std::string& text) -> std::string {
            if (ParseViewName(QString::fromStdString(text)))
                return {};
            return "unknown view: " + text;
        },
        "VIEW");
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

} // namespace

SViewArgs AddViewOptions(CLI::App& command, const char* defaultView) {
    SViewArgs args{std::make_shared<std::string>(defaultView ? defaultView : ""), nullptr, nullptr};
    command.add_option("--view", *args.view, "The view: its number or kebab-case name")
        ->required(defaultView == nullptr)
        ->check(ViewValidator());
    args.sort =
        AddTextOption(command, "--sort", "Sorts by the column of this title (TITLE[:desc])");
    args.filter = AddTextOption(
        command, "--filter",
        "Only the rows that hold every word, as the filter box over the list shows them");
    return args;
}

bool ShowView(const SCliContext& context, CListModel& list, const SViewArgs& args) {
    list.ReadLayouts();
    // The check on --view has turned away unknown names by now; a default view is not checked
    // unless given, so callers must pass a name that parses.
    list.Fill(*ParseViewName(QString::fromStdString(*args.view)));
    if (*args.filter) {
        list.SetFilter(CListFilter::Parse(**args.filter));
        if (!list.UnknownFilterFields().isEmpty()) {
            context.err << UnknownFieldsNote(list.UnknownFilterFields()).toStdString() << '\n';
            return false;
        }
        list.FinishFilter();
    }
    if (!*args.sort)
        return true;
    const SSortArg sort = ParseSort(**args.sort);
    const qsizetype position = list.ColumnTitles().indexOf(sort.title);
    if (position < 0) {
        context.err << "unknown column: " << sort.title.toStdString() << '\n';
        return false;
    }
    // The position counts shown columns, but sorting wants the column of the data, hence the
    // mapping.
    list.SortByColumn(list.DataColumn(static_cast<int>(position)), sort.ascending);
    return true;
}

void PrintList(std::ostream& out, const CListModel& list) {
    const QStringList titles = list.ColumnTitles();
    if (titles.isEmpty())
        return;
    PrintRow(out, titles);
    QStringList cells;
    for (int row = 0; row < list.RowCount(); ++row) {
        cells.clear();
        for (int position = 0; position < list.ColumnCount(); ++position)
            cells << list.SavedCell(row, position);
        PrintRow(out, cells);
    }
}
