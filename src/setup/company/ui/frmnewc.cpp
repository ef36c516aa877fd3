#include "setup/company/ui/frmnewc.h"
#include "platform/msg/MsgBox.h"
#include "session/company/clsCompany.h"
#include "session/login/LoginSession.h"
#include "session/login/ui/frmLogin.h"
#include "session/startup/ui/frmmessage.h"
#include "shared/controls/ui/KeyFilters.h"
#include "shared/general/SessionState.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace setup;

namespace {
QLineEdit* Box(int maxLength)
{
    auto* b = new QLineEdit;
    b->setMaxLength(maxLength);
    return b;
}
QDateEdit* DateBox()
{
    auto* d = new QDateEdit;
    d->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}
} // namespace

QStringList frmnewc::States()
{
    return {"01-Jammu & Kashmir", "02-Himachal Pradesh", "03-Punjab", "04-Chandigarh", "05-Uttarakhand", "06-Haryana",
            "07-Delhi", "08-Rajasthan", "09-Uttar Pradesh", "10-Bihar", "11-Sikkim", "12-Arunachal Pradesh",
            "13-Nagaland", "14-Manipur", "15-Mizoram", "16-Tripura", "17-Meghalaya", "18-Assam", "19-West Bengal",
            "20-Jharkhand", "21-Odisha", "22-Chhattisgarh", "23-Madhya Pradesh", "24-Gujarat", "25-Daman & Diu",
            "26-Dadra & Nagar Haveli", "27-Maharashtra", "29-Karnataka", "30-Goa", "31-Lakshdweep", "32-Kerala",
            "33-Tamil Nadu", "34-Pondicherry", "35-Andaman & Nicobar Islands", "36-Telengana", "37-Andhra Pradesh",
            "97-Other Territory"};
}

frmnewc::frmnewc(db::ConnectionPtr core, bool MODIC, QWidget* parent)
    : QDialog(parent), m_core(std::move(core)), m_modic(MODIC)
{
    setWindowTitle(MODIC ? QStringLiteral("Change Company Details") : QStringLiteral("New Company Creation"));
    heading = new QLabel(QStringLiteral("Company Details"));
    QFont f = heading->font();
    f.setBold(true);
    heading->setFont(f);

    txtname = Box(60);
    txtsname = Box(3);
    txtsname->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,3}")), txtsname));
    txtadd1 = Box(50);
    txtadd2 = Box(50);
    txttown = Box(30);
    txtdist = Box(30);
    for (QLineEdit* b : {txtname, txtadd1, txtadd2, txttown, txtdist})
        Stnd_Varables::AttachNameFilter(b);
    TXT_STATE = new QComboBox;
    TXT_STATE->addItems(States());
    txtpin = Box(10);
    txtpin->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 -]*")), txtpin));
    txtph1 = Box(20);
    txtph2 = Box(20);
    for (QLineEdit* b : {txtph1, txtph2})
        b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ,-]*")), b));
    txteid = Box(70);

    auto* page1 = new QWidget;
    auto* f1 = new QFormLayout(page1);
    f1->addRow(QStringLiteral("C&ompany Name"), txtname);
    f1->addRow(QStringLiteral("&Short Name"), txtsname);
    f1->addRow(QStringLiteral("&Address"), txtadd1);
    f1->addRow(QString(), txtadd2);
    f1->addRow(QStringLiteral("&Town"), txttown);
    f1->addRow(QStringLiteral("&District"), txtdist);
    f1->addRow(QStringLiteral("S&tate"), TXT_STATE);
    f1->addRow(QStringLiteral("&Pincode"), txtpin);
    f1->addRow(QStringLiteral("Phone&1"), txtph1);
    f1->addRow(QStringLiteral("&Mobile No"), txtph2);
    f1->addRow(QStringLiteral("&E-Mail ID"), txteid);

    txtcst = Box(35);
    Stnd_Varables::AttachNameFilter(txtcst);
    txtsst = Box(35);
    txtdl20b = Box(35);
    txtGSTIN = Box(15);
    txtPanNO = Box(35);
    TXTAAdharNo = Box(35);
    cmbgsttype = new QComboBox;
    cmbgsttype->addItems({QStringLiteral("Registered"), QStringLiteral("Composition"), QStringLiteral("Un-Registered"),
                          QStringLiteral("Others")});
    Txt_DataLocation = new QLineEdit;
    cmdbrowse = new QPushButton(QStringLiteral("B&rowse"));
    Combo1 = new QComboBox;
    stdate = DateBox();
    enddt = DateBox();

    auto* page2 = new QWidget;
    auto* v2 = new QVBoxLayout(page2);
    auto* tax = new QGroupBox(QStringLiteral(" Sales Tax Registration "));
    auto* f2 = new QFormLayout(tax);
    f2->addRow(QStringLiteral("CS&T Number"), txtcst);
    f2->addRow(QStringLiteral("OldTIN/SST"), txtsst);
    f2->addRow(QStringLiteral("&VAT TIN No."), txtdl20b);
    f2->addRow(QStringLiteral("&GSTIN"), txtGSTIN);
    f2->addRow(QStringLiteral("GST Type"), cmbgsttype);
    f2->addRow(QStringLiteral("PAN NO."), txtPanNO);
    f2->addRow(QStringLiteral("AADHAR NO."), TXTAAdharNo);
    v2->addWidget(tax);
    auto* loc = new QGroupBox(QStringLiteral("Data Base Location"));
    auto* locRow = new QHBoxLayout(loc);
    locRow->addWidget(new QLabel(QStringLiteral("Select Data Base Location")));
    locRow->addWidget(Txt_DataLocation, 1);
    locRow->addWidget(cmdbrowse);
    v2->addWidget(loc);
    auto* f3 = new QFormLayout;
    f3->addRow(QStringLiteral("Business &Type"), Combo1);
    v2->addLayout(f3);
    auto* year = new QGroupBox(QStringLiteral(" Financial Year "));
    auto* yRow = new QHBoxLayout(year);
    for (auto [text, box] : {std::pair<const char*, QDateEdit*>{"&Start Date", stdate}, {"&End Date", enddt}}) {
        auto* label = new QLabel(QString::fromLatin1(text));
        label->setBuddy(box);
        yRow->addWidget(label);
        yRow->addWidget(box);
    }
    v2->addWidget(year);
    v2->addStretch(1);

    pages = new QStackedWidget;
    pages->addWidget(page1);
    pages->addWidget(page2);

    cmdback = new QPushButton(QStringLiteral("&Back"));
    cmdnext = new QPushButton(QStringLiteral("&Next"));
    cmdcancel = new QPushButton(QStringLiteral("&Cancel"));
    cmdhelp = new QPushButton(QStringLiteral("&Help"));
    cmdnext->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {cmdback, cmdnext, cmdcancel, cmdhelp})
        buttons->addWidget(b);
    auto* top = new QVBoxLayout(this);
    top->addWidget(heading);
    top->addWidget(pages, 1);
    top->addLayout(buttons);
    resize(520, 470);

    auto nextEnabled = [this] {
        cmdnext->setEnabled(!txtname->text().isEmpty() && !txtsname->text().isEmpty());
        heading->setText(txtname->text().isEmpty() ? QStringLiteral("Company Details")
                                                   : QStringLiteral("Company Details - ") + txtname->text());
    };
    connect(txtname, &QLineEdit::textChanged, this, nextEnabled);
    connect(txtsname, &QLineEdit::textEdited, this, [this](const QString& t) { txtsname->setText(t.toUpper()); });
    connect(txtsname, &QLineEdit::textChanged, this, nextEnabled);
    connect(txtph2, &QLineEdit::editingFinished, this, [this] {
        if (!txtph1->text().isEmpty() && txtph1->text() == txtph2->text()) {
            MsgBox(QStringLiteral("Phone1 and Phone2 are equal"));
            txtph2->clear();
            txtph2->setFocus();
        }
    });
    connect(stdate, &QDateEdit::dateChanged, this, [this](const QDate& d) { enddt->setDate(YearEndFor(d)); });
    connect(cmdbrowse, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, QString(), Txt_DataLocation->text());
        if (!dir.isEmpty())
            Txt_DataLocation->setText(dir);
    });
    connect(cmdnext, &QPushButton::clicked, this, [this] { Next(); });
    connect(cmdback, &QPushButton::clicked, this, [this] { Back(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    Load();
    nextEnabled();
}

std::function<bool(const QString&, const QDate&, const QDate&, const QString&)>& frmnewc::completion()
{
    static std::function<bool(const QString&, const QDate&, const QDate&, const QString&)> f;
    return f;
}

std::function<void()>& frmnewc::logon()
{
    static std::function<void()> f;
    return f;
}

void frmnewc::Load()
{
    cmdback->setEnabled(false);
    cmbgsttype->setCurrentIndex(0);
    Txt_DataLocation->setText(StoredDataLocation(gDataLocation));
    QString state;
    try {
        m_templates = ListTemplates(*m_core, gDataLocation, gDbType);
        const QString cm = db::Ident(QStringLiteral("[company master]"), m_core->dialect());
        db::Recordset rs = m_core->OpenRecordset(
            QStringLiteral("SELECT cid, CompanyName, Add1, add2, town, District, pin, phno1, phno2, EMailid, SST, CST, "
                           "dl20b, AADHARNO, PANNO, GSTIN, GSTTaxType, TempName, State FROM %1 %2")
                .arg(cm, m_modic ? QStringLiteral("WHERE cid = ?") : QStringLiteral("ORDER BY cid")),
            m_modic ? QVariantList{gCompanyId} : QVariantList{});
        if (!rs.Eof()) {
            state = rs.Field(18).toString();
            if (m_modic) {
                QLineEdit* boxes[] = {txtsname, txtname, txtadd1, txtadd2, txttown, txtdist, txtpin, txtph1,
                                      txtph2,   txteid,  txtsst,  txtcst,  txtdl20b, TXTAAdharNo, txtPanNO, txtGSTIN};
                for (int i = 0; i < 16; ++i)
                    boxes[i]->setText(rs.Field(i).toString());
                cmbgsttype->setCurrentIndex(qBound(0, rs.Field(16).toInt(), 3));
                Combo1->addItem(rs.Field(17).toString());
            }
        }
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
    }
    if (!m_modic)
        for (const TemplateRow& t : m_templates)
            Combo1->addItem(t.name);
    const int at = TXT_STATE->findText(state);
    TXT_STATE->setCurrentIndex(at >= 0 ? at : TXT_STATE->findText(QStringLiteral("37-Andhra Pradesh")));
    if (m_modic) {
        stdate->setDate(gFyStart);
        enddt->setDate(gFyEnd);
        Txt_DataLocation->setText(gFyDataLocation);
        // The short name, the template and the year name the company's
        // databases: they stay as they are.
        for (QWidget* w : {static_cast<QWidget*>(txtsname), static_cast<QWidget*>(Combo1),
                           static_cast<QWidget*>(stdate), static_cast<QWidget*>(enddt), static_cast<QWidget*>(cmdbrowse)})
            w->setEnabled(false);
        Txt_DataLocation->setReadOnly(true);
    } else {
        const auto [s, e] = DefaultFinancialYear(gLoginDate);
        stdate->setDate(s);
        enddt->setDate(e);
    }
    stdate->setMaximumDate(gLoginDate.isValid() ? gLoginDate : QDate(7999, 12, 31));
    m_loadedName = txtname->text();
}

CompanyDetails frmnewc::Details() const
{
    CompanyDetails d;
    d.cid = txtsname->text();
    d.name = txtname->text();
    d.add1 = txtadd1->text();
    d.add2 = txtadd2->text();
    d.town = txttown->text();
    d.district = txtdist->text();
    d.state = TXT_STATE->currentText();
    d.pin = txtpin->text();
    d.phone1 = txtph1->text();
    d.phone2 = txtph2->text();
    d.email = txteid->text().trimmed();
    d.sst = txtsst->text();
    d.cst = txtcst->text();
    d.dl20b = txtdl20b->text();
    d.gstin = txtGSTIN->text();
    d.pan = txtPanNO->text();
    d.aadhar = TXTAAdharNo->text();
    d.gstType = cmbgsttype->currentIndex();
    d.tempName = Combo1->currentText();
    return d;
}

void frmnewc::Next()
{
    cmdback->setEnabled(true);
    txtname->setText(txtname->text().trimmed());
    if (txtname->text().isEmpty())
        return;
    if (!m_modic || txtname->text() != m_loadedName) {
        if (!m_modic) {
            QString problem;
            try {
                problem = DuplicateProblem(*m_core, txtname->text(), txtsname->text());
            } catch (const db::DbError& e) {
                problem = e.Description();
            }
            if (!problem.isEmpty()) {
                MsgBox(problem, vbInformation, msg::DefaultTitle().trimmed());
                (problem.startsWith(QStringLiteral("Short")) ? txtsname : txtname)->setFocus();
                return;
            }
        }
        if (!txteid->text().trimmed().isEmpty() && !checkEmail(txteid->text().trimmed())) {
            MsgBox(QStringLiteral("Check Your Email "), vbCritical);
            return;
        }
    }
    if (pages->currentIndex() == 0) {
        pages->setCurrentIndex(1);
        cmdnext->setText(QStringLiteral("&Finish"));
        txtcst->setFocus();
        return;
    }
    if (Txt_DataLocation->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Select Valid Data Location for this Company"), vbInformation, msg::DefaultTitle().trimmed());
        cmdbrowse->setFocus();
        return;
    }
    Finish();
}

void frmnewc::Back()
{
    pages->setCurrentIndex(0);
    cmdback->setEnabled(false);
    cmdnext->setText(QStringLiteral("&Next"));
    txtname->setFocus();
}

void frmnewc::Finish()
{
    const CompanyDetails d = Details();
    if (m_modic) {
        lastResult = ModifyCompany(*m_core, gCompanyId, gFinYear.right(4).toInt(), d);
    } else {
        NewCompanyYear y;
        y.start = stdate->date();
        y.end = enddt->date();
        y.dataLocation = Txt_DataLocation->text();
        y.dbType = gDbType;
        const int at = Combo1->currentIndex();
        if (at >= 0 && at < int(m_templates.size())) {
            const QString fname = m_templates[size_t(at)].fname;
            if (gDbType == 1)
                y.templateSchema = fname;
            else
                y.templateFile = TemplatePath(gDataLocation, fname);
        }
        lastResult = CreateNewCompany(*m_core, d, y);
    }
    if (!lastResult.ok) {
        MsgBox(lastResult.message, vbInformation);
        return;
    }
    gCompanyName = d.name.trimmed();
    gCompanyAddress = company::CompanyAddress(d.add1, d.add2, d.town, d.pin);
    gCompanyState = d.state;
    hide();
    if (!m_modic) {
        gFyEnd = enddt->date();
        if (completion()) {
            loginnow = completion()(d.name.trimmed(), stdate->date(), enddt->date(), d.cid.toUpper());
        } else {
            frmmessage done(d.name.trimmed(), stdate->date(), enddt->date(), d.cid.toUpper(), &loginnow, parentWidget());
            done.exec();
        }
        if (loginnow) {
            if (logon()) {
                logon()();
            } else {
                frmLogin login(parentWidget());
                login.exec();
            }
        } else if (enddt->date() < gLoginDate) {
            MsgBox(QStringLiteral("Logon Date does not fall in the financial year. Logoff and logon again"), vbInformation);
        }
    }
    accept();
}
