#include "ui/dialogs/OptionPageSummary.h"

#include "core/ColDoc.h"
#include "core/DisplayFormats.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr double kUnit = 1024.0;

QString TimeText(const QDateTime& time) {
    return time.isValid() ? DisplayFormats::Date(time.toSecsSinceEpoch()) : QString();
}

} // namespace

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
    const qsizetype split = path.lastIndexOf(QDir::separator()) + 1;
    summary.directory = path.left(split);
    summary.fileName = path.mid(split);
    summary.title = doc.Options().title;
    summary.owner = doc.Options().owner;
    summary.itemCount = QString::number(doc.Items().Count());
    summary.imageCount = QString::number(doc.TotalImageCount());

    std::int64_t size = 0;
    QFile file(doc.PathName());
    if (!doc.PathName().isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QFileInfo info(file);
        size = file.size();
        summary.created = TimeText(info.birthTime());
        summary.lastChanged = TimeText(info.lastModified());
    }
    summary.fileSize = FileSizeText(size);
    return summary;
}

COptionPageSummary::COptionPageSummary(const SDocSummary& summary, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("optionPageSummary"));
    auto* form = new QFormLayout(this);
    const struct {
        const char* label;
        const char* name;
        const QString& text;
    } rows[] = {
        {"Directory:", "directory", summary.directory},
        {"Filename:", "fileName", summary.fileName},
        {"File size:", "fileSize", summary.fileSize},
        {"Created:", "created", summary.created},
        {"Last changed:", "lastChanged", summary.lastChanged},
        {"Collection &title:", "title", summary.title},
        {"&Owner:", "owner", summary.owner},
        {"Collectibles count:", "itemCount", summary.itemCount},
        {"Number of images:", "imageCount", summary.imageCount},
    };
    for (const auto& row : rows) {
        auto* field = new QLineEdit(row.text);
        field->setObjectName(QString::fromLatin1(row.name));
        field->setReadOnly(true);
        field->setCursorPosition(0);
        auto* label = new QLabel(QString::fromLatin1(row.label));
        label->setBuddy(field);
        form->addRow(label, field);
    }
}
