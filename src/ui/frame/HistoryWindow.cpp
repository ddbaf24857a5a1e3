/*
 * Mirrors the document's undo history as rows that do nothing themselves. HistoryChanged leads to
 * Sync, which moves the position or rebuilds the rows. A row chosen by the user moves the index of
 * m_rows, and OnIndexChanged passes that on to the document. Both directions raise the same
 * signal, so m_following must be true around each change made here.
 */
#include "ui/frame/HistoryWindow.h"

#include "core/ColDoc.h"

#include <QScopedValueRollback>
#include <QUndoCommand>
#include <QUndoView>

namespace {

// A step as a row: undoing and redoing it is the document's business.
class CHistoryRow : public QUndoCommand {
public:
    explicit CHistoryRow(const QString& text) : QUndoCommand(text) {}
    void undo() override {}
    void redo() override {}
};

} // namespace

CHistoryWindow::CHistoryWindow(CColDoc& doc, QWidget* parent)
    : QDockWidget(tr("History"), parent), m_doc(doc), m_view(new QUndoView(&m_rows)) {
    setObjectName(QStringLiteral("historyWindow"));
    setAccessibleName(tr("History"));
    m_view->setObjectName(QStringLiteral("historyRows"));
    m_view->setAccessibleName(tr("Steps"));
    m_view->setCleanIcon(QIcon::fromTheme(QStringLiteral("document-save")));
    setWidget(m_view);
    connect(&m_rows, &QUndoStack::indexChanged, this, &CHistoryWindow::OnIndexChanged);
    Rebuild();
    m_doc.AddObserver(this);
}

CHistoryWindow::~CHistoryWindow() {
    // The rows emptied on the way out are no move of the document.
    disconnect(&m_rows, nullptr, this, nullptr);
    m_doc.RemoveObserver(this);
}

void CHistoryWindow::OnUpdate(UpdateHint hint) {
    if (hint == UpdateHint::HistoryChanged)
        Sync();
}

QString CHistoryWindow::FirstRowText() const {
    const int dropped = m_doc.History().Dropped();
    if (dropped == 0)
        return tr("Opened");
    return dropped == 1 ? tr("1 older step dropped") : tr("%1 older steps dropped").arg(dropped);
}

void CHistoryWindow::Sync() {
    const CUndoStack& history = m_doc.History();
    // Counts and texts can match although the oldest step was dropped and an equal one added; the
    // dropped count tells them apart.
    bool same = m_rows.count() == history.Count() && m_droppedShown == history.Dropped();
    for (int step = 0; same && step < history.Count(); ++step)
        same = m_rows.text(step) == history.Text(step);
    if (!same) {
        Rebuild();
        return;
    }
    QScopedValueRollback following(m_following, true);
    m_rows.setIndex(history.Index());
    MarkClean();
}

void CHistoryWindow::Rebuild() {
    QScopedValueRollback following(m_following, true);
    const CUndoStack& history = m_doc.History();
    // Clearing reports index 0; without the flag this would send the document back to its first
    // step.
    m_rows.clear();
    for (int step = 0; step < history.Count(); ++step)
        m_rows.push(new CHistoryRow(history.Text(step)));
    m_droppedShown = history.Dropped();
    m_view->setEmptyLabel(FirstRowText());
    // Pushing leaves the index at the end, so the document's position is set last.
    MarkClean();
    m_rows.setIndex(history.Index());
}

void CHistoryWindow::MarkClean() {
    const std::optional<int> clean = m_doc.History().CleanIndex();
    // QUndoStack uses -1 for no clean state, the document an empty optional. A cleared stack
    // counts index 0 as clean, so resetClean is needed even after a rebuild.
    if (m_rows.cleanIndex() == clean.value_or(-1))
        return;
    if (!clean) {
        m_rows.resetClean();
        return;
    }
    // setClean marks only the current index. With the position at 4 and the clean step at 2, the
    // rows go to 2, are marked, and return to 4. The caller must have set m_following.
    const int index = m_rows.index();
    m_rows.setIndex(*clean);
    m_rows.setClean();
    m_rows.setIndex(index);
}

void CHistoryWindow::OnIndexChanged(int index) {
    if (!m_following)
        m_doc.GoToStep(index);
}
