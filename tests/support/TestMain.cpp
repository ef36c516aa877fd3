#include "platform/msg/MsgBox.h"
#include "support/TestSupport.h"

#include <QApplication>

namespace {
// Each test starts with a fresh script of message-box answers and fresh
// session globals.
class ScriptListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { testsupport::ScriptedMsgBox::Instance().Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        testsupport::ScriptedMsgBox::Instance().VerifyDone();
        testsupport::ResetGlobals();
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    msg::SetHandler([](const QString& p, int s, const QString& t) {
        return testsupport::ScriptedMsgBox::Instance().Answer(p, s, t);
    });
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptListener);
    return RUN_ALL_TESTS();
}
