#include "session/startup/ui/frmserver.h"
#include "platform/msg/MsgBox.h"
#include "session/startup/Startup.h"
#include "shared/general/ui/FormStyle.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

frmserver::frmserver(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmserver"));
    setWindowTitle(QStringLiteral("Locate Database Server"));
    mdlGeneral::SetFormStyle(this);

    auto* frame = new QGroupBox(QStringLiteral("Locate Database Server"), this);
    txtpath = new QLineEdit(frame);
    txtpath->setObjectName(QStringLiteral("txtpath"));
    txtpath->setMinimumWidth(440);
    cmdserver = new QToolButton(frame);
    cmdserver->setObjectName(QStringLiteral("cmdserver"));
    cmdserver->setText(QStringLiteral("..."));
    cmdserver->setToolTip(QStringLiteral("Browse for the data folder"));
    auto* row = new QHBoxLayout(frame);
    row->addWidget(txtpath, 1);
    row->addWidget(cmdserver);

    cmdok = new QPushButton(QStringLiteral("O&K"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setDefault(true);
    Command1 = new QPushButton(QStringLiteral("&Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdok);
    buttons->addWidget(Command1);

    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(buttons);

    connect(cmdserver, &QToolButton::clicked, this, &frmserver::cmdserver_Click);
    connect(cmdok, &QPushButton::clicked, this, &frmserver::cmdok_Click);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);

    if (gInfoConn) {
        try {
            txtpath->setText(startup::DataLocation());
        } catch (const db::DbError&) {
        }
    }
}

void frmserver::cmdserver_Click()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), txtpath->text());
    if (!folder.isEmpty())
        txtpath->setText(folder);
}

void frmserver::cmdok_Click()
{
    if (!gInfoConn)
        return;
    QString loc;
    try {
        startup::SaveDataLocation(txtpath->text());
        loc = startup::DataLocation();
    } catch (const db::DbError& e) {
        MsgBox(e.Description(), vbCritical);
        return;
    }
    if (loc.trimmed().isEmpty())
        return; // nothing to look in: the window stays for another entry
    gDataLocation = loc.endsWith(QLatin1Char('/')) ? loc : loc + QLatin1Char('/');
    if (QFileInfo::exists(startup::CoreDbPath())) {
        accept();
        return;
    }
    MsgBox(QStringLiteral("Company data not found. Check your server location "), vbCritical);
    txtpath->setFocus();
}
