#pragma once
#include "platform/reports/ReportRunner.h"
#include <QString>
#include <functional>
#include <optional>

// A report definition handed to a report window: the window builds the
// report from it on its first activation.  The run-time report builder fills
// in how it builds; a definition without a builder builds nothing.
class ClsPreivew {
public:
    // The report's name: the window's caption.
    QString RptName1;

    // Makes the ready report (layout, data, parameters); empty when the
    // build failed (the builder has shown its own message).
    using Builder = std::function<std::optional<reports::ReportSpec>(ClsPreivew&)>;
    Builder builder;

    std::optional<reports::ReportSpec> GetViewReport();
    // How many times the report was built.
    int Builds() const { return m_builds; }

private:
    int m_builds = 0;
};
