#include "setup/parameters/ui/ParameterWindows.h"
#include "platform/msg/MsgBox.h"
#include "setup/ui/SetupWindows.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace setup;

namespace {
// Values travel in a comma-separated text: no editor takes a comma.
void RefuseCommas(QLineEdit* box)
{
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,]*")), box));
}


const QString kDateFormat = QStringLiteral("dd/MMM/yyyy");
const QString kTimeFormat = QStringLiteral("hh:mm:ss AP");
} // namespace

// ---- Frm_PM_new -----------------------------------------------------------

Frm_PM_new::Frm_PM_new(db::ConnectionPtr conn, bool edmode_, int Param_id_, bool Single_param_, QWidget* parent)
    : QDialog(parent), edmode(edmode_), Param_id(Param_id_), Single_param(Single_param_), m_conn(std::move(conn))
{
    setWindowTitle(QStringLiteral("Parameter Information"));
    Txt_Name = new QLineEdit;
    Txt_Name->setMaxLength(35);
    CMB_Format = new QComboBox;
    for (int i = 0; i < 6; ++i)
        CMB_Format->addItem(ParamTypeName(i), i);
    Txt_Sel = new QLineEdit;
    Txt_Sel->setMaxLength(100);
    Txt_Sel->setPlaceholderText(QStringLiteral("Selection Criteria Separate With Comma"));
    Txt_Rngfrom = new QLineEdit;
    Txt_Rngfrom->setMaxLength(50);
    Txt_Rngto = new QLineEdit;
    Txt_Rngto->setMaxLength(10);
    Txt_Def = new QLineEdit;
    Txt_Def->setMaxLength(50);
    RefuseCommas(Txt_Def);
    Opt_True = new QRadioButton(QStringLiteral("Yes"));
    Opt_False = new QRadioButton(QStringLiteral("No"));
    Opt_False->setChecked(true);
    m_logical = new QWidget;
    auto* yn = new QHBoxLayout(m_logical);
    yn->setContentsMargins(0, 0, 0, 0);
    yn->addWidget(Opt_True);
    yn->addWidget(Opt_False);
    yn->addStretch(1);

    auto* tab = new QGroupBox(QStringLiteral("Parameter Info"));
    auto* form = new QFormLayout(tab);
    form->addRow(QStringLiteral("Parameter Name"), Txt_Name);
    form->addRow(QStringLiteral("Format"), CMB_Format);
    m_selLabel = new QLabel(QStringLiteral("Selection Criteria"));
    form->addRow(m_selLabel, Txt_Sel);
    m_rangeLabel = new QLabel(QStringLiteral("Range From"));
    m_toLabel = new QLabel(QStringLiteral("To"));
    auto* range = new QHBoxLayout;
    range->addWidget(Txt_Rngfrom);
    range->addWidget(m_toLabel);
    range->addWidget(Txt_Rngto);
    form->addRow(m_rangeLabel, range);
    m_defLabel = new QLabel(QStringLiteral("Default Value"));
    auto* def = new QHBoxLayout;
    def->addWidget(Txt_Def);
    def->addWidget(m_logical);
    form->addRow(m_defLabel, def);

    cmdok = new QPushButton(QStringLiteral("O&K"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdanother = new QPushButton(QStringLiteral("&Another"));
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    cmdok->setDefault(true);
    auto* top = new QVBoxLayout(this);
    top->addWidget(tab, 1);
    top->addLayout(setupui::ButtonRow({cmdok, cmdcancel, cmdanother, cmdhelp}));
    resize(440, 260);

    connect(CMB_Format, &QComboBox::activated, this, [this](int i) { LineObjects(i); });
    connect(cmdok, &QPushButton::clicked, this, [this] {
        if (SaveParameter())
            accept();
    });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdanother, &QPushButton::clicked, this, [this] {
        edmode = false;
        ClearPage();
    });

    CMB_Format->setCurrentIndex(0);
    LineObjects(0);
    if (edmode) {
        LoadParameter(Param_id);
        try {
            CMB_Format->setEnabled(!IsTypeLocked(*m_conn, Param_id));
        } catch (const db::DbError& e) {
            MsgBox(e.Description(), vbCritical);
        }
    }
}

void Frm_PM_new::LoadParameter(int id)
{
    if (id <= 0)
        return;
    ParamDef d;
    try {
        d = setup::LoadParameter(*m_conn, id);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    Txt_Name->setText(d.name);
    const int at = qBound(0, d.type, 5);
    CMB_Format->setCurrentIndex(at);
    LineObjects(at);
    // The values after the layout, which empties some boxes.
    Txt_Sel->setText(d.sel);
    Txt_Rngfrom->setText(d.min);
    Txt_Rngto->setText(d.max);
    Txt_Def->setText(d.def);
    Opt_True->setChecked(d.def == QStringLiteral("True"));
    Opt_False->setChecked(d.def != QStringLiteral("True"));
}

void Frm_PM_new::LineObjects(int i)
{
    const bool number = i == PmNumber, logical = i == PmLogical, dated = i == PmDate || i == PmTime,
               selection = i == PmSelection;
    for (QWidget* w : {static_cast<QWidget*>(m_rangeLabel), static_cast<QWidget*>(m_toLabel),
                       static_cast<QWidget*>(Txt_Rngfrom), static_cast<QWidget*>(Txt_Rngto)})
        w->setVisible(number);
    m_selLabel->setVisible(selection);
    Txt_Sel->setVisible(selection);
    if (selection)
        Txt_Sel->clear();
    m_logical->setVisible(logical);
    Txt_Def->setVisible(!logical);
    Txt_Def->setReadOnly(dated);
    if (dated)
        Txt_Def->clear();
}

void Frm_PM_new::ClearPage()
{
    for (QLineEdit* b : {Txt_Name, Txt_Sel, Txt_Rngfrom, Txt_Rngto, Txt_Def})
        b->clear();
    CMB_Format->setCurrentIndex(0);
    CMB_Format->setEnabled(true);
    LineObjects(0);
    Txt_Name->setFocus();
}

bool Frm_PM_new::SaveParameter()
{
    ParamDef d;
    d.id = edmode ? Param_id : 0;
    d.name = Txt_Name->text();
    d.type = CMB_Format->currentData().toInt();
    d.sel = Txt_Sel->text();
    d.min = Txt_Rngfrom->text();
    d.max = Txt_Rngto->text();
    // A logical default is the text the values read: "True" or "False".
    d.def = d.type == PmLogical ? (Opt_True->isChecked() ? QStringLiteral("True") : QStringLiteral("False"))
                                : Txt_Def->text();
    const ParamResult r = setup::SaveParameter(*m_conn, d, gLoginDate);
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        Txt_Name->setFocus();
        return false;
    }
    d.id = r.id;
    Param_id = r.id;
    saved = d;
    emit Saved(d, edmode);
    return true;
}

// ---- Param_Ipm ------------------------------------------------------------

Param_Ipm::Param_Ipm(db::ConnectionPtr conn, QWidget* parent) : QWidget(parent), m_conn(std::move(conn))
{
    setWindowTitle(QStringLiteral("Parameters"));
    auto* title = new QLabel(QStringLiteral("Parameters"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    MSF_params = new QTableWidget(0, 6);
    MSF_params->setHorizontalHeaderLabels({QStringLiteral("Parameter Name"), QStringLiteral("Type"),
                                           QStringLiteral("Selection"), QStringLiteral("Min."), QStringLiteral("Max."),
                                           QStringLiteral("Default Value")});
    MSF_params->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSF_params->setSelectionMode(QAbstractItemView::SingleSelection);
    MSF_params->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSF_params->verticalHeader()->hide();
    cmdnew = new QPushButton(QStringLiteral("&New"));
    cmdedit = new QPushButton(QStringLiteral("&Edit"));
    cmddelete = new QPushButton(QStringLiteral("&Delete"));
    cmdrefresh = new QPushButton(QStringLiteral("&Refresh"));
    cmdclose = new QPushButton(QStringLiteral("&Close"));
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(title);
    top->addWidget(MSF_params, 1);
    top->addLayout(setupui::ButtonRow({cmdnew, cmdedit, cmddelete, cmdrefresh, cmdclose, cmdhelp}));
    resize(720, 380);

    connect(cmdnew, &QPushButton::clicked, this, [this] { Open(false); });
    connect(cmdedit, &QPushButton::clicked, this, [this] { Open(true); });
    connect(MSF_params, &QTableWidget::cellDoubleClicked, this, [this] { Open(true); });
    connect(cmddelete, &QPushButton::clicked, this, [this] {
        if (MSF_params->currentRow() >= 0)
            DeleteParameter(MSF_params->item(MSF_params->currentRow(), 0)->data(Qt::UserRole).toInt());
    });
    connect(cmdrefresh, &QPushButton::clicked, this, [this] { FillList(); });
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    FillList();
}

void Param_Ipm::SetRow(int row, const ParamDef& d)
{
    const QStringList cells = {d.name, ParamTypeName(d.type), d.sel, d.min, d.max, d.def};
    for (int c = 0; c < 6; ++c) {
        auto* item = new QTableWidgetItem(cells.at(c));
        if (c == 3 || c == 4)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        MSF_params->setItem(row, c, item);
    }
    MSF_params->item(row, 0)->setData(Qt::UserRole, d.id);
}

void Param_Ipm::FillList()
{
    MSF_params->setRowCount(0);
    try {
        for (const ParamDef& d : ListParameters(*m_conn)) {
            MSF_params->insertRow(MSF_params->rowCount());
            SetRow(MSF_params->rowCount() - 1, d);
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (MSF_params->rowCount() > 0)
        MSF_params->selectRow(0);
}

void Param_Ipm::Open(bool edit)
{
    const int row = MSF_params->currentRow();
    if (edit && row < 0)
        return;
    Frm_PM_new w(m_conn, edit, edit ? MSF_params->item(row, 0)->data(Qt::UserRole).toInt() : 0, false, this);
    connect(&w, &Frm_PM_new::Saved, this, [this, row](const ParamDef& d, bool wasEdit) {
        if (wasEdit && row >= 0) {
            SetRow(row, d);
            return;
        }
        MSF_params->insertRow(MSF_params->rowCount());
        SetRow(MSF_params->rowCount() - 1, d);
    });
    w.exec();
}

void Param_Ipm::DeleteParameter(int id)
{
    if (id == 0)
        return;
    if (MsgBox(QStringLiteral("Are you sure to delete this parameter.."), vbYesNo + vbInformation) != vbYes)
        return;
    const ParamResult r = setup::DeleteParameter(*m_conn, id);
    if (!r.ok) {
        MsgBox(r.message, vbInformation);
        return;
    }
    MSF_params->removeRow(MSF_params->currentRow());
}

void Param_Ipm::SetGrd()
{
    const int w = MSF_params->viewport()->width() - 20;
    const int shares[] = {40, 10, 10, 10, 10, 20};
    for (int c = 0; c < 6; ++c)
        MSF_params->setColumnWidth(c, w * shares[c] / 100);
}

void Param_Ipm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    SetGrd();
}

// ---- frm_Pm_Selection -----------------------------------------------------

frm_Pm_Selection::frm_Pm_Selection(db::ConnectionPtr conn, int icId, QWidget* parent)
    : QDialog(parent), mIc_id(icId), m_conn(std::move(conn))
{
    setWindowTitle(QStringLiteral("Parameters Selection"));
    LV = new QTreeWidget;
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({QStringLiteral("Parameter Name"), QStringLiteral("Type"), QStringLiteral("Def.Value")});
    LV->setColumnHidden(1, true);
    LV->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    cmdok = new QPushButton(QStringLiteral("O&K"));
    cmdcancel = new QPushButton(QStringLiteral("Can&cel"));
    cmdrefresh = new QPushButton(QStringLiteral("&Refresh"));
    cmdnew = new QPushButton(QStringLiteral("&New"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(LV, 1);
    top->addLayout(setupui::ButtonRow({cmdok, cmdcancel, cmdrefresh, cmdnew}));
    resize(420, 340);
    connect(cmdok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdrefresh, &QPushButton::clicked, this, [this] { FillList(); });
    connect(cmdnew, &QPushButton::clicked, this, [this] {
        Frm_PM_new w(m_conn, false, 0, true, this);
        w.exec();
    });
    FillList();
    MarkItemParameters();
}

void frm_Pm_Selection::FillList()
{
    LV->clear();
    try {
        for (const ParamChoice& c : ItemParameterChoices(*m_conn, 0)) {
            auto* item = new QTreeWidgetItem(LV, {c.name, QString::number(c.type), c.def});
            item->setData(0, Qt::UserRole, c.id);
            item->setCheckState(0, Qt::Unchecked);
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
}

void frm_Pm_Selection::MarkItemParameters()
{
    if (mIc_id == 0)
        return;
    try {
        for (const ParamChoice& c : ItemParameterChoices(*m_conn, mIc_id)) {
            if (!c.checked)
                continue;
            for (int i = 0; i < LV->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = LV->topLevelItem(i);
                if (item->data(0, Qt::UserRole).toInt() == c.id) {
                    item->setText(2, c.def);
                    item->setCheckState(0, Qt::Checked);
                    break;
                }
            }
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
}

std::vector<ParamChoice> frm_Pm_Selection::Choices() const
{
    std::vector<ParamChoice> out;
    for (int i = 0; i < LV->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LV->topLevelItem(i);
        out.push_back({item->data(0, Qt::UserRole).toInt(), item->text(0), item->text(1).toInt(), item->text(2),
                       item->checkState(0) == Qt::Checked});
    }
    return out;
}

// ---- FRMPMVALUES ----------------------------------------------------------

FRMPMVALUES::FRMPMVALUES(db::ConnectionPtr conn, int PIc_id, const QString& valuesText, QWidget* parent)
    : QDialog(parent), m_conn(std::move(conn)), m_text(valuesText)
{
    setWindowTitle(QStringLiteral("Parameter Values"));
    GRDCUSTOM = new QTableWidget(0, 3);
    GRDCUSTOM->setHorizontalHeaderLabels({QStringLiteral("Parameter Name"), QStringLiteral("Parameter Value"),
                                          QStringLiteral("Type")});
    GRDCUSTOM->setColumnHidden(2, true);
    GRDCUSTOM->verticalHeader()->hide();
    GRDCUSTOM->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GRDCUSTOM->horizontalHeader()->setStretchLastSection(true);
    QFont bold = GRDCUSTOM->horizontalHeader()->font();
    bold.setBold(true);
    GRDCUSTOM->horizontalHeader()->setFont(bold);
    Cmd_Ok = new QPushButton(QStringLiteral("O&K"));
    Cmd_Cancel = new QPushButton(QStringLiteral("&Cancel"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(GRDCUSTOM, 1);
    top->addLayout(setupui::ButtonRow({Cmd_Ok, Cmd_Cancel}));
    resize(440, 300);
    GRDCUSTOM->setColumnWidth(0, 130);

    try {
        m_rows = ParameterValueRows(*m_conn, PIc_id, valuesText);
    } catch (const db::DbError&) {
        m_rows.clear(); // an unreadable item lists nothing; OK then hands back an empty text
    }
    GRDCUSTOM->setRowCount(int(m_rows.size()));
    for (int r = 0; r < int(m_rows.size()); ++r) {
        auto* name = new QTableWidgetItem(m_rows[size_t(r)].name);
        name->setFont(bold);
        GRDCUSTOM->setItem(r, 0, name);
        GRDCUSTOM->setItem(r, 1, new QTableWidgetItem(m_rows[size_t(r)].value));
        GRDCUSTOM->setItem(r, 2, new QTableWidgetItem(QString::number(m_rows[size_t(r)].type)));
    }
    connect(GRDCUSTOM, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (m_ready)
            ShowRowEditor(row);
    });
    connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
        m_ready = false;
        m_text = JoinParameterValues(m_rows);
        accept();
    });
    connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_ready = true;
    if (!m_rows.empty())
        GRDCUSTOM->setCurrentCell(0, 1);
}

QString FRMPMVALUES::Edit(db::ConnectionPtr conn, int icId, const QString& valuesText, QWidget* parent)
{
    FRMPMVALUES w(std::move(conn), icId, valuesText, parent);
    w.exec();
    return w.ItemParamValues();
}

void FRMPMVALUES::SetValue(int row, const QString& v)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[size_t(row)].value = v;
    GRDCUSTOM->item(row, 1)->setText(v);
}

void FRMPMVALUES::ShowRowEditor(int row)
{
    if (m_editorRow >= 0) {
        m_editor->hide(); // deleted later by the grid
        GRDCUSTOM->removeCellWidget(m_editorRow, 1);
    }
    m_editor = nullptr;
    m_editorRow = -1;
    if (row < 0 || row >= int(m_rows.size()))
        return;
    const ParamValueRow& p = m_rows[size_t(row)];
    const QString cell = p.value;
    const bool useDefault = cell.isEmpty() && !p.generalDef.isEmpty();
    QWidget* editor = nullptr;
    switch (p.type) {
    case PmText: {
        auto* box = new QLineEdit;
        RefuseCommas(box);
        connect(box, &QLineEdit::textChanged, this, [this, row](const QString& t) { SetValue(row, t); });
        box->setText(useDefault ? p.generalDef : cell);
        editor = box;
        break;
    }
    case PmNumber: {
        auto* box = new QDoubleSpinBox;
        box->setLocale(QLocale::c()); // "." whatever the user's locale
        box->setDecimals(2);
        box->setButtonSymbols(QAbstractSpinBox::NoButtons);
        box->setMinimum(0);
        const double max = p.max.toDouble();
        box->setMaximum(max > 0 ? max : 1e12);
        connect(box, &QDoubleSpinBox::valueChanged, this,
                [this, row](double v) { SetValue(row, ParameterNumberText(v)); });
        const QString start = useDefault ? p.generalDef : cell;
        if (!start.isEmpty()) {
            box->setValue(start.toDouble());
            SetValue(row, ParameterNumberText(box->value()));
        }
        editor = box;
        break;
    }
    case PmLogical: {
        auto* box = new QCheckBox(QStringLiteral("True / False"));
        box->setChecked(cell == QStringLiteral("True"));
        connect(box, &QCheckBox::clicked, this,
                [this, row](bool on) { SetValue(row, on ? QStringLiteral("True") : QStringLiteral("False")); });
        editor = box;
        break;
    }
    case PmDate: {
        auto* box = new QDateEdit;
        box->setDisplayFormat(kDateFormat);
        box->setCalendarPopup(true);
        const QDate min = QDate::fromString(p.min, kDateFormat), max = QDate::fromString(p.max, kDateFormat);
        if (min.isValid())
            box->setMinimumDate(min);
        if (max.isValid())
            box->setMaximumDate(max);
        const QDate start = QDate::fromString(useDefault ? p.generalDef : cell, kDateFormat);
        if (start.isValid())
            box->setDate(start);
        connect(box, &QDateEdit::dateChanged, this, [this, row](const QDate& d) { SetValue(row, d.toString(kDateFormat)); });
        if (start.isValid())
            SetValue(row, start.toString(kDateFormat));
        editor = box;
        break;
    }
    case PmTime: {
        auto* box = new QTimeEdit;
        box->setDisplayFormat(kTimeFormat);
        const QTime start = QTime::fromString(cell, kTimeFormat);
        if (start.isValid())
            box->setTime(start);
        connect(box, &QTimeEdit::timeChanged, this, [this, row](const QTime& t) { SetValue(row, t.toString(kTimeFormat)); });
        editor = box;
        break;
    }
    case PmSelection: {
        auto* box = new QComboBox;
        box->setEditable(true);
        RefuseCommas(box->lineEdit());
        box->addItem(QString());
        box->addItems(p.sel.split(QLatin1Char(',')));
        connect(box, &QComboBox::currentTextChanged, this, [this, row](const QString& t) { SetValue(row, t); });
        if (useDefault) {
            const int at = box->findText(p.generalDef, Qt::MatchExactly);
            if (at >= 0)
                box->setCurrentIndex(at);
        } else {
            box->setCurrentText(cell);
        }
        editor = box;
        break;
    }
    default:
        return;
    }
    editor->setAutoFillBackground(true);
    GRDCUSTOM->setCellWidget(row, 1, editor);
    m_editor = editor;
    m_editorRow = row;
    editor->setFocus();
}

void FRMPMVALUES::keyPressEvent(QKeyEvent* e)
{
    const int n = GRDCUSTOM->rowCount();
    const int row = GRDCUSTOM->currentRow();
    if (n > 0 && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        GRDCUSTOM->setCurrentCell(row + 1 < n ? row + 1 : 0, 1);
        return;
    }
    if (n > 0 && e->key() == Qt::Key_Up) {
        if (row > 0)
            GRDCUSTOM->setCurrentCell(row - 1, 1);
        return;
    }
    QDialog::keyPressEvent(e);
}
