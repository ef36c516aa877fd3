#include "shared/general/ui/Frm_Status.h"
#include "shared/general/StatusProgress.h"
#include "shared/general/ui/FormStyle.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <climits>
#include <cmath>

namespace {
QPointer<Frm_Status> g_status;
}

Frm_Status::Frm_Status() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(QStringLiteral("Frm_Status"));

    // Shape1: the border round the window's contents (the window has no
    // title bar).
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setFrameShadow(QFrame::Plain);
    Shape1->setLineWidth(2);
    outer->addWidget(Shape1);

    auto* lay = new QVBoxLayout(Shape1);
    lay->setContentsMargins(16, 12, 16, 12);
    lay->setSpacing(8);
    Lbl_Caption = new QLabel(QStringLiteral("Please wait. Report is in Progress."), Shape1);
    Lbl_Caption->setObjectName(QStringLiteral("Lbl_Caption"));
    Lbl_Caption->setAlignment(Qt::AlignCenter);
    QFont bold = Lbl_Caption->font();
    bold.setBold(true);
    Lbl_Caption->setFont(bold);
    PB = new QProgressBar(Shape1);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(false);
    PB->setRange(0, 100);
    PB->setValue(0);
    LblValue = new QLabel(QStringLiteral("0 % Completed."), Shape1);
    LblValue->setObjectName(QStringLiteral("LblValue"));
    LblValue->setAlignment(Qt::AlignCenter);
    lay->addWidget(Lbl_Caption);
    lay->addWidget(PB);
    lay->addWidget(LblValue);

    mdlGeneral::SetFormStyle(this);
    QPalette p = Shape1->palette();
    p.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x93));
    Shape1->setPalette(p);
    resize(380, 120);
    m_lastPaint.start();
}

Frm_Status* Frm_Status::Instance()
{
    if (!g_status)
        g_status = new Frm_Status;
    return g_status;
}

bool Frm_Status::IsLoaded() { return !g_status.isNull(); }

void Frm_Status::Unload()
{
    delete g_status.data();
    g_status.clear();
}

void Frm_Status::Refresh()
{
    // Painted at once, without running the event loop: the work behind the
    // window may hold a transaction, and no timer or other window may run
    // statements in the middle of it.
    repaint();
    m_lastPaint.restart();
}

void Frm_Status::Step(int steps)
{
    const int v = qMin(PB->maximum(), PB->value() + steps);
    PB->setValue(v);
    if (!LblValue->isHidden()) {
        const int pct = PB->maximum() > 0 ? static_cast<int>(std::lround(100.0 * v / PB->maximum())) : 0;
        LblValue->setText(QStringLiteral("%1 % Completed.").arg(pct));
    }
    // Painting costs far more than a step of most runs: a few times a second
    // is enough to keep the window current.
    if (m_lastPaint.elapsed() >= 100 || v == PB->maximum())
        Refresh();
}

namespace mdlGeneral {

namespace {

class StatusWindowDisplay : public StatusDisplay {
public:
    void Show(bool showPercent, double total) override
    {
        const bool fresh = !Frm_Status::IsLoaded();
        Frm_Status* f = Frm_Status::Instance();
        if (fresh) {
            QWidget* over = QApplication::activeWindow();
            const QRect area = over ? over->frameGeometry()
                                    : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                        : QRect(0, 0, 800, 600));
            f->move(area.center() - f->rect().center());
        }
        f->show();
        f->raise();
        f->setCursor(Qt::WaitCursor);
        f->PB->setValue(1);
        f->PB->setMinimum(1);
        f->LblValue->setVisible(showPercent);
        if (total > 1)
            f->PB->setMaximum(total >= INT_MAX ? INT_MAX : static_cast<int>(total));
        f->Refresh();
    }
    void Step(int steps) override
    {
        if (Frm_Status::IsLoaded())
            Frm_Status::Instance()->Step(steps);
    }
    void SetCaption(const QString& caption) override
    {
        Frm_Status* f = Frm_Status::Instance();
        f->Lbl_Caption->setText(caption);
        f->Refresh();
    }
    void Close() override { Frm_Status::Unload(); }
};

} // namespace

void InstallStatusWindow()
{
    static StatusWindowDisplay display;
    SetStatusDisplay(&display);
}

} // namespace mdlGeneral
