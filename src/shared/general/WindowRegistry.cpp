#include "shared/general/WindowRegistry.h"

#include <QHash>

namespace registry {

namespace {

struct Tables {
    QHash<QString, Opener> openers;
    QHash<QString, Factory> factories;
    QHash<QString, Service> services;
    QHash<QString, Service> prints;
    QHash<int, Opener> routines;
    QHash<int, Opener> options;
};

Tables& T()
{
    static Tables t;
    return t;
}

QString Key(const QString& name) { return name.trimmed().toLower(); }

template <class Map, class K, class Fn>
void Put(Map& m, const K& key, Fn fn)
{
    if (fn)
        m.insert(key, std::move(fn));
    else
        m.remove(key);
}

// A copy of the entry, so that it may register or unregister entries while
// it runs.
template <class Map, class K>
auto Get(const Map& m, const K& key) -> typename Map::mapped_type
{
    return m.value(key);
}

} // namespace

void RegisterOpener(const QString& name, Opener fn) { Put(T().openers, Key(name), std::move(fn)); }

bool Open(const QString& name, const Vars& vars)
{
    const Opener fn = Get(T().openers, Key(name));
    if (!fn)
        return false;
    fn(vars);
    return true;
}

bool HasOpener(const QString& name) { return T().openers.contains(Key(name)); }

void RegisterFactory(const QString& name, Factory fn) { Put(T().factories, Key(name), std::move(fn)); }

QWidget* Create(const QString& name, QWidget* parent)
{
    const Factory fn = Get(T().factories, Key(name));
    return fn ? fn(parent) : nullptr;
}

bool HasFactory(const QString& name) { return T().factories.contains(Key(name)); }

void RegisterService(const QString& name, Service fn) { Put(T().services, Key(name), std::move(fn)); }

QVariant Call(const QString& name, const QVariantMap& args)
{
    const Service fn = Get(T().services, Key(name));
    return fn ? fn(args) : QVariant();
}

bool HasService(const QString& name) { return T().services.contains(Key(name)); }

void RegisterPrintService(const QString& name, Service fn) { Put(T().prints, Key(name), std::move(fn)); }

QVariant Print(const QString& name, const QVariantMap& args)
{
    const Service fn = Get(T().prints, Key(name));
    return fn ? fn(args) : QVariant();
}

bool HasPrintService(const QString& name) { return T().prints.contains(Key(name)); }

void RegisterReportRoutine(int reportId, Opener fn) { Put(T().routines, reportId, std::move(fn)); }

bool RunReport(int reportId, const Vars& vars)
{
    const Opener fn = Get(T().routines, reportId);
    if (!fn)
        return false;
    fn(vars);
    return true;
}

bool HasReportRoutine(int reportId) { return T().routines.contains(reportId); }

void RegisterReportOptions(int reportId, Opener fn) { Put(T().options, reportId, std::move(fn)); }

bool OpenReportOptions(int reportId, const Vars& vars)
{
    const Opener fn = Get(T().options, reportId);
    if (!fn)
        return false;
    fn(vars);
    return true;
}

bool HasReportOptions(int reportId) { return T().options.contains(reportId); }

bool IsRegistered(const QString& name)
{
    const QString k = Key(name);
    return T().openers.contains(k) || T().factories.contains(k) || T().services.contains(k) || T().prints.contains(k);
}

void Unregister(const QString& name)
{
    const QString k = Key(name);
    T().openers.remove(k);
    T().factories.remove(k);
    T().services.remove(k);
    T().prints.remove(k);
}

void UnregisterReport(int reportId)
{
    T().routines.remove(reportId);
    T().options.remove(reportId);
}

void Clear() { T() = Tables{}; }

} // namespace registry
