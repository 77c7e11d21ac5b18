#include "platform/processus/ThreadPrincipal.h"

#include <thread>

namespace calvane {

namespace {
const std::thread::id GThreadPrincipal = std::this_thread::get_id();
}

bool EstThreadPrincipalProcessus() {
  return std::this_thread::get_id() == GThreadPrincipal;
}

}  // namespace calvane
