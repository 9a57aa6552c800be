/*
 * Rebuilds the rows of the unlock pop-up from the list it is shown with.
 */
#include "screens/unlocks/unlock_pop_up_controller.h"

#include "framework/utilities/transform_utils.h"
#include "platform/text/label.h"
#include "platform/ui/image.h"

namespace quenvald {

void UnlockableElement::Init(const UnlockableElementData& data) {
    image->sprite = data.icon;
    text->SetText(data.description);
}

void UnlockPopUpController::OnShow(const std::any& param) {
    TransformUtils::RemoveAllChildren(*listParent);
    // The cast needs exactly a const UnlockList*: a plain UnlockList* would throw. The list is
    // read here and the pointer is not kept.
    for (const UnlockableElementData& line : *std::any_cast<const UnlockList*>(param)) {
        Instantiate(unlockableElementTemplate, listParent).Get<UnlockableElement>().Init(line);
    }
}

}  // namespace quenvald
