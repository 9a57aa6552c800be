#pragma once

#include "framework/views/connection_error_controller.h"
#include "framework/views/error_message_controller.h"
#include "framework/views/please_wait_controller.h"

namespace quenvald {

// These two start hidden, and come to the front of their canvas whenever they are shown.
ErrorMessageController& BuildErrorPopUp(SceneObject& canvas);
PleaseWaitController& BuildPleaseWait(SceneObject& canvas);

// Starts hidden. Add it after the page's content, which it covers.
ConnectionErrorController& AddConnectionError(SceneObject& page);

}  // namespace quenvald
