/*
 * Translates the generation mode of a complex course into the distribution mode, name by name
 * rather than by ordinal.
 */
#include "schooldata/cours/ModeRepartition.h"

namespace calvane {

TypeModeRepartition ModeRepartitionCoursToModeRepartition(TypeModeRepartitionCours AMode) {
  // The generation modes number alternation and fortnights the other way round.
  switch (AMode) {
    case rModeRepartitionQuelconque:
      return TypeModeRepartition::Personnalise;
    case rModeRepartitionStd:
      return TypeModeRepartition::Simple;
    case rModeRepartitionQuinzaines:
      return TypeModeRepartition::SimpleQ;
    case rModeRepartitionAlternance:
      return TypeModeRepartition::Alterne;
    case rModeRepartitionAlternanceQuinzaines:
      return TypeModeRepartition::AlterneQ;
    case rModeRepartitionStdPermutable:
      return TypeModeRepartition::SimplePermutable;
    case rModeRepartitionQuinzainesClasses:
      return TypeModeRepartition::QuinzainesClasses;
  }
  // Reached only by a value that names no enumerator, such as 7 cast to the type, whose last
  // ordinal is 6. With no default label, compilers can still warn when a new enumerator has no
  // case.
  return TypeModeRepartition::Aucun;
}

}  // namespace calvane
