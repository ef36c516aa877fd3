#include "printing/mdlTextPrinting.h"

#include "platform/print/RawPrint.h"

#include <memory>

namespace mdlTextPrinting {

namespace {
const QByteArray kReset("\x14\x12"); // DC4 DC2

std::unique_ptr<print::RawJob>& Job()
{
    static std::unique_ptr<print::RawJob> job;
    return job;
}

print::TextOutput Output(int Destination, int FileNo)
{
    return Destination != 0 ? print::TextOutput{FileNo, nullptr} : print::TextOutput{0, Job().get()};
}
} // namespace

int StartPrintJob(int Destination, const QString& Filename, const QString& Printer_Name)
{
    if (Destination != 0)
        return Filename.isEmpty() ? 0 : print::files::Open(Filename);
    Job() = print::OpenJobOrSay(Printer_Name, QStringLiteral("VJ VENDORA+"));
    return 0;
}

bool JobOpen() { return Job() && Job()->IsOpen(); }

bool SendText(const QString& sText, qint16& Line_No, int EnterKey, int FontCode, int FileNo, int Destination)
{
    const auto [lead, trail] = print::escp::PitchCodes(FontCode);
    const bool lineEnd = EnterKey == -1;
    const bool ok = print::WritePiece(Output(Destination, FileNo), kReset + lead, sText, trail, lineEnd);
    if (lineEnd)
        ++Line_No;
    return ok;
}

bool SendRaw(const QByteArray& bytes, int FileNo, int Destination)
{
    return print::WritePiece(Output(Destination, FileNo), bytes, {}, {}, false);
}

bool Forward_ReversePaper(float dLines, bool Reverse, int Destination, int FileNo)
{
    return print::WritePiece(Output(Destination, FileNo), kReset + print::escp::PaperFeed(dLines, Reverse), {}, {},
                             false);
}

bool StopPrintJob(int Destination, int FileNo)
{
    if (Destination != 0) {
        if (FileNo > 0)
            print::files::Close(FileNo);
        return true;
    }
    if (!Job())
        return true;
    const std::unique_ptr<print::RawJob> job = std::move(Job());
    return print::FinishJobOrSay(*job);
}

} // namespace mdlTextPrinting
