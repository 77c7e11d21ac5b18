#pragma once

namespace calvane {

// Start-up step of the stored base: resource texts, command classes and the
// exceptions that travel between peers. Called once on the main thread.
void EnregistrerStockage();

}  // namespace calvane
