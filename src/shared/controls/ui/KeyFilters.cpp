#include "shared/controls/ui/KeyFilters.h"
#include "shared/controls/VbKeys.h"
#include "shared/general/Stnd_Varables.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>

namespace Stnd_Varables {

namespace {

class CharFilter : public QObject {
public:
    using Fn = std::function<int(QLineEdit*, int)>;
    CharFilter(QLineEdit* box, Fn fn) : QObject(box), m_box(box), m_fn(std::move(fn))
    {
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != m_box || ev->type() != QEvent::KeyPress)
            return false;
        const int ascii = VbKeys::KeyAscii(*static_cast<QKeyEvent*>(ev));
        if (ascii == 0 || ascii == 9 || ascii == 13 || ascii == 27)
            return false;
        const int k = m_fn(m_box, ascii);
        if (k == ascii)
            return false;
        if (k != 0 && !m_box->isReadOnly())
            m_box->insert(QString(QChar(k)));
        return true;
    }

private:
    QLineEdit* m_box;
    Fn m_fn;
};

int CaretOf(QLineEdit* box)
{
    return box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
}

} // namespace

void AttachNameFilter(QLineEdit* box, bool noLeadingBlank, bool capitaliseFirst, bool allUpper)
{
    new CharFilter(box, [=](QLineEdit* b, int ascii) {
        return FilterNameKey(CaretOf(b), ascii, noLeadingBlank, capitaliseFirst, allUpper);
    });
}

void AttachCodeFilter(QLineEdit* box)
{
    new CharFilter(box, [](QLineEdit*, int ascii) { return FilterCodeKey(ascii); });
}

} // namespace Stnd_Varables
