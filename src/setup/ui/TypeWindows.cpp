#include "setup/ui/TypeWindows.h"

namespace setupui {
void RegisterTypeWindows() {}
}
