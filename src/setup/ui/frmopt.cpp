#include "setup/ui/frmopt.h"
#include "platform/msg/MsgBox.h"
#include "session/company/CompanyOptions.h"
#include "session/gst/GstSeeding.h"
#include "setup/PreferencesRules.h"
#include "setup/PreferencesSave.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/mdlGeneral.h"
#include "shared/lists/ui/SelectAcnt_SSF.h"
#include "shared/general/SessionState.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QTimer>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

using prefs::Field;
using K = prefs::FieldKind;

namespace {
const char* const kTabs[] = {"&1- Alerts", "&2-General ", "&3- Invoice Entry", "&4 - Master Options",
                             "&5- Statutory Info", "&6 - Options", "&7.Others", "&8.Email"};
const char* const kStatutory[][2] = {{"txtcto", "CTO"}, {"txtpname", "Name"}, {"txtsof", "S/o/ D/o / W/o"},
                                     {"txtmgr", "Manager"}, {"txtstat", "Designation"}};
// Boxes whose whole text is selected on entry.
const char* const kSelectOnEntry[] = {"Txt_ReportPack", "Txt_Size", "txtcto", "txtmgr", "txtpname", "txtsof", "txtstat"};

bool IsGroupPick(const Field& f)
{
    return QLatin1String(f.column) == QLatin1String("Def_SunDtrAct_ID")
           || QLatin1String(f.column) == QLatin1String("Def_SunCtrAct_ID");
}
bool IsBarcode(const Field& f) { return QLatin1String(f.control) == QLatin1String("Cmb_barcode"); }
} // namespace

frmopt::frmopt(db::ConnectionPtr company, db::ConnectionPtr core, prefs::LedgerByTag ledgerByTag, QWidget* parent)
    : QDialog(parent), m_company(std::move(company)), m_core(std::move(core)), m_ledgerByTag(std::move(ledgerByTag))
{
    setObjectName(QStringLiteral("frmopt"));
    setWindowTitle(QStringLiteral("Company Default Preferences"));
    m_sizeColumnOn = gSizeColumnOn;
    Build();
    m_loaded = prefs::LoadOptions(*m_company);
    Show(m_loaded);
    WireRules();
    const prefs::Locks l = prefs::LoadLocks(*m_company, gFyEnd, m_loaded.archiveFrom);
    m_controls.value(QStringLiteral("OPT_FLD27"))->setEnabled(!l.branch);
    m_controls.value(QStringLiteral("opt_Fld17"))->setEnabled(!l.batch);
    m_controls.value(QStringLiteral("opt_Fld5"))->setEnabled(!l.size);
    m_controls.value(QStringLiteral("Opt_fld37"))->setEnabled(!l.archive);
    fraGST->setEnabled(!l.gst);
    const bool admin = prefs::SeesAdminTabs(gUserId, gUserType);
    SSTab1->setTabVisible(3, admin);
    SSTab1->setTabVisible(5, admin);
    cmddefitemacts->setVisible(gGSTOn && m_ledgerByTag);
    dtpgstapplydate->setDate(gGSTApplyDate.isValid() && gGSTApplyDate.year() >= 2017 ? gGSTApplyDate : gLoginDate);
    gCurrencyFormat = m_loaded.Int("CurrencyFormat") != 0;
}

QWidget* frmopt::Control(const Field& f)
{
    const QString caption = QString::fromLatin1(f.caption).replace(QStringLiteral("&&"), QStringLiteral("&"));
    QWidget* w = nullptr;
    switch (f.kind) {
    case K::Flag:
    case K::SignedFlag: {
        auto* c = new QCheckBox(caption);
        if (QLatin1String(f.column) == QLatin1String("opt_Fld5"))
            connect(c, &QCheckBox::toggled, this, [](bool on) { gSizeColumnOn = on ? QStringLiteral("1") : QStringLiteral("0"); });
        w = c;
        break;
    }
    case K::Choice:
    case K::LastChoice:
    case K::Columns:
    case K::Decimals:
        if (f.radios) {
            auto* box = new QGroupBox(caption);
            auto* lay = new QHBoxLayout(box);
            auto* group = new QButtonGroup(box);
            for (int i = 0; i < f.choices.size(); ++i) {
                auto* b = new QRadioButton(f.choices.at(i));
                // The scheduling buttons are Option1..Option3; other groups are arrays.
                b->setObjectName(QLatin1String(f.control) == QLatin1String("Option")
                                     ? QStringLiteral("Option%1").arg(i + 1)
                                     : QLatin1String(f.control) + QStringLiteral("(%1)").arg(i));
                group->addButton(b, i);
                lay->addWidget(b);
            }
            w = box;
        } else {
            auto* c = new QComboBox;
            c->addItems(f.choices);
            w = c;
        }
        break;
    default: {
        if (IsBarcode(f)) {
            w = new QComboBox; // filled from the label templates
        } else if (!f.choices.isEmpty()) {
            auto* c = new QComboBox;
            c->setEditable(true);
            c->addItems(f.choices);
            w = c;
        } else {
            auto* e = new QLineEdit;
            if (f.kind == K::Secret)
                e->setEchoMode(QLineEdit::Password);
            if (IsGroupPick(f)) {
                e->setReadOnly(true);
                e->setProperty("Tag", QStringLiteral("0"));
            }
            w = e;
        }
    }
    }
    w->setObjectName(QLatin1String(f.control));
    return w;
}

void frmopt::Build()
{
    auto* main = new QVBoxLayout(this);
    SSTab1 = new QTabWidget;
    main->addWidget(SSTab1);
    QList<QFormLayout*> forms;
    for (const char* t : kTabs) {
        auto* page = new QWidget;
        forms << new QFormLayout(page);
        auto* scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        const int tab = int(forms.size()) - 1;
        if (tab >= 6) {
            SSTab1->addTab(scroll, QString::fromUtf8(t));
            continue;
        }
        // Tabs 1 to 6 carry a Quick Info line under their controls.
        auto* holder = new QWidget;
        auto* lay = new QVBoxLayout(holder);
        lay->addWidget(scroll, 1);
        auto* cap = new QLabel(QStringLiteral("Quick Info"));
        cap->setObjectName(QStringLiteral("Lbl_RemindCap(%1)").arg(tab));
        QFont bold = cap->font();
        bold.setBold(true);
        cap->setFont(bold);
        auto* info = new QLabel;
        info->setObjectName(QStringLiteral("Lbl_Reminders(%1)").arg(tab));
        info->setWordWrap(true);
        info->setMinimumHeight(info->fontMetrics().lineSpacing() * 3);
        info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        info->setFrameShape(QFrame::StyledPanel);
        m_reminders << info;
        lay->addWidget(cap);
        lay->addWidget(info);
        SSTab1->addTab(holder, QString::fromUtf8(t));
    }
    for (const char* const* s : kStatutory) {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(s[0]));
        m_controls.insert(QLatin1String(s[0]), e);
        forms.at(4)->addRow(QLatin1String(s[1]), e);
    }
    fraGST = new QGroupBox;
    auto* gst = new QHBoxLayout(fraGST);
    dtpgstapplydate = new QDateEdit;
    dtpgstapplydate->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    for (const Field& f : prefs::Fields()) {
        if (f.tab < 0)
            continue;
        QWidget* w = Control(f);
        m_controls.insert(QLatin1String(f.column), w);
        const bool labelled = !qobject_cast<QCheckBox*>(w) && !qobject_cast<QGroupBox*>(w);
        if (QLatin1String(f.column) == QLatin1String("GST")) {
            gst->addWidget(w);
            gst->addWidget(new QLabel(QStringLiteral("GST Apply Date")));
            gst->addWidget(dtpgstapplydate);
            forms.at(f.tab)->addRow(fraGST);
        } else if (IsGroupPick(f)) {
            auto* box = static_cast<QLineEdit*>(w);
            const bool debtors = QLatin1String(f.control) == QLatin1String("txtSunDtrAct");
            (debtors ? txtSunDtrAct : txtSunCtrAct) = box;
            QWidget* row = debtors ? GroupPickRow(box, CmdDefSunDtrAct, QStringLiteral("Select Default Sundry Debtors Group"))
                                   : GroupPickRow(box, CmdDefSunCtrAct, QStringLiteral("Select Default Sundry Creditors Group"));
            forms.at(f.tab)->addRow(QString::fromLatin1(f.caption), row);
        } else if (labelled) {
            forms.at(f.tab)->addRow(QString::fromLatin1(f.caption), w);
        } else {
            forms.at(f.tab)->addRow(w);
        }
    }
    FillBarcodes();
    cmddefitemacts = new QPushButton(QStringLiteral("Set Defaults  Item Acocounts"));
    forms.at(7)->addRow(cmddefitemacts);
    connect(cmddefitemacts, &QPushButton::clicked, this, [this] {
        if (MsgBox(QStringLiteral("Are you sure to 'Set Default Item Accounts'?"), vbYesNo + vbDefaultButton2 + vbQuestion,
                   QStringLiteral("Set Default Accounts")) != vbYes)
            return;
        const prefs::DefaultAccountsResult r = prefs::SetDefaultItemAccounts(*m_company, m_ledgerByTag);
        if (!r.ok)
            MsgBox(r.error, vbCritical, QStringLiteral("cmddefitemacts_Click"));
        else if (!r.missing.isEmpty())
            MsgBox(prefs::MissingLedgersMessage(r.missing), vbExclamation, QStringLiteral("Set Default Accounts"));
    });
    Command1 = new QPushButton(QStringLiteral("O&K"));
    Command2 = new QPushButton(QStringLiteral("&Cancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Command1);
    row->addWidget(Command2);
    main->addLayout(row);
    connect(Command1, &QPushButton::clicked, this, [this] {
        if (Save())
            accept();
    });
    connect(Command2, &QPushButton::clicked, this, &frmopt::reject);
    resize(760, 560);
}

void frmopt::Show(const prefs::OptionsRecord& r)
{
    for (const Field& f : prefs::Fields()) {
        QWidget* w = m_controls.value(QLatin1String(f.column));
        if (!w)
            continue;
        const QVariant v = r.values.value(QLatin1String(f.column));
        int index = v.toInt();
        if (f.kind == K::Columns)
            index = v.toInt() > 80 ? 1 : 0;
        else if (f.kind == K::Decimals)
            index = std::max(0, int(f.choices.indexOf(v.toString())));
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(v.toInt() != 0);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (auto* b = g->findChild<QButtonGroup*>(); b && b->button(index))
                b->button(index)->setChecked(true);
        } else if (IsBarcode(f)) {
            auto* c = static_cast<QComboBox*>(w);
            c->setCurrentIndex(std::max(0, c->findData(v.toInt())));
        } else if (IsGroupPick(f)) {
            auto* e = static_cast<QLineEdit*>(w);
            e->setProperty("Tag", QString::number(v.toInt()));
            e->setText(v.toInt() > 0 ? prefs::AccountName(*m_company, v.toInt()) : QString());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable()) {
                if (!v.toString().trimmed().isEmpty())
                    c->setCurrentText(v.toString().trimmed());
            } else {
                c->setCurrentIndex(std::clamp(index, 0, int(c->count()) - 1));
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(f.kind == K::Number ? QString::number(v.toDouble(), 'f', 2) : v.toString());
        }
    }
    const prefs::Statutory& s = r.statutory;
    const QString values[] = {s.ctoname, s.persname, s.sof, s.manager, s.status};
    for (int i = 0; i < 5; ++i)
        static_cast<QLineEdit*>(m_controls.value(QLatin1String(kStatutory[i][0])))->setText(values[i]);
}

prefs::OptionsRecord frmopt::Record() const
{
    prefs::OptionsRecord r = m_loaded;
    for (const Field& f : prefs::Fields()) {
        QWidget* w = m_controls.value(QLatin1String(f.column));
        if (!w)
            continue;
        QVariant v;
        if (auto* c = qobject_cast<QCheckBox*>(w))
            v = c->isChecked() ? 1 : 0;
        else if (IsBarcode(f))
            v = static_cast<QComboBox*>(w)->currentData().toInt(); // no entry chosen: 0
        else if (IsGroupPick(f))
            v = w->property("Tag").toString().toInt();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            const int id = g->findChild<QButtonGroup*>()->checkedId();
            v = f.kind == K::Columns ? (id == 1 ? 132 : 80) : (id < 0 ? f.def.toInt() : id);
        } else if (auto* c = qobject_cast<QComboBox*>(w))
            v = c->isEditable() ? QVariant(c->currentText())
                : f.kind == K::Decimals ? QVariant(c->currentText().toInt())
                                        : QVariant(c->currentIndex() < 0 ? f.def.toInt() : c->currentIndex());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            v = f.kind == K::Number ? QVariant(QString(e->text()).remove(QLatin1Char(',')).toDouble()) : f.kind == K::Whole ? QVariant(e->text().toInt()) : QVariant(e->text());
        r.values.insert(QLatin1String(f.column), v);
    }
    auto text = [&](int i) { return static_cast<QLineEdit*>(m_controls.value(QLatin1String(kStatutory[i][0])))->text(); };
    r.statutory = {text(0), text(3), text(2), text(4), text(1)};
    return r;
}

bool frmopt::Save()
{
    const prefs::OptionsRecord r = Record();
    const bool gstDate = r.Int("GST") != 0 && fraGST->isEnabled();
    const prefs::SaveResult s = prefs::SavePreferences(*m_company, m_core.get(), r,
                                                        gstDate ? dtpgstapplydate->date() : QDate());
    if (!s.ok) {
        MsgBox(s.error, vbCritical, QStringLiteral("Company Default Preferences"));
        return false;
    }
    if (!s.error.isEmpty())
        MsgBox(s.error, vbExclamation, QStringLiteral("Company Default Preferences"));
    prefs::ApplySavedOptions(m_loaded.Int("OPT_FLD25"), r.Int("OPT_FLD25"));
    return true;
}

void frmopt::reject()
{
    gSizeColumnOn = m_sizeColumnOn;
    QDialog::reject();
}

int frmopt::VisibleTabs() const
{
    int n = 0;
    for (int i = 0; i < SSTab1->count(); ++i)
        n += SSTab1->isTabVisible(i) ? 1 : 0;
    return n;
}

QWidget* frmopt::GroupPickRow(QLineEdit* box, QPushButton*& button, const QString& tip)
{
    auto* row = new QWidget;
    auto* lay = new QHBoxLayout(row);
    lay->setContentsMargins(0, 0, 0, 0);
    button = new QPushButton(QStringLiteral("A"));
    button->setObjectName(box == txtSunDtrAct ? QStringLiteral("CmdDefSunDtrAct") : QStringLiteral("CmdDefSunCtrAct"));
    button->setToolTip(tip);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("AAA")) + 12);
    lay->addWidget(box, 1);
    lay->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, box] { PickGroup(box); });
    return row;
}

// Picks an account group into a default-group box: the list opens on the
// present choice; closing it without a choice empties the box.
void frmopt::PickGroup(QLineEdit* box)
{
    gSelectedId = box->property("Tag").toString().toInt();
    gSelectedName.clear();
    SelectAcnt_SSF pick(this);
    pick.WithBal = false;
    if (!pick.FillGrid(prefs::DefaultGroupPickQuery()))
        return; // reported by the list; the box keeps its group
    const lists::PickResult r = pick.Pick();
    box->setProperty("Tag", QString::number(r.chosen ? r.id : 0));
    box->setText(r.chosen ? r.name : QString());
}

void frmopt::FillBarcodes()
{
    auto* c = static_cast<QComboBox*>(m_controls.value(QStringLiteral("BarcodeID")));
    c->clear();
    c->addItem(QStringLiteral(" "), 0);
    const prefs::BarcodeTemplates t = prefs::LoadBarcodeTemplates(*m_company);
    if (!t.ok)
        MsgBox(t.error, vbExclamation, QStringLiteral("Company Default Preferences"));
    for (const prefs::BarcodeTemplate& b : t.rows)
        c->addItem(b.title, b.id);
    c->setCurrentIndex(0);
}

void frmopt::WireRules()
{
    // Boxes that show or hide other fields while ticked; applied once to
    // what the loading showed, then on every change.
    auto form = [](QWidget* w) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* f = qobject_cast<QFormLayout*>(p->layout()))
                return f;
        return static_cast<QFormLayout*>(nullptr);
    };
    const std::pair<const char*, const char*> rules[] = {
        {"opt_fld30", "opt_Fld40"}, // Chk_DisStructure: Fra_DisStructure
        {"Opt_Fld3", "SrNoTo_Edit"}, // Chk_SrNo: Chk_SrNoTo_Edit
        {"opt_fld24", "Opt_fld22"},  // chk_third: Lbl_ReportPack and Txt_ReportPack
    };
    for (const auto& [box, dependent] : rules) {
        auto* c = static_cast<QCheckBox*>(m_controls.value(QLatin1String(box)));
        QWidget* d = m_controls.value(QLatin1String(dependent));
        QFormLayout* f = form(d);
        auto apply = [f, d](bool on) {
            if (f)
                f->setRowVisible(d, on);
            else
                d->setVisible(on);
        };
        apply(c->isChecked());
        connect(c, &QCheckBox::toggled, this, apply);
    }

    for (const QString& name : prefs::QuickInfoControls()) {
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue;
        if (name.startsWith(QLatin1String("OPT_CREDIT"))) {
            auto* b = static_cast<QRadioButton*>(w);
            connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
                if (on)
                    WriteQuickInfo(name);
            });
            if (b->isChecked())
                WriteQuickInfo(name);
        } else {
            w->installEventFilter(this);
        }
    }
    for (const char* name : kSelectOnEntry)
        findChild<QLineEdit*>(QLatin1String(name))->installEventFilter(this);
    for (const char* const* s : kStatutory)
        Stnd_Varables::AttachNameFilter(findChild<QLineEdit*>(QLatin1String(s[0])), true, true);
    findChild<QLineEdit*>(QStringLiteral("Txt_Rate"))->installEventFilter(this);
    findChild<QLineEdit*>(QStringLiteral("txtFromMailAddr"))->installEventFilter(this);
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmopt::TabSwitched);
}

void frmopt::WriteQuickInfo(const QString& control)
{
    const prefs::QuickInfoText q = prefs::QuickInfo(control);
    if (q.hasText && q.tab >= 0 && q.tab < m_reminders.size())
        m_reminders.at(q.tab)->setText(q.text);
}

void frmopt::TabSwitched(int tab)
{
    setWindowTitle(prefs::TabCaption(QString::fromUtf8(kTabs[tab])));
    QString target = prefs::TabFocusControl(tab);
    if (tab == 0)
        for (const char* name : {"Option1", "Option2", "Option3"})
            if (auto* b = findChild<QRadioButton*>(QLatin1String(name)); b && b->isVisible() && b->isChecked()) {
                target = QLatin1String(name);
                break;
            }
    if (target.isEmpty())
        return;
    if (QWidget* w = findChild<QWidget*>(target)) {
        w->setFocus(Qt::TabFocusReason);
        WriteQuickInfo(target); // also when the window is not active and gets no focus event
    }
}

bool frmopt::eventFilter(QObject* watched, QEvent* event)
{
    const QString name = watched->objectName();
    if (event->type() == QEvent::FocusIn) {
        WriteQuickInfo(name);
        for (const char* n : kSelectOnEntry)
            if (name == QLatin1String(n)) {
                auto* e = static_cast<QLineEdit*>(watched);
                QTimer::singleShot(0, e, [e] { e->setSelection(0, int(e->text().size())); });
            }
    } else if (event->type() == QEvent::FocusOut) {
        if (name == QLatin1String("Txt_Rate")) {
            auto* e = static_cast<QLineEdit*>(watched);
            e->setText(mdlGeneral::FormatAmount(QString(e->text()).remove(QLatin1Char(',')).toDouble(), 2, false, gCurrencyFormat));
        } else if (name == QLatin1String("txtFromMailAddr")) {
            auto* user = findChild<QLineEdit*>(QStringLiteral("txtUsername"));
            user->setText(prefs::MailUserName(static_cast<QLineEdit*>(watched)->text(), user->text()));
        }
    }
    return QDialog::eventFilter(watched, event);
}
