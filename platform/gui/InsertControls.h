// The class library's helpers that build a dialog's controls in code.
#pragma once

#include "platform/gui/TBitBtn.h"
#include "platform/gui/TComboBox.h"

#include <string>

class TButton;
class TCheckBox;
class TControl;
class TEdit;
class TGroupBox;
class TLabel;
class TListBox;

// Each makes a control owned by Parent and placed on it at Left, Bottom (PM coordinates of
// Parent's client area), Width x Height.
TButton* InsertButton(TControl* Parent, int Left, int Bottom, int Width, int Height,
                      const std::string& Caption, const std::string& Hint);
TLabel* InsertLabel(TControl* Parent, int Left, int Bottom, int Width, int Height,
                    const std::string& Caption);
TCheckBox* InsertCheckBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          const std::string& Caption, const std::string& Hint);
TListBox* InsertListBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                        const std::string& Hint);
TComboBox* InsertComboBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          TComboBoxStyle Style, const std::string& Hint);
TEdit* InsertEdit(TControl* Parent, int Left, int Bottom, int Width, int Height,
                  const std::string& Text, const std::string& Hint);
TGroupBox* InsertGroupBox(TControl* Parent, int Left, int Bottom, int Width, int Height,
                          const std::string& Caption);
// A button of Kind, which gives its caption, modal result and command.
TBitBtn* InsertBitBtn(TControl* Parent, int Left, int Bottom, int Width, int Height,
                      TBitBtnKind Kind, const std::string& Hint);
