#include "shared/general/ReportHelp.h"

#include <QHash>

namespace mdlGeneral {

namespace {

// Two sentences with a blank line between them.
QString Two(const char* first, const char* second)
{
    return QString::fromLatin1(first) + QStringLiteral("\r\n\r\n") + QString::fromLatin1(second);
}

const QHash<int, QString>& Texts()
{
    static const QHash<int, QString> texts = [] {
        QHash<int, QString> t;
        auto one = [](const char* s) { return QString::fromLatin1(s); };
        const char* const daysAndAdjust = "Report will come based on given Days Ranges and Adjustment Types.";

        t[0] = one("This Report Provides Details about each Document wise Party name , Bill Net Value , Quantity, "
                   "Rate , Discount ,Net Amount etc.");
        t[1] = one("This Report Provides Details about Pending Received or Issued Delivery Challans, Document wise.");
        t[4200] = Two("Using this Report , we can view the Bills Detials like Which Item is moved by which Customer "
                      "in which Quantity.",
                      "We can also View how much of amount paid under Credit,Cash,Credit Card or Sub mode.");
        t[13232] = Two("This Report Provides the Closing Stock Value and Rate of each Item.",
                       " We can see Group wise and Grand Totals also.");
        t[13233] = one("This Report Provides Opening Stock, Purchases, Sales and Closing Stock of each Item for the "
                       "Given Date Range.");
        t[13234] = Two("This Report Provides Day by Day Receipts and Issues of Selected Items.",
                       " Opening and Closing Balances are shown for each Item.");
        const QString nonMoving =
            Two("This is a report to view non moving stock (non salable) in particular days between particular "
                "date range.",
                " In this report we can see pack, Quantity, value, age, interest, Value in % of each item in "
                "selected group(s) or Item(s). And we can see Group wise and Grand Totals.");
        t[13237] = nonMoving;
        t[13238] = nonMoving;
        t[13252] = nonMoving;
        t[13239] = one("This Report Provides Stock Status of each Item with its Minimum Stock, Quantity, Value and "
                       "Stock Level.");
        t[13240] = one("This Report Provides the Price Structure of each Item: Sale Rate, Dealer Price, M.R.P. and "
                       "Item Code.");
        t[13241] = one("This Report Provides the Sales of Items within the Given Price Ranges.");
        t[13242] = one("This Report Provides Item wise Average Rate with Sale Quantity, Sale Value, Highest Rate and "
                       "Lowest Rate.");
        t[13243] = one("This Report Provides Discount Given to each Customer Date wise, and the Difference Obtained.");
        t[13245] = one("This Report Provides Sales Value of each Salesman with the Number of Bills and the Share of "
                       "each.");
        t[13247] = Two("This Report Provides Sales Quantity, Value and Share of each Item, Group or Company.",
                       " We can select the Customers for whom the Report is needed.");
        t[13248] = one("This Report Provides Van Issues, Van Returns, Sales and Balance of each Item.");
        t[13249] = one("This Report Provides a Summary of Pending Received or Issued Challans of each Account, by "
                       "Age.");
        t[13251] = Two("If you want to prepare stock indent, this Report is useful. ",
                       " We can prepare particular item and party name for indent also, to view the closing stock "
                       "sales ration etc.");
        t[13253] = one("This Report Provides Gross Margin, Net Margin, Sales Value and Sales Cost of each Item for "
                       "the Selected Branch and Customers.");
        t[13254] = one("This Report Provides Group wise Margin for the Selected Branch.");
        t[13256] = one("This Report Provides a Detailed Report of the Selected Transactions.");
        const QString customerSales =
            Two("This Report Provides Customer wise Sales, Item wise for each Customer.",
                " Bill Date, Quantity and Rate are shown for each Item.");
        t[13258] = customerSales;
        t[54150] = customerSales;
        t[13269] = Two("This Report Provides the Collections made by Salesmen in the Given Date Range.",
                       " We can also view the Collection Statement by Day Ranges.");
        t[50350] = one("This Report Provides the Items Sold to Customers, Salesman wise and Pack wise.");
        t[50450] = one("This Report Provides the Items Purchased from Suppliers, Salesman wise and Pack wise.");
        t[51000] = one("This Report Provides Supplier wise Purchases, Item wise for each Supplier.");
        t[51050] = one("This Report Provides Purchases of each Supplier, Group wise.");
        t[51100] = one("This Report Provides Item wise Margin for the Selected Branch.");
        t[51150] = one("This Report Provides Bill wise Margin.");
        t[51200] = one("This Report Provides Cash Discount Given to Customers, Item wise.");
        t[51201] = one("This Report Provides Cash Discount Received from Suppliers, Item wise.");
        t[51250] = one("This Report Provides Customer wise Sales with the Payment Mode (Cash, Credit or Sub Mode).");
        t[51300] = one("This Report Provides Supplier wise Purchases with the Payment Mode (Cash, Credit or Sub "
                       "Mode).");
        t[51350] = one("This Report Provides Sales Quantity and Value of each Salesman, Item wise.");
        t[51400] = one("This Report Provides Target, Achievement and Variance of each Salesman, Month wise.");
        t[51450] = one("This Report Provides Branch wise Sales for the Given Month and Year.");
        t[51500] = one("This Report Provides Outstanding Amounts of each Branch.");
        t[51550] = Two("This Report Provides Outstanding Amounts by Future Outstanding Days and Collection "
                       "Percentage.",
                       daysAndAdjust);
        t[51600] = one("This Report Provides Checked or Received Lorry Receipts of each Supplier.");
        t[51650] = one("This Report Provides Unchecked or Pending Lorry Receipts of each Supplier.");
        t[51700] = one("This Report Provides Cancelled Lorry Receipts of each Supplier.");
        t[51850] = one("This Report Provides Bill wise Collections.");
        t[51900] = one("This Report Provides Bill wise Payments.");
        t[51950] = one("This Report Provides Sales Quantity, Value and Share of each Company.");
        t[52000] = one("This Report Provides Sales Quantity, Value and Share of each Group.");
        t[52100] = one("This Report Provides Future Outstanding of each Branch.");
        t[52150] = one("This Report Provides Outstanding by Adjustment Days for each Branch and Party.");
        t[52200] = one("This Report Provides Sales Consolidated across the Selected Companies.");
        t[52250] = one("This Report Provides Month wise and Year wise Sales Consolidation over the Previous Years, "
                       "Salesman wise.");
        t[52300] = Two("This Report Provides the Selected or All Companies' Consolidations  about Receivables as per "
                       "on the Given Date.",
                       daysAndAdjust);
        t[52350] = Two("This Report Provides the Selected or All Companies' Consolidations  about Payables as per on "
                       "the Given Date.",
                       daysAndAdjust);
        t[52400] = Two("This Report Provides Summary Outstanding of each Salesman.", daysAndAdjust);
        t[52450] = Two("This Report Provides Detailed Outstanding of each Salesman.", daysAndAdjust);
        t[52500] = Two("This Report Provides Outstanding of each Executive.", daysAndAdjust);
        t[61000] = Two("This Report Provides Cash and Credit Sales.", " We can also view Salesman wise and Area wise "
                                                                      "Sales.");
        t[61400] = Two("This Report Provides Cash and Credit Purchases.", " We can also view Salesman wise and Area "
                                                                          "wise Purchases.");
        for (int id : {61900, 61950, 62000, 62300})
            t[id] = QString();
        return t;
    }();
    return texts;
}

} // namespace

QString ReportDescription(int reportId)
{
    return Texts().value(reportId);
}

} // namespace mdlGeneral
