#pragma once

#include "cli/CliApp.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class CListModel;

// The options of the commands that show a view: --view V, --sort COLUMN[:desc] and
// --filter TEXT.
struct SViewArgs {
    std::shared_ptr<std::string> view;
    std::shared_ptr<std::optional<QString>> sort;
    std::shared_ptr<std::optional<QString>> filter;
};

// Without a default view, --view is required.
SViewArgs AddViewOptions(CLI::App& command, const char* defaultView = nullptr);

// Fills the list with the chosen view, its column layouts read from the settings,
// filters and sorts it as asked. An unknown --sort column, or a --filter word limited
// to a field that the view's rows do not have, is a usage error: it is reported on
// the error stream and false returned.
bool ShowView(const SCliContext& context, CListModel& list, const SViewArgs& args);

// Prints the list's header and rows as tab-separated lines (nothing for a list
// without columns).
void PrintList(std::ostream& out, const CListModel& list);
