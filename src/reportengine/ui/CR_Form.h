#pragma once
#include "platform/reports/ReportRunner.h"
#include "reportengine/ClsPreivew.h"
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QPushButton;
namespace reports { class ReportViewer; }

// The report window: a viewer with Export Report, Send Mail, Close, Print,
// Help and Refresh.  Used two ways: with a report definition (Cls_Prv),
// built on the first activation; or with a ready report (ShowReady), which
// builds nothing.  Exports go to VJ_HOME/Voru/.
class CR_Form : public QWidget {
    Q_OBJECT
public:
    explicit CR_Form(QWidget* parent = nullptr);
    ~CR_Form() override;

    // The report definition; a new empty one when first used and none was set.
    std::shared_ptr<ClsPreivew> Cls_Prv;
    // True once the window holds its report.
    bool GetFrm = false;

    reports::ReportViewer* CRV = nullptr;
    QFrame* Fra_Command = nullptr;
    QPushButton* CmdExportRpT = nullptr;
    QPushButton* cmdSendmail = nullptr;
    QPushButton* cmdclose = nullptr;
    QPushButton* CmdPrint = nullptr;
    QPushButton* cmdhelp = nullptr;
    QPushButton* CmdRefresh = nullptr;

    // The second way: a ready report (layout, data, parameters) shown now.
    bool ShowReady(const reports::ReportSpec& spec, const QString& caption);

    // What a window activation does: builds the report once, takes the shown
    // report, enables Send Mail.
    void Form_Activate();

    void CmdExportRpT_Click();
    void cmdSendmail_Click();
    void CmdRefresh_Click();
    void CmdPrint_Click();
    void cmdhelp_Click();

    // The report file of "Export Report" and the mail's PDF.
    QString ReportFileName() const;
    QString PdfFileName() const;

    // Opens the mail window (message text, attachment file name) modal.  Set
    // by the program from the window registry; without it Send Mail is off.
    using SendMailFn = std::function<void(QWidget* parent, const QString& message, const QString& attachment)>;
    // available: whether the mail window can be had now (none: always).
    static void SetSendMail(SendMailFn fn, std::function<bool()> available = {});
    static bool SendMailAvailable();

    // The shared window of the second way; a fresh one after it is closed.
    static CR_Form* DefaultInstance();

protected:
    // The export format of "Export Report".
    virtual QString ReportFileSuffix() const { return QStringLiteral("xlsx"); }
    virtual QString ReportExportTitle() const { return QStringLiteral("ExportReportToEXCEL"); }
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    std::shared_ptr<const reports::Document> ShownReport;
};

// The twin used for ready reports (label sheets, tax screens); writes CSV
// text where the other writes a workbook.
class CR_FORM1 : public CR_Form {
    Q_OBJECT
public:
    explicit CR_FORM1(QWidget* parent = nullptr) : CR_Form(parent) {}
    static CR_FORM1* DefaultInstance();

protected:
    QString ReportFileSuffix() const override { return QStringLiteral("csv"); }
    QString ReportExportTitle() const override { return QStringLiteral("ExportReportToCSV"); }
};
