/*
 * Passes each advertising step to the single writer set last; setting an empty writer silences the
 * trace.
 */
#include "ads/AdTrace.h"

namespace
{
AdTrace::Writer& TheWriter()
{
    static AdTrace::Writer writer;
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
