#pragma once

#include "core/Interfaces.h"

#include <QString>
#include <QStringList>

#include <functional>

class CColDoc;

// Which lists a search looks in, and whether it matches case; kept in "ToolSearch".
struct SSearchOptions {
    bool items = true;
    bool currencies = true;
    bool countries = true;
    bool qualityLevels = true;
    bool contacts = true;
    bool matchCase = false;

    static SSearchOptions Load();
    void Store() const;
    bool AnyList() const { return items || currencies || countries || qualityLevels || contacts; }
};

// Follows a search for the one who started it and may end it between records; a
// window runs its events there, so that its Cancel button can answer.
class ISearchMonitor : public IProgress {
public:
    virtual bool StopRequested() = 0;
};

// One search over the document: the results replace the previous ones and the
// document shows them in the Search Results view.
class CSearch {
public:
    // Steps of the progress display: the records of the chosen lists, plus two.
    static int ProgressRange(const CColDoc& doc, const SSearchOptions& options);
    // Steps the document's progress and runs to the end.
    static void Run(CColDoc& doc, const QString& keyword, const SSearchOptions& options);
    // Steps the monitor instead and ends early when it asks; the hits found until then
    // are shown. False when it was stopped.
    static bool Run(CColDoc& doc, const QString& keyword, const SSearchOptions& options,
                    ISearchMonitor& monitor);

private:
    static bool Pass(CColDoc& doc, const QString& keyword, const SSearchOptions& options,
                     IProgress* progress, const std::function<bool()>& stop);
};

// The keyword history of the search dialog, "Keyword1" being the latest.
namespace KeywordHistory {
// Stored keywords without empty ones and repeats.
QStringList Load();
// Stores the keyword first, then every other entry of the drop-down list.
void Store(const QString& keyword, const QStringList& dropDown);
} // namespace KeywordHistory
