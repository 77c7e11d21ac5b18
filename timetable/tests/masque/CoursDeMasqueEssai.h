#pragma once

// A course of a duration on weeks, placed at an offset, for the tests of a course's mask.

#include <cstdint>

#include "timetable/tests/BaseCalculEssai.h"

namespace calvane::essai {

inline uint32_t CoursDeMasque(TBaseCalculEssai& AEssai, uint32_t ADuree,
                              const TypeDomaine& ASemaines, TypeParenteCours AParente,
                              uint32_t APere = 0, uint32_t APlace = 0) {
  const uint32_t numero = AEssai.Cours(0, AParente, APere);
  auto& cours = AEssai.Table<TXiCours>();
  TypeCours ligne = cours.Donnees(numero);
  ligne.Duree = ADuree;
  ligne.DomaineCours = ASemaines;
  ligne.DomainePotentiel = ASemaines;
  ligne.Place = APlace;
  ligne.Periode = SemaineA;
  cours.Modifier(numero, ligne);
  return numero;
}

}  // namespace calvane::essai
