#pragma once
#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Connection;
}

// Field values of the document being printed that do not come from one
// column: the company address in one line, party balances, interest, and
// the document total after each charge of the last page.
struct DocumentFieldContext {
    // Company row (present when hasCompany).
    bool hasCompany = false;
    QString add1, add2, town, pin;
    // Document header.
    qint64 docId = 0;
    QDate docDate;
    int docMode = 1; // 0 cash, other values credit
    qint64 partyId = 0;
    double docAmount = 0;
    // View mode of the session (a mode text of mdl012; empty: no filter).
    QString modeText;
    // Pages and running totals of the copy.
    int pageNo = 1;
    int pageCount = 1;
    double netValue = 0;
    std::vector<double> docCharges; // document-level charges in their order
};

// The party's balance on the day book up to and including the date: debits
// (D, P) less credits, of the series the view mode shows; the document's
// own rows left out when excludeDocId is not 0.
double PartyBalance(db::Connection& conn, qint64 partyId, const QDate& upTo, qint64 excludeDocId,
                    const QString& modeText);

class DocumentFields {
public:
    DocumentFields(db::Connection& company, const DocumentFieldContext& ctx);

    // The value of a code; unknown codes, and codes whose column is absent,
    // give the empty text.
    QString Value(int code);

    // The party's balance before the document (code 68), read per copy.
    void StartCopy();

private:
    db::Connection& m_conn;
    const DocumentFieldContext& m_ctx;
    double m_balanceBefore = 0;
    double m_chargeRunning = 0;
};

// Company add1, add2, town and pin in one line: "A,B,T - P".
QString CompanyAddressLine(const QString& add1, const QString& add2, const QString& town, const QString& pin);
