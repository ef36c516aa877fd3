#pragma once
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

// Checks a document layout of the layouts folder against the value names
// the designed document output fills: the names the chosen layout does not
// declare are listed, one a line, so that a layout's designer sees what it
// still lacks.  Opened without being modal from the toolbar.
class FrmFormulaFields_Audit : public QWidget {
    Q_OBJECT
public:
    explicit FrmFormulaFields_Audit(QWidget* parent = nullptr);

    // Fills the format list from the document layouts folder (every file).
    void WindowsFormats();
    // Lists the known names the chosen layout lacks.
    void Get();

    QGroupBox* FraTop = nullptr;
    QLabel* LblHead = nullptr;
    QComboBox* cmbFormat = nullptr;
    QPushButton* cmdGet = nullptr;
    QPushButton* cmdclose = nullptr;
    QGroupBox* FraTotal = nullptr;
    QListWidget* LstTotalFormals = nullptr;
    QGroupBox* FraMissing = nullptr;
    QTextEdit* RtxtNoFFileds = nullptr;

private:
    QString m_folder;
};
