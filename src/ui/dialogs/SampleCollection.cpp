#include "ui/dialogs/SampleCollection.h"

#include "cli/CollectionGenerator.h"
#include "core/ColDoc.h"
#include "ui/view/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr SGenerateSpec kSample{CollectibleKind::Coin, 300, 2, 1};

} // namespace

QString SampleCollectionPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Vellumark");
    const QString path = folder + QStringLiteral("/Sample coins.col");
    if (QFileInfo::exists(path))
        return path;
    CWaitCursor wait;
    if (!QDir().mkpath(folder))
        return {};
    CColDoc sample;
    GenerateCollection(sample, kSample);
    return sample.SaveToFile(path).Succeeded() ? path : QString();
}
