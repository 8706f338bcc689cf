// The objects a drop hands to OnDragOver and OnDragDrop.
#pragma once

#include "platform/core/TObject.h"

#include <string>

// Something dragged: from within the program, or data from outside that is no file.
class TDragDropObject : public TObject {};

// A file dragged from the desktop: its directory and its name.
class TExternalDragDropObject : public TDragDropObject {
public:
    TExternalDragDropObject(std::string ContainerName, std::string SourceFileName)
        : FContainerName(std::move(ContainerName)), FSourceFileName(std::move(SourceFileName)) {}

    const std::string& ContainerName() const { return FContainerName; }
    const std::string& SourceFileName() const { return FSourceFileName; }

private:
    std::string FContainerName;
    std::string FSourceFileName;
};
