/*
 * Closes a descriptor that is still owned; a moved-from one holds -1 and is skipped.
 */
#include "device/descriptor.h"

#include <unistd.h>

namespace device {

Descriptor::~Descriptor() {
    if (*this) close(_number);
}

}  // namespace device
