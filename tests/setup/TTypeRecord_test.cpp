#include "setup/TTypeRecord.h"

#include "TypesFixture.h"

using namespace ttypes;

namespace {

class TTypeRecordTest : public typesfixture::CompanyTest {
protected:
    // Saves a new type through the real id counter, as the screen does.
    int SaveNew(TTypeRecord& r)
    {
        EXPECT_TRUE(CheckTType(c(), r, true).Ok()) << CheckTType(c(), r, true).message.toStdString();
        r.ttId = mdlGeneral::NextDocMaxIds("TTYPES", "1").toInt();
        SaveTType(c(), r, true, {1, QDate(2024, 5, 2)});
        return r.ttId;
    }
    TTypeRecord Named(const QString& kind, const QString& name, const KindOptions& o = {})
    {
        TTypeRecord r = NewRecord(kind, o);
        r.name = name;
        r.shortName = name.left(3).toUpper() + name.right(2).toUpper();
        r.series = "S";
        return r;
    }
    int Stored(int id, const char* col)
    {
        return c().Scalar(QStringLiteral("SELECT %1 FROM TTYPES WHERE TT_ID = ?").arg(col), {id}).toInt();
    }
};

TEST_P(TTypeRecordTest, SeriesAndPostingChoicesStoreTheirCodes)
{
    struct Case {
        const char* kind;
        const char* series;
        const char* daybook; // stock kinds
        int book;            // voucher kinds: 0 "Sub", 1 "Main"
        int seriesType, dbSave;
    } cases[] = {
        {"Sales", "Daily", "Never Update Daybook", -1, 0, 2},
        {"Purchase", "Monthly", "Daywise Consolidation Posting", -1, 2, 0},
        {"Sales Return", "Yearly", "Online Updation (Bill wise)", -1, 3, 1},
        {"Receipts", "Manual", nullptr, 0, 1, 1},
        {"Payments", "Daily", nullptr, 1, 0, 0},
    };
    int n = 0;
    for (const Case& k : cases) {
        TTypeRecord r = Named(k.kind, QStringLiteral("Type %1").arg(++n));
        r.seriesType = CodeOf(SeriesChoices(), k.series);
        r.dbSave = k.daybook ? CodeOf(DaybookChoices(), k.daybook) : VoucherDbSave(k.book);
        const int id = SaveNew(r);
        EXPECT_EQ(Stored(id, "SeriesType"), k.seriesType) << k.kind;
        EXPECT_EQ(Stored(id, "DBSave"), k.dbSave) << k.kind;
        EXPECT_EQ(Stored(id, "InWard"), doctypes::IsStockKind(k.kind) ? r.inward : -1) << k.kind;
        const LoadResult back = LoadTType(c(), id, {});
        ASSERT_TRUE(back.error.isEmpty()) << back.error.toStdString();
        EXPECT_EQ(back.rec.seriesType, k.seriesType);
        if (!k.daybook)
            EXPECT_EQ(VoucherBookOption(back.rec.dbSave), k.book);
    }
}

TEST_P(TTypeRecordTest, NamesAreUniqueWithoutRegardToCase)
{
    TTypeRecord a = Named("Sales", "Counter Sales");
    SaveNew(a);
    TTypeRecord b = Named("Sales", "counter SALES");
    b.shortName = "OTHER";
    EXPECT_EQ(CheckTType(c(), b, true).message, QStringLiteral("'counter SALES' Transaction Name Already Exists"));
    // Editing the type itself keeps its name.
    a.name = "COUNTER sales";
    EXPECT_TRUE(CheckTType(c(), a, false).Ok());
    // A name taken after the checks ran is refused inside the transaction.
    b.ttId = 900;
    EXPECT_THROW(SaveTType(c(), b, true, {1, QDate(2024, 5, 2)}), Refused);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM TTYPES WHERE TT_ID = 900").toInt(), 0);
}

TEST_P(TTypeRecordTest, ParametersKeepTheirIdsWhenOneAheadIsDeleted)
{
    TTypeRecord r = Named("Sales", "Parameter Sales");
    for (const char* p : {"Vehicle", "Driver", "Route"})
        r.params << Parameter{0, p, 1, 0, {}, 0};
    const int id = SaveNew(r);
    const int doc = Doc(id);
    c().Execute("INSERT INTO PVALUES (Doc_Id, PM_ID, Value) VALUES (?, 3, 'North')", {doc});

    LoadResult l = LoadTType(c(), id, {});
    ASSERT_EQ(l.rec.params.size(), 3);
    l.rec.params.removeAt(1);
    l.rec.params << Parameter{0, "Loader", 1, 0, {}, 0};
    SaveTType(c(), l.rec, false, {1, QDate(2024, 5, 3)});

    EXPECT_EQ(c().Scalar("SELECT p.Pname FROM PVALUES v INNER JOIN Ttype_Prm p ON p.Pid = v.PM_ID AND p.Tt_id = ? "
                         "WHERE v.Doc_Id = ?",
                         {id, doc})
                  .toString(),
              QStringLiteral("Route"));
    const LoadResult back = LoadTType(c(), id, {});
    ASSERT_EQ(back.rec.params.size(), 3);
    EXPECT_EQ(back.rec.params[0].pid, 1);
    EXPECT_EQ(back.rec.params[1].pid, 3);
    EXPECT_EQ(back.rec.params[2].pid, 4); // never the freed id 2 ... nor any id a document used
}

TEST_P(TTypeRecordTest, SeededGstTypeKeepsItsGstColumnsWhenSavedWithGstOff)
{
    c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, TType_Short, InWard, DBSave, trmode, Firstor, Series, "
                "SeriesType, Pack, Type_Rate, Rate_Type, RoundedOffType) "
                "VALUES (506, 'GST Sales', 'Sales', 'GSA', 0, 1, 0, 1, 'GSAL', 1, 0, 1, 1, 0)");
    for (int id = 20013; id <= 20024; ++id) {
        c().Execute("INSERT INTO Ttype_POptions (Tt_Id, Control_Id, Control_Value) VALUES (506, ?, -1)", {id});
        c().Execute("INSERT INTO Col_Captions (tt_id, col_id, col_cap) VALUES (506, ?, ?)", {id, QString("G%1").arg(id)});
    }
    LoadResult l = LoadTType(c(), 506, {}); // GST off
    ASSERT_TRUE(l.error.isEmpty()) << l.error.toStdString();
    EXPECT_EQ(l.rec.columns.size(), 10);
    l.rec.columns[0].shown = true;
    SaveTType(c(), l.rec, false, {1, QDate(2024, 5, 2)});
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_POptions WHERE Tt_Id = 506 AND Control_Id BETWEEN 20013 AND 20024 "
                         "AND Control_Value = -1")
                  .toInt(),
              12);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Col_Captions WHERE tt_id = 506 AND col_id BETWEEN 20013 AND 20024").toInt(), 12);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_POptions WHERE Tt_Id = 506").toInt(), 22);
    // The entry window reads them back with GST on.
    const doctypes::ColumnSettings s = doctypes::ReadColumnSettings(c(), 506, true);
    EXPECT_TRUE(s.IsShown(20024));
    EXPECT_EQ(s.Caption(20024, "x"), QStringLiteral("G20024"));
    EXPECT_EQ(s.Caption(20009, "x"), QStringLiteral("Trade Type"));
}

TEST_P(TTypeRecordTest, CaptionsRoundTripAndInUseIsReported)
{
    TTypeRecord r = Named("Purchase", "Stock In");
    for (doctypes::ColumnSetting& s : r.columns)
        if (s.id == 20006) {
            s.caption = "Buyer's Boxes";
            s.shown = true;
        }
    const int id = SaveNew(r);
    LoadResult l = LoadTType(c(), id, {});
    EXPECT_FALSE(l.inUse);
    const doctypes::ColumnSettings s = doctypes::ReadColumnSettings(c(), id, false);
    EXPECT_EQ(s.Caption(20006, "Pcs"), QStringLiteral("Buyer's Boxes"));
    EXPECT_TRUE(s.IsShown(20006));
    EXPECT_FALSE(s.IsShown(20007));
    Doc(id);
    EXPECT_TRUE(LoadTType(c(), id, {}).inUse);
}

TEST_P(TTypeRecordTest, LoadReportsMissingRowsAndValuesOutsideTheirGroups)
{
    EXPECT_FALSE(LoadTType(c(), 4242, {}).error.isEmpty());
    c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, trmode, Pack) VALUES (77, 'Odd', 'Sales', 0, 7, 0)");
    EXPECT_TRUE(LoadTType(c(), 77, {}).error.contains("mode"));
    // Print mode 2 (ask at each print) is a mode documents know; others are not.
    c().Execute("INSERT INTO TTYPES (TT_ID, TType, VouchType, InWard, trmode, Pack, Bl_PrintMode) VALUES "
                "(78, 'Ask', 'Sales', 0, 1, 0, 2), (79, 'Odd print', 'Sales', 0, 1, 0, 3)");
    const LoadResult ask = LoadTType(c(), 78, {});
    EXPECT_TRUE(ask.error.isEmpty()) << ask.error.toStdString();
    EXPECT_EQ(ask.rec.printMode, 2);
    EXPECT_TRUE(LoadTType(c(), 79, {}).error.contains("printing mode"));
}

TEST_P(TTypeRecordTest, NewStockTypeCopiesPostingAccounts)
{
    c().Execute("INSERT INTO Ttype_Acnt (Ic_Id, TT_ID, Act_ID, Set_No) VALUES (1, 99, 31, 2), (2, 99, 32, 0)");
    TTypeRecord r = Named("Sales", "Copied Sales");
    r.copyFrom = 99;
    const int id = SaveNew(r);
    EXPECT_EQ(c().Scalar("SELECT SUM(Act_ID) FROM Ttype_Acnt WHERE TT_ID = ?", {id}).toInt(), 63);
    // Editing never touches them.
    LoadResult l = LoadTType(c(), id, {});
    l.rec.copyFrom = 0;
    SaveTType(c(), l.rec, false, {1, QDate(2024, 5, 2)});
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM Ttype_Acnt WHERE TT_ID = ?", {id}).toInt(), 2);
}

TEST_P(TTypeRecordTest, DeleteRefusesUsedTypesAndRemovesEveryRow)
{
    EXPECT_EQ(DeleteRefusalBeforeLock(0), QStringLiteral("Default Transaction Types can't be Deleted."));
    EXPECT_EQ(DeleteTType(c(), -11, "Purchase Orders"), QStringLiteral("Default Transaction Types can't be Deleted."));

    TTypeRecord r = Named("Sales", "Busy Sales");
    r.params << Parameter{0, "Vehicle", 1, 0, {}, 0};
    const int id = SaveNew(r);
    for (int i = 0; i < 3; ++i)
        Doc(id);
    EXPECT_EQ(DeleteTType(c(), id, "Busy Sales"),
              QStringLiteral("'Busy Sales' Transaction has 3 Document(s).  You can't Delete this Transaction"));
    c().Execute("DELETE FROM Doc_Header");
    c().Execute("INSERT INTO SHEDULE (SID, Tid) VALUES (1, ?)", {id});
    EXPECT_TRUE(DeleteTType(c(), id, "Busy Sales").contains("Schedule"));
    c().Execute("DELETE FROM SHEDULE");
    doctypes::SaveTabOptions(c(), id, {{"DocDate", true}});
    EXPECT_EQ(DeleteTType(c(), id, "Busy Sales"), QString());
    for (const char* q : {"SELECT COUNT(*) FROM TTYPES WHERE TT_ID = ?", "SELECT COUNT(*) FROM Ttype_Prm WHERE Tt_id = ?",
                          "SELECT COUNT(*) FROM Ttype_POptions WHERE Tt_Id = ?",
                          "SELECT COUNT(*) FROM Col_Captions WHERE tt_id = ?",
                          "SELECT COUNT(*) FROM POS_Options WHERE Tt_Id = ?"})
        EXPECT_EQ(c().Scalar(q, {id}).toInt(), 0) << q;
}

TEST_P(TTypeRecordTest, TabOptionsDefaultAndRoundTrip)
{
    doctypes::TabOptions o = doctypes::ReadTabOptions(c(), 1);
    EXPECT_FALSE(o.stored);
    for (const doctypes::TabField& f : doctypes::TabFields())
        EXPECT_EQ(o.IsStop(f.id), f.id != QLatin1String("Plumber")) << f.id.toStdString();
    o.stops["Town"] = false;
    o.stops["Plumber"] = true;
    doctypes::SaveTabOptions(c(), 1, o.stops);
    EXPECT_EQ(c().Scalar("SELECT COUNT(*) FROM POS_Options WHERE Tt_Id = 1").toInt(), doctypes::TabFields().size());
    c().Execute("UPDATE POS_Options SET Id_name = 'docdate', Value = 0 WHERE Id_name = 'DocDate'");
    const doctypes::TabOptions back = doctypes::ReadTabOptions(c(), 1);
    EXPECT_TRUE(back.stored);
    EXPECT_FALSE(back.IsStop("Town"));
    EXPECT_TRUE(back.IsStop("Plumber"));
    EXPECT_FALSE(back.IsStop("DocDate"));
    EXPECT_TRUE(back.IsStop("DocNo"));
}

TEST_P(TTypeRecordTest, DuplicateParametersCompareTrimmedAndCaseSensitive)
{
    TTypeRecord r = Named("Sales", "Params");
    r.params = {Parameter{0, "Route", 1, 0, {}, 0}, Parameter{0, "route", 1, 0, {}, 0}};
    EXPECT_TRUE(CheckTType(c(), r, true).Ok());
    r.params << Parameter{0, "Route ", 1, 0, {}, 0};
    const CheckResult x = CheckTType(c(), r, true);
    EXPECT_EQ(x.message, QStringLiteral("Duplecate Parameters found ... Check your Parameters"));
    EXPECT_EQ(x.tab, TabParameters);
    EXPECT_EQ(x.focus, QStringLiteral("param:2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, TTypeRecordTest, testsupport::AllEngines(), testsupport::EngineName);

// ---- Data without a database --------------------------------------------------------

QList<int> Ids(const QList<doctypes::ColumnEntry>& l)
{
    QList<int> out;
    for (const auto& e : l)
        out << e.id;
    return out;
}

TEST(DocTypeColumns, ListsByKind)
{
    EXPECT_EQ(Ids(doctypes::ColumnEntries("Indents", true)), QList<int>({20002}));
    EXPECT_EQ(Ids(doctypes::ColumnEntries("Transfer", true)),
              QList<int>({20009, 20001, 20005, 20006, 20007, 20011, 20012, 20002}));
    const QList<doctypes::ColumnEntry> sales = doctypes::ColumnEntries("Sales", true);
    ASSERT_EQ(sales.size(), 22);
    EXPECT_EQ(sales.first().caption, QStringLiteral("Trade Type"));
    EXPECT_EQ(sales.first().description, QStringLiteral("First Sales or Second  Sales"));
    EXPECT_EQ(sales.last().caption, QStringLiteral("GST%"));
    EXPECT_EQ(doctypes::ColumnEntries("Sales", false).size(), 10);
    EXPECT_TRUE(doctypes::ColumnEntries("Receipts", true).isEmpty());
    EXPECT_EQ(doctypes::ColumnEntries("Orders", true, 2).size(), 3); // Free and the two discounts
}

TEST(DocTypeSetup, CaptionsAndStartValuesByKind)
{
    KindOptions gst;
    gst.gstOn = true;
    const KindSetup sales = SetupForKind("Sales", gst);
    EXPECT_EQ(sales.taxCaptions[0], QStringLiteral("IGST Sales"));
    EXPECT_EQ(sales.taxCaptions[1], QStringLiteral("GST Sales"));
    EXPECT_EQ(sales.taxCaptions[2], QStringLiteral("Exempted"));
    EXPECT_TRUE(sales.showExempted);
    EXPECT_EQ(NewRecord("Sales", gst).firstor, 1);
    EXPECT_EQ(NewRecord("Sales", gst).inward, 0);

    const KindSetup plain = SetupForKind("Purchase", {});
    EXPECT_EQ(plain.taxCaptions[0], QStringLiteral("First Purchase"));
    EXPECT_FALSE(plain.showExempted);
    EXPECT_EQ(NewRecord("Purchase", {}).typeRate, 0);

    EXPECT_EQ(SetupForKind("Debit Note", {}).rateLabel, QStringLiteral("Debit  Account "));
    EXPECT_EQ(SetupForKind("Credit Note", {}).rateLabel, QStringLiteral("Credit Account "));
    const KindSetup dc = SetupForKind("Delivery Challan", {});
    EXPECT_TRUE(dc.showMovement && dc.showBilling);
    EXPECT_FALSE(dc.showMode || dc.showTaxType || dc.showSalesType || dc.tabs[TabCharges]);
    EXPECT_EQ(NewRecord("Delivery Challan", {}).dbSave, 1);
    const KindSetup jv = SetupForKind("Journal Voucher", {});
    EXPECT_TRUE(jv.showCashAccounts);
    EXPECT_FALSE(jv.tabs[TabColumns] || jv.tabs[TabGroups] || jv.tabs[TabCharges]);
}

} // namespace
