#pragma once

#include <string>
#include <typeinfo>

namespace Nuvari::Utils
{

/// The class name of a type without its namespaces ("Nuvari::Utils::DoOnMainThread" gives
/// "DoOnMainThread"); template arguments are kept as written.
std::string SimpleClassName(const std::type_info& type);

} // namespace Nuvari::Utils
