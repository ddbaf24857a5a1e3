#include "ui/help/HotKeysPage.h"

#include "ui/commands/CommandTable.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kBegin = u"<!-- keys of the command table: generated, do not edit -->\n"_s;
const QString kEnd = u"<!-- end of the keys of the command table -->"_s;

// "New Stamp.." is listed as "New Stamp".
QString CommandName(const char* menuText) {
    QString name = QCoreApplication::translate("CommandTable", menuText);
    name.remove(u'&');
    while (name.endsWith(u'.'))
        name.chop(1);
    return name.trimmed();
}

QString KeysCell(const char* keys) {
    QStringList shown;
    for (const QKeySequence& key :
         QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText))
        if (!key.isEmpty())
            shown << u"<kbd>%1</kbd>"_s.arg(
                key.toString(QKeySequence::PortableText).toHtmlEscaped());
    return shown.join(u" or "_s);
}

} // namespace

QString HotKeysTable() {
    QString table = u"<table class=\"keys\">\n"
                    u"<tr><th>Keys</th><th>Command</th><th>What it does</th></tr>\n"_s;
    for (const SCommand& command : CommandTable()) {
        if (*command.keys == '\0')
            continue;
        table += u"<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n"_s.arg(
            KeysCell(command.keys), CommandName(command.text).toHtmlEscaped(),
            QCoreApplication::translate("CommandTable", command.prompt).toHtmlEscaped());
    }
    return table + u"</table>\n"_s;
}

std::optional<QString> WithCurrentHotKeys(const QString& page) {
    const qsizetype begin = page.indexOf(kBegin);
    const qsizetype end = page.indexOf(kEnd);
    if (begin < 0 || end < begin)
        return std::nullopt;
    QString updated = page;
    const qsizetype from = begin + kBegin.size();
    return updated.replace(from, end - from, HotKeysTable());
}
