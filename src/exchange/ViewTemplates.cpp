/*
 * Offers HTML templates for an item: Find lists the files in a kind's folders, MenuText turns a
 * file name into a caption, and CTemplatePage fills a template through Fill and writes the page to
 * disk. The page lasts as long as its CTemplatePage, whose destructor deletes it, so the object
 * must live while the page is in use.
 */
#include "exchange/ViewTemplates.h"

#include "core/Collectible.h"
#include "core/KindNames.h"
#include "exchange/LegacyText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// Added to the template's full name, as in "card.html.temporary.html". That still ends in .html,
// so Find has to skip such names.
constexpr QLatin1StringView kPageSuffix{".temporary.html"};

bool WritePage(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    // commit also fails when an earlier write did, so the write needs no check of its own.
    return file.commit();
}

} // namespace

namespace ViewTemplates {

QString FolderName(CollectibleKind kind) {
    return "viewtemplates_"_L1 + KindName(static_cast<int>(kind), true, false);
}

QStringList Find(CollectibleKind kind, const QStringList& dataFolders) {
    QStringList paths;
    QStringList names;
    for (const QString& folder : dataFolders) {
        const QDir dir(folder + u'/' + FolderName(kind));
        const QStringList found = dir.entryList({u"*.html"_s}, QDir::Files | QDir::Readable,
                                                QDir::Name | QDir::IgnoreCase);
        for (const QString& name : found) {
            // The first folder that has a name wins, so the order of dataFolders decides.
            if (name.contains(kPageSuffix) || names.contains(name))
                continue;
            names << name;
            paths << dir.filePath(name);
            if (paths.size() == kMaxCount)
                return paths;
        }
    }
    return paths;
}

QString MenuText(const QString& templatePath) {
    // "my_coin%20card.v2.html" is cut at its first dot and becomes "My coin card".
    QString text = QFileInfo(templatePath).fileName().section(u'.', 0, 0);
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    text.replace(u'_', u' ');
    text.replace("%20"_L1, " "_L1);
    return text;
}

bool CommandsEnabled(ViewKind view, int rowCount) {
    switch (view) {
    case ViewKind::Collection:
    case ViewKind::WithoutYear:
    case ViewKind::Duplicates:
    case ViewKind::Commemorative:
        return rowCount > 0;
    default:
        return false;
    }
}

QString Fill(const QString& templatePath, const CCollectible& item, const IRecordLookup& lookup) {
    QFile file(templatePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(AsUtf8(file.readAll()));
    item.ReplacePlaceholders(text, PlaceholderForm::Page, &lookup);
    return text;
}

} // namespace ViewTemplates

CTemplatePage::CTemplatePage(const QString& templatePath, const CCollectible& item,
                             const IRecordLookup& lookup) {
    const QString text = ViewTemplates::Fill(templatePath, item, lookup);
    // Beside the template first; the temporary folder serves when that place cannot be written. If
    // both fail, m_path stays empty and the destructor deletes nothing.
    for (const QString& path :
         {templatePath + kPageSuffix,
          QDir::temp().filePath(QFileInfo(templatePath).fileName() + kPageSuffix)}) {
        if (WritePage(path, text)) {
            m_path = path;
            return;
        }
    }
}

CTemplatePage::~CTemplatePage() {
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}
