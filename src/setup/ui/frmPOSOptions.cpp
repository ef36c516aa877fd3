#include "setup/ui/frmPOSOptions.h"

#include "platform/msg/MsgBox.h"
#include "session/login/LoginOptions.h"
#include "setup/DocTypeSettings.h"
#include "shared/general/ui/FormStyle.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmPOSOptions::frmPOSOptions(db::Connection& conn, QWidget* parent) : QDialog(parent), m_conn(conn)
{
    setObjectName(QStringLiteral("frmPOSOptions"));
    setWindowTitle(QStringLiteral("Tab Options in Transactions"));
    auto* v = new QVBoxLayout(this);
    lbl_Tran = new QLabel(this);
    QFont f = lbl_Tran->font();
    f.setBold(true);
    lbl_Tran->setFont(f);
    v->addWidget(lbl_Tran);
    auto* g = new QGridLayout;
    int n = 0;
    for (const doctypes::TabField& fd : doctypes::TabFields()) {
        auto* b = new QCheckBox(fd.caption, this);
        b->setObjectName(QStringLiteral("chk_") + fd.id);
        boxes.insert(fd.id, b);
        g->addWidget(b, n / 2, n % 2);
        ++n;
    }
    v->addLayout(g);
    // The entry window has no party or narration choice here.
    boxes[QStringLiteral("Party")]->hide();
    boxes[QStringLiteral("Narration")]->hide();
    auto* h = new QHBoxLayout;
    h->addStretch();
    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    h->addWidget(cmdok);
    h->addWidget(cmdcancel);
    v->addLayout(h);
    connect(cmdok, &QPushButton::clicked, this, &frmPOSOptions::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    mdlGeneral::SetFormStyle(this);
}

void frmPOSOptions::SetTranId(int id)
{
    m_tranId = id;
    boxes[QStringLiteral("Plumber")]->setVisible(gPlumberOn != 0);
    QString kind;
    try {
        db::Recordset rs = m_conn.OpenRecordset(QStringLiteral("SELECT TType, VouchType FROM TTYPES WHERE TT_ID = ?"), {id});
        if (!rs.Eof()) {
            lbl_Tran->setText(rs.Field(0).toString());
            kind = rs.Field(1).toString();
        }
        const doctypes::TabOptions o = doctypes::ReadTabOptions(m_conn, id);
        for (auto it = boxes.begin(); it != boxes.end(); ++it)
            it.value()->setChecked(o.IsStop(it.key()));
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    const bool isReturn = kind == QLatin1String("Sales Return") || kind == QLatin1String("Purchase Return");
    boxes[QStringLiteral("SBillNo")]->setText(isReturn ? QStringLiteral("Reference No.")
                                                       : QStringLiteral("Supp Bill No /Way Bill No"));
    boxes[QStringLiteral("SBillDate")]->setText(isReturn ? QStringLiteral("Ref. Date")
                                                         : QStringLiteral("Supp Bill Date /Way Bill Date"));
    const bool transfer = kind == QLatin1String("Transfer");
    for (const char* k : {"Mode", "DueDate", "SalesMan", "VanName"})
        boxes[QString::fromLatin1(k)]->setVisible(!transfer);
}

void frmPOSOptions::cmdok_Click()
{
    QMap<QString, bool> stops;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        stops.insert(it.key(), it.value()->isChecked());
    try {
        doctypes::SaveTabOptions(m_conn, m_tranId, stops);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    accept();
}
