// The desktop clipboard, plain text only.
#pragma once

#include "platform/core/TObject.h"

#include <string>

// The class library's clipboard object; the global Clipboard is the one there is.
class TClipboard : public TObject {
public:
    // The clipboard's text (UTF-8), empty when it holds no text.
    std::string AsText() const;
    void SetAsText(const std::string& Value);
    bool HasText() const;
    void Clear();
};

extern TClipboard* const Clipboard;
