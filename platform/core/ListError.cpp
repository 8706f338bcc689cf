// The list-index error.
#include "platform/core/ListError.h"

#include "platform/core/Exception.h"

#include <string>

void RaiseListIndexError(int Index) {
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
}
