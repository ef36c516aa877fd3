#include "session/company/ui/TextReports.h"

#include "platform/print/RawPrint.h"
#include "platform/print/ui/frmTextViewer.h"
#include "session/company/clsCompany.h"

#include <QFileDialog>

namespace companyui {

void ViewReports(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(parent, QStringLiteral("VJ Vendora+ - (View Text Files)"),
                                                      print::TextFileFolder(),
                                                      QStringLiteral("VJ Vendora+ Text Files (*.txt)"));
    if (!file.isEmpty())
        ShowTextFile(file, nullptr);
}

void PrintReports(QWidget* parent)
{
    const QString file = QFileDialog::getOpenFileName(parent, QStringLiteral("VJ Vendora+ - (Print Text Files)"),
                                                      print::TextFileFolder(),
                                                      QStringLiteral("VJ Vendora+ Text Files(*.txt)"));
    if (file.isEmpty())
        return;
    clsCompany c;
    c.SendFileToPrinter(file, QString());
}

} // namespace companyui
