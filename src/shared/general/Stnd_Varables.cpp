#include "shared/general/Stnd_Varables.h"

namespace Stnd_Varables {

int FilterNameKey(int caretPos, int& keyAscii, bool noLeadingBlank, bool capitaliseFirst, bool allUpper)
{
    if (keyAscii == '"')
        keyAscii = 0;
    else if (keyAscii == ' ' && caretPos == 0 && noLeadingBlank)
        keyAscii = 0;
    else if (((caretPos == 0 && capitaliseFirst) || allUpper) && keyAscii >= 'a' && keyAscii <= 'z')
        keyAscii -= 32;
    return keyAscii;
}

int FilterCodeKey(int& keyAscii)
{
    const int k = keyAscii;
    const bool keep = k == 8 || (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9') ||
                      k == '-' || k == '/' || k == '_';
    if (!keep)
        keyAscii = 0;
    return keyAscii;
}

} // namespace Stnd_Varables
