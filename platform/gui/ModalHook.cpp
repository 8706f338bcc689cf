// The one replaceable modal hook, and the question whether a modal showing is under way.
#include "platform/gui/ModalHook.h"

#include <QApplication>
#include <utility>

namespace {

TModalHook& CurrentHook() {
    static TModalHook hook;
    return hook;
}

// The hook's answers under way; a hooked showing runs no modal loop of its own.
int HookDepth = 0;

} // namespace

TModalHook SetModalHook(TModalHook Hook) {
    return std::exchange(CurrentHook(), std::move(Hook));
}

bool ModalHookInstalled() {
    return static_cast<bool>(CurrentHook());
}

bool AskModalHook(TComponent* Modal, TCommand& Result) {
    const TModalHook hook = CurrentHook();
    if (!hook)
        return false;
    struct TAnswering {
        TAnswering() { ++HookDepth; }
        ~TAnswering() { --HookDepth; }
    } answering;
    Result = hook(Modal);
    return true;
}

bool ModalShowing() {
    return HookDepth > 0 || QApplication::activeModalWidget() != nullptr;
}
