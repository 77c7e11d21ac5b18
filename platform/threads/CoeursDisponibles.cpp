/*
 * Counts usable cores from the thread's affinity mask, asked afresh at each call.
 */
#include "platform/threads/CoeursDisponibles.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace calvane {

uint32_t CoeursDisponibles() {
  cpu_set_t coeurs;
  CPU_ZERO(&coeurs);
  if (sched_getaffinity(0, sizeof(coeurs), &coeurs) == 0)
    return static_cast<uint32_t>(std::max(1, CPU_COUNT(&coeurs)));
  // hardware_concurrency may answer 0 when it does not know.
  return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace calvane
