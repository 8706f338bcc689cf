// The clipboard over QClipboard.
#include "platform/gui/TClipboard.h"

#include "platform/gui/QtConvert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Passes UTF-8 text to and from Qt's clipboard through one object, reached by the global pointer;
// its calls need a running QGuiApplication.
TClipboard TheClipboard;

} // namespace

TClipboard* const Clipboard = &TheClipboard;

std::string TClipboard::AsText() const {
    return FromQString(QGuiApplication::clipboard()->text());
}

void TClipboard::SetAsText(const std::string& Value) {
    QGuiApplication::clipboard()->setText(ToQString(Value));
}

bool TClipboard::HasText() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // mimeData can return null, which counts as holding no text.
    return data != nullptr && data->hasText();
}

void TClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}
