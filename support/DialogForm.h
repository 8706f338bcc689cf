// The base of the program's dialog forms: language, scaling and freeing in one place.
#pragma once

#include "platform/gui/TForm.h"

class TLanguageFile;

// A dialog form that follows the program's language and scales from the 11 x 16 font it
// was designed at. A dialog derives from it and maps its stored form's OnCreate and
// OnSetupShow handlers onto DialogOnCreate and DialogOnSetupShow in its class info; it
// overrides OnLanguageEvent only for texts of its own, calling this one first.
class TDialogForm : public TForm {
public:
    QX_CLASS_INFO
    explicit TDialogForm(TComponent* AOwner) : TForm(AOwner) {}
    // A dialog freed before the program ends takes no further language change.
    ~TDialogForm() override;

    // Registers OnLanguageEvent; the current language reaches it at once.
    void DialogOnCreate(TObject* Sender);
    void DialogOnSetupShow(TObject* Sender);
    // Loads the texts of the stored components from Language (none: nothing to load).
    virtual void OnLanguageEvent(TLanguageFile* Language, bool Apply);
};
