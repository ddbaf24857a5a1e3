#pragma once

#include <QString>
#include <QStringList>

// The existing folders that hold the files beside the program, in lookup order:
// $VELLUMARK_DATA_DIR, the user's data folder, the program's folder, the installed
// share/vellumark and the source tree's data folder. Each folder appears once.
QStringList DataFolders();

// The first existing file or folder at relativePath below one of DataFolders();
// empty when there is none.
QString FindDataFile(const QString& relativePath);

// The names of the files matching nameFilter (for example "*.wav") in the folder
// below every data folder, in lookup order and listing order: each file name cut
// at its first "." with the first letter upper-cased, a name only once without
// regard to case.
QStringList DataFileNames(const QString& folder, const QString& nameFilter);
