#pragma once

namespace calvane {

// Class-level singletons register here when they create their instance; at
// program end (or when FinaliserTout is called) they are finalised in the
// reverse order of their registration.
class TClasseFinalisable {
 public:
  using TFinaliseur = void (*)();

  TClasseFinalisable() = delete;

  static void EnregistrerPourFinalisation(TFinaliseur AFinaliseur);
  // Runs the finalisers, last registered first, swallowing their exceptions. A
  // finaliser may register again; after 100 rounds in which the list grew back,
  // finalisation stops.
  static void FinaliserTout();
};

}  // namespace calvane
