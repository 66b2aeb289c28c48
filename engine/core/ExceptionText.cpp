/*
 * Rethrows the exception being handled to read its message; outside a catch block this ends the
 * program.
 */
#include "engine/core/ExceptionText.h"

#include <exception>

namespace engine
{

std::string CurrentExceptionText()
{
    try
    {
        throw;
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "an exception that is not a std::exception";
    }
}

} // namespace engine
