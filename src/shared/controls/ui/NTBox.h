#pragma once
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QLineEdit;
class QKeyEvent;
class QMouseEvent;
class QFocusEvent;
class NTBoxEdit;

// The numeric entry box.  It wraps one line edit (Text1) and lets the user
// type only what keeps the text a number: digits, one "." and, when
// AllowMinus, one leading "-"; never above maxval (0: no limit); at most
// `decimals` digits after the point (surplus digits are cut, not rounded).
//
// Its events reach the host as signals with the classic key numbering (see
// VbKeys.h); arguments are references, so a handler connected directly may
// change or zero them: KeyDown(KeyCode, Shift) before the box's own key
// handling, KeyPress(KeyAscii) before the character filter, KeyUp, Change
// (after every change of the text, after the decimal cut), Click and
// MouseMove.  Keys the box does not use (function keys, Enter and Esc that
// the host did not swallow, Ctrl combinations) go on to the parent window.
class NTBox : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY Change USER true)
    Q_PROPERTY(double maxval READ maxval WRITE SetMaxval)
    Q_PROPERTY(double MinVal READ MinVal WRITE SetMinVal)
    Q_PROPERTY(bool AllowMinus READ AllowMinus WRITE SetAllowMinus)
    Q_PROPERTY(int decimals READ decimals WRITE SetDecimals)

public:
    explicit NTBox(QWidget* parent = nullptr);
    ~NTBox() override;

    QString Text() const;
    void SetText(const QString& text); // goes through the decimal cut; raises Change
    // The text as a number; 0 when it is not one.
    double Value() const;

    bool AllowMinus() const { return m_allowMinus; }
    void SetAllowMinus(bool on) { m_allowMinus = on; }
    QFont Font() const;
    void SetFont(const QFont& f);
    QColor BackColor() const;
    void SetBackColor(const QColor& c);
    int BorderStyle() const; // 0 none, 1 fixed single
    void SetBorderStyle(int style);
    int Alignment() const; // 0 left, 1 right, 2 centred
    void SetAlignment(int a);
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    QColor ForeColor() const;
    void SetForeColor(const QColor& c);
    bool HideSelection() const { return true; }
    bool Locked() const;
    void SetLocked(bool on);
    int SelLength() const;
    void SetSelLength(int n);
    int SelStart() const; // the caret, or the start of the selection
    void SetSelStart(int pos);
    QString SelText() const;
    void SetSelText(const QString& text);
    QString ToolTipText() const;
    void SetToolTipText(const QString& tip);
    int Appearance() const { return 1; }
    double maxval() const { return m_maxval; }
    void SetMaxval(double v) { m_maxval = v; }
    int MaxLength() const; // 0: no limit
    void SetMaxLength(int n);
    double MinVal() const { return m_minVal; } // kept for the host; no rule uses it
    void SetMinVal(double v) { m_minVal = v; }
    int decimals() const { return m_decimals; }
    void SetDecimals(int d) { m_decimals = static_cast<quint8>(qBound(0, d, 255)); }

    QLineEdit* Text1() const;

signals:
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void Change();
    void Click();
    void MouseMove(int& Button, int& Shift, float& X, float& Y);

private:
    friend class NTBoxEdit;
    void HandleKeyPress(QKeyEvent* e);
    void HandleKeyRelease(QKeyEvent* e);
    void HandleTextChanged();

    NTBoxEdit* m_edit;
    double m_maxval = 0;
    double m_minVal = 0;
    bool m_allowMinus = false;
    quint8 m_decimals = 2;
};
