#pragma once

#include "browse/DataFolders.h"
#include "core/Types.h"

#include <QString>
#include <QStringList>

class CCollectible;
class IRecordLookup;

// HTML view templates: files "*.html" in the folder "viewtemplates_<kind>s" of the
// data folders, through which one item is shown in the browser window.
namespace ViewTemplates {

inline constexpr int kMaxCount = 29;
// The menu command of template n (from 1) is kFirstCommand + n - 1.
inline constexpr int kFirstCommand = 27301;

QString FolderName(CollectibleKind kind);

// The templates of a kind in menu order, as full paths: folder by folder in lookup
// order (so the user's own come first, and hide an installed one of the same name),
// names sorted within a folder, leftover pages (".temporary.html") skipped, at most
// kMaxCount.
QStringList Find(CollectibleKind kind, const QStringList& dataFolders = DataFolders());

// "my_card%20big.html" is offered as "My card big".
QString MenuText(const QString& templatePath);

// The template commands apply to a selected item of the lists that show items.
bool CommandsEnabled(ViewKind view, int rowCount);

// The template's text with the item's values, HTML-escaped; a template that cannot
// be read gives an empty text.
QString Fill(const QString& templatePath, const CCollectible& item, const IRecordLookup& lookup);

} // namespace ViewTemplates

// A filled template written for the browser window beside its template, as
// "<template>.temporary.html" so that the template's relative links still work, or
// in the temporary folder when the template's folder cannot be written. The page is
// removed with the object.
class CTemplatePage {
public:
    CTemplatePage(const QString& templatePath, const CCollectible& item,
                  const IRecordLookup& lookup);
    ~CTemplatePage();
    CTemplatePage(const CTemplatePage&) = delete;
    CTemplatePage& operator=(const CTemplatePage&) = delete;

    // Empty when no page could be written.
    const QString& Path() const { return m_path; }

private:
    QString m_path;
};
