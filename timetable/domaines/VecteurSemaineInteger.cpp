/*
 * Combines weekly counters cell by cell, for one vector or for a list of them. OpererVecteur and
 * OpererScalaire visit the weeks of a filter and leave each calculation to Operer; the shortcuts
 * in the class only choose an operation and a filter. The arithmetic is plain int32_t without
 * saturation, so results have to stay in range.
 */
#include "timetable/domaines/VecteurSemaineInteger.h"

#include <algorithm>

namespace calvane {

int32_t TVecteurSemaineInteger::Operer(TypeOperation AOperation, int32_t AValeur,
                                       int32_t AOperande) {
  // AValeur is the left operand, which matters for the subtraction: 7 and 3 give 4.
  switch (AOperation) {
    case opAjouter:
      return AValeur + AOperande;
    case opSoustraire:
      return AValeur - AOperande;
    case opMultiplier:
      return AValeur * AOperande;
    case opMin:
      return std::min(AValeur, AOperande);
    case opMax:
      return std::max(AValeur, AOperande);
  }
  return AValeur;
}

// ASource may be this same vector, since each week reads its own cell before writing it.
void TVecteurSemaineInteger::OpererVecteur(TypeOperation AOperation,
                                           const TVecteurSemaineInteger& ASource,
                                           const TypeDomaine& AFiltreIndices) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (AFiltreIndices.Contient(semaine))
      FTab[static_cast<size_t>(semaine - 1)] =
          Operer(AOperation, FTab[static_cast<size_t>(semaine - 1)], ASource.GetValeur(semaine));
}

void TVecteurSemaineInteger::OpererScalaire(TypeOperation AOperation, int32_t AValeur,
                                            const TypeDomaine& AFiltreIndices) {
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (AFiltreIndices.Contient(semaine))
      FTab[static_cast<size_t>(semaine - 1)] =
          Operer(AOperation, FTab[static_cast<size_t>(semaine - 1)], AValeur);
}

// A value equal to the threshold stays out, and with a threshold of -1 the weeks still at 0 are
// included.
TypeDomaine TVecteurSemaineInteger::OuEstPlusGrand(int32_t ASeuil) const {
  TypeDomaine resultat;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (GetValeur(semaine) > ASeuil) resultat.AjouterSemaine(semaine);
  return resultat;
}

TypeDomaine TVecteurSemaineInteger::OuEstPlusGrand(const TVecteurSemaineInteger& ASeuils) const {
  TypeDomaine resultat;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (GetValeur(semaine) > ASeuils.GetValeur(semaine)) resultat.AjouterSemaine(semaine);
  return resultat;
}

// Each vector starts with 52 zeros; holding them by unique_ptr makes the list movable but not
// copyable.
TListeVecteursSemaineInteger::TListeVecteursSemaineInteger(size_t ANbVecteurs) {
  for (size_t i = 0; i < ANbVecteurs; ++i)
    FVecteurs.push_back(std::make_unique<TVecteurSemaineInteger>());
}

void TListeVecteursSemaineInteger::Ajouter(const TListeVecteursSemaineInteger& ASource) {
  for (size_t i = 0; i < std::min(FVecteurs.size(), ASource.FVecteurs.size()); ++i)
    FVecteurs[i]->Ajouter(*ASource.FVecteurs[i]);
}

// There is no floor at 0: taking 3 from 1 leaves -2.
void TListeVecteursSemaineInteger::Decrementer(const TypeDomaine& AIndices, int32_t AValeur) {
  for (auto& vecteur : FVecteurs) vecteur->Decrementer(AIndices, AValeur);
}

void TListeVecteursSemaineInteger::Multiplier(int32_t AVal) {
  for (auto& vecteur : FVecteurs) vecteur->Multiplier(AVal);
}

}  // namespace calvane
