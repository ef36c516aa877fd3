#include "platform/files/Settings.h"
#include "session/mainwindow/ToolPrograms.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace testsupport;

namespace {

class ToolProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("VJ_HOME", home.path().toUtf8());
        settings::Reset();
    }
    void TearDown() override
    {
        qunsetenv("VJ_HOME");
        settings::Reset();
    }
    // A program that writes its arguments, one a line, to <name>.args.
    QString Script(const QString& name)
    {
        const QString path = bin.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"%1.args\"\n").arg(path).toUtf8());
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    QStringList ArgsOf(const QString& path)
    {
        QFile f(path + ".args");
        QElapsedTimer t;
        t.start();
        while (!f.exists() && t.elapsed() < 5000)
            QThread::msleep(20);
        QThread::msleep(50);
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<not started>")};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir home;
    QTemporaryDir bin;
};

TEST_F(ToolProgramsTest, TheDesignerGetsTheInstallationFolderNeverAConnection)
{
    ScriptedMsgBox::Instance().Expect("Desinger Tool was not Installed.Contact VJ. ");
    EXPECT_FALSE(toolprograms::StartDesigner(bin.path()));

    const QString designer = Script("layovix");
    EXPECT_TRUE(toolprograms::StartDesigner(bin.path()));
    EXPECT_EQ(ArgsOf(designer), (QStringList{"--home", settings::HomeFolder()}));
}

TEST_F(ToolProgramsTest, TheCalculatorIsTheProgramOfTheSettings)
{
    ScriptedMsgBox::Instance().Expect("No calculator program is set");
    EXPECT_FALSE(toolprograms::StartCalculator());

    const QString calc = Script("calc");
    settings::SetValue("Tools/Calculator", calc);
    EXPECT_TRUE(toolprograms::StartCalculator());
    EXPECT_TRUE(ArgsOf(calc).isEmpty());
}

} // namespace
