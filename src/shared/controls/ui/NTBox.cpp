#include "shared/controls/ui/NTBox.h"
#include "shared/controls/NTBoxRules.h"
#include "shared/controls/VbKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

// The inner line edit: hands its key, focus and mouse events to the box.
class NTBoxEdit : public QLineEdit {
public:
    explicit NTBoxEdit(NTBox* box) : QLineEdit(box), m_box(box)
    {
        setMouseTracking(true);
        setAcceptDrops(false);
        // Every character comes as a key press, so the filter sees it.
        setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    void BaseKeyPress(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

protected:
    void keyPressEvent(QKeyEvent* e) override { m_box->HandleKeyPress(e); }
    void keyReleaseEvent(QKeyEvent* e) override
    {
        m_box->HandleKeyRelease(e);
        QLineEdit::keyReleaseEvent(e);
    }
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        // Arriving from another control selects the whole text, so the first
        // digit typed replaces it.  A window coming back to the front keeps
        // the caret where it was.
        if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
            setSelection(0, text().size());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseReleaseEvent(e);
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            emit m_box->Click();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        QLineEdit::mouseMoveEvent(e);
        int button = 0;
        if (e->buttons() & Qt::LeftButton)
            button |= 1;
        if (e->buttons() & Qt::RightButton)
            button |= 2;
        if (e->buttons() & Qt::MiddleButton)
            button |= 4;
        int shift = VbKeys::ShiftState(e->modifiers());
        float x = static_cast<float>(e->position().x());
        float y = static_cast<float>(e->position().y());
        emit m_box->MouseMove(button, shift, x, y);
    }

private:
    NTBox* m_box;
};

NTBox::NTBox(QWidget* parent) : QFrame(parent), m_edit(new NTBoxEdit(this))
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    lay->addWidget(m_edit);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    SetBorderStyle(0);
    SetAlignment(1);
    connect(m_edit, &QLineEdit::textChanged, this, [this] { HandleTextChanged(); });
    m_edit->setText(QStringLiteral("0.00"));
}

NTBox::~NTBox() = default;

QLineEdit* NTBox::Text1() const { return m_edit; }

QString NTBox::Text() const { return m_edit->text(); }
void NTBox::SetText(const QString& text) { m_edit->setText(text); }

double NTBox::Value() const
{
    bool ok = false;
    const double v = m_edit->text().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

QFont NTBox::Font() const { return m_edit->font(); }
void NTBox::SetFont(const QFont& f) { m_edit->setFont(f); }

QColor NTBox::BackColor() const { return m_edit->palette().color(QPalette::Base); }
void NTBox::SetBackColor(const QColor& c)
{
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Base, c);
    m_edit->setPalette(p);
}

QColor NTBox::ForeColor() const { return m_edit->palette().color(QPalette::Text); }
void NTBox::SetForeColor(const QColor& c)
{
    QPalette p = m_edit->palette();
    p.setColor(QPalette::Text, c);
    m_edit->setPalette(p);
}

int NTBox::BorderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
void NTBox::SetBorderStyle(int style)
{
    setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(style == 0 ? 0 : 1);
}

int NTBox::Alignment() const
{
    const Qt::Alignment a = m_edit->alignment();
    if (a & Qt::AlignRight)
        return 1;
    if (a & Qt::AlignHCenter)
        return 2;
    return 0;
}
void NTBox::SetAlignment(int a)
{
    const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    m_edit->setAlignment(h | Qt::AlignVCenter);
}

bool NTBox::Locked() const { return m_edit->isReadOnly(); }
void NTBox::SetLocked(bool on) { m_edit->setReadOnly(on); }

int NTBox::SelStart() const
{
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}
void NTBox::SetSelStart(int pos) { m_edit->setCursorPosition(qBound(0, pos, m_edit->text().size())); }
int NTBox::SelLength() const { return m_edit->hasSelectedText() ? m_edit->selectionLength() : 0; }
void NTBox::SetSelLength(int n)
{
    const int start = SelStart();
    m_edit->setSelection(start, qBound(0, n, m_edit->text().size() - start));
}
QString NTBox::SelText() const { return m_edit->selectedText(); }
void NTBox::SetSelText(const QString& text) { m_edit->insert(text); }

QString NTBox::ToolTipText() const { return m_edit->toolTip(); }
void NTBox::SetToolTipText(const QString& tip) { m_edit->setToolTip(tip); }

int NTBox::MaxLength() const { return m_edit->maxLength() >= 32767 ? 0 : m_edit->maxLength(); }
void NTBox::SetMaxLength(int n) { m_edit->setMaxLength(n <= 0 ? 32767 : n); }

void NTBox::HandleKeyPress(QKeyEvent* e)
{
    using namespace NTBoxRules;
    int keyCode = VbKeys::KeyCode(e->key(), e->modifiers());
    int shift = VbKeys::ShiftState(e->modifiers());
    const int ascii = VbKeys::KeyAscii(*e);
    e->accept();

    emit KeyDown(keyCode, shift);

    // The clipboard keys; pasted text is not filtered, only cut to the
    // decimals.  A locked box copies but does not change.
    bool clipboardKey = false;
    if (shift == VbKeys::CtrlMask && (keyCode == 67 || keyCode == 86 || keyCode == 88)) {
        clipboardKey = true;
        QClipboard* cb = QApplication::clipboard();
        if (keyCode == 67 || keyCode == 88) {
            if (m_edit->hasSelectedText())
                cb->setText(m_edit->selectedText());
        }
        if (!m_edit->isReadOnly()) {
            if (keyCode == 86)
                m_edit->insert(cb->text());
            else if (keyCode == 88)
                m_edit->insert(QString());
        }
    }

    const EditState before{m_edit->text(), SelStart(), SelLength()};
    keyCode = CheckDeleteKey(before, keyCode, m_maxval);

    if (ascii == 0) {
        // A key without a character: Delete as checked, caret movement to
        // the line edit, anything else to the window.
        switch (e->key()) {
        case Qt::Key_Delete:
            if (keyCode == 46 && !m_edit->isReadOnly())
                m_edit->del();
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (keyCode != 0)
                m_edit->BaseKeyPress(e);
            return;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
            return;
        default:
            e->ignore();
            return;
        }
    }

    if (ascii == '-' && !m_allowMinus)
        return; // the host never hears of it
    int keyAscii = ascii;
    emit KeyPress(keyAscii);
    if (keyAscii == 0 || clipboardKey)
        return;
    if (keyAscii == ascii && (ascii < 32 && ascii != 8)) {
        // Enter, Esc, Tab and Ctrl keys the host let pass: the window's
        // default and cancel buttons and hot keys take them.
        e->ignore();
        return;
    }
    const EditState state{m_edit->text(), SelStart(), SelLength()};
    const int k = FilterKey(state, keyAscii, m_maxval);
    if (k == 0 || m_edit->isReadOnly())
        return;
    if (k == 8)
        m_edit->backspace();
    else
        m_edit->insert(QString(QChar(k)));
}

void NTBox::HandleKeyRelease(QKeyEvent* e)
{
    int keyCode = VbKeys::KeyCode(e->key(), e->modifiers());
    int shift = VbKeys::ShiftState(e->modifiers());
    emit KeyUp(keyCode, shift);
}

void NTBox::HandleTextChanged()
{
    bool caretToEnd = false;
    const QString text = m_edit->text();
    const QString cut = NTBoxRules::CutDecimals(text, m_decimals, &caretToEnd);
    if (cut != text)
        m_edit->setText(cut); // runs this handling once more for the cut text
    if (caretToEnd)
        m_edit->setCursorPosition(m_edit->text().size());
    emit Change();
}
