/*
 * Searches the chosen lists of a document for a keyword and keeps the choices and past keywords in
 * the settings. Both public runs lead into one pass, which clears the document's shared results,
 * switches to the results view, fills one hit list per chosen list and then updates the views. The
 * progress range and the search walk the lists through the same helper, so they agree on which
 * lists count.
 */
#include "search/Search.h"

#include "core/AppSettings.h"
#include "core/ColDoc.h"

namespace {

const QString kSection = QStringLiteral("ToolSearch");

// Each chosen list in search order with the hits it fills.
template <class Visit>
void ForEachChosenList(CColDoc& doc, const SSearchOptions& options, Visit visit) {
    SSearchResults& hits = doc.SearchResults();
    if (options.items)
        visit(doc.Items(), hits.items);
    if (options.currencies)
        visit(doc.Currencies(), hits.currencies);
    if (options.countries)
        visit(doc.Countries(), hits.countries);
    if (options.qualityLevels)
        visit(doc.QualityLevels(), hits.qualityLevels);
    if (options.contacts)
        visit(doc.Contacts(), hits.contacts);
}

} // namespace

SSearchOptions SSearchOptions::Load() {
    SSearchOptions options;
    options.items = CAppSettings::Read(Settings::SearchCollection) != 0;
    options.currencies = CAppSettings::Read(Settings::SearchCurrency) != 0;
    options.countries = CAppSettings::Read(Settings::SearchCountry) != 0;
    options.qualityLevels = CAppSettings::Read(Settings::SearchQuality) != 0;
    options.contacts = CAppSettings::Read(Settings::SearchContact) != 0;
    options.matchCase = CAppSettings::Read(Settings::SearchCase) != 0;
    return options;
}

void SSearchOptions::Store() const {
    CAppSettings::Write(Settings::SearchCollection, items ? 1 : 0);
    CAppSettings::Write(Settings::SearchCurrency, currencies ? 1 : 0);
    CAppSettings::Write(Settings::SearchCountry, countries ? 1 : 0);
    CAppSettings::Write(Settings::SearchQuality, qualityLevels ? 1 : 0);
    CAppSettings::Write(Settings::SearchContact, contacts ? 1 : 0);
    CAppSettings::Write(Settings::SearchCase, matchCase ? 1 : 0);
}

int CSearch::ProgressRange(const CColDoc& doc, const SSearchOptions& options) {
    // Two steps for the clearing and the view switch, then one per record: with 500 items and 40
    // countries chosen, the range is 542.
    int range = 2;
    // The cast is needed because the helper also hands out the hit lists for writing; this visitor
    // only reads the counts.
    ForEachChosenList(const_cast<CColDoc&>(doc), options,
                      [&](const auto& list, const auto&) { range += list.Count(); });
    return range;
}

void CSearch::Run(CColDoc& doc, const QString& keyword, const SSearchOptions& options) {
    // The stop function is empty here, and calling an empty std::function throws, so it must be
    // tested before use.
    Pass(doc, keyword, options, doc.Progress(), {});
}

bool CSearch::Run(CColDoc& doc, const QString& keyword, const SSearchOptions& options,
                  ISearchMonitor& monitor) {
    return Pass(doc, keyword, options, &monitor, [&monitor] { return monitor.StopRequested(); });
}

bool CSearch::Pass(CColDoc& doc, const QString& keyword, const SSearchOptions& options,
                   IProgress* progress, const std::function<bool()>& stop) {
    if (progress)
        progress->Start(ProgressRange(doc, options));
    doc.SearchResults().Clear();
    doc.SearchResults().keyword = keyword;
    if (progress)
        progress->Step();
    doc.SetCurrentView(ViewKind::SearchResults, false);
    if (progress)
        progress->Step();
    bool completed = true;
    {
        // Every record asks for the same title pattern and date format.
        CAppSettings::CReadCache cache;
        ForEachChosenList(doc, options, [&](const auto& list, std::vector<std::uint32_t>& hits) {
            // Once a list returns false, the short circuit leaves the later lists unsearched. Hits
            // gathered up to then stay in the results, and the views are still updated below.
            completed = completed && list.Search(keyword, options.matchCase, hits, progress, stop);
        });
    }
    if (progress)
        progress->End();
    doc.UpdateAllViews(UpdateHint::SearchFinished);
    return completed;
}

namespace KeywordHistory {

QStringList Load() {
    QStringList keywords;
    const int count = CAppSettings::Read(Settings::SearchKeywordCount);
    for (int i = 1; i <= count; ++i) {
        const QString keyword =
            CAppSettings::ReadString(kSection, QStringLiteral("Keyword%1").arg(i), {});
        // Blank and repeated entries are dropped, so the result can be shorter than the stored
        // count.
        if (!keyword.isEmpty() && !keywords.contains(keyword))
            keywords << keyword;
    }
    return keywords;
}

void Store(const QString& keyword, const QStringList& dropDown) {
    // The newest keyword moves to the front: storing "b" with a drop-down of a, b, c writes b, a,
    // c as Keyword1 to Keyword3.
    QStringList stored{keyword};
    for (const QString& entry : dropDown)
        if (entry != keyword)
            stored << entry;
    for (int i = 0; i < stored.size(); ++i)
        CAppSettings::WriteString(kSection, QStringLiteral("Keyword%1").arg(i + 1), stored[i]);
    // Loading stops at this count, so higher-numbered entries left from a longer history are
    // ignored.
    CAppSettings::Write(Settings::SearchKeywordCount, static_cast<int>(stored.size()));
}

} // namespace KeywordHistory
