// Radio groups over a QGroupBox with a column of radio buttons.
#include "platform/gui/TRadioGroup.h"

#include "platform/gui/CaptionText.h"
#include "platform/gui/RunState.h"
#include "platform/gui/WidgetColors.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

// Shows a list of texts as radio buttons and rebuilds all the buttons when the texts, the index or
// the caption change. CreateWidget makes an empty frame with a layout and a button group, and
// BuildButtons fills them from FItems and FItemIndex. Before the widget exists the setters only
// store their values.
const TClass& TRadioGroup::ClassInfo() {
    static const TClass Info =
        TClassBuilder<TRadioGroup>("TRadioGroup", &TControl::ClassInfo())
            .Property("Items", &TRadioGroup::Items, &TRadioGroup::SetItems)
            .Property("ItemIndex", &TRadioGroup::ItemIndex, &TRadioGroup::SetItemIndex)
            .Build();
    return Info;
}

void TRadioGroup::SetupComponent() {
    TControl::SetupComponent();
    SetComponentState(ComponentState() - csAcceptsControls);
    SetParentColor(true);
    SetTabStop(true);
    SetBounds(Left(), Bottom(), 185, 105);
}

QWidget* TRadioGroup::CreateWidget(QWidget* ParentWidget) {
    auto* Box = new QGroupBox(ParentWidget);
    new QVBoxLayout(Box);
    auto* Group = new QButtonGroup(Box);
    QObject::connect(Group, &QButtonGroup::idClicked, Box, [this](int Id) {
        // Stored before Click, so that OnClick already reads the new ItemIndex.
        FItemIndex = Id;
        CallGuarded([this] { Click(); });
    });
    return Box;
}

void TRadioGroup::BuildButtons() {
    auto* Box = qobject_cast<QGroupBox*>(Widget());
    if (Box == nullptr)
        return;
    auto* Group = Box->findChild<QButtonGroup*>();
    // buttons() returns a list of its own, so deleting while looping is fine; a deleted button
    // leaves the group and the layout by itself.
    for (QAbstractButton* Old : Group->buttons())
        delete Old;
    for (int I = 0; I < ItemCount(); ++I) {
        auto* Button = new QRadioButton(QtCaption(Item(I)), Box);
        // The id is the entry's index, which idClicked hands back as the new FItemIndex.
        Group->addButton(Button, I);
        Box->layout()->addWidget(Button);
        Button->setChecked(I == FItemIndex);
    }
}

void TRadioGroup::SetItems(std::vector<std::string> Value) {
    FItems = std::move(Value);
    // An index that still fits is kept, even if its text changed; with index 4 and three new items
    // it becomes -1.
    if (FItemIndex >= ItemCount())
        FItemIndex = -1;
    BuildButtons();
}

void TRadioGroup::SetItem(int Index, const std::string& Value) {
    // at() throws std::out_of_range for a bad index, before anything changes.
    FItems.at(static_cast<std::size_t>(Index)) = Value;
    BuildButtons();
}

void TRadioGroup::SetItemIndex(int Value) {
    FItemIndex = Value >= 0 && Value < ItemCount() ? Value : -1;
    BuildButtons();
}

void TRadioGroup::CaptionChanged() {
    if (auto* Box = qobject_cast<QGroupBox*>(Widget()))
        Box->setTitle(QtCaption(Caption()));
    BuildButtons();
}

void TRadioGroup::ColorChanged() {
    TControl::ColorChanged();
    ApplyWidgetColors(Widget(), Color(), PenColor(), false, !ParentColor());
}
