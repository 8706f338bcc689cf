// The program's icon resources, each an image in several sizes, and the icon forms take.
#pragma once

#include <string_view>

class QWidget;

// Adds Png (a PNG file's bytes) as one size of the program's icon resource Id.
void RegisterIconResource(int Id, std::string_view Png);
// Whether icon resource Id holds an image.
bool IconResourceExists(int Id);

// The class library's form-icon resource number: forms set up for showing from then on take
// their icon from that resource. 0, as at start, gives them none of their own.
int FormIconResource();
void SetFormIconResource(int Id);

// Gives Window the icon of the form-icon resource, when there is one.
void ApplyFormIcon(QWidget* Window);
