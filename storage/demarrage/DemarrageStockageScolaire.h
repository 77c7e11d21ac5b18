#pragma once

namespace calvane {

// Declares the texts of the stored tables (conversion and reference errors)
// in the program's string table; called once at start-up, harmless again.
void EnregistrerStockageScolaire();

}  // namespace calvane
