// The modal hook: a test answers modal showings (forms, dialogs, file dialogs) in place of
// the user; without a hook they run for real.
#pragma once

#include "platform/gui/Commands.h"

#include <functional>

class TComponent;

// Gets the form or file dialog about to run modally (already shown, for a form); may set
// its controls or press its buttons, and returns the modal result (cmNull: the result the
// form holds after the hook).
using TModalHook = std::function<TCommand(TComponent* Modal)>;

// Installs Hook (an empty one removes it) and gives back the one it replaces.
TModalHook SetModalHook(TModalHook Hook);
bool ModalHookInstalled();
// True when a hook is installed; Result is then its answer.
bool AskModalHook(TComponent* Modal, TCommand& Result);
