#include "shared/general/ui/WindowFactories.h"

#include <QHash>
#include <QWidget>

namespace windowfactories {

namespace {
QHash<QString, Factory>& Factories()
{
    static QHash<QString, Factory> f;
    return f;
}
QString Norm(const QString& name) { return name.trimmed().toLower(); }
} // namespace

void Register(const QString& name, Factory factory) { Factories().insert(Norm(name), std::move(factory)); }

void Unregister(const QString& name) { Factories().remove(Norm(name)); }

bool IsRegistered(const QString& name) { return Factories().contains(Norm(name)); }

QWidget* Create(const QString& name, QWidget* parent)
{
    const auto it = Factories().constFind(Norm(name));
    if (it == Factories().constEnd() || !*it)
        return nullptr;
    return (*it)(parent);
}

} // namespace windowfactories
