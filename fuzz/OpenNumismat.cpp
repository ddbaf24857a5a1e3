#include "exchange/ImportTable.h"
#include "exchange/OpenNumismatReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads arbitrary bytes as an OpenNumismat collection (the seeds are valid files to
// mutate): never a crash, an empty table when refused, pictures only on rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("collection.db"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    CImportTable table;
    if (!OpenNumismatReader::Read(path, table)) {
        if (table.RowCount() != 0 || table.ColumnCount() != 0)
            std::abort();
        return 0;
    }
    for (int row = 0; row < table.RowCount(); ++row)
        for (const CItemImage& picture : table.Pictures(row))
            if (picture.GetBytes().isEmpty())
                std::abort();
    return 0;
}
