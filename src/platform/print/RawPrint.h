#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

// Raw printing: bytes go to the printer exactly as written (the text
// writers put the printer's own control codes into them), as one spooler
// job, or into a numbered file that a text writer fills.
namespace print {

// A file that cannot be made or written.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& Message() const { return m_message; }

private:
    QString m_message;
};

// Where text prints are kept: TextFile/ in the installation's own folder
// (made when missing), never the program folder.
QString TextFileFolder();
// A file name in TextFileFolder() that no other window or desktop uses:
// stem, a unique part, ".txt".
QString UniqueTextFile(const QString& stem);

// The printer the system prints to by default; empty when none is set up.
QString DefaultPrinterName();
// Every printer the spooler knows.
QStringList PrinterNames();

// One raw spooler job.  The bytes are kept in order and handed to the
// spooler unchanged at Finish, so a job that fails half-way queues nothing.
class RawJob {
public:
    RawJob() = default;
    RawJob(const RawJob&) = delete;
    RawJob& operator=(const RawJob&) = delete;

    // Prepares a job named jobName for the printer (empty: the default
    // printer).  False, with the reason, when the spooler knows no such
    // printer or cannot be reached.
    bool Open(const QString& printer, const QString& jobName, QString* error = nullptr);
    bool IsOpen() const { return m_open; }
    const QString& Printer() const { return m_printer; }
    // False when no job is open.
    bool Write(const QByteArray& bytes);
    // Queues the job; false, with the spooler's reason, when it was refused.
    // A job with no bytes queues nothing and succeeds.
    bool Finish(QString* error = nullptr);
    void Abandon();
    const QByteArray& Bytes() const { return m_bytes; }

private:
    bool m_open = false;
    QString m_printer;
    QString m_jobName;
    QByteArray m_bytes;
};

// The text writers' way to open and end a job: when the printer cannot be
// had, "The Printer <name> is not responding properly." (with the reason) is
// shown and nothing is returned; a job the spooler refuses at the end is
// said with the printer's name, and false.
std::unique_ptr<RawJob> OpenJobOrSay(const QString& printer, const QString& jobName);
bool FinishJobOrSay(RawJob& job);

// Numbered output files of the text writers (the classic file numbers): the
// lowest free number from 1 on.
namespace files {
// Empties the file (it is made when missing) and opens it under the next
// free number.  Throws PrintError when it cannot be made.
int Open(const QString& path);
bool IsOpen(int number);
// Throws PrintError when the number is not open or the write fails.
void Write(int number, const QByteArray& bytes);
void Close(int number);
} // namespace files

// One output of a text print: the numbered file, else the raw job.
struct TextOutput {
    int fileNo = 0;
    RawJob* job = nullptr;
};

// Writes one piece: lead bytes, the text in the installation's code page,
// trail bytes, and CR LF when lineEnd.  A file write that fails throws
// PrintError; a printer output without an open job writes nothing and
// returns false.
bool WritePiece(const TextOutput& out, const QByteArray& lead, const QString& text, const QByteArray& trail,
                bool lineEnd);

// ESC/P codes of the dot-matrix printers.
namespace escp {
// Bytes before and after a text at a pitch of 5, 8, 10, 12 or 15 characters
// per inch (other values: none).
std::pair<QByteArray, QByteArray> PitchCodes(int fontCode);
// Paper feed by lines of 1/6 inch in steps of 1/216 inch: ESC J (or ESC j
// backwards) 36 for each whole line, then the fraction's steps rounded half
// to even.  Nothing for 0 or less.
QByteArray PaperFeed(float lines, bool reverse);
} // namespace escp

} // namespace print
