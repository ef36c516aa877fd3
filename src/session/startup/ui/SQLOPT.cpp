#include "session/startup/ui/SQLOPT.h"
#include "platform/db/PgPass.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/SQLServer.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {
const QString kFillProperly = QStringLiteral("Please Fill SQL SERVER OPTIONS Properly");

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
} // namespace

SQLOPT::SQLOPT(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SQLOPT"));
    setWindowTitle(QStringLiteral("SQL Server Setup Parameters"));
    mdlGeneral::SetFormStyle(this);

    auto* frame = new QGroupBox(QStringLiteral("Database Server"), this);
    txtSRVR = new QLineEdit(frame);
    txtSRVR->setObjectName(QStringLiteral("txtSRVR"));
    txtSRVR->setToolTip(QStringLiteral("The server's host name, or the folder of its local socket"));
    txtSRVR->setMinimumWidth(280);
    txtPORT = new QSpinBox(frame);
    txtPORT->setObjectName(QStringLiteral("txtPORT"));
    txtPORT->setRange(1, 65535);
    txtPORT->setValue(gSqlServerPort);
    txtDB = new QLineEdit(frame);
    txtDB->setObjectName(QStringLiteral("txtDB"));
    txtUNAME = new QLineEdit(frame);
    txtUNAME->setObjectName(QStringLiteral("txtUNAME"));
    txtPWD = new QLineEdit(frame);
    txtPWD->setObjectName(QStringLiteral("txtPWD"));
    txtPWD->setEchoMode(QLineEdit::Password);
    txtPWD->setPlaceholderText(QStringLiteral("blank: keep the saved password"));

    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("Server Name"), txtSRVR);
    form->addRow(QStringLiteral("Port"), txtPORT);
    form->addRow(QStringLiteral("Database"), txtDB);
    form->addRow(QStringLiteral("User Name"), txtUNAME);
    form->addRow(QStringLiteral("Password"), txtPWD);

    cmdTEST = new QPushButton(QStringLiteral("&Test"), this);
    cmdTEST->setObjectName(QStringLiteral("cmdTEST"));
    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCANCEL = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdTEST);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCANCEL);

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(buttons);

    connect(cmdTEST, &QPushButton::clicked, this, &SQLOPT::cmdTEST_Click);
    connect(cmdOK, &QPushButton::clicked, this, &SQLOPT::cmdOK_Click);
    connect(cmdCANCEL, &QPushButton::clicked, this, &QDialog::reject);

    txtDB->setText(gSqlServerDb);
    LoadSettings();
}

void SQLOPT::LoadSettings()
{
    if (!gCoreConn)
        return;
    try {
        db::Recordset rs = gCoreConn->OpenRecordset(QStringLiteral("SELECT * FROM sqlopt") + db::sql::Limit(1));
        if (rs.Eof())
            return;
        txtSRVR->setText(mdlGeneral::NullToStr(rs.Field(QStringLiteral("srvr_name"))));
        txtUNAME->setText(mdlGeneral::NullToStr(rs.Field(QStringLiteral("srvr_User"))));
        if (rs.HasField(QStringLiteral("srvr_port")) && rs.GetInt(QStringLiteral("srvr_port")) > 0)
            txtPORT->setValue(rs.GetInt(QStringLiteral("srvr_port")));
        if (rs.HasField(QStringLiteral("srvr_db")) && !mdlGeneral::NullToStr(rs.Field(QStringLiteral("srvr_db"))).isEmpty())
            txtDB->setText(mdlGeneral::NullToStr(rs.Field(QStringLiteral("srvr_db"))));
    } catch (const db::DbError&) {
        // an unreadable row leaves the boxes as they are
    }
}

QString SQLOPT::TryLogin() const
{
    db::PgParams p;
    p.host = txtSRVR->text().trimmed();
    p.port = txtPORT->value();
    p.dbname = txtDB->text().trimmed();
    p.user = txtUNAME->text().trimmed();
    // A typed password is tried from a private password file, so that a
    // mistyped one never replaces the saved one.
    QTemporaryDir scratch;
    const QString password = txtPWD->text();
    if (password.isEmpty()) {
        p.passFile = SQLServer::PasswordFile();
    } else {
        if (!scratch.isValid())
            return QStringLiteral("no private folder for the password file");
        p.passFile = scratch.filePath(QStringLiteral("pgpass"));
        try {
            db::StorePgPassword(p.passFile, p.host, p.port, p.dbname, p.user, password);
        } catch (const db::DbError& e) {
            return e.Description();
        }
    }
    WaitCursor wait;
    try {
        db::Connection::OpenPostgres(p);
        return {};
    } catch (const db::DbError& e) {
        return e.Description().trimmed();
    }
}

namespace {
// The server's own reason under the request to fill the options.
QString Refused(const QString& reason)
{
    return kFillProperly + QStringLiteral("\r\n\r\nThe database server said: ") + reason;
}
} // namespace

void SQLOPT::cmdTEST_Click()
{
    const QString refused = TryLogin();
    if (refused.isEmpty())
        MsgBox(QStringLiteral("The database server accepted the login."), vbInformation);
    else
        MsgBox(Refused(refused), vbInformation);
}

void SQLOPT::cmdOK_Click()
{
    if (const QString refused = TryLogin(); !refused.isEmpty()) {
        MsgBox(Refused(refused), vbInformation);
        return;
    }
    const QString host = txtSRVR->text().trimmed();
    const int port = txtPORT->value();
    const QString dbname = txtDB->text().trimmed();
    const QString user = txtUNAME->text().trimmed();
    try {
        if (!txtPWD->text().isEmpty())
            db::StorePgPassword(SQLServer::PasswordFile(), host, port, dbname, user, txtPWD->text());
        if (!gCoreConn)
            throw db::DbError(QStringLiteral("The core database is not open."));
        // The password column stays empty: whatever an older program kept
        // there is cleared.
        const QVariantList values{host, user, port, dbname};
        if (gCoreConn->Scalar(QStringLiteral("SELECT COUNT(*) FROM sqlopt")).toInt() > 0)
            gCoreConn->Execute(QStringLiteral("UPDATE sqlopt SET srvr_name = ?, srvr_User = ?, srvr_port = ?, srvr_db = ?, srvr_pwd = NULL"),
                               values);
        else
            gCoreConn->Execute(QStringLiteral("INSERT INTO sqlopt (srvr_name, srvr_User, srvr_port, srvr_db) VALUES (?, ?, ?, ?)"),
                               values);
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbInformation);
        return;
    }
    gSqlServerName = host;
    gSqlServerPort = port;
    gSqlServerDb = dbname;
    gDbUser = user;
    txtPWD->clear();
    try {
        dbmodule::OfferServerInstallation();
    } catch (const db::DbError& e) {
        MsgBox(QStringLiteral("The tables of the program could not be made on the server %1: %2").arg(host, e.Description()), vbCritical);
    }
    accept();
}
