#pragma once

#include "ui/commands/CommandId.h"

#include <span>

struct SCommandState;

using CommandRule = bool (*)(const SCommandState&, CommandId);

// One command of the window: its menu text, the keys that run it (the menus show
// them beside the text), its picture in data/icons, the prompt the status bar shows and its
// rules. Commands without an enabling rule are always enabled; with a check rule
// they are checkable.
struct SCommand {
    CommandId id;
    const char* text;
    const char* keys;   // portable key texts, "; " between several; empty for none
    const char* icon;   // file name without ".svg"; empty for none
    const char* prompt; // status bar text; empty for none
    CommandRule enabled = nullptr;
    CommandRule checked = nullptr;
};

// Every command the window offers, in no particular order.
std::span<const SCommand> CommandTable();
// Nullptr for a number without a row.
const SCommand* FindCommand(CommandId id);
