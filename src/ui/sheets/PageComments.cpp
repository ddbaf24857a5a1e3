#include "ui/sheets/PageComments.h"

#include "core/EntryBase.h"
#include "ui/sheets/SheetFields.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

CPageComments::CPageComments(CEntryBase& record)
    : CPageComments(QStringLiteral("Comments"), record.GetComments(), &record) {}

CPageComments::CPageComments(const QString& title, const CEntryBase& shown)
    : CPageComments(title, shown.GetComments(), nullptr) {}

CPageComments::CPageComments(const QString& title, const QString& comments, CEntryBase* edited)
    : CSheetPage(title, QStringLiteral("tab-comments")), m_edited(edited),
      m_text(new QPlainTextEdit(comments)) {
    m_text->setObjectName(QStringLiteral("comments"));
    m_text->setReadOnly(!edited);
    m_text->setAccessibleName(title);
    m_loaded = m_text->toPlainText();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    if (edited) {
        auto* hint = new QLabel(QStringLiteral("You can use custom fields as well to make "
                                               "additional notes."));
        hint->setWordWrap(true);
        layout->addWidget(hint);
    }
}

bool CPageComments::WriteBack() {
    // Compared with the text as loaded, so line ends the edit box rewrote are no change.
    const QString text = m_text->toPlainText();
    return m_edited && text != m_loaded &&
           WriteField(*m_edited, &CEntryBase::GetComments, &CEntryBase::SetComments, text);
}
