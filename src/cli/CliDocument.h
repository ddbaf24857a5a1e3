#pragma once

#include "cli/CliApp.h"
#include "core/ColDoc.h"

#include <memory>

// Whether a command may read a protected document without its password.
enum class PasswordGate { Required, NotRequired };

// Loads a document for a command; a failed load or a missing or wrong password
// throws CCliError. The document answers its questions through the context. With
// --open-updates the updates that follow opening in the program run too.
std::unique_ptr<CColDoc> OpenDocument(const SCliContext& context, const QString& path,
                                      PasswordGate gate = PasswordGate::Required);
// Saves the document; a failure throws CCliError.
void SaveDocument(CColDoc& doc, const QString& path);
// Saves the document when it was changed or the open updates ran.
void SaveChanges(const SCliContext& context, CColDoc& doc, const QString& path);
