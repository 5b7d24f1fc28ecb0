/*
 * Keeps one current CloneContext pointer per thread, null until set and not owned.
 */
#include "platform/core/Ref.h"

namespace platform {
namespace {
thread_local CloneContext* currentContext = nullptr;
}

CloneContext* CloneContext::Current() { return currentContext; }
void CloneContext::SetCurrent(CloneContext* ctx) { currentContext = ctx; }

}  // namespace platform
