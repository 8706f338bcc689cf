// Picture controls over QLabel.
#include "platform/gui/TImage.h"

#include "platform/core/TResourceStream.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// Shows a bitmap in a QLabel and stores it with the form as PNG bytes. The setters, PictureChanged
// and a successful load all end in ApplyPicture, which copies the whole state to the label.
const char* const ResPicture = "rnPicture";

} // namespace

const TClass& TImage::ClassInfo() {
    static const TClass Info = TClassBuilder<TImage>("TImage", &TControl::ClassInfo())
                                   .Property("Center", &TImage::Center, &TImage::SetCenter)
                                   .Property("Stretch", &TImage::Stretch, &TImage::SetStretch)
                                   .Build();
    return Info;
}

void TImage::SetupComponent() {
    TControl::SetupComponent();
    // An image takes no child controls.
    SetComponentState(ComponentState() - csAcceptsControls);
    SetParentColor(true);
    SetBounds(Left(), Bottom(), 105, 105);
}

QWidget* TImage::CreateWidget(QWidget* ParentWidget) {
    return new QLabel(ParentWidget);
}

void TImage::PictureChanged() {
    ApplyPicture();
}

void TImage::SetCenter(bool Value) {
    FCenter = Value;
    ApplyPicture();
}

void TImage::SetStretch(bool Value) {
    FStretch = Value;
    ApplyPicture();
}

void TImage::ApplyPicture() {
    // Without a label the values just stay in the fields; SetupShow applies them later.
    auto* Label = qobject_cast<QLabel*>(Widget());
    if (Label == nullptr)
        return;
    Label->setScaledContents(FStretch);
    Label->setAlignment(FCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignBottom);
    // A null pixmap clears what the label showed before.
    Label->setPixmap(FPicture.Empty() ? QPixmap() : QPixmap::fromImage(FPicture.Image()));
}

void TImage::ReadSCUResource(const std::string& ResName, const std::uint8_t* Data,
                             std::size_t DataLen) {
    if (ResName != ResPicture) {
        TControl::ReadSCUResource(ResName, Data, DataLen);
        return;
    }
    // If the data cannot be loaded, the label is not touched.
    if (FPicture.LoadFromData(Data, DataLen))
        ApplyPicture();
}

bool TImage::WriteSCUResource(TResourceStream& Stream) {
    if (!TControl::WriteSCUResource(Stream))
        return false;
    // An empty picture writes no entry, which still counts as success.
    if (FPicture.Empty())
        return true;
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // The picture is written as PNG whatever format it was loaded from.
    FPicture.Image().save(&Buffer, "PNG");
    return Stream.NewResourceEntry(ResPicture, Bytes.constData(),
                                   static_cast<std::size_t>(Bytes.size()));
}
