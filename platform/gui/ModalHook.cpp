// The one replaceable modal hook.
#include "platform/gui/ModalHook.h"

#include "platform/gui/RunState.h"

#include <utility>

namespace {

// Holds one hook for the whole program, which SetModalHook swaps and AskModalHook calls.
TModalHook& CurrentHook() {
    static TModalHook hook;
    return hook;
}

} // namespace

TModalHook SetModalHook(TModalHook Hook) {
    return std::exchange(CurrentHook(), std::move(Hook));
}

bool ModalHookInstalled() {
    return static_cast<bool>(CurrentHook());
}

bool AskModalHook(TComponent* Modal, TCommand& Result) {
    // The copy keeps the running hook alive should it install another one.
    const TModalHook hook = CurrentHook();
    if (!hook)
        return false;
    const THookedShowingScope answering;
    Result = hook(Modal);
    return true;
}
