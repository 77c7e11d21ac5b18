#pragma once

// What the stand-in data server registers before it serves: the classes of the orders, commands,
// exceptions and services that cross its link, in the order its clients register them.

namespace calvane {

// Once, on the main thread, before the demonstration base is made.
void EnregistrerClassesServeurDonneesEssai();

}  // namespace calvane
