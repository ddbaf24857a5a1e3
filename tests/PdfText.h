#pragma once

#include <QProcess>
#include <QStringList>

#include <optional>

// The text of each page of a PDF file as Poppler's pdftotext lays it out; nothing
// when the file cannot be read.
inline std::optional<QStringList> PdfPageTexts(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    // Every page ends in a form feed.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    pages.removeLast();
    return pages;
}
