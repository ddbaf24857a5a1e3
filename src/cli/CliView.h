#pragma once

#include "cli/CliApp.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

class CListModel;

// The options of the commands that show a view: --view V and --sort COLUMN[:desc].
struct SViewArgs {
    std::shared_ptr<std::string> view;
    std::shared_ptr<std::optional<QString>> sort;
};

SViewArgs AddViewOptions(CLI::App& command);

// Fills the list with the chosen view, its column layouts read from the settings,
// and sorts it as asked. An unknown --sort column is a usage error: it is reported
// on the error stream and false returned.
bool ShowView(const SCliContext& context, CListModel& list, const SViewArgs& args);

// Prints the list's header and rows as tab-separated lines (nothing for a list
// without columns).
void PrintList(std::ostream& out, const CListModel& list);
