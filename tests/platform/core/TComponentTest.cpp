// Tests of component ownership, notification order and free notification.
#include "platform/core/TComponent.h"

#include "platform/core/Exception.h"
#include "platform/core/TClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// A component that writes what it hears, and its destruction, to a shared log.
class TRecorder : public TComponent {
public:
    // The base constructor runs first, so while TComponent links the new object to its owner,
    // neither FLog nor the name is set and virtual calls do not reach this class yet. The name
    // comes last, which is why the tests clear the log after building their trees and before the
    // step they check.
    TRecorder(TComponent* AOwner, const std::string& AName, TLog* ALog)
        : TComponent(AOwner), FLog(ALog) {
        SetName(AName);
    }
    // The body runs before TComponent's destructor, so the "~" line precedes whatever the base
    // does while tearing down. From then on virtual calls no longer reach this class, and a
    // recorder being destroyed logs no further notifications.
    ~TRecorder() override { FLog->push_back("~" + Name()); }

    void Notification(TComponent* AComponent, TOperation Operation) override {
        // The base call passes the message on to the owned components, so their lines come before
        // the line of this component. The insertion test relies on that: "A +C", "B +C", "C +C",
        // then "Owner +C".
        TComponent::Notification(AComponent, Operation);
        // Reads the name of a component that may be halfway through its destruction, so a removal
        // has to be announced while its TComponent part still exists.
        FLog->push_back(Name() + (Operation == opInsert ? " +" : " -") + AComponent->Name());
        // Drops the link as soon as its target goes, since the pointer would dangle otherwise. The
        // comparison is by address, so news about other components leaves it alone.
        if (Operation == opRemove && AComponent == Linked)
            Linked = nullptr;
    }

    TComponent* Linked = nullptr;

private:
    // Not owned. Each test declares its log before its recorders, so the log outlives them and the
    // destructors can still write to it.
    TLog* FLog;
};

// A component whose set-up step sets defaults after its base's.
class TBase : public TComponent {
public:
    using TComponent::TComponent;
    std::vector<std::string> Steps;

protected:
    // Needs a fully built object: a virtual call made from TComponent's constructor would not
    // reach this override.
    void SetupComponent() override {
        TComponent::SetupComponent();
        Steps.push_back("base");
        SetName("Base");
        SetComponentState(ComponentState() + csAcceptsControls);
    }
};

class TDerived : public TBase {
public:
    using TBase::TBase;

protected:
    // Calling the base first lets the later values win: the name goes from "Base" to "Derived",
    // and csAcceptsControls is put in by TBase and taken out again here. With the order turned
    // round, TBase would overwrite both.
    void SetupComponent() override {
        TBase::SetupComponent();
        Steps.push_back("derived");
        SetName("Derived");
        SetComponentState(ComponentState() - csAcceptsControls + csDetail);
    }
};

TEST(TComponent, KeepsOwnedComponentsInCreationOrder) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("First");
    b->SetName("Second");

    // An assertion rather than an expectation, because the indexed reads below make no sense with
    // another count.
    ASSERT_EQ(owner.ComponentCount(), 2u);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), b);
    EXPECT_EQ(a->Owner(), &owner);
    // Lookup by name ignores case, and an unknown name gives null instead of an exception.
    EXPECT_EQ(owner.FindComponent("SECOND"), b);
    EXPECT_EQ(owner.FindComponent("Third"), nullptr);
    // Valid indexes run from 0 to count - 1, so with two components index 2 is the first bad one.
    EXPECT_THROW(owner.Components(2), EListError);
}

TEST(TComponent, FreeingTheOwnerFreesTheLastCreatedFirstAndTellsTheRest) {
    TLog log;
    auto* owner = new TRecorder(nullptr, "Owner", &log);
    new TRecorder(owner, "A", &log);
    new TRecorder(owner, "B", &log);
    new TRecorder(owner, "C", &log);
    log.clear();

    delete owner;

    // The owner's own destructor body logs first; after that it is a plain TComponent and adds no
    // lines. It then works from the back: C leaves the list, A and B hear of it, and C is
    // destroyed after that. The same happens to B with A as the one listener, and A goes with
    // nobody left to tell.
    const TLog expected{"~Owner", "A -C", "B -C", "~C", "A -B", "~B", "~A"};
    EXPECT_EQ(log, expected);
}

TEST(TComponent, InsertionAndRemovalAreToldToTheOwnedComponents) {
    TLog log;
    TRecorder owner(nullptr, "Owner", &log);
    auto* a = new TRecorder(&owner, "A", &log);
    auto* b = new TRecorder(&owner, "B", &log);
    // Giving a component the name it already has must pass.
    b->SetName("B");
    log.clear();

    // Built without an owner, so nothing is told to anyone and the log stays empty until the
    // explicit insertion.
    auto c = std::make_unique<TRecorder>(nullptr, "C", &log);
    owner.InsertComponent(c.get());
    // C is already in the list when the message goes round, so it hears of its own insertion.
    EXPECT_EQ(log, (TLog{"A +C", "B +C", "C +C", "Owner +C"}));
    log.clear();

    delete a;
    // Deleting a component directly starts with its destructor body, so "~A" comes before the
    // notices, the reverse of deletion by the owner. The owner is alive here and logs last.
    EXPECT_EQ(log, (TLog{"~A", "B -A", "C -A", "Owner -A"}));
    EXPECT_EQ(owner.ComponentCount(), 2u);
    EXPECT_EQ(owner.Components(0), b);

    // Removal ends the ownership without destroying the component, so the unique_ptr is left as
    // the sole owner of c.
    owner.RemoveComponent(c.get());
    EXPECT_EQ(c->Owner(), nullptr);
    EXPECT_EQ(owner.ComponentCount(), 1u);
}

TEST(TComponent, FreeNotificationReachesAComponentOfAnotherOwner) {
    TLog log;
    TRecorder form1(nullptr, "Form1", &log);
    auto* form2 = new TRecorder(nullptr, "Form2", &log);
    auto* wheel = new TRecorder(&form1, "Wheel", &log);
    auto* bar = new TRecorder(form2, "Bar", &log);
    wheel->Linked = bar;
    // Asks bar to tell wheel when bar is destroyed. The two have different owners, so wheel would
    // not hear of it otherwise.
    bar->FreeNotification(wheel);
    log.clear();

    delete form2;

    EXPECT_EQ(wheel->Linked, nullptr);
    // The notice goes to wheel alone: Form1 gets no line, as bar was never among its components.
    EXPECT_EQ(log, (TLog{"~Form2", "~Bar", "Wheel -Bar"}));
}

TEST(TComponent, FreeNotificationWorksBothWaysAndCanBeWithdrawn) {
    TLog log;
    TRecorder form1(nullptr, "Form1", &log);
    TRecorder form2(nullptr, "Form2", &log);
    auto* wheel = new TRecorder(&form1, "Wheel", &log);
    auto* bar = new TRecorder(&form2, "Bar", &log);
    auto* list = new TRecorder(&form2, "List", &log);
    bar->FreeNotification(wheel);
    // Registering twice must not lead to two notices; the log below holds one "Bar -Wheel".
    bar->FreeNotification(wheel);
    list->FreeNotification(wheel);
    // The link was made from list's side and is withdrawn from wheel's, so either end can undo it.
    wheel->RemoveFreeNotification(list);
    log.clear();

    delete wheel;
    // Wheel was the one that asked for news of bar, yet bar is told when wheel goes, so neither
    // side keeps a stale partner. Linked components hear it before the owner does.
    EXPECT_EQ(log, (TLog{"~Wheel", "Bar -Wheel", "Form1 -Wheel"}));
    log.clear();

    delete bar;
    delete list;
    // No line from wheel, which is gone: its destruction also took it off bar's list. Each deleted
    // component leaves form2, so form2 does not delete it again.
    EXPECT_EQ(log, (TLog{"~Bar", "List -Bar", "Form2 -Bar", "~List", "Form2 -List"}));
}

TEST(TComponent, CreateComponentRunsTheSetupStepsInOrder) {
    TComponent owner(nullptr);
    auto* c = CreateComponent<TDerived>(&owner);

    EXPECT_EQ(c->Steps, (std::vector<std::string>{"base", "derived"}));
    EXPECT_EQ(c->Name(), "Derived");
    EXPECT_EQ(c->Owner(), &owner);
    EXPECT_TRUE(c->ComponentState().Contains(csDetail));
    EXPECT_FALSE(c->ComponentState().Contains(csAcceptsControls));
}

TEST(TComponent, LoadedEndsTheLoadingState) {
    TComponent c(nullptr);
    c.SetComponentState({csLoading, csDesigning});
    c.Loaded();
    // Loaded takes out csLoading and leaves the other flags as they were.
    EXPECT_EQ(c.ComponentState(), TComponentState{csDesigning});
    EXPECT_EQ(c.ClassName(), "TComponent");
}

TEST(TComponent, DesigningReachesEveryOwnedComponentOrOnlyItself) {
    TComponent form(nullptr);
    auto* panel = CreateComponent<TComponent>(&form);
    auto* inner = CreateComponent<TComponent>(panel);
    auto* other = CreateComponent<TComponent>(&form);

    form.SetDesigning(true);
    for (const TComponent* c : std::vector<TComponent*>{&form, panel, inner, other})
        EXPECT_TRUE(c->ComponentState().Contains(csDesigning));

    // The second argument limits the change to panel itself, so inner keeps its flag.
    panel->SetDesigning(false, false);
    EXPECT_FALSE(panel->ComponentState().Contains(csDesigning));
    EXPECT_TRUE(inner->ComponentState().Contains(csDesigning));

    // Panel is already out of design mode here but inner, below it, is not. The walk must
    // therefore go on through components that need no change.
    form.SetDesigning(false);
    EXPECT_FALSE(inner->ComponentState().Contains(csDesigning));
    EXPECT_FALSE(other->ComponentState().Contains(csDesigning));
}

} // namespace
