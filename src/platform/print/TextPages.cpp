#include "platform/print/TextPages.h"

namespace print {

QStringList TextPages(const QByteArray& bytes, CodePage page, int linesPerPage)
{
    QStringList pages;
    QByteArray line;
    QStringList lines;
    auto endPage = [&] {
        pages << lines.join(QLatin1Char('\n'));
        lines.clear();
    };
    auto endLine = [&] {
        lines << Decode(line, page);
        line.clear();
        if (linesPerPage > 0 && lines.size() >= linesPerPage)
            endPage();
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        switch (b) {
        case '\x1B': {
            // ESC and its command letter; a paper feed carries one more byte.
            const char cmd = i + 1 < bytes.size() ? bytes.at(i + 1) : '\0';
            i += (cmd == 'J' || cmd == 'j') ? 2 : 1;
            break;
        }
        case '\x0E': case '\x0F': case '\x12': case '\x14': case '\r':
            break;
        case '\n':
            endLine();
            break;
        case '\x0C':
            if (!line.isEmpty())
                endLine();
            if (!lines.isEmpty())
                endPage();
            break;
        default:
            line.append(b);
        }
    }
    if (!line.isEmpty())
        endLine();
    if (!lines.isEmpty() || pages.isEmpty())
        endPage();
    return pages;
}

} // namespace print
