#include "ui/sheets/PageCurrency.h"

#include "core/Currency.h"
#include "ui/sheets/SheetFields.h"

#include <QFormLayout>
#include <QPlainTextEdit>

CPageCurrency::CPageCurrency(CCurrency& currency)
    : CSheetPage(QStringLiteral("Currency"), QStringLiteral("tab-currency")), m_currency(currency),
      m_origin(new QPlainTextEdit(currency.GetNameOrigin())) {
    m_origin->setObjectName(QStringLiteral("nameOrigin"));
    m_loadedOrigin = m_origin->toPlainText();
    auto* form = new QFormLayout(this);
    m_title =
        AddTextRow(*form, QStringLiteral("&Title:"), QStringLiteral("title"), currency.GetTitle());
    AddRow(*form, QStringLiteral("&Origin of name:"), m_origin);
}

bool CPageCurrency::WriteBack() {
    bool changed =
        WriteField(m_currency, &CCurrency::GetTitle, &CCurrency::SetTitle, m_title->text());
    const QString origin = m_origin->toPlainText();
    if (origin != m_loadedOrigin)
        changed |=
            WriteField(m_currency, &CCurrency::GetNameOrigin, &CCurrency::SetNameOrigin, origin);
    return changed;
}
