#pragma once

#include "print/PrintLayout.h"

#include <QPageSize>
#include <QString>

#include <optional>

class CListModel;

// Prints the list to a PDF file with pages of a size and no margins of the writer's
// own (the printer keeps its 10 mm), turned as the columns need. The file is replaced
// whole or left as it was. The number of pages, or nothing when the file cannot be
// written.
std::optional<int> PrintListToPdf(const CListModel& list, const QString& path,
                                  const QPageSize& pageSize,
                                  PrintedColumns which = PrintedColumns::Shown);
