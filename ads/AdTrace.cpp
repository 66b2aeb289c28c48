/*
 * Passes advertising steps to one shared writer; Step does nothing while none is set, and setting
 * an empty one silences it.
 */
#include "ads/AdTrace.h"

#include "ads/AdsProcessState.h"

namespace
{
AdTrace::Writer& TheWriter()
{
    static AdTrace::Writer& writer = ads::ModuleState().Hold<AdTrace::Writer>();
    return writer;
}
} // namespace

void AdTrace::SetWriter(Writer writer)
{
    TheWriter() = std::move(writer);
}

void AdTrace::Step(std::string_view kind, std::string_view step)
{
    if (const Writer& writer = TheWriter()) writer(kind, step);
}
