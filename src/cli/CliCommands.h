/*
 * Declares the functions that register the subcommands, which RunCli reaches through the table in
 * CliApp.cpp. They share one signature so that their addresses fit that table. Registration runs
 * for all of them on every start, before parsing, so the actual work belongs in the returned run
 * function.
 */
#pragma once

#include "cli/CliApp.h"

// Each adds its subcommand to the parser and returns how to run it.
SCliCommand AddInfoCommand(CLI::App& app);
SCliCommand AddDumpCommand(CLI::App& app);
SCliCommand AddRewriteCommand(CLI::App& app);
SCliCommand AddVerifyCommand(CLI::App& app);
SCliCommand AddNewCommand(CLI::App& app);
SCliCommand AddGenerateCommand(CLI::App& app);
SCliCommand AddAddBuiltinCommand(CLI::App& app);
SCliCommand AddRemoveUnusedCommand(CLI::App& app);
SCliCommand AddPasswdCommand(CLI::App& app);
SCliCommand AddChartCommand(CLI::App& app);
SCliCommand AddViewCommand(CLI::App& app);
SCliCommand AddExportCommand(CLI::App& app);
SCliCommand AddSaveViewCommand(CLI::App& app);
SCliCommand AddRenderCommand(CLI::App& app);
SCliCommand AddSearchCommand(CLI::App& app);
SCliCommand AddImportCommand(CLI::App& app);
SCliCommand AddConvertCommand(CLI::App& app);
SCliCommand AddStatsCommand(CLI::App& app);
SCliCommand AddPrintCommand(CLI::App& app);
