// Stand-ins for the custom controls that the support library knows by class name only.
#include "CustomControlStandIns.h"

#include "platform/core/ClassRegistry.h"

const TClass& TCoolBarStandIn::ClassInfo() {
    static const TClass info =
        TClassBuilder<TCoolBarStandIn>("TCoolBar2", &TControl::ClassInfo()).Build();
    return info;
}

const TClass& TColumnListStandIn::ClassInfo() {
    static const TClass info =
        TClassBuilder<TColumnListStandIn>("TMultiColumnListBox", &TControl::ClassInfo())
            .Property("HeaderHeight", &TColumnListStandIn::HeaderHeight,
                      &TColumnListStandIn::SetHeaderHeight)
            .Build();
    return info;
}

void RegisterCustomControlStandIns() {
    RegisterClasses({&TCoolBarStandIn::ClassInfo(), &TColumnListStandIn::ClassInfo()});
}
