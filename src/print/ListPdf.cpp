/*
 * Runs CListPrinter over a PDF writer whose output goes to a QSaveFile, so that the target path
 * changes only on commit.
 */
#include "print/ListPdf.h"

#include "print/ListPrinter.h"

#include <QPdfWriter>
#include <QSaveFile>

std::optional<int> PrintListToPdf(const CListModel& list, const QString& path,
                                  const QPageSize& pageSize, PrintedColumns which) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    int pages = 0;
    {
        // The scope ends the writer before the file is committed.
        QPdfWriter writer(&file);
        writer.setCreator(QString::fromLatin1(CListPrinter::kHeaderTitle));
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF());
        // Page size, margins and orientation must precede the printer, which measures the writer
        // when constructed.
        writer.setPageOrientation(CListPrinter::Orientation(list, which, writer));
        const CListPrinter printer(list, writer, which);
        pages = printer.PageCount();
        if (!printer.Print(writer, 1, pages))
            return std::nullopt;
    }
    if (!file.commit())
        return std::nullopt;
    return pages;
}
