// The run state kept for the whole program: the host, the handler depth and the modal loops.
#include "platform/gui/RunState.h"

#include <QApplication>
#include <QEventLoop>
#include <algorithm>
#include <vector>

namespace {

TRunHost* Host = nullptr;
// How many handlers run, one inside another.
int HandlerDepth = 0;
// The hook's answers under way.
int HookedShowings = 0;

std::vector<QEventLoop*>& ModalLoops() {
    static std::vector<QEventLoop*> loops;
    return loops;
}

} // namespace

TRunHost* RunHost() {
    return Host;
}

void SetRunHost(TRunHost* Value) {
    Host = Value;
}

void CallGuarded(const std::function<void()>& Action) {
    ++HandlerDepth;
    struct TLeave {
        ~TLeave() { --HandlerDepth; }
    } leave;
    try {
        Action();
    } catch (const std::exception& e) {
        if (Host != nullptr)
            Host->HandleException(e);
    }
}

bool HandlerRunning() {
    return HandlerDepth > 0;
}

TModalLoopScope::TModalLoopScope(QEventLoop& Loop) : FLoop(Loop) {
    ModalLoops().push_back(&FLoop);
}

TModalLoopScope::~TModalLoopScope() {
    std::erase(ModalLoops(), &FLoop);
}

THookedShowingScope::THookedShowingScope() {
    ++HookedShowings;
}

THookedShowingScope::~THookedShowingScope() {
    --HookedShowings;
}

int ModalLoopDepth() {
    return static_cast<int>(ModalLoops().size());
}

void QuitModalLoops() {
    for (QEventLoop* loop : ModalLoops())
        loop->quit();
}

bool ModalShowing() {
    return HookedShowings > 0 || !ModalLoops().empty() ||
           QApplication::activeModalWidget() != nullptr;
}
