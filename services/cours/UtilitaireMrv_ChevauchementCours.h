#pragma once

// Whether two courses overlap in time: placed courses by their real places and placed
// weeks, unplaced children of one father by their places in it and their fortnights. And
// the first free place of a child in its father.

#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

class TChevauchementCours {
 public:
  static bool Existe(TBaseXiMrv& ABaseXi, const TypeCours& ACoursA, const TypeCours& ACoursB);
  // False when either course is missing.
  static bool Existe(TBaseXiMrv& ABaseXi, uint32_t ANumeroCoursA, uint32_t ANumeroCoursB);
};

struct TypePlaceLibreFils {
  TypeEtatCours Etat = EnEchec;
  // The grid's places per week when no free place was found.
  uint32_t PlaceRelative = 0;
  // The length of the free stretch, at most the child's.
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = SemaineAB;
  bool FreresMemeProfesseur = false;
  bool DiffereDuPere = false;
};

// Cleared for a missing child or father, and for a child without a teacher.
void ChercherPlaceLibreFils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                            uint32_t ANumeroFils, TypePlaceLibreFils& AResultat);

}  // namespace calvane
