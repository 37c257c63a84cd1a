/*
 * Throws std::out_of_range with the given text, out of line so that Collections.h needs no
 * <stdexcept>.
 */
#include "Collections.h"

#include <stdexcept>

void VxcCollectionFault(const char* what)
{
    throw std::out_of_range(what);
}
