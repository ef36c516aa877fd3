#include "setup/ui/frmparameters.h"

#include "platform/msg/MsgBox.h"
#include "setup/TypeScreenRules.h"
#include "setup/TTypeRecord.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/ui/FormStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Selects the whole name whenever the box takes the focus.
class SelectOnFocus : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o))
                QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

QString Cell(QTableWidget* g, int row, int col) { return g->item(row, col) ? g->item(row, col)->text() : QString(); }

} // namespace

frmparameters::frmparameters(db::Connection& conn, QTableWidget* grdobject, bool edmode, bool typeLocked, QWidget* parent)
    : QDialog(parent), m_conn(conn), m_grd(grdobject), m_edit(edmode)
{
    setObjectName(QStringLiteral("frmparameters"));
    setWindowTitle(QStringLiteral("Parameter Details"));
    setProperty("HelpContextID", kHelpTopic);
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    txt_param = new QLineEdit(this);
    txt_param->setMaxLength(50);
    Stnd_Varables::AttachNameFilter(txt_param);
    txt_param->installEventFilter(new SelectOnFocus(txt_param));
    f->addRow(QStringLiteral("Name"), txt_param);
    cmbtype = new QComboBox(this);
    for (const ttypes::Choice& ch : ttypes::ParamTypeChoices())
        cmbtype->addItem(ch.text, ch.code);
    cmbtype->setEnabled(!typeLocked);
    f->addRow(QStringLiteral("Type"), cmbtype);
    chk_param = new QCheckBox(QStringLiteral("Yes / No"), this);
    f->addRow(QStringLiteral("Print In Report"), chk_param);
    Txt_Value = new QLineEdit(this);
    f->addRow(QStringLiteral("Default Value"), Txt_Value);
    Cmb_ParamField = new QComboBox(this);
    Cmb_ParamField->addItems(ttypes::ParamFieldNames());
    f->addRow(QStringLiteral("Field Type"), Cmb_ParamField);
    v->addLayout(f);
    auto* h = new QHBoxLayout;
    h->addStretch();
    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdhelp = new QPushButton(QStringLiteral("&Help"), this);
    for (QPushButton* b : {cmdok, cmdcancel, cmdhelp})
        h->addWidget(b);
    v->addLayout(h);
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, &frmparameters::cmdok_Click);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    cmbtype->setCurrentIndex(0);
    Cmb_ParamField->setCurrentIndex(0);
    if (m_edit)
        LoadRow();
    mdlGeneral::SetFormStyle(this);
}

void frmparameters::LoadRow()
{
    const int row = m_grd->currentRow();
    if (row < 0)
        return;
    txt_param->setText(Cell(m_grd, row, 0));
    const int code = m_grd->item(row, 1) ? m_grd->item(row, 1)->data(Qt::UserRole).toInt() : 1;
    const int at = cmbtype->findData(code);
    cmbtype->setCurrentIndex(at >= 0 ? at : 0);
    chk_param->setChecked(Cell(m_grd, row, 2).toInt() != 0);
    Txt_Value->setText(Cell(m_grd, row, 3));
    const int field = Cell(m_grd, row, 4).toInt();
    Cmb_ParamField->setCurrentIndex(field >= 0 && field < Cmb_ParamField->count() ? field : 0);
}

void frmparameters::cmdok_Click()
{
    const QString name = txt_param->text();
    ttypes::ParamNameCheck check;
    try {
        check = ttypes::CheckParameterName(m_conn, name);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    if (!check.Ok()) {
        MsgBox(check.message, vbInformation);
        txt_param->setFocus();
        if (check.selectAll)
            txt_param->selectAll();
        return;
    }
    const int field = std::max(0, Cmb_ParamField->currentIndex());
    const QStringList cells = {name,
                               cmbtype->currentText(),
                               chk_param->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                               Txt_Value->text(),
                               QString::number(field),
                               Cmb_ParamField->currentText()};
    int row = m_grd->currentRow();
    int pid = 0;
    if (m_edit && row >= 0) {
        pid = m_grd->item(row, 0) ? m_grd->item(row, 0)->data(Qt::UserRole).toInt() : 0;
    } else {
        row = m_grd->rowCount();
        m_grd->insertRow(row);
    }
    for (int c = 0; c < 6; ++c) {
        auto* it = new QTableWidgetItem(cells[c]);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        m_grd->setItem(row, c, it);
    }
    m_grd->item(row, 0)->setData(Qt::UserRole, pid);
    m_grd->item(row, 1)->setData(Qt::UserRole, cmbtype->currentData().toInt());
    if (!m_edit) {
        m_grd->setCurrentCell(row, 0);
        m_grd->selectRow(row);
    }
    accept();
}
