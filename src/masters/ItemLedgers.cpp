#include "masters/ItemLedgers.h"

namespace masters {

namespace {

const GstRateRow kGst[] = {
    {3, "3", "1.5", {290, 292, 282, 284, 286, 288}},
    {5, "5", "2.5", {220, 244, 216, 240, 218, 242}},
    {12, "12", "6", {226, 250, 222, 246, 224, 248}},
    {18, "18", "9", {232, 256, 228, 252, 230, 254}},
    {28, "28", "14", {238, 262, 234, 258, 236, 260}},
};

// The tags carry an en dash with one blank on each side.
const QString kDash = QStringLiteral(" \u2013 ");
QString Dashed(const char* left, const char* right) { return QLatin1String(left) + kDash + QLatin1String(right); }

enum class Side { None, Purchase, Sales };

// The row's kind, compared without regard to case and without trimming.
Side SideOf(const PostingRow& r, bool* plain)
{
    const QString& k = r.kind;
    auto is = [&](const char* s) { return k.compare(QLatin1String(s), Qt::CaseInsensitive) == 0; };
    *plain = is("Purchase") || is("Sales");
    if (is("Purchase") || is("Purchase Return"))
        return Side::Purchase;
    if (is("Sales") || is("Sales Return"))
        return Side::Sales;
    return Side::None;
}

const QString kAccountList = QStringLiteral(
    "SELECT Accmst.act_Id, Accmst.act_code, Accmst.act_name AS Name, accadr.act_town, ' ' AS Balance FROM Accmst LEFT "
    "JOIN accadr ON Accmst.act_Id = accadr.act_id");

} // namespace

std::vector<std::pair<QString, TaggedLedger>> LedgersByTags(db::Connection& conn, const QStringList& tags)
{
    std::vector<std::pair<QString, TaggedLedger>> out;
    QStringList unique;
    for (const QString& t : tags)
        if (!unique.contains(t))
            unique << t;
    for (const QString& t : unique)
        out.push_back({t, {}});
    if (unique.isEmpty())
        return out;
    QStringList marks;
    QVariantList params;
    for (const QString& t : unique) {
        marks << QStringLiteral("?");
        params << t;
    }
    // Highest id first: the first row met of a tag is its ledger.
    std::vector<bool> seen(unique.size(), false);
    for (db::Recordset rs = conn.OpenRecordset(QStringLiteral("SELECT Act_TT, Act_Id, Act_Name FROM Accmst WHERE Act_TT IN "
                                                              "(%1) ORDER BY Act_Id DESC")
                                                   .arg(marks.join(QLatin1Char(','))),
                                               params);
         !rs.Eof(); rs.MoveNext()) {
        const int i = int(unique.indexOf(rs.Field(0).toString()));
        if (i < 0 || seen[i])
            continue;
        seen[i] = true;
        out[i].second = {rs.Field(1).toInt(), rs.Field(2).toString()};
    }
    return out;
}

int GetAccountID(db::Connection& conn, const QString& tag) { return LedgersByTags(conn, {tag}).front().second.id; }

QString GetAccountName(db::Connection& conn, const QString& tag)
{
    return LedgersByTags(conn, {tag}).front().second.name;
}

const GstRateRow* GstRow(double rate)
{
    for (const GstRateRow& r : kGst)
        if (r.rate == rate)
            return &r;
    return nullptr;
}

namespace {

// Reads every tag once and hands back a lookup; the error is kept.
struct TagBook {
    std::vector<std::pair<QString, TaggedLedger>> all;
    QString error;
    TagBook(db::Connection& conn, const QStringList& tags)
    {
        try {
            all = LedgersByTags(conn, tags);
        } catch (const db::DbError& e) {
            error = e.Description();
        }
    }
    TaggedLedger operator()(const QString& tag) const
    {
        for (const auto& [t, l] : all)
            if (t == tag)
                return l;
        return {};
    }
};

} // namespace

RateLedgers GstLedgersForRate(db::Connection& conn, double rate, const std::vector<PostingRow>& rows)
{
    RateLedgers out;
    const QString exPur = Dashed("Purchase", "Exempted"), exSal = Dashed("Sales", "Exempt");
    const GstRateRow* g = GstRow(rate);
    QStringList tags{exPur, exSal};
    std::array<QString, TaxLabelCount> labelTags;
    QString igstPur, gstPur, igstSal, gstSal;
    if (g) {
        const QString f = QLatin1String(g->full), h = QLatin1String(g->half);
        igstPur = QStringLiteral("IGST Purchase %1%").arg(f);
        gstPur = QStringLiteral("GST Purchase %1%").arg(f);
        igstSal = QStringLiteral("IGST Sales %1%").arg(f);
        gstSal = QStringLiteral("GST Sales %1%").arg(f);
        labelTags = {QStringLiteral("IGST Input %1%").arg(f), QStringLiteral("IGST Output %1%").arg(f),
                     QStringLiteral("CGST Input %1%").arg(h), QStringLiteral("CGST Output %1%").arg(h),
                     QStringLiteral("SGST Input %1%").arg(h), QStringLiteral("SGST Output %1%").arg(h)};
        tags << igstPur << gstPur << igstSal << gstSal;
        for (const QString& t : labelTags)
            tags << t;
    }
    const TagBook book(conn, tags);
    if (!book.error.isEmpty()) {
        out.error = book.error;
        return out;
    }
    bool purchaseSeen = false, salesSeen = false;
    for (int i = 0; i < int(rows.size()); ++i) {
        bool plain = false;
        const Side s = SideOf(rows[i], &plain);
        if (s == Side::None)
            continue;
        const bool pur = s == Side::Purchase;
        (pur ? purchaseSeen : salesSeen) = true;
        QString tag = pur ? exPur : exSal;
        if (g && rows[i].firstOr == 0)
            tag = pur ? igstPur : igstSal;
        else if (g && rows[i].firstOr == 1)
            tag = pur ? gstPur : gstSal;
        out.rows.push_back({i, book(tag)});
    }
    if (g) {
        for (int l = 0; l < TaxLabelCount; ++l) {
            const bool inputSide = l == VipLabel || l == CgstInLabel || l == SgstInLabel;
            if (inputSide ? purchaseSeen : salesSeen)
                out.labels[l] = book(labelTags[l]);
        }
    }
    return out;
}

RateLedgers VatLedgersForRate(db::Connection& conn, double rate, const std::vector<PostingRow>& rows)
{
    RateLedgers out;
    const QString exPur = Dashed("Purchase", "Exempted"), exSal = Dashed("Sales", "Exempt"), cst = Dashed("Sales", "CST");
    // The branch by exact rate: 1; 4 or 5; 14.5 takes the "12.5 %" ledgers;
    // anything else is exempt.
    const char* part = nullptr;
    const char* vatPart = nullptr;
    if (rate == 1)
        part = vatPart = "1%";
    else if (rate == 4 || rate == 5)
        part = vatPart = "4%";
    else if (rate == 14.5) {
        part = "12.5 %";
        vatPart = "12.5%";
    }
    const QString pur = part ? Dashed("Purchase", part) : exPur;
    const QString sal = part ? Dashed("Sales", part) : exSal;
    const QString vin = part ? Dashed("Vat Input", vatPart) : QString();
    const QString vout = part ? Dashed("Vat Output", vatPart) : QString();
    QStringList tags{exPur, exSal, cst, pur, sal};
    if (part)
        tags << vin << vout;
    const TagBook book(conn, tags);
    if (!book.error.isEmpty()) {
        out.error = book.error;
        return out;
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        bool plain = false;
        const Side s = SideOf(rows[i], &plain);
        if (s == Side::None)
            continue;
        const bool first = rows[i].firstOr == 1;
        if (s == Side::Purchase) {
            out.rows.push_back({i, book(first ? pur : exPur)});
            if (first && plain && part)
                out.labels[VipLabel] = book(vin);
        } else {
            out.rows.push_back({i, book(first ? sal : cst)});
            if (first && plain && part)
                out.labels[VopLabel] = book(vout);
        }
    }
    return out;
}

lists::PickQuery TaxLedgerChoices(int label, bool gstOn, double rate)
{
    const QString order = QStringLiteral("act_name");
    const QString led = QStringLiteral("act_cat = 'A' AND ");
    if (label >= TaxLabelCount)
        return {kAccountList, led + QStringLiteral("Accmst.act_ID > 4"), order, {}};
    if (!gstOn) {
        if (label == VipLabel)
            return {kAccountList, led + QStringLiteral("Act_st >= ? AND Act_st <= ?"), order, {72, 76}};
        if (label == VopLabel)
            return {kAccountList, led + QStringLiteral("Act_st >= ? AND Act_st <= ?"), order, {94, 99}};
        return {};
    }
    const GstRateRow* g = GstRow(rate);
    if (!g)
        return {};
    return {kAccountList, led + QStringLiteral("Act_st = ?"), order, {g->saleTypes[label]}};
}

} // namespace masters
