// Icon resources kept as images; a window gets them as one Qt icon of every size.
#include "platform/gui/IconResources.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cassert>
#include <map>
#include <vector>

namespace {

// Keeps the registered images in one map by resource number, beside the number of the resource
// that forms take. RegisterIconResource fills the map and ApplyFormIcon joins the images of the
// current number into one icon, so both must have run their part before a window shows one.
std::map<int, std::vector<QImage>>& Icons() {
    static std::map<int, std::vector<QImage>> icons;
    return icons;
}

int g_FormIconResource = 0;

} // namespace

void RegisterIconResource(int Id, std::string_view Png) {
    QImage image;
    const bool read = image.loadFromData(reinterpret_cast<const uchar*>(Png.data()),
                                         static_cast<int>(Png.size()), "PNG");
    assert(read && "an icon resource holds PNG images");
    // The entry is made only for an image that was read, so a number found in the map has at least
    // one.
    if (read)
        Icons()[Id].push_back(image);
}

bool IconResourceExists(int Id) {
    return Icons().contains(Id);
}

int FormIconResource() {
    return g_FormIconResource;
}

void SetFormIconResource(int Id) {
    g_FormIconResource = Id;
}

void ApplyFormIcon(QWidget* Window) {
    const auto found = Icons().find(g_FormIconResource);
    if (found == Icons().end())
        return;
    QIcon icon;
    for (const QImage& image : found->second)
        icon.addPixmap(QPixmap::fromImage(image));
    Window->setWindowIcon(icon);
}
