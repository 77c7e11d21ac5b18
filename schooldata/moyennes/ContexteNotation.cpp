/*
 * Copies the four grading settings between the one shared context and a single saved slot, where a
 * second save replaces the first.
 */
#include "schooldata/moyennes/ContexteNotation.h"

namespace calvane {

TContexteNotation& TContexteNotation::Instance() {
  static TContexteNotation instance;
  return instance;
}

void TContexteNotation::Definir(const TContexteNotationSauve& AEtat) {
  PeriodeNotationCalcul = AEtat.PeriodeNotationCalcul;
  NumeroPeriodeNotationCourante = AEtat.NumeroPeriodeNotationCourante;
  ChoixNotationCourant = AEtat.ChoixNotationCourant;
  GenreNotationCourant = AEtat.GenreNotationCourant;
}

void TContexteNotation::SauverContexteNotation() {
  FSauve = Etat();
}

void TContexteNotation::RestaurerContexteNotation() {
  Definir(FSauve);
}

// IndexCalcul is left alone: the guard that set it puts it back.
void TContexteNotation::Reinitialiser() {
  Definir({});
  ChoixParNotationParGenre = {};
  NumeroProfesseurCourant = 0;
  FSauve = {};
}

}  // namespace calvane
