/*
 * Flattens an exception and its nested causes into a list of messages by rethrowing each cause and
 * recursing on it.
 */
#include "chart/ChartErrors.h"

#include <exception>

namespace Nuvari
{

namespace
{

void AppendChain(const std::exception& error, std::vector<std::string>& messages)
{
    messages.emplace_back(error.what());
    try
    {
        // Returns quietly when no cause is attached, which ends the recursion.
        std::rethrow_if_nested(error);
    }
    catch (const std::exception& cause)
    {
        AppendChain(cause, messages);
    }
    catch (...)
    {
        messages.emplace_back("unknown error");
    }
}

} // namespace

std::vector<std::string> ErrorChain(const std::exception& error)
{
    std::vector<std::string> messages;
    AppendChain(error, messages);
    return messages;
}

} // namespace Nuvari
