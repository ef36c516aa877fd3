#pragma once
#include "platform/reports/ReportRender.h"
#include "platform/reports/ReportRunner.h"
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolButton;

namespace reports {

class PageView;

// Shows a laid-out report one page at a time: zoom (fit width, fit page,
// steps), "Page n of N", find, print, export to PDF/xlsx/CSV and refresh.
// Keys: PgUp/PgDn, Home/End, Ctrl+F (find), F3 (find next), Ctrl+P (print).
// The report is laid out once; pages are painted when shown.
class ReportViewer : public QWidget {
    Q_OBJECT
public:
    enum class Fit { None, Width, Page };

    explicit ReportViewer(QWidget* parent = nullptr);
    ~ReportViewer() override;

    // Runs the report and shows it.  A failure shows its message and leaves
    // the viewer empty; returns whether a report is shown.
    bool SetReport(const ReportSpec& spec);
    // Shows a report laid out elsewhere (no refresh).
    void SetDocument(std::shared_ptr<const Document> doc);
    std::shared_ptr<const Document> document() const { return m_doc; }
    // Reads the data again and lays the report out anew; does nothing while
    // a run is going on.  Returns whether it ran.
    bool Refresh();
    bool IsBusy() const { return m_busy; }

    int Zoom() const { return m_zoom; }      // percent
    void SetZoom(int percent);               // leaves fit mode
    void SetFit(Fit f);
    Fit FitMode() const { return m_fit; }

    int CurrentPage() const { return m_page; } // 0-based
    int PageCount() const;
    void GoToPage(int page);
    QString PageText() const;               // "Page n of N"

    // Moves to the next (or previous) item holding the text, wrapping
    // around; false when nothing holds it.
    bool Find(const QString& text, bool forward = true);
    FindHit CurrentHit() const { return m_hit; }

    // Prints every page on the named printer (empty: the default one).
    // No printer: a message, false.
    bool Print(const QString& printerName = {}, int copies = 1);
    // Asks for the printer and copies, then prints.
    void PrintWithDialog();
    // Writes the shown report; the format follows the file's suffix (pdf,
    // xlsx, csv).  Returns the failure's message, or empty.
    QString ExportTo(const QString& path) const;

    // Caption of the zoom box for the percent ("95 %").
    static QString ZoomText(int percent);

signals:
    void zoomChanged(int percent);
    void pageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Show(std::shared_ptr<const Document> doc);
    void UpdateView();
    void ApplyFit();
    void ExportWithDialog(const QString& suffix);

    std::optional<ReportSpec> m_spec;
    std::shared_ptr<const Document> m_doc;
    bool m_busy = false;
    int m_zoom = 100;
    Fit m_fit = Fit::None;
    int m_page = 0;
    QString m_findText;
    FindHit m_hit;

    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QLineEdit* m_findEdit = nullptr;
};

} // namespace reports
