#include "printing/ui/FrmFormulaFields_Audit.h"

#include "platform/msg/MsgBox.h"
#include "printing/FormulaFieldsAudit.h"
#include "shared/general/ui/FormStyle.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

FrmFormulaFields_Audit::FrmFormulaFields_Audit(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmCrystalFields_Audit"));
    setWindowTitle(QStringLiteral(" Crystal Formula Fields Details"));
    setAttribute(Qt::WA_DeleteOnClose);

    FraTop = new QGroupBox(this);
    LblHead = new QLabel(QStringLiteral(" Crystal Formula Fields Details"), FraTop);
    QFont big = LblHead->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    LblHead->setFont(big);
    LblHead->setAlignment(Qt::AlignCenter);
    auto* lbl = new QLabel(QStringLiteral("Select Format :"), FraTop);
    cmbFormat = new QComboBox(FraTop);
    cmbFormat->setObjectName(QStringLiteral("cmbFormat"));
    cmbFormat->setMinimumWidth(260);
    lbl->setBuddy(cmbFormat);
    cmdGet = new QPushButton(QStringLiteral("&Get"), FraTop);
    cmdclose = new QPushButton(QStringLiteral("&Close"), FraTop);
    cmdGet->setObjectName(QStringLiteral("cmdGet"));
    cmdclose->setObjectName(QStringLiteral("cmdclose"));
    auto* row = new QHBoxLayout;
    row->addWidget(lbl);
    row->addWidget(cmbFormat, 1);
    row->addSpacing(12);
    row->addWidget(cmdGet);
    row->addWidget(cmdclose);
    auto* top = new QVBoxLayout(FraTop);
    top->addWidget(LblHead);
    top->addLayout(row);

    FraTotal = new QGroupBox(QStringLiteral("Total Formula Fields"), this);
    LstTotalFormals = new QListWidget(FraTotal);
    LstTotalFormals->setObjectName(QStringLiteral("LstTotalFormals"));
    LstTotalFormals->addItems(formulaaudit::KnownFormulaFields());
    (new QVBoxLayout(FraTotal))->addWidget(LstTotalFormals);

    FraMissing = new QGroupBox(QStringLiteral("No Formula Fields in Above Format"), this);
    RtxtNoFFileds = new QTextEdit(FraMissing);
    RtxtNoFFileds->setObjectName(QStringLiteral("RtxtNoFFileds"));
    RtxtNoFFileds->setAcceptRichText(false);
    (new QVBoxLayout(FraMissing))->addWidget(RtxtNoFFileds);

    // The two lists share the space under the top frame half and half.
    auto* lower = new QHBoxLayout;
    lower->addWidget(FraTotal, 1);
    lower->addWidget(FraMissing, 1);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(FraTop);
    lay->addLayout(lower, 1);

    connect(cmdGet, &QPushButton::clicked, this, &FrmFormulaFields_Audit::Get);
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    mdlGeneral::SetFormStyle(this);
    resize(760, 520);
    WindowsFormats();
}

void FrmFormulaFields_Audit::WindowsFormats()
{
    m_folder = formulaaudit::DocumentLayoutsFolder();
    cmbFormat->clear();
    const std::optional<QStringList> files = formulaaudit::LayoutFiles(m_folder);
    if (!files) {
        MsgBox(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(m_folder), vbCritical,
               QStringLiteral("WindowsFormats"));
        return;
    }
    cmbFormat->addItems(*files);
}

void FrmFormulaFields_Audit::Get()
{
    const QString name = cmbFormat->currentText();
    const std::optional<QStringList> declared =
        name.isEmpty() ? std::nullopt : formulaaudit::LayoutFormulaNames(QDir(m_folder).filePath(name));
    if (!declared) {
        RtxtNoFFileds->clear();
        MsgBox(QStringLiteral("In-Valid File"), vbInformation, QStringLiteral("cmdGet_Click"));
        return;
    }
    QString text;
    for (const QString& missing : formulaaudit::MissingFormulaFields(*declared))
        text += missing + QLatin1Char('\n');
    RtxtNoFFileds->setPlainText(text);
}
