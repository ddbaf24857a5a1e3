/*
 * Text helpers for command output: lines are built as QString and leave as UTF-8 bytes, whatever
 * the locale.
 */
#include "cli/CliText.h"

#include <QFile>
#include <QStringList>

QString OneLine(const QString& message) {
    QStringList lines = message.split(u'\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line = line.trimmed();
    // A line of blanks passes SkipEmptyParts and becomes empty only by trimming; left in, it would
    // put a double space into the join.
    lines.removeAll(QString());
    return lines.join(u' ');
}

void PrintLine(std::ostream& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    out.write(utf8.constData(), utf8.size());
    out << '\n';
}

QString PathArg(const std::string& arg) {
    return QFile::decodeName(QByteArray::fromStdString(arg));
}

QString Counted(int count, const char* singular, const char* plural) {
    return QStringLiteral("%1 %2").arg(count).arg(
        QLatin1StringView(count == 1 ? singular : plural));
}

void PrintChanges(std::ostream& out, const QStringList& changes) {
    if (changes.isEmpty()) {
        PrintLine(out, QStringLiteral("Nothing changed"));
        return;
    }
    QString line = changes.join(QStringLiteral(", "));
    line[0] = line[0].toUpper();
    PrintLine(out, line);
}
