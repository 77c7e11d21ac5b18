/*
 * Keeps one process-wide stack of finaliser functions and empties it from the back, on an explicit
 * call or when the static list is destroyed at program end.
 */
#include "foundation/objet/ClasseFinalisable.h"

#include <cstddef>
#include <vector>

namespace calvane {

namespace {

struct TListeFinalisation {
  std::vector<TClasseFinalisable::TFinaliseur> classes;
  ~TListeFinalisation() { TClasseFinalisable::FinaliserTout(); }
};

TListeFinalisation& ListeFinalisation() {
  static TListeFinalisation liste;
  return liste;
}

}  // namespace

void TClasseFinalisable::EnregistrerPourFinalisation(TFinaliseur AFinaliseur) {
  ListeFinalisation().classes.push_back(AFinaliseur);
}

void TClasseFinalisable::FinaliserTout() {
  auto& classes = ListeFinalisation().classes;
  int tours = 0;
  while (!classes.empty()) {
    TFinaliseur finaliseur = classes.back();
    classes.pop_back();
    const std::size_t tailleApresRetrait = classes.size();
    try {
      finaliseur();
    } catch (...) {
    }
    // A finaliser that registers nothing leaves the size unchanged, so ordinary entries do not
    // count towards the 100 rounds.
    if (classes.size() > tailleApresRetrait && ++tours > 100) break;
  }
  classes.clear();
}

}  // namespace calvane
