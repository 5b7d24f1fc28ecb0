// TypeName: the readable name of a C++ type, as a log line or an error message shows it.
#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The full name with its namespaces ("investigation::FrameHome"); the compiler's own name where it
// cannot be read back.
std::string TypeName(const std::type_info& type);

}  // namespace platform
