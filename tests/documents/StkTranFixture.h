#pragma once
// A company with a retail sales type, a party with an address and a bank,
// opened in the stock entry window (both engines).
#include "documents/ui/Stk_Tran.h"
#include "session/company/clsCompany.h"
#include "session/gst/GstSeeding.h"
#include "shared/general/SessionState.h"
#include "shared/general/WindowRegistry.h"
#include "shared/general/mdlGeneral.h"
#include "StkTranWindows.h"
#include "support/AccountsFixture.h"
#include "support/CompanySession.h"

#include <QApplication>

namespace stktranfixture {

using testsupport::AccountsCompany;
using testsupport::ScriptedMsgBox;

class StkTranTest : public testsupport::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        co = std::make_unique<AccountsCompany>(GetParam());
        auto& c = co->Co();
        testsupport::OpenCompanyYear(*co->company, 2024);
        testsupport::LogInAdmin(QDate(2024, 4, 5));
        gCompanyState = QStringLiteral("37-Andhra Pradesh");
        c.Execute("DELETE FROM TTYPES");
        c.Execute("UPDATE Sysprm SET RBalInv = 1");
        c.Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, FirstOr, trmode, SeriesType, Def_Days, DBSave) "
                  "VALUES (5, 'Retail Sales', 'Sales', 0, 2, 0, 0, 15, 2)");
        c.Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Type, Act_Cat, Act_CA) VALUES "
                  "(201, 'Ravi Stores', 'R01', 'Customer', 'A', 0), (202, 'City Bank', 'B01', 'Bank', 'A', 0)");
        c.Execute("INSERT INTO AccAdr (Act_id, Add_Line1, Act_Town, Act_Ph1, Act_STD, Act_credit, GSTTaxType) VALUES "
                  "(201, 'MG Road', 'Vizag', '2554433', '0891', 150000, 2)");
        co->Post(QDate(2024, 4, 2), 201, 2500, "D");
        documentsui::RegisterWindows();
    }
    void TearDown() override
    {
        CloseStockWindows();
        gUserType.clear();
        gCompanyState.clear();
        gCompanyConn.reset();
        co.reset();
    }
    Stk_Tran* Open() { return Stk_Tran::OpenStockDocument({{"TransId", 5}, {"edmode", false}}, co->Co(), nullptr); }
    template <class T> T* Ctl(Stk_Tran* w, const char* name) { return qobject_cast<T*>(w->Control(QLatin1String(name))); }
    std::unique_ptr<AccountsCompany> co;
};

} // namespace stktranfixture
