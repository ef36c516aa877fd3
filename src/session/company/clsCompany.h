#pragma once
#include "platform/db/Connection.h"
#include <QString>
#include <functional>
#include <memory>

namespace print { class RawJob; }

extern int gUpdateMaxFromJoin;

// The company services: schema tests and run-time upgrades of the company,
// core and info databases, the id counter rebuild, clearing a new year's copy.
class clsCompany {
public:
    // Schema tests (a table that does not exist has no columns; names compare
    // without regard to case).
    bool IsColumnExists_DA_VeriDB(const QString& table, const QString& column);
    bool IsColumnExists_VJCORE_DB(const QString& table, const QString& column);
    bool IsTableExists(const QString& table);

    // Creates the company tables the open company's database lacks (with
    // their built-in rows, such as the GSTR-1 sections).  Returns the tables made.
    QStringList addNewTables();
    // Adds every column a company database lacks, each with its declared type
    // and default; a column that older databases get a first value for has
    // it set.  Runs on any company connection (the open year, a backup
    // template).  Returns "table.column" of each column added.
    QStringList UpdateNewFields(db::Connection& conn);
    // The same for the report work tables and for the core database.
    QStringList UpdateNewFields_WKINFODB();
    QStringList UpdateNewFields_VJCORE_DB();

    // Update Maximums: counters from the rows present (never lowered), cost
    // flags reset, schema brought up to date, usage flags, Null receipt
    // discounts to 0.  Reports completion or the failure in a message.
    bool Update_DocMaxID();
    // The Tools menu's "Update Data" patch: its columns, the tax number copy
    // (once, when the new column is made) and the Stockvalues work table.
    void UpdateOlderData();
    // Empties a new year's copy of its transactions and zeroes the openings,
    // in one transaction.  progress(0..50) follows the steps.
    void DeleteData(const QString& companyId, const QString& year, const QString& location,
                    const std::function<void(int)>& progress = {});
    // The same on an open connection (either engine).
    static void ClearYearTransactions(db::Connection& conn, const std::function<void(int)>& progress = {});

    // The 29 counters and the table and key each one follows.
    struct CounterSource { const char* idName; const char* table; const char* key; };
    static const QList<CounterSource>& CounterSources();

    // Raw text printing with the printer's ESC/P codes.  Destination 0 is
    // the printer (one spooler job per instance, named "VJ Vendora+ "), any
    // other value a file whose number StartPrintJob returns.  File errors
    // throw print::PrintError.
    int StartPrintJob(int Destination, const QString& Filename, const QString& Printer_Name);
    // Ends the instance's job (queued whole, or a message with the reason
    // and false), else closes the file.
    bool StopPrintJob(int Destination, int FileNo);
    // Prints a text file as one job, every line ended by CR LF.  A missing
    // file starts nothing.  Always 0.
    int SendFileToPrinter(const QString& sFileName, const QString& Printer_Name);
    bool Forward_ReversePaper(float dLines, bool Reverse, int Destination, int FileNo);
    // Writes the text between the pitch codes of FontCode, then CR LF and one
    // more line on Line_No when EnterKey.  False when the printer has no job.
    bool SendText(const QString& sText, qint16& Line_No, bool EnterKey, int FontCode, int FileNo, int Destination);

private:
    std::shared_ptr<print::RawJob> m_printJob; // the open spooler job, if any
};

// What the company open asks of the windows (the main window fills it in).
struct CompanyOpenUi {
    std::function<void(const QString& caption)> setCaption;
    std::function<void(const QDate& date)> setLoginDate;       // the status bar's date panel
    std::function<void()> applyMenus;                          // menus by rights and options
    std::function<void()> showScheduledTransactions;
    std::function<void(const QString& cid, const QString& location)> newFinancialYear;
    std::function<void()> stopReminderPoll;
};
extern CompanyOpenUi gCompanyOpenUi;

// The values of the open company kept by the company open, once:
// X(type, name, {value while no company is open}).  Their declarations,
// definitions and reset are made from it.
#define VJ_COMPANY_GLOBALS(X)           \
    X(QString, gCompanyState, {})       \
    X(QString, gCompanyGSTIN, {})       \
    X(QString, gCompanyDL20B, {})       \
    X(QString, gCompanyAddress, {})     \
    X(QString, gCompanyTown, {})        \
    X(QString, gCompanyPhone, {})       \
    X(int, gFinYearNo, {0})             \
    X(QDate, gEntryDateFrom, {})        \
    X(QDate, gEntryDateTo, {})          \
    X(QString, gDateDelim, {})
#define VJ_DECLARE_COMPANY_GLOBAL(type, name, init) extern type name;
VJ_COMPANY_GLOBALS(VJ_DECLARE_COMPANY_GLOBAL)
#undef VJ_DECLARE_COMPANY_GLOBAL

// Values of the open company that other parts of the session keep (declared
// with them); forgotten with the rest when the company closes.
#define VJ_COMPANY_GLOBALS_ELSEWHERE(X) \
    X(QString, gCompanyDbName, {})      \
    X(QString, gCompanyDbPrefix, {})

namespace company {
// The one-line address of a company: "12 Main Rd,Ramapur - 522001".
QString CompanyAddress(const QString& add1, const QString& add2, const QString& town, const QString& pin);
// "VJ Vendora+ - Demo Traders [2018-2019] "
QString MainCaption(const QString& name, const QDate& fyStart, const QDate& fyEnd);
// Reads the options of the open company into the session (every option
// reset first), then lets the windows set the menus that follow them.
void GetOptions();
// Opens the company's year that holds gLoginDate; true when it is open.
bool Usecomp(const QString& companyName);
// True when the company database of gCompanyId and gFinYear can be reached.
bool CompanyDbReachable(const QString& location);
// Why a company database file cannot be a whole database ("" when it may be):
// read without opening it, so nothing is written into a damaged file.
QString DamagedFileReason(const QString& path);
// Why an open company database is damaged ("" when it is sound): the
// engine's check on SQLite, and the tables every company database has.
QString DamagedDatabaseReason(db::Connection& conn);
// Makes the company's financial year that holds gLoginDate (on the engine
// and in the data folder of its latest year); false, after a message, when
// it cannot.
bool MakeYearOfLoginDate(db::Connection& core, const QString& companyName);
// Closes the open company's connections and forgets the company: every
// value of it in the session (its ids, names, address, GST details, dates,
// database name, options and GST state) goes back to its value with no
// company open.
void CloseCompanyConnections();
} // namespace company
