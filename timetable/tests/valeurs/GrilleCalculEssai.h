/*
 * Builds inputs for grid tests: a week layout whose derived counts agree with each other, and a
 * set of weeks from a list of numbers.
 */
#pragma once

// A grid of five days of eight places for the grid tests.

#include "schooldata/grille/ParametresGrille.h"

namespace calvane::essai {

inline TypeInfoGrilleCalcul GrilleHuitPlaces(uint32_t AJours = 5, uint32_t AParJour = 8) {
  TypeInfoGrilleCalcul info;
  info.JoursParSemaine = AJours;
  // The Moins1 fields are last indexes: 4, 7 and 39 by default. A count of 0 would wrap.
  info.JoursParSemaineMoins1 = AJours - 1;
  info.SequencesParJour = AParJour;
  info.PlacesParSequence = 1;
  info.PlacesParJour = AParJour;
  info.PlacesParJourMoins1 = AParJour - 1;
  info.PlacesParSemaine = AJours * AParJour;
  info.PlacesParSemaineMoins1 = AJours * AParJour - 1;
  return info;
}

inline TypeDomaine DomaineDe(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

}  // namespace calvane::essai
