#include "session/mainwindow/WindowRegistry.h"

#include <QHash>

namespace windows {

namespace {
QHash<QString, Opener>& Table()
{
    static QHash<QString, Opener> t;
    return t;
}
} // namespace

void Register(const QString& name, Opener opener) { Table().insert(name, std::move(opener)); }

void Unregister(const QString& name) { Table().remove(name); }

bool IsRegistered(const QString& name) { return Table().contains(name); }

bool Open(const QString& name, const Params& params)
{
    const auto it = Table().constFind(name);
    if (it == Table().constEnd() || !*it)
        return false;
    // A copy: the opener may register or unregister windows itself.
    const Opener opener = *it;
    opener(params);
    return true;
}

void Clear() { Table().clear(); }

} // namespace windows
