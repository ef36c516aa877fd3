#include "reportengine/ui/ReportEngineWindows.h"

#include "reportengine/ui/CR_Form.h"
#include "shared/general/WindowRegistry.h"

namespace reportengineui {

void RegisterWindows()
{
    // Send Mail of the report windows opens the mail window once that
    // registers; until then the button stays off.
    CR_Form::SetSendMail([](QWidget*, const QString& message, const QString& attachment) {
        registry::Open(QStringLiteral("frmSendMail"),
                       {{QStringLiteral("Message"), message}, {QStringLiteral("Attachment"), attachment}});
    }, [] { return registry::IsRegistered(QStringLiteral("frmSendMail")); });
}

} // namespace reportengineui
