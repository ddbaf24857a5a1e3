/*
 * Collects the facts about a document's file and contents as ready-made texts and shows them in
 * read-only rows. SDocSummary::Of reads the document and the disk once; the page then works on its
 * own copy of the result, so later changes to the document do not reach it.
 */
#include "ui/dialogs/OptionPageSummary.h"

#include "core/ColDoc.h"
#include "core/DisplayFormats.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr double kUnit = 1024.0;

QString TimeText(const QDateTime& time) {
    return time.isValid() ? DisplayFormats::Date(time.toSecsSinceEpoch()) : QString();
}

// Builds a read-only text row bound to one member of the summary, so a new fact needs a member, a
// value in Of and a line in kRows.
constexpr SPageRow Fact(const char* label, const char* objectName, QString SDocSummary::*summary) {
    return {.label = label,
            .objectName = objectName,
            .editor = EditorKind::Text,
            .bind = Summary(summary),
            .readOnly = true};
}

constexpr SPageRow kRows[] = {
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Directory:"), "directory",
         &SDocSummary::directory),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Filename:"), "fileName", &SDocSummary::fileName),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "File size:"), "fileSize", &SDocSummary::fileSize),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Created:"), "created", &SDocSummary::created),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Last changed:"), "lastChanged",
         &SDocSummary::lastChanged),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Collection &title:"), "title",
         &SDocSummary::title),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "&Owner:"), "owner", &SDocSummary::owner),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Collectibles count:"), "itemCount",
         &SDocSummary::itemCount),
    Fact(QT_TRANSLATE_NOOP("COptionPageSummary", "Number of images:"), "imageCount",
         &SDocSummary::imageCount),
};

} // namespace

// Both limits are strict, so an exact unit stays in the smaller form: 1024 bytes give "1024
// Bytes", and 1048576 bytes give "1024.00  KB   (1048576 bytes)".
QString FileSizeText(std::int64_t size) {
    const double kilobytes = static_cast<double>(size) / kUnit;
    const double megabytes = kilobytes / kUnit;
    const auto bytes = static_cast<long long>(size);
    if (megabytes > 1)
        return QString::asprintf("%4.2f  MB   (%lld bytes)", megabytes, bytes);
    if (kilobytes > 1)
        return QString::asprintf("%4.2f  KB   (%lld bytes)", kilobytes, bytes);
    return QString::asprintf("%lld  Bytes", bytes);
}

SDocSummary SDocSummary::Of(const CColDoc& doc) {
    SDocSummary summary;
    const QString path = QDir::toNativeSeparators(doc.PathName());
    // The directory keeps its trailing separator: in "/data/coins.abc" the last one is at 5, split
    // is 6, and the parts are "/data/" and "coins.abc". Without a separator lastIndexOf gives -1,
    // split is 0 and the whole path is the file name.
    const qsizetype split = path.lastIndexOf(QDir::separator()) + 1;
    summary.directory = path.left(split);
    summary.fileName = path.mid(split);
    summary.title = doc.Options().title;
    summary.owner = doc.Options().owner;
    summary.itemCount = QString::number(doc.Items().Count());
    summary.imageCount = QString::number(doc.TotalImageCount());

    std::int64_t size = 0;
    QFile file(doc.PathName());
    // A file that cannot be opened is shown like an unsaved document: size 0 and empty times.
    if (!doc.PathName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(file);
        size = file.size();
        // Not every file system records a birth time; TimeText turns the invalid value into an
        // empty text.
        summary.created = TimeText(info.birthTime());
        summary.lastChanged = TimeText(info.lastModified());
    }
    summary.fileSize = FileSizeText(size);
    return summary;
}

COptionPageSummary::COptionPageSummary(const SDocSummary& summary)
    : CBoundPage(tr("&Summary"), QStringLiteral("tab-info"), SPageTargets{.summary = &m_summary}),
      m_summary(summary) {
    setObjectName(QStringLiteral("optionPageSummary"));
    AddRows(kRows);
    // Runs after m_summary has its values; the base class was handed its address before it was
    // constructed.
    Load();
}
