#pragma once
#include "platform/reports/ReportModel.h"
#include <QByteArray>
#include <stdexcept>

namespace reports {

class FormulaRegistry;

// A layout that cannot be used: names the file and the key at fault.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const QString& file, const QString& key, const QString& problem);
    QString Message() const { return m_message; }
    QString file, key, problem;

private:
    QString m_message;
};

// The layout format version this reader writes and reads.
constexpr int kLayoutFormatVersion = 1;

// Reads a layout file (JSON, see assets/layouts/README.md).  Unknown keys,
// wrong types, formula names the registry lacks and undeclared parameters are
// refused with a LayoutError.
Layout ReadLayout(const QString& path, const FormulaRegistry& formulas);
Layout ParseLayout(const QByteArray& json, const QString& file, const FormulaRegistry& formulas);

} // namespace reports
