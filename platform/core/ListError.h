// The index error that every list of the class library raises.
#pragma once

// Raises EListError for an index outside a list.
[[noreturn]] void RaiseListIndexError(int Index);
