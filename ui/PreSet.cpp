/*
 * Records that set-up has run, whichever value the flag has.
 */
#include "ui/PreSet.h"

void PreSet::SetUp(bool /*editor*/)
{
    m_setUp = true;
}
