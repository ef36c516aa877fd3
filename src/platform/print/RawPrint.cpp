#include "platform/print/RawPrint.h"

#include "platform/print/CodePage.h"

#include "platform/files/Settings.h"
#include "platform/msg/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QMap>
#include <cmath>
#include <cups/cups.h>
#include <memory>

namespace print {

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* d) const { cupsFreeDests(1, d); }
};
using DestPtr = std::unique_ptr<cups_dest_t, DestDeleter>;

DestPtr NamedDest(const QString& name)
{
    const QByteArray n = name.toUtf8();
    return DestPtr(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.isEmpty() ? nullptr : n.constData(), nullptr));
}

QMap<int, std::shared_ptr<QFile>>& OpenFiles()
{
    static QMap<int, std::shared_ptr<QFile>> files;
    return files;
}

} // namespace

QString TextFileFolder()
{
    const QString folder = settings::HomeFolder() + QStringLiteral("/TextFile");
    QDir().mkpath(folder);
    return folder;
}

QString UniqueTextFile(const QString& stem)
{
    QTemporaryFile f(TextFileFolder() + QLatin1Char('/') + (stem.isEmpty() ? QStringLiteral("Print") : stem) +
                     QStringLiteral("_XXXXXX.txt"));
    f.setAutoRemove(false);
    if (!f.open())
        throw PrintError(QStringLiteral("Cannot make a print file in %1: %2").arg(TextFileFolder(), f.errorString()));
    return f.fileName();
}

QString DefaultPrinterName()
{
    const DestPtr d = NamedDest({});
    return d ? QString::fromUtf8(d->name) : QString();
}

QStringList PrinterNames()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(dests[i].name);
    cupsFreeDests(n, dests);
    return out;
}

bool RawJob::Open(const QString& printer, const QString& jobName, QString* error)
{
    Abandon();
    const DestPtr d = NamedDest(printer);
    if (!d) {
        if (error)
            *error = printer.isEmpty() ? QStringLiteral("No default printer is set up.")
                                       : QStringLiteral("The print spooler knows no printer \"%1\".").arg(printer);
        return false;
    }
    m_printer = QString::fromUtf8(d->name);
    m_jobName = jobName;
    m_open = true;
    return true;
}

bool RawJob::Write(const QByteArray& bytes)
{
    if (!m_open)
        return false;
    m_bytes += bytes;
    return true;
}

bool RawJob::Finish(QString* error)
{
    if (!m_open)
        return false;
    const QByteArray printer = m_printer.toUtf8();
    const QByteArray title = m_jobName.toUtf8();
    const QByteArray bytes = m_bytes;
    Abandon();
    if (bytes.isEmpty())
        return true;
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.constData(), title.constData(), 0, nullptr);
    bool ok = job > 0 &&
              cupsStartDocument(CUPS_HTTP_DEFAULT, printer.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1) ==
                  HTTP_STATUS_CONTINUE &&
              cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), static_cast<size_t>(bytes.size())) ==
                  HTTP_STATUS_CONTINUE;
    ok = cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.constData()) == IPP_STATUS_OK && ok;
    if (!ok) {
        if (job > 0)
            cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.constData(), job, 0);
        if (error)
            *error = QString::fromUtf8(cupsLastErrorString());
    }
    return ok;
}

void RawJob::Abandon()
{
    m_open = false;
    m_bytes.clear();
}

std::unique_ptr<RawJob> OpenJobOrSay(const QString& printer, const QString& jobName)
{
    auto job = std::make_unique<RawJob>();
    QString reason;
    if (job->Open(printer, jobName, &reason))
        return job;
    const QString name = printer.isEmpty() ? DefaultPrinterName() : printer;
    // No printer at all leaves no name to give.
    MsgBox(QStringLiteral("The Printer ") + (name.isEmpty() ? QString() : name + QLatin1Char(' ')) +
               QStringLiteral("is not responding properly.") +
               QStringLiteral("\n\n") + reason,
           vbInformation);
    return nullptr;
}

bool FinishJobOrSay(RawJob& job)
{
    const QString printer = job.Printer();
    QString reason;
    if (job.Finish(&reason))
        return true;
    MsgBox(QStringLiteral("The Printer ") + printer + QStringLiteral(" did not take the print: ") + reason,
           vbExclamation);
    return false;
}

namespace files {

int Open(const QString& path)
{
    auto f = std::make_shared<QFile>(path);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw PrintError(QStringLiteral("Cannot write the print file %1: %2").arg(path, f->errorString()));
    auto& all = OpenFiles();
    int n = 1;
    while (all.contains(n))
        ++n;
    all.insert(n, f);
    return n;
}

bool IsOpen(int number) { return OpenFiles().contains(number); }

void Write(int number, const QByteArray& bytes)
{
    const auto f = OpenFiles().value(number);
    if (!f)
        throw PrintError(QStringLiteral("Print file number %1 is not open.").arg(number));
    if (f->write(bytes) != bytes.size())
        throw PrintError(QStringLiteral("Cannot write the print file %1: %2").arg(f->fileName(), f->errorString()));
}

void Close(int number)
{
    const auto f = OpenFiles().take(number);
    if (f)
        f->close();
}

} // namespace files

bool WritePiece(const TextOutput& out, const QByteArray& lead, const QString& text, const QByteArray& trail,
                bool lineEnd)
{
    QByteArray bytes = lead + Encode(text, InstalledCodePage()) + trail;
    if (lineEnd)
        bytes += "\r\n";
    if (out.fileNo > 0) {
        files::Write(out.fileNo, bytes);
        return true;
    }
    return out.job && out.job->Write(bytes);
}

namespace escp {

std::pair<QByteArray, QByteArray> PitchCodes(int fontCode)
{
    switch (fontCode) {
    case 5:
        return {QByteArray("\x0E"), {}};
    case 8:
        return {QByteArray("\x0E\x0F"), {}};
    case 12:
        return {QByteArray("\x1B" "M"), QByteArray("\x1B" "P")};
    case 15:
        return {QByteArray("\x0F"), {}};
    default:
        return {};
    }
}

QByteArray PaperFeed(float lines, bool reverse)
{
    QByteArray out;
    if (!(lines > 0))
        return out;
    const char letter = reverse ? 'j' : 'J';
    const float whole = std::floor(lines);
    for (int i = 0; i < static_cast<int>(whole); ++i)
        out.append('\x1B').append(letter).append(static_cast<char>(36));
    const float fraction = lines - whole;
    if (fraction > 0)
        out.append('\x1B').append(letter).append(static_cast<char>(std::nearbyint(fraction * 36.0f)));
    return out;
}

} // namespace escp

} // namespace print
