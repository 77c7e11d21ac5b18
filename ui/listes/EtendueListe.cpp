/*
 * Keeps one integer per column or row, but only once a value is written or entries are inserted;
 * until then reads give the caller's default. Changer does the growing and shrinking, and Ecrire
 * uses it to create the array at full size. The array counts as existing exactly while Changer
 * leaves entries in it.
 */
#include "ui/listes/EtendueListe.h"

#include <algorithm>

#include "ui/listes/ListCoord.h"

namespace calvane {

int32_t TEtendueListe::Lire(int32_t AIndice, int32_t ACompteCourant, int32_t ADefaut) const {
  // Both counts are checked, since the list's current count and the stored one may differ.
  if (!FExiste || AIndice < 0 || AIndice >= ACompteCourant || AIndice >= Compte()) {
    return ADefaut;
  }
  return FValeurs[static_cast<size_t>(AIndice)];
}

void TEtendueListe::Ecrire(int32_t AIndice, int32_t AValeur, int32_t ACompteCourant,
                           int32_t ADefaut) {
  if (!FExiste) {
    Liberer();
    Changer(0, ACompteCourant, ADefaut);
    FExiste = true;
  }
  // An index outside the array throws std::out_of_range rather than growing it.
  FValeurs.at(static_cast<size_t>(AIndice)) = AValeur;
}

void TEtendueListe::Changer(int32_t APosition, int32_t ANombre, int32_t ADefaut) {
  if (ANombre == 0) {
    return;
  }
  const int32_t ancien = Compte();
  if (APosition < 0 || APosition > ancien) {
    throw EInvalidListOperation("Index de grille hors limites");
  }
  // Added in 64 bits, so a large count cannot overflow before it is compared with the limit. The
  // checks come before the array is touched, so a refused change leaves it as it was.
  const int64_t nouveau = static_cast<int64_t>(ancien) + ANombre;
  if (nouveau < 0 || APosition + static_cast<int64_t>(std::min(ANombre, 0)) < 0) {
    throw EInvalidListOperation("Trop de lignes ou colonnes supprimées");
  }
  if (nouveau > KCompteMax) {
    throw EInvalidListOperation("Grille trop grande pour l'opération");
  }
  if (ANombre > 0) {
    FValeurs.insert(FValeurs.begin() + APosition, static_cast<size_t>(ANombre), ADefaut);
  } else {
    // Removal goes backwards from APosition: position 5 with -2 removes entries 3 and 4, while
    // position 1 with -3 was refused above.
    FValeurs.erase(FValeurs.begin() + (APosition + ANombre), FValeurs.begin() + APosition);
  }
  FExiste = !FValeurs.empty();
  if (!FExiste) {
    FValeurs.shrink_to_fit();
  }
}

void TEtendueListe::Deplacer(int32_t ADe, int32_t AVers) {
  if (!FExiste || ADe == AVers || ADe < 0 || AVers < 0 || ADe >= Compte() || AVers >= Compte()) {
    return;
  }
  const auto de = FValeurs.begin() + ADe;
  const auto vers = FValeurs.begin() + AVers;
  if (ADe < AVers) {
    // With 10, 20, 30, 40, moving entry 0 to 2 gives 20, 30, 10, 40; in the other branch, moving 3
    // to 1 gives 10, 40, 20, 30.
    std::rotate(de, de + 1, vers + 1);
  } else {
    std::rotate(vers, de, de + 1);
  }
}

void TEtendueListe::Liberer() {
  FExiste = false;
  FValeurs.clear();
  FValeurs.shrink_to_fit();
}

void TEtendueListe::Relever(int32_t AMinimum) {
  for (int32_t& valeur : FValeurs) {
    valeur = std::max(valeur, AMinimum);
  }
}

}  // namespace calvane
