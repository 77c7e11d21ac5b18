/*
 * Implements a sorted set and an insertion-ordered list of resources over a shared array that is
 * copied before a write. In both, the first FCount slots are live and the rest is spare capacity.
 * Additions call Grandir before Ecriture, so that the pointer obtained refers to the final,
 * unshared array. Iterators run over a snapshot, and the set's order lets search, union,
 * intersection and equality avoid comparing every pair.
 */
#include "schooldata/ressources/CollectionsGenreRessource.h"

#include <algorithm>

#include "foundation/collections/Ensemble.h"

namespace calvane {

namespace detail {

TypeGenreRessourceEtNumero* TTableauRessourcesPartage::Ecriture() {
  // Another holder keeps the old array and sees none of the coming writes. A pointer taken from
  // Lecture beforehand may therefore refer to the old array.
  if (Partage()) FItems = std::make_shared<TElements>(*FItems);
  return FItems ? FItems->data() : nullptr;
}

void TTableauRessourcesPartage::Redimensionner(int32_t ACapacite) {
  if (!FItems) {
    FItems = std::make_shared<TElements>(static_cast<size_t>(ACapacite));
    return;
  }
  // Detaches first: a resize of a shared array would reach its other holders.
  Ecriture();
  FItems->resize(static_cast<size_t>(ACapacite));
}

void TTableauRessourcesPartage::Grandir(int32_t ACount) {
  // Returns while a free slot remains. Otherwise the capacity goes 0, 8, 12, 18, 27, growing by
  // half so that repeated additions stay cheap.
  if (ACount < Capacite()) return;
  const int32_t capacite = Capacite();
  Redimensionner(capacite < 8 ? 8 : capacite + capacite / 2);
}

TTableauRessourcesPartage::TElements TTableauRessourcesPartage::Copie(int32_t ACount) const {
  if (!FItems) return {};
  return TElements(FItems->begin(), FItems->begin() + ACount);
}

const TTableauRessourcesPartage::TElements& TTableauRessourcesPartage::Propre(int32_t ACount) {
  if (!FItems) FItems = std::make_shared<TElements>();
  Ecriture();
  // Cuts the spare slots, so the vector returned holds exactly the live elements; the next
  // addition will have to grow it again.
  FItems->resize(static_cast<size_t>(ACount));
  return *FItems;
}

}  // namespace detail

namespace {

std::shared_ptr<const std::vector<TypeGenreRessourceEtNumero>> Instantane(
    std::vector<TypeGenreRessourceEtNumero> AElements) {
  // The iterator shares this constant copy, so changes to the collection during a walk do not
  // affect it.
  return std::make_shared<const std::vector<TypeGenreRessourceEtNumero>>(std::move(AElements));
}

}  // namespace

bool TypeEnsembleGenreRessourceEtNumero::Chercher(const TypeGenreRessourceEtNumero& AElement,
                                                  int32_t& APosition) const {
  // An empty set gives haut = -1, so the loop is skipped and the array isn't read.
  int32_t bas = 0, haut = FCount - 1;
  const TypeGenreRessourceEtNumero* items = FItems.Lecture();
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    if (items[milieu] < AElement)
      bas = milieu + 1;
    else if (items[milieu] == AElement) {
      APosition = milieu;
      return true;
    } else
      haut = milieu - 1;
  }
  // Where the element would have to go. In A, C, E a search for D looks at C, then E, and ends
  // with bas = 2, between the two.
  APosition = bas;
  return false;
}

bool TypeEnsembleGenreRessourceEtNumero::Contient(
    const TypeGenreRessourceEtNumero& AElement) const {
  if (FCount == 0) return false;
  int32_t position;
  return Chercher(AElement, position);
}

bool TypeEnsembleGenreRessourceEtNumero::Ajouter(const TypeGenreRessourceEtNumero& AElement) {
  int32_t position = FCount;
  // An element above the last one is appended at FCount without a search, which makes sorted input
  // cheap. Otherwise Chercher both detects a duplicate and sets the position.
  if (FCount > 0 && !(FItems.Lecture()[FCount - 1] < AElement) && Chercher(AElement, position))
    return false;
  InsererA(position, AElement);
  return true;
}

bool TypeEnsembleGenreRessourceEtNumero::Retirer(const TypeGenreRessourceEtNumero& AElement) {
  int32_t position;
  if (!Chercher(AElement, position)) return false;
  SupprimerPlage(position, 1);
  return true;
}

void TypeEnsembleGenreRessourceEtNumero::InsererA(int32_t APosition,
                                                  const TypeGenreRessourceEtNumero& AElement) {
  // Order and uniqueness are the caller's duty: APosition must lie from 0 to FCount and keep the
  // array sorted. The array must grow first, since the shift writes one slot past the last
  // element.
  FItems.Grandir(FCount);
  TypeGenreRessourceEtNumero* items = FItems.Ecriture();
  std::move_backward(items + APosition, items + FCount, items + FCount + 1);
  items[APosition] = AElement;
  ++FCount;
}

TypeGenreRessourceEtNumero TypeEnsembleGenreRessourceEtNumero::ExtraireA(int32_t APosition) {
  const TypeGenreRessourceEtNumero element = FItems.Lecture()[APosition];
  SupprimerPlage(APosition, 1);
  return element;
}

void TypeEnsembleGenreRessourceEtNumero::SupprimerPlage(int32_t APosition, int32_t ANombre) {
  TypeGenreRessourceEtNumero* items = FItems.Ecriture();
  // With five elements, position 1 and two to remove, slots 3 and 4 move to 1 and 2, then slots 3
  // and 4 are reset and FCount becomes 3.
  std::move(items + APosition + ANombre, items + FCount, items + APosition);
  std::fill(items + FCount - ANombre, items + FCount, TypeGenreRessourceEtNumero{});
  FCount -= ANombre;
}

void TypeEnsembleGenreRessourceEtNumero::Affecter(
    const std::vector<TypeGenreRessourceEtNumero>& AElements) {
  Vider();
  AjouterTableau(AElements);
}

void TypeEnsembleGenreRessourceEtNumero::AjouterTableau(
    const std::vector<TypeGenreRessourceEtNumero>& AElements) {
  for (const TypeGenreRessourceEtNumero& element : AElements) Ajouter(element);
}

int32_t TypeEnsembleGenreRessourceEtNumero::AjouterEnsemble(
    const TypeEnsembleGenreRessourceEtNumero& AAutre) {
  const int32_t avant = FCount;
  TypeEnsembleGenreRessourceEtNumero resultat;
  UnionEnsembles(*this, AAutre, resultat);
  *this = resultat;
  // The number of elements that were new: {A, C} joined with {B, C} gives 3 - 2 = 1.
  return FCount - avant;
}

TIterateurRessources TypeEnsembleGenreRessourceEtNumero::Iterateur() const {
  return TIterateurRessources(Instantane(VersTableau()));
}

void UnionEnsembles(const TypeEnsembleGenreRessourceEtNumero& AGauche,
                    const TypeEnsembleGenreRessourceEtNumero& ADroite,
                    TypeEnsembleGenreRessourceEtNumero& AResultat) {
  std::vector<TypeGenreRessourceEtNumero> reunion;
  reunion.reserve(static_cast<size_t>(AGauche.Count() + ADroite.Count()));
  int32_t i = 0, j = 0;
  while (i < AGauche.Count() && j < ADroite.Count()) {
    if (AGauche[i] < ADroite[j])
      reunion.push_back(AGauche[i++]);
    else if (ADroite[j] < AGauche[i])
      reunion.push_back(ADroite[j++]);
    else {
      reunion.push_back(AGauche[i++]);
      ++j;
    }
  }
  for (; i < AGauche.Count(); ++i) reunion.push_back(AGauche[i]);
  for (; j < ADroite.Count(); ++j) reunion.push_back(ADroite[j]);
  TypeEnsembleGenreRessourceEtNumero resultat;
  // The merged elements are already in order and distinct, so they can be appended without a
  // search.
  for (const auto& element : reunion) resultat.InsererA(resultat.Count(), element);
  AResultat = resultat;
}

void IntersectionEnsembles(const TypeEnsembleGenreRessourceEtNumero& AGauche,
                           const TypeEnsembleGenreRessourceEtNumero& ADroite,
                           TypeEnsembleGenreRessourceEtNumero& AResultat) {
  // Built aside and assigned at the end, so AResultat may be one of the two operands.
  TypeEnsembleGenreRessourceEtNumero resultat;
  int32_t i = 0, j = 0;
  while (i < AGauche.Count() && j < ADroite.Count()) {
    if (AGauche[i] < ADroite[j])
      ++i;
    else if (ADroite[j] < AGauche[i])
      ++j;
    else {
      resultat.InsererA(resultat.Count(), AGauche[i++]);
      ++j;
    }
  }
  AResultat = resultat;
}

int32_t TypeListeGenreRessourceEtNumero::Ajouter(const TypeGenreRessourceEtNumero& AElement) {
  FItems.Grandir(FCount);
  FItems.Ecriture()[FCount] = AElement;
  return FCount++;
}

void TypeListeGenreRessourceEtNumero::AjouterTableau(
    const std::vector<TypeGenreRessourceEtNumero>& AElements) {
  for (const TypeGenreRessourceEtNumero& element : AElements) Ajouter(element);
}

void TypeListeGenreRessourceEtNumero::Affecter(
    const std::vector<TypeGenreRessourceEtNumero>& AElements) {
  FItems.Liberer();
  FCount = 0;
  AjouterTableau(AElements);
}

int32_t TypeListeGenreRessourceEtNumero::RemoveAll(const TypeGenreRessourceEtNumero& AElement) {
  // Checked first so that a shared array isn't copied when nothing matches.
  if (IndexDe(AElement) < 0) return 0;
  TypeGenreRessourceEtNumero* items = FItems.Ecriture();
  TypeGenreRessourceEtNumero* fin = std::remove(items, items + FCount, AElement);
  const auto retires = static_cast<int32_t>(items + FCount - fin);
  FCount -= retires;
  return retires;
}

int32_t TypeListeGenreRessourceEtNumero::IndexDe(const TypeGenreRessourceEtNumero& AElement,
                                                 int32_t APremier) const {
  const TypeGenreRessourceEtNumero* items = FItems.Lecture();
  for (int32_t i = std::max(APremier, 0); i < FCount; ++i)
    if (items[i] == AElement) return i;
  // Negative whatever the size: -1 for an empty list, -4 for three elements. Test for a value
  // below 0, not for -1.
  return -(FCount + 1);
}

TypeGenreRessourceEtNumero TypeListeGenreRessourceEtNumero::Element(int32_t AIndex) const {
  // Negative indexes count from the end: of three elements, -1 gives 2 and -3 gives 0, while -4
  // stays negative and raises the error.
  const int32_t index = AIndex < 0 ? FCount + AIndex : AIndex;
  if (index < 0 || index >= FCount) LeverErreurIntervalle();
  return FItems.Lecture()[index];
}

TypeListeGenreRessourceEtNumero operator+(const TypeListeGenreRessourceEtNumero& AGauche,
                                          const TypeListeGenreRessourceEtNumero& ADroite) {
  TypeListeGenreRessourceEtNumero resultat;
  resultat.AjouterTableau(AGauche.VersTableau());
  resultat.AjouterTableau(ADroite.VersTableau());
  return resultat;
}

TIterateurRessources TypeListeGenreRessourceEtNumero::Iterateur() const {
  return TIterateurRessources(Instantane(VersTableau()));
}

bool TComparateurEnsembleRessources::Equals(
    const TypeEnsembleGenreRessourceEtNumero& AGauche,
    const TypeEnsembleGenreRessourceEtNumero& ADroite) const {
  if (AGauche.Count() != ADroite.Count()) return false;
  // Both sets are sorted, so equal sets have equal elements at equal positions.
  for (int32_t i = 0; i < AGauche.Count(); ++i)
    if (!(AGauche[i] == ADroite[i])) return false;
  return true;
}

int32_t TComparateurEnsembleRessources::GetHashCode(
    const TypeEnsembleGenreRessourceEtNumero& AValeur) const {
  uint32_t h = 2166136261u;
  for (int32_t i = 0; i < AValeur.Count(); ++i) {
    h = (h ^ static_cast<uint32_t>(AValeur[i].Genre)) * 16777619u;
    // Mixes in the low three bytes of Numero, lowest first. Numbers that differ only above them
    // share a hash, and Equals still tells them apart.
    for (int32_t octet = 0; octet < 3; ++octet)
      h = (h ^ ((AValeur[i].Numero >> (8 * octet)) & 0xFF)) * 16777619u;
  }
  return static_cast<int32_t>(h);
}

const TComparateurEnsembleRessources& ComparateurEnsembleRessources() {
  // Created on the first call, once even with several threads, and then shared by callers.
  static const std::unique_ptr<TComparateurEnsembleRessources> comparateur =
      CreerPossede<TComparateurEnsembleRessources>();
  return *comparateur;
}

}  // namespace calvane
