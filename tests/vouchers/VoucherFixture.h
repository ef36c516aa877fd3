#pragma once
// A fresh company on one engine with a bank, two parties, a discount
// account and voucher types of every kind, and the session a voucher screen
// expects (the year from April 2015, user 1, the lock folder).
#include "platform/msg/MsgBox.h"
#include "session/startup/Installation.h"
#include "shared/general/SessionState.h"
#include "shared/general/mdlGeneral.h"
#include "support/CompanySession.h"
#include "support/FreshCompany.h"
#include "support/TestSupport.h"
#include "vouchers/VoucherIO.h"

namespace voucherfixture {

constexpr int kBank = 20001, kPartyA = 20002, kPartyB = 20003, kDiscount = 20004;

class VoucherTest : public testsupport::FreshCompanyTest {
protected:
    void SetUp() override
    {
        FreshCompanyTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        testsupport::OpenCompanyYear(*t, 2015);
        testsupport::LogInAdmin();
        Account(kBank, "State Bank", "SB", "Pune");
        Account(kPartyA, "Arun Traders", "AT", "Pune");
        Account(kPartyB, "Bala Stores", "BS", {});
        Account(kDiscount, "Discount Allowed", "DA", {});
        ctx.userId = 1;
        ctx.loginDate = QDate(2015, 4, 30);
        ctx.now = [] { return QDateTime(QDate(2015, 4, 30), QTime(10, 0)); };
    }
    db::Connection& c() { return *t->conn; }
    void Account(int id, const char* name, const char* code, const QString& town)
    {
        c().Execute("INSERT INTO Accmst (Act_Id, Act_Name, Act_Code, Act_Cat, Act_MG, Rec_higher, Rec_level) "
                    "VALUES (?, ?, ?, 'A', 'A', 1, 2)",
                    {id, QString::fromLatin1(name), QString::fromLatin1(code)});
        if (!town.isEmpty())
            c().Execute("INSERT INTO AccAdr (Act_id, Act_Town) VALUES (?, ?)", {id, town});
    }
    // A voucher type row; returns its model settings.
    vouchers::VoucherType Type(int tid, const QString& kind, int trmode = 1, int dbsave = 0, int discAcc = 0,
                               int seriesType = 1, const QString& series = "A")
    {
        c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, DBSave, trmode, Series, SeriesType, "
                    "LineWiseAccount, Vformat, ZTSeries) VALUES (?, ?, ?, -1, ?, ?, ?, ?, ?, 0, 'Z')",
                    {tid, QStringLiteral("Type %1").arg(tid), kind, dbsave, trmode, series, seriesType, discAcc});
        return vouchers::LoadVoucherType(c(), tid, kind);
    }
    // A new voucher on a header account, dated 30/Apr/2015, number 1.
    std::unique_ptr<vouchers::Voucher> New(const vouchers::VoucherType& ty, int headerAcc = kBank)
    {
        auto v = std::make_unique<vouchers::Voucher>(ty);
        v->header.date = QDate(2015, 4, 30);
        v->header.series = QStringLiteral("A");
        v->header.number = QStringLiteral("1");
        v->header.accountId = headerAcc;
        v->header.accountName = QStringLiteral("Header");
        return v;
    }
    int Count(const QString& sql, const QVariantList& v = {}) { return c().Scalar(sql, v).toInt(); }

    vouchers::VoucherContext ctx;
};

} // namespace voucherfixture
