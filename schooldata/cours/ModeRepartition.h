#pragma once

// How a complex course is generated, as the data server's course service
// receives it, and the distribution mode it gives the generated courses; the
// lock a course's placing state calls for when it is placed again.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

enum TypeModeRepartitionCours : uint8_t {
  rModeRepartitionQuelconque,
  rModeRepartitionStd,
  rModeRepartitionQuinzaines,
  rModeRepartitionAlternance,
  rModeRepartitionAlternanceQuinzaines,
  rModeRepartitionStdPermutable,
  rModeRepartitionQuinzainesClasses
};
BOOST_DESCRIBE_ENUM(TypeModeRepartitionCours, rModeRepartitionQuelconque, rModeRepartitionStd,
                    rModeRepartitionQuinzaines, rModeRepartitionAlternance,
                    rModeRepartitionAlternanceQuinzaines, rModeRepartitionStdPermutable,
                    rModeRepartitionQuinzainesClasses)

enum TypeVerrou : uint8_t { NonVerrouille, VerrouilleMemePlace };
BOOST_DESCRIBE_ENUM(TypeVerrou, NonVerrouille, VerrouilleMemePlace)

// Aucun for a value outside the enumeration; never Aucun, QUnProf or AUnProf otherwise.
TypeModeRepartition ModeRepartitionCoursToModeRepartition(TypeModeRepartitionCours AMode);

// An imposed course is locked at its place again.
inline TypeVerrou EtatCoursToVerrou(TypeEtatCours AEtat) {
  return AEtat == Impose ? VerrouilleMemePlace : NonVerrouille;
}

}  // namespace calvane
