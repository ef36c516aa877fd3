#include "reportengine/ClsPreivew.h"

std::optional<reports::ReportSpec> ClsPreivew::GetViewReport()
{
    ++m_builds;
    if (!builder)
        return std::nullopt;
    return builder(*this);
}
