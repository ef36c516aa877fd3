// The company services' raw text printing.
#include "session/company/clsCompany.h"

#include "platform/print/RawPrint.h"

#include <QFile>

int clsCompany::StartPrintJob(int Destination, const QString& Filename, const QString& Printer_Name)
{
    if (Destination != 0) {
        if (Filename.isEmpty())
            return 0;
        return print::files::Open(Filename);
    }
    m_printJob = print::OpenJobOrSay(Printer_Name, QStringLiteral("VJ Vendora+ "));
    return 0;
}

bool clsCompany::StopPrintJob(int /*Destination*/, int FileNo)
{
    if (m_printJob) {
        const auto job = std::move(m_printJob);
        return print::FinishJobOrSay(*job);
    }
    if (FileNo > 0)
        print::files::Close(FileNo);
    return true;
}

int clsCompany::SendFileToPrinter(const QString& sFileName, const QString& Printer_Name)
{
    QFile f(sFileName);
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return 0;
    StartPrintJob(0, {}, Printer_Name);
    if (!m_printJob)
        return 0;
    // The file's bytes are already in the printer's code page: sent as they
    // are, each line ended by CR LF whatever its own ending was.
    const QByteArray all = f.readAll();
    QList<QByteArray> lines = all.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        m_printJob->Write(line + "\r\n");
    }
    StopPrintJob(0, 0);
    return 0;
}

bool clsCompany::Forward_ReversePaper(float dLines, bool Reverse, int Destination, int FileNo)
{
    const QByteArray feed = print::escp::PaperFeed(dLines, Reverse);
    if (feed.isEmpty())
        return true;
    const print::TextOutput out{Destination != 0 ? FileNo : 0, Destination != 0 ? nullptr : m_printJob.get()};
    return print::WritePiece(out, feed, {}, {}, false);
}

bool clsCompany::SendText(const QString& sText, qint16& Line_No, bool EnterKey, int FontCode, int FileNo,
                          int Destination)
{
    const auto [lead, trail] = print::escp::PitchCodes(FontCode);
    const print::TextOutput out{Destination != 0 ? FileNo : 0, Destination != 0 ? nullptr : m_printJob.get()};
    const bool ok = print::WritePiece(out, lead, sText, trail, EnterKey);
    if (EnterKey)
        ++Line_No;
    return ok;
}
