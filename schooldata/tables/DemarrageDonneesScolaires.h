#pragma once

namespace calvane {

// Declares, once at program start, what the school data units make known to
// the whole program: their texts, their message classes and their parameter
// blocks' texts. A second call declares nothing more.
void EnregistrerDonneesScolaires();

}  // namespace calvane
