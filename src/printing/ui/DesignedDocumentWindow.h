#pragma once
#include "platform/reports/ReportDocument.h"
#include "printing/InvTranDesigned.h"

#include <QWidget>
#include <memory>

class ReportRun;
namespace reports {
class ReportViewer;
}

// A designed document in a viewer (every copy, one after another).  The
// window keeps the run whose work-table rows the document was made from,
// and its connection; the rows go when the window closes.
class DesignedDocumentWindow : public QWidget {
    Q_OBJECT
public:
    DesignedDocumentWindow(std::shared_ptr<const reports::Document> doc, std::shared_ptr<ReportRun> run,
                           std::shared_ptr<void> keepAlive, const QString& caption, QWidget* parent = nullptr);
    ~DesignedDocumentWindow() override;
    reports::ReportViewer* Viewer() const { return m_viewer; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    reports::ReportViewer* m_viewer = nullptr;
    std::shared_ptr<ReportRun> m_run;
    std::shared_ptr<void> m_keepAlive; // declared last: outlives the run
};

// The program's printers and viewer windows for designed documents.
class DesignedWindowsOutput : public DesignedOutput {
public:
    // keepAlive: the company connection the runs write on.
    explicit DesignedWindowsOutput(std::shared_ptr<void> keepAlive) : m_keepAlive(std::move(keepAlive)) {}
    int PrinterCount() override;
    bool Print(std::shared_ptr<const reports::Document> doc, const QString& printer) override;
    void Preview(std::shared_ptr<const reports::Document> doc, std::shared_ptr<ReportRun> run,
                 const QString& caption) override;
    // "Select a Bill Format for Printing".
    QString ChooseLayout(const QStringList& titles, const QString& current) override;

private:
    std::shared_ptr<void> m_keepAlive;
};
