#include "ExchangeTestSupport.h"

#include "browse/ListModel.h"
#include "exchange/CollectionExport.h"
#include "exchange/SaveView.h"
#include "exchange/ViewTemplates.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ExchangeTest;
using namespace Qt::StringLiterals;

namespace {

class QuoteEscapingTest : public CommandFixture {};

} // namespace

// Wherever a value goes into HTML or XML both quotes are escaped, so that a value
// cannot end an attribute in either kind of quotes and add one of its own.
TEST_F(QuoteEscapingTest, EveryMarkupWriterEscapesBothQuotes) {
    const QString value = u"x' onmouseover='alert(1)' title=\"y"_s;
    const QString escaped = u"x&#39; onmouseover=&#39;alert(1)&#39; title=&quot;y"_s;
    CCollectible& item = *m_doc.Items().At(0);
    // Storage goes into the exports, the country into the web pages, which hold the
    // columns shown.
    item.SetStorage(value);
    item.SetCountry(value);
    CListModel list(m_doc);
    list.ReadLayouts();
    list.Fill(ViewKind::Collection);
    const QString card = m_dir.filePath(u"card.html"_s);
    WriteBytes(card, "<td title='[storage]'>[storage]</td>");

    const auto saved = [this](const QString& name, const std::function<COutcome(QString)>& run) {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(run(path));
        return QString::fromUtf8(ReadBytes(path));
    };
    const auto exported = [&](const QString& path) { return CollectionExport::Run(m_doc, path); };
    const auto viewSaved = [&](const QString& path) { return SaveView::Run(m_doc, list, path); };
    const std::pair<const char*, QString> outputs[] = {
        {"Export XML", saved(u"export.xml"_s, exported)},
        {"Export XLS", saved(u"export.xls"_s, exported)},
        {"Save View XML", saved(u"view.xml"_s, viewSaved)},
        {"Save View XLS", saved(u"view.xls"_s, viewSaved)},
        {"Save View simple page", saved(u"view.htm"_s, viewSaved)},
        {"Save View styled page", saved(u"view.html"_s, viewSaved)},
        {"view template", ViewTemplates::Fill(card, item, m_doc)},
    };
    for (const auto& [writer, text] : outputs) {
        SCOPED_TRACE(writer);
        EXPECT_TRUE(text.contains(escaped)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"onmouseover='"_s));
        EXPECT_FALSE(text.contains(u"title=\"y"_s));
    }
    EXPECT_EQ(outputs[6].second, u"<td title='"_s + escaped + u"'>"_s + escaped + u"</td>"_s);
}
