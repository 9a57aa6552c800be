#include "framework/views/connection_error_controller.h"

#include "framework/localization/localization_manager.h"
#include "framework/localization/text_ids.h"
#include "platform/text/label.h"

namespace quenvald {

// Without Construct the layout's own caption stays.
void ConnectionErrorController::OnShow(const std::any& /*param*/) {
    if (_localizationManager) text->SetText(_localizationManager->GetTranslation(TextIDs::NetworkConnectionError));
}

}  // namespace quenvald
