#pragma once

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

// A course of the normal timetable, present or kept as history.
inline bool EstStatutNormal(TypeStatutCours AStatut) {
  return AStatut == EnseignementNormal || AStatut == EnseignementHistorique;
}
// A course standing in for normal ones: a replacement, a cancellation or a permanence.
inline bool EstStatutSubstitut(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule ||
         AStatut == EnseignementPermanence;
}

}  // namespace calvane
