#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <vector>

namespace reports {

struct DataSet;

// What a formula function sees when its field prints.
struct FormulaContext {
    const DataSet* data = nullptr;
    int row = -1;                     // the current row; -1 outside the rows
    const QVariantMap* params = nullptr;
    int page = 0;                     // 1-based
    std::vector<int> groupNumbers;    // per level, 1-based; 0 before the first
    bool continued = false;           // a header repeated on a page inside its group
    const QHash<QString, double>* totals = nullptr; // running totals by lower-case name

    // The named column of the current row (or of the previous one); Empty
    // when there is none.
    QVariant Value(const QString& column) const;
    QVariant Previous(const QString& column) const;
    QVariant Param(const QString& name) const;
    double Total(const QString& name) const;
};

using FormulaFn = std::function<QVariant(const FormulaContext&)>;

// Formula fields are C++ functions registered by name (without regard to
// case).  A registry starts with the built-ins: "RecordNumber", "PrintDate",
// "GroupNumber", "Continued".
class FormulaRegistry {
public:
    FormulaRegistry();
    void Register(const QString& name, FormulaFn fn);
    const FormulaFn* Find(const QString& name) const;

private:
    QHash<QString, FormulaFn> m_fns;
};

} // namespace reports
