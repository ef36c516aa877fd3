#include "shared/controls/ui/AutoComplete.h"
#include "platform/msg/MsgBox.h"
#include "shared/controls/VbKeys.h"
#include "shared/general/SessionState.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {
// The number the message gives for a database failure (the general failure
// code the old data layer reported).
constexpr qint64 kDbFailure = -2147467259;
} // namespace

AutoComplete::AutoComplete(QObject* parent) : QObject(parent) {}

void AutoComplete::SetTheTextbox(QLineEdit* box, bool wire)
{
    if (m_box) {
        m_box->removeEventFilter(this);
        disconnect(m_box, nullptr, this, nullptr);
    }
    m_box = box;
    if (box && wire) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this] { Complete(); });
    }
}

void AutoComplete::Init(bool isRefresh)
{
    Q_UNUSED(isRefresh) // a first read and a refresh read the same query
    try {
        if (!gCompanyConn)
            throw db::DbError(QStringLiteral("No company database is open."));
        m_list.Load(*gCompanyConn, m_table, m_field);
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("Unexpected Error #%1 %2").arg(kDbFailure).arg(e.Description()), vbExclamation,
               QStringLiteral("Error!"));
    }
}

bool AutoComplete::CheckKey(int theKey)
{
    m_off = theKey == 8 || theKey == 46;
    return m_off;
}

bool AutoComplete::Complete()
{
    if (!m_box || m_off || m_busy || !m_list.IsOpen())
        return false;
    const QString typed = m_box->text();
    if (typed.isEmpty())
        return false;
    const int row = m_list.Find(typed);
    if (row < 0)
        return false;
    const QString value = m_list.Value(row);
    m_busy = true;
    if (m_box->text() != value)
        m_box->setText(value);
    m_busy = false;
    const int n = qMin(typed.size(), value.size());
    m_box->setSelection(n, value.size() - n);
    return true;
}

bool AutoComplete::eventFilter(QObject* obj, QEvent* ev)
{
    if (obj == m_box && ev->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(ev);
        CheckKey(VbKeys::KeyCode(ke->key(), ke->modifiers()));
    }
    return false;
}
