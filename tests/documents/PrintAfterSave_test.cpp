#include "documents/PrintAfterSave.h"

#include "platform/msg/MsgBox.h"
#include "shared/general/WindowRegistry.h"
#include "support/TemplateDb.h"
#include "support/TestSupport.h"

using namespace testsupport;

namespace {

// Print services that only write down what they were asked.
struct RecordingPrints {
    QStringList calls; // "<service> <args in key order>"
    void Register(bool text, bool designed)
    {
        auto rec = [this](const QString& name) {
            return [this, name](const QVariantMap& a) {
                QStringList parts{name};
                for (auto it = a.cbegin(); it != a.cend(); ++it)
                    parts << it.key() + QLatin1Char('=') + it.value().toString();
                calls << parts.join(QLatin1Char(' '));
                return QVariant(true);
            };
        };
        if (text)
            registry::RegisterPrintService(QStringLiteral("DocumentPrint"), rec(QStringLiteral("DocumentPrint")));
        if (designed)
            registry::RegisterPrintService(QStringLiteral("PreviewDocuments"),
                                           rec(QStringLiteral("PreviewDocuments")));
    }
};

class PrintAfterSaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        co = std::make_unique<TestDb>(Engine::SQLite);
        CreateFromTemplate(*co, schema::DbKind::Company);
        co->conn->Execute("DELETE FROM TTYPES");
    }
    void TearDown() override
    {
        registry::Clear();
        ScriptedMsgBox::Instance().Reset();
    }
    std::unique_ptr<TestDb> co;
};

// The print after a save goes by the type's print mode; a service that is
// not installed is said and nothing else happens.
TEST_F(PrintAfterSaveTest, PrintModeChoosesTheService)
{
    const char* dosQuestion = "Do you want print in DOS Mode";
    const char* noDesigned = "The document is saved, but it cannot be printed: printing on designed layouts is "
                             "not available in this installation.";
    const char* noText = "The document is saved, but it cannot be printed: text printing is not available in "
                         "this installation.";
    struct Case {
        const char* name;
        int mode, dest;
        bool textService, designedService;
        const char* question; // asked, answered with `answer`
        int answer;
        const char* message;  // said afterwards
        const char* call;     // what the service was asked ("" none)
        bool handed;
    };
    const Case cases[] = {
        {"text", 0, 1, true, true, nullptr, 0, nullptr,
         "DocumentPrint DocId=77 DocType=0 FromOrders=false ModeText=2 Preview=false", true},
        {"designed to the printer", 1, 0, true, true, nullptr, 0, nullptr,
         "PreviewDocuments Dest=1 DocId=77 Heading=Invoice ModeText=2", true},
        {"ask, yes: text", 2, 0, true, true, dosQuestion, vbYes, nullptr,
         "DocumentPrint DocId=77 DocType=0 FromOrders=false ModeText=2 Preview=false", true},
        {"ask, no: designed to preview", 2, 0, true, true, dosQuestion, vbNo, nullptr,
         "PreviewDocuments Dest=0 DocId=77 Heading=Invoice ModeText=2", true},
        {"ask, no: designed to the printer", 2, 1, true, true, dosQuestion, vbNo, nullptr,
         "PreviewDocuments Dest=1 DocId=77 Heading=Invoice ModeText=2", true},
        {"designed not installed", 1, 1, true, false, nullptr, 0, noDesigned, "", false},
        {"ask, no, designed not installed", 2, 1, true, false, dosQuestion, vbNo, noDesigned, "", false},
        {"text not installed", 0, 0, false, true, nullptr, 0, noText, "", false},
        {"another mode prints nothing", 3, 1, true, true, nullptr, 0, nullptr, "", false},
    };
    auto& box = ScriptedMsgBox::Instance();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        registry::Clear();
        co->conn->Execute("DELETE FROM TTYPES");
        co->conn->Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, Bl_PrintMode, Bl_PrintDest) "
                          "VALUES (5, 'Retail Sales', 'Sales', ?, ?)",
                          {k.mode, k.dest});
        RecordingPrints rec;
        rec.Register(k.textService, k.designedService);
        EXPECT_TRUE(documents::CanPrintSavedDocuments());
        if (k.question)
            box.Expect(QString::fromLatin1(k.question), k.answer);
        if (k.message)
            box.Expect(QString::fromLatin1(k.message));
        EXPECT_EQ(documents::PrintSavedDocument(*co->conn, 5, 77, QStringLiteral("2")), k.handed);
        box.VerifyDone();
        box.Reset();
        EXPECT_EQ(rec.calls.join(QLatin1Char('|')), QString::fromLatin1(k.call));
    }
    registry::Clear();
    EXPECT_FALSE(documents::CanPrintSavedDocuments());

    // A print that fails after the save says so; the document stays saved.
    co->conn->Execute("UPDATE TTYPES SET Bl_PrintMode = 0");
    registry::RegisterPrintService("DocumentPrint", [](const QVariantMap&) -> QVariant {
        throw std::runtime_error("printer on fire");
    });
    box.Expect("The document is saved, but printing it failed: printer on fire");
    EXPECT_FALSE(documents::PrintSavedDocument(*co->conn, 5, 77, QStringLiteral("2")));
    box.VerifyDone();
}

} // namespace
