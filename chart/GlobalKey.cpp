/*
 * Supplies the default pass phrase and salt, building a new object per call.
 */
#include "chart/GlobalKey.h"

namespace Nuvari::Content
{

std::string GlobalKey::GetMidiKey()
{
    return "#Qwvo7Tr508%Lp!bZ9kc-y";
}

std::vector<uint8_t> GlobalKey::GetMidiSalt()
{
    return {0x5A, 0xC3, 0x17, 0xE9, 0x62, 0x0D, 0xB4, 0x8F};
}

} // namespace Nuvari::Content
