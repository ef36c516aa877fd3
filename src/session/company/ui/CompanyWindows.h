#pragma once

namespace companyui {
// Registers the company chooser "frmusec" for Open Company and, with the
// variable Caption set to frmusec::kDeleteCaption, for Delete Company.  The
// deletion itself is the service "DeleteCompany" (argument "Name", result
// true when deleted).
void RegisterWindows();
} // namespace companyui
