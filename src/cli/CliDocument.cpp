#include "cli/CliDocument.h"

namespace {
const QString kPasswordRequired = QStringLiteral("password required");
const QString kWrongPassword = QStringLiteral("Wrong Password!");

void CheckPassword(CColDoc& doc, const std::optional<QString>& password) {
    if (!doc.IsProtected())
        return;
    if (!password)
        throw CCliError(kPasswordRequired);
    if (!doc.CheckPassword(*password))
        throw CCliError(kWrongPassword);
}
} // namespace

std::unique_ptr<CColDoc> OpenDocument(const SCliContext& context, const QString& path,
                                      PasswordGate gate) {
    // Without prompts during the load: its failure is reported once, as the command's error.
    auto doc = std::make_unique<CColDoc>();
    if (const COutcome loaded = doc->LoadFromFile(path); !loaded)
        throw CCliError(loaded.Message());
    if (gate == PasswordGate::Required)
        CheckPassword(*doc, context.options.password);
    doc->SetPrompts(&context.prompts);
    if (context.options.openUpdates)
        doc->RunOpenUpdates();
    return doc;
}

void SaveDocument(CColDoc& doc, const QString& path) {
    // Without prompts here too, so that a failure is reported only once.
    IUserPrompts* prompts = doc.Prompts();
    doc.SetPrompts(nullptr);
    const COutcome saved = doc.SaveToFile(path);
    doc.SetPrompts(prompts);
    if (!saved)
        throw CCliError(saved.Message());
}

void SaveChanges(const SCliContext& context, CColDoc& doc, const QString& path) {
    // The open updates refresh countries without marking the document modified.
    if (doc.IsModified() || context.options.openUpdates)
        SaveDocument(doc, path);
}
