#pragma once

#include "shared/options/OptionsWrapper.h"

namespace calvane {

// Reads the option file of the wrapper class W into its process-wide record, once per process
// whatever the number of calls (main thread).
template <class W>
void GarantirChargementFichierParCompilation() {
  static bool charge = false;
  if (charge) return;
  charge = true;
  TOptionsWrapper::ChargerDepuisFichier<W>(EnvironnementOptionsProcessus());
}

}  // namespace calvane
