/*
 * Gives each password rule an ordinal, so that a choice of rules can be held as a set.
 */
#pragma once

// The password rules of a school.

#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// The set below is bounded by the first and last rules, so a rule added at the end must also move
// its upper bound.
enum TypeOptionGenerationMotDePasse : uint8_t {
  OGMDP_AvecAuMoinsUneLettre,
  OGMDP_AvecAuMoinsUnChiffre,
  OGMDP_AvecAuMoinsUnCaractereSpecial,
  OGMDP_AvecMelangeMinusculeMajuscule,
  OGMDP_AvecControleIdentifiantDifferent
};
using TypeOptionsGenerationMotDePasse =
    TEnsemble<TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre,
              OGMDP_AvecControleIdentifiantDifferent>;

}  // namespace calvane
