#pragma once

// The rights of the school-life client held by a users-base group: a set of 256 elements kept
// in 32 bytes (element k is bit k mod 8 of byte k div 8). Most elements are one right each; two
// ranges of six elements hold two numbers (weights 1 to 32). Here: the defaults of each access
// level, the mask of what a level may hold, and the numbers.

#include <bitset>
#include <cstdint>
#include <vector>

#include "foundation/utilisateurs/GenreAutorisation.h"

namespace calvane {

class TBaseXiUTI;

using TypeEnsembleDroitsVieScolaire = std::bitset<256>;

// A group's rights as the grade requests read them: right k is element k of the set (only the
// elements that are rights), the two numbers apart.
struct DroitsUtilisateur {
  TypeEnsembleDroitsVieScolaire Droits;
  uint32_t Nombre1 = 0;
  uint32_t Nombre2 = 0;
  bool Droit(size_t AElement) const { return AElement < Droits.size() && Droits.test(AElement); }
};

struct TDroitsClientVieScolaire {
  static constexpr size_t kTaille = 32;
  // The first element of each number: element + j has the weight 2^j, j = 0 to 5.
  static constexpr size_t kPremierElementNombre1 = 223;
  static constexpr size_t kPremierElementNombre2 = 229;

  // The 32 bytes of the set; a shorter array reads its missing bytes as empty, bytes past the
  // 32nd are not read.
  static TypeEnsembleDroitsVieScolaire Lire(const std::vector<uint8_t>& AOctets);
  static std::vector<uint8_t> EnsembleDroitsEnTableau(
      const TypeEnsembleDroitsVieScolaire& AEnsemble);

  // The set emptied, then the number as a sum of weights taken from 32 down to 2 (each time the
  // greatest weight not above the remainder, the remainder becoming the number modulo that
  // weight), a remainder of 1 taking the weight 1.
  static void EcrireNombreDroits1(uint32_t ANombre, TypeEnsembleDroitsVieScolaire& AEnsemble);
  static void EcrireNombreDroits2(uint32_t ANombre, TypeEnsembleDroitsVieScolaire& AEnsemble);
  static uint32_t LireNombreDroits1(const TypeEnsembleDroitsVieScolaire& AEnsemble);
  static uint32_t LireNombreDroits2(const TypeEnsembleDroitsVieScolaire& AEnsemble);

  // Level 0: every element 1-255; level 1: its defaults; any higher level: the defaults of
  // levels 2 and 3, with 52 in both numbers.
  static TypeEnsembleDroitsVieScolaire DroitsDuProfil(TypeGenreAutorisation AGenre);
  // The set within the mask of the level (levels 0 and 1 share one, the others the other).
  static TypeEnsembleDroitsVieScolaire MasquerDroits(
      TypeGenreAutorisation AGenre, const TypeEnsembleDroitsVieScolaire& AEnsemble);

  // Whether the element is one right; the numbers' elements and the unused ones are not.
  static bool EstElementDeDroit(size_t AElement);
  // Elements that are no right never reach the record, whatever the set holds.
  static DroitsUtilisateur EnsembleVersDroits(const TypeEnsembleDroitsVieScolaire& AEnsemble);
  static TypeEnsembleDroitsVieScolaire DroitsVersEnsemble(const DroitsUtilisateur& ADroits);
  // The group's stored school-life set within the mask of its level; without a users base,
  // every element within the mask of the highest levels. A missing group holds nothing.
  static DroitsUtilisateur DroitsDuGroupe(TBaseXiUTI* ABaseUtilisateurs, uint32_t AGroupe);
};

}  // namespace calvane
