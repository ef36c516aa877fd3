#include "session/login/ui/frmLogin.h"
#include "shared/general/ui/FormStyle.h"
#include "platform/msg/MsgBox.h"
#include "session/login/LoginChecks.h"
#include "session/login/LoginSession.h"
#include "shared/general/SessionState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
constexpr int kEndRole = Qt::UserRole;     // a year entry's last day
constexpr int kStartRole = Qt::UserRole + 1;

// The boxes refuse the double-quote character.
QValidator* NoDoubleQuote(QObject* parent)
{
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), parent);
}

// Focus that comes and goes with the window or a drop-down list is not the
// user moving between boxes.
bool UserMovedFocus(QEvent* e)
{
    const auto reason = static_cast<QFocusEvent*>(e)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}
} // namespace

frmLogin::frmLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setModal(true);

    const char* captions[] = {"&User Name", "&Password", "C&ompany", "&Date ", "Financial &Years"};
    for (int i = 0; i < 5; ++i) {
        lblLabels[i] = new QLabel(QString::fromLatin1(captions[i]), this);
        lblLabels[i]->setObjectName(QStringLiteral("lblLabels_%1").arg(i));
    }

    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setToolTip(QStringLiteral("Enter User name"));
    txtUserName->setMaxLength(30);
    txtUserName->setValidator(NoDoubleQuote(txtUserName));

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setToolTip(QStringLiteral("Enter Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setValidator(NoDoubleQuote(txtPassword));

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setToolTip(QStringLiteral("Select Company name"));
    Combo1->setMinimumContentsLength(28);

    logdtp = new QDateEdit(QDate::currentDate(), this);
    logdtp->setObjectName(QStringLiteral("logdtp"));
    logdtp->setToolTip(QStringLiteral("Select/Enter Login Date"));
    logdtp->setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    logdtp->setCalendarPopup(true);

    FraFY = new QFrame(this);
    FraFY->setObjectName(QStringLiteral("FraFY"));
    FraFY->setFrameShape(QFrame::StyledPanel);
    lSTfy = new QListWidget(FraFY);
    lSTfy->setObjectName(QStringLiteral("lSTfy"));
    lSTfy->setMinimumHeight(90);
    lSTfy->setMaximumHeight(120);
    lblLabels[4]->setParent(FraFY);
    auto* fy = new QVBoxLayout(FraFY);
    fy->addWidget(lblLabels[4]);
    fy->addWidget(lSTfy);

    chksave = new QCheckBox(QStringLiteral("&Remainder me next time"), this);
    chksave->setObjectName(QStringLiteral("chksave"));
    chksave->setToolTip(QStringLiteral("Save Username & Password"));

    cmdOK = new QPushButton(QStringLiteral("&Login"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("To Login the Software"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setToolTip(QStringLiteral("To Cancel the Login"));
    Command1 = new QPushButton(QStringLiteral("&Help"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    lblLabels[0]->setBuddy(txtUserName);
    lblLabels[1]->setBuddy(txtPassword);
    lblLabels[2]->setBuddy(Combo1);
    lblLabels[3]->setBuddy(logdtp);
    lblLabels[4]->setBuddy(lSTfy);

    auto* grid = new QGridLayout;
    QWidget* fields[] = {txtUserName, txtPassword, Combo1, logdtp};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(lblLabels[i], i, 0);
        grid->addWidget(fields[i], i, 1);
    }
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(Command1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(FraFY);
    main->addWidget(chksave);
    main->addLayout(buttons);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, Combo1);
    setTabOrder(Combo1, logdtp);
    setTabOrder(logdtp, lSTfy);
    setTabOrder(lSTfy, chksave);
    setTabOrder(chksave, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, Command1);

    connect(txtUserName, &QLineEdit::textChanged, this, [this] { ClearLists(); });
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { ClearLists(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { CompanyClick(); });
    connect(lSTfy, &QListWidget::currentRowChanged, this, [this] { GetFY_StartEndDate(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command1, &QPushButton::clicked, this, [this] {
        QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier));
    });
    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
    Combo1->installEventFilter(this);

    // The second edition has no year list: the date stays as the user sets it.
    FraFY->setVisible(gEdition != 2);

    // The remembered login, the GST date, and the lists as a fresh user name leaves them.
    m_remembered = login::ReadRememberedLogin(gInfoConn.get());
    if (m_remembered.save) {
        txtUserName->setText(m_remembered.userName);
        chksave->setChecked(true);
        if (!m_remembered.token.isEmpty())
            txtPassword->setPlaceholderText(QStringLiteral("(remembered)"));
    }
    if (gEdition != 2 && gCoreConn)
        login::Get_GSTApplyDate(*gCoreConn);
    UserNameLostFocus();
    mdlGeneral::SetFormStyle(this);
}

void frmLogin::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    if (chksave->isChecked()) {
        Combo1->setFocus();
        CompanyGotFocus();
    } else {
        txtUserName->setFocus();
    }
}

bool frmLogin::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && UserMovedFocus(event)) {
        if (watched == txtUserName)
            UserNameLostFocus();
        else if (watched == txtPassword)
            PasswordLostFocus();
    } else if (event->type() == QEvent::FocusIn && UserMovedFocus(event)) {
        if (watched == txtPassword)
            txtPassword->selectAll();
        else if (watched == Combo1)
            CompanyGotFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void frmLogin::ShowDbError(const QString& what)
{
    MsgBox(what, vbOKOnly + vbCritical);
}

void frmLogin::ClearLists()
{
    const QSignalBlocker b1(Combo1), b2(lSTfy);
    Combo1->clear();
    lSTfy->clear();
}

void frmLogin::UserNameLostFocus()
{
    if (txtUserName->text().isEmpty())
        return;
    const QSignalBlocker b1(Combo1), b2(lSTfy);
    Combo1->clear();
    Combo1->addItem(QString());
    Combo1->setCurrentIndex(0);
    lSTfy->clear();
}

QString frmLogin::TokenInUse() const
{
    if (!txtPassword->text().isEmpty() || m_remembered.token.isEmpty()
        || txtUserName->text().compare(m_remembered.userName, Qt::CaseInsensitive) != 0)
        return {};
    return m_remembered.token;
}

login::CredentialCheck frmLogin::CheckBoxes() const
{
    const QString token = TokenInUse();
    return token.isEmpty() ? login::CheckCredential(*gCoreConn, txtUserName->text(), txtPassword->text())
                           : login::CheckToken(*gCoreConn, txtUserName->text(), token);
}

void frmLogin::FillCompanies()
{
    if (!gCoreConn)
        return;
    const QString before = Combo1->currentText();
    QStringList companies;
    int uid = 0;
    try {
        const login::CredentialCheck c = CheckBoxes();
        if (c.outcome == login::Credential::Verified) {
            companies = login::CompaniesOf(*gCoreConn, txtUserName->text());
            uid = c.uid;
        }
    } catch (const db::DbError& e) {
        ShowDbError(e.Description());
    }
    {
        const QSignalBlocker b(Combo1);
        Combo1->clear();
        Combo1->addItem(QString());
        Combo1->addItems(companies);
        Combo1->setCurrentIndex(0);
    }
    // A company already chosen stays chosen, with its years and date.
    const int kept = before.isEmpty() ? -1 : Combo1->findText(before);
    if (kept > 0) {
        const QSignalBlocker b(Combo1);
        Combo1->setCurrentIndex(kept);
        if (lSTfy->count() > 0)
            return;
    } else {
        const int last = Combo1->findText(login::LastCompanyOf(uid));
        const QSignalBlocker b(Combo1);
        Combo1->setCurrentIndex(last > 0 ? last : (Combo1->count() >= 2 ? 1 : 0));
    }
    CompanyClick();
}

void frmLogin::PasswordLostFocus()
{
    if (txtPassword->text().isEmpty() && TokenInUse().isEmpty())
        return;
    FillCompanies();
}

void frmLogin::CompanyGotFocus()
{
    FillCompanies();
}

void frmLogin::CompanyClick()
{
    const QString name = Combo1->currentText();
    if (name.isEmpty()) {
        const QSignalBlocker b(lSTfy);
        lSTfy->clear();
        return;
    }
    if (gEdition != 2)
        LoadFYS(name);
}

void frmLogin::LoadFYS(const QString& companyName)
{
    const QSignalBlocker b(lSTfy);
    lSTfy->clear();
    if (!gCoreConn)
        return;
    QList<login::FinYear> years;
    try {
        years = login::YearsOf(*gCoreConn, companyName);
    } catch (const db::DbError&) {
        years.clear(); // no years to offer
    }
    for (const login::FinYear& y : years) {
        auto* item = new QListWidgetItem(y.Text(), lSTfy);
        item->setData(kStartRole, y.start);
        item->setData(kEndRole, y.end);
    }
    if (!txtUserName->text().trimmed().isEmpty()) {
        int uid = 0;
        try {
            uid = login::UserIdOf(*gCoreConn, txtUserName->text());
        } catch (const db::DbError&) {
            uid = 0;
        }
        lSTfy->setEnabled(login::MayPickYear(uid));
    }
    if (lSTfy->count() > 0) {
        lSTfy->setCurrentRow(0);
        GetFY_StartEndDate();
    }
}

void frmLogin::GetFY_StartEndDate()
{
    const QListWidgetItem* item = lSTfy->currentItem();
    if (!item)
        return;
    login::FinYear y;
    y.start = item->data(kStartRole).toDate();
    y.end = item->data(kEndRole).toDate();
    const QDate d = login::LoginDateForYear(y, QDate::currentDate());
    if (d.isValid())
        logdtp->setDate(d);
}

void frmLogin::cmdOK_Click()
{
    // The box that had the focus finishes its own handling first.
    cmdOK->setFocus();

    login::LoginForm form;
    form.userName = txtUserName->text();
    form.password = txtPassword->text();
    form.token = TokenInUse();
    form.companyName = Combo1->currentText();
    // A user with companies opens one of them.
    if (form.companyName.isEmpty() && gCoreConn) {
        bool hasCompanies = false;
        try {
            hasCompanies = CheckBoxes().outcome == login::Credential::Verified
                && !login::CompaniesOf(*gCoreConn, form.userName).isEmpty();
        } catch (const db::DbError&) {
            hasCompanies = false; // the login itself reports the failure
        }
        if (hasCompanies) {
            MsgBox(QStringLiteral("Select the company to open."), vbOKOnly + vbInformation);
            Combo1->setFocus();
            return;
        }
    }
    form.loginDate = logdtp->date();
    form.remember = chksave->isChecked();
    if (const QScreen* s = screen()) {
        gScreenWidthPx = s->geometry().width();
        gScreenHeightPx = s->geometry().height();
    }

    login::LoginStop stop = login::LoginStop::None;
    try {
        stop = login::ConfirmCredentials(form);
    } catch (const db::DbError& e) {
        ShowDbError(e.Description());
        return;
    }
    switch (stop) {
    case login::LoginStop::Refused:
        txtUserName->setFocus();
        return;
    case login::LoginStop::CaseDiffers:
        txtPassword->setFocus();
        return;
    case login::LoginStop::NoUser:
        txtPassword->setFocus();
        txtPassword->selectAll();
        return;
    case login::LoginStop::None:
        break;
    }
    accept();
    login::StartSession(form.companyName);
}
