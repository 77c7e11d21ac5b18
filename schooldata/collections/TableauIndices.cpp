/*
 * Keeps a sorted or unsorted list of cardinals in a vector sized to the capacity, so slots from
 * FCount on hold no value of the list. Insertions go through Inserer, which calls Grandir when the
 * block is full. Chercher and AjouterTrie need ascending values, an order that Ajouter and
 * AjouterTableau do not maintain. Positions are handed out 1-based, while storage is 0-based.
 */
#include "schooldata/collections/TableauIndices.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/Formateur.h"

namespace calvane {

void TTableauIndices::Vider() {
  FElements.clear();
  FElements.shrink_to_fit();
  FCount = 0;
}

// Rounds up by whole steps and never shrinks: from 0 with a step of 16, asking for 17 gives 32. A
// step below 1 counts as 1, or the loop would not end.
void TTableauIndices::Grandir(int32_t ANombreVoulu) {
  const int32_t pas = std::max(FDelta, 1);
  int32_t capacite = Capacite();
  while (capacite < ANombreVoulu) capacite += pas;
  FElements.resize(static_cast<size_t>(capacite));
}

void TTableauIndices::Inserer(int32_t AIndice, uint32_t AValeur) {
  if (FCount == Capacite()) Grandir(FCount + 1);
  // Copies from the end because source and target overlap; a forward copy would overwrite values
  // not yet moved.
  std::copy_backward(FElements.begin() + AIndice, FElements.begin() + FCount,
                     FElements.begin() + FCount + 1);
  FElements[static_cast<size_t>(AIndice)] = AValeur;
  ++FCount;
}

bool TTableauIndices::Chercher(uint32_t AValeur, int32_t& APosition) const {
  int32_t bas = 0;
  int32_t haut = FCount + 1;
  // Until a match, bas is before the value and haut at or after it. In 10, 20, 30, looking for 25
  // ends with bas 2 and haut 3; an equal element moves both to milieu, which ends the loop.
  while (bas + 1 < haut) {
    const int32_t milieu = (bas + haut) / 2;
    const uint32_t element = GetElement0(milieu - 1);
    if (element >= AValeur) haut = milieu;
    if (AValeur >= element) bas = milieu;
  }
  APosition = haut;
  return haut <= FCount && GetElement0(haut - 1) == AValeur;
}

bool TTableauIndices::ChercherSequentiel(uint32_t AValeur, int32_t& APosition) const {
  for (int32_t i = 0; i < FCount; ++i) {
    if (GetElement0(i) == AValeur) {
      APosition = i + 1;
      return true;
    }
  }
  return false;
}

bool TTableauIndices::AjouterTrie(uint32_t AValeur) {
  int32_t position = 0;
  if (Chercher(AValeur, position)) return false;
  Inserer(position - 1, AValeur);
  return true;
}

bool TTableauIndices::Ajouter(uint32_t AValeur) {
  Inserer(FCount, AValeur);
  return true;
}

void TTableauIndices::Dedoublonner() {
  std::unordered_set<uint32_t> vus;
  int32_t garde = 0;
  // garde never passes i, so no unread value is overwritten: 5, 3, 5, 7 becomes 5, 3, 7.
  for (int32_t i = 0; i < FCount; ++i)
    if (vus.insert(GetElement0(i)).second) FElements[static_cast<size_t>(garde++)] = GetElement0(i);
  FCount = garde;
}

void TTableauIndices::Copier(const TTableauIndices& AAutre) {
  if (&AAutre == this) return;
  FElements = AAutre.FElements;
  FCount = AAutre.FCount;
}

void TTableauIndices::AjouterTableau(const TTableauIndices& AAutre) {
  if (Capacite() == 0) {
    Copier(AAutre);
    return;
  }
  const int32_t nombre = AAutre.FCount;
  // Growing comes before the iterators are taken, which a resize could invalidate.
  Grandir(FCount + nombre);
  std::copy_n(AAutre.FElements.begin(), nombre, FElements.begin() + FCount);
  FCount += nombre;
}

void TTableauIndices::Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  AFormateur.EcrireLongInt(FCount);
  for (uint32_t valeur : Elements()) AFormateur.EcrireLongWord(valeur);
}

void TTableauIndices::Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation&) {
  Vider();
  if (FDelta == 0) FDelta = 16;
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  // Each value takes four bytes: a count beyond what is left would only size memory.
  TStream* flux = AFormateur.GetFlux();
  if (nombre < 0 || (flux && nombre > flux->Restant() / 4))
    throw EReadError("Nombre d'indices invalide");
  Grandir(nombre);
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t valeur = 0;
    AFormateur.LireLongWord(valeur);
    FElements[static_cast<size_t>(i)] = valeur;
  }
  // Set last, so a read that throws leaves the count at 0.
  FCount = nombre;
}

void EnregistrerTableauIndices() {
  TObjetSerialisable::DeclarerMetaInfo<TTableauIndices>();
}

}  // namespace calvane
