/*
 * Implements a sorted map from cardinal keys to values, where storing the default value means
 * removing the key. Values live in numbered slots, and the indexes hold slot numbers, so that
 * sorting moves only small integers. SetValeur is the entry for changes: it searches the key
 * index, then adds, removes or replaces, keeping the optional value index in step. Two cursors,
 * one per index, carry the iterations between calls. The last part supplies the value orders for
 * sets and strings.
 */
#include "transport/associations/AssociationsCardinal.h"

#include <algorithm>

#include "foundation/serialisation/Comparaisons.h"

namespace calvane {

// Binary search that also gives the insertion point when the key is absent: with keys 10, 20, 30
// and 25 sought, bas ends at 2, just before 30. With keys 10, 20, 20, 30 and repeated keys
// allowed, a search for 20 ends at 1, the first match.
template <class V>
bool TAssociationCardinal_BASE<V>::ChercherCle(uint32_t ACle, int32_t& APosition) const {
  int32_t bas = 0;
  int32_t haut = static_cast<int32_t>(FIndexCle.size()) - 1;
  bool trouve = false;
  while (bas <= haut) {
    int32_t milieu = bas + (haut - bas) / 2;
    uint32_t cle = FSlots[FIndexCle[milieu]].Cle;
    if (cle < ACle) {
      bas = milieu + 1;
    } else {
      if (cle == ACle) {
        trouve = true;
        if (FCleUnique) {
          APosition = milieu;
          return true;
        }
      }
      // Without unique keys, go on to the leftmost match.
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return trouve;
}

template <class V>
int32_t TAssociationCardinal_BASE<V>::PositionValeur(uint32_t ASlot) const {
  // Searches by slot number, not by value, so equal values cannot be confused. The slot must be in
  // the value index: callers erase at the result, which is the end position if nothing is found.
  auto trouve = std::find(FIndexValeur.begin(), FIndexValeur.end(), ASlot);
  return static_cast<int32_t>(trouve - FIndexValeur.begin());
}

template <class V>
void TAssociationCardinal_BASE<V>::InsererValeur(uint32_t ASlot) {
  const TSlot& slot = FSlots[ASlot];
  int32_t bas = 0;
  int32_t haut = static_cast<int32_t>(FIndexValeur.size()) - 1;
  while (bas <= haut) {
    int32_t milieu = bas + (haut - bas) / 2;
    const TSlot& autre = FSlots[FIndexValeur[milieu]];
    int comparaison = ComparerValeurs(autre.Valeur, slot.Valeur);
    // Equal values are ordered by key: between keys 10 and 30 holding the same value, key 20 is
    // inserted at position 1.
    if (comparaison < 0 || (comparaison == 0 && autre.Cle < slot.Cle))
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  FIndexValeur.insert(FIndexValeur.begin() + bas, ASlot);
}

template <class V>
void TAssociationCardinal_BASE<V>::Ajouter(uint32_t ACle, const V& AValeur, int32_t APosition) {
  uint32_t numero;
  if (!FLibres.empty()) {
    numero = FLibres.back();
    FLibres.pop_back();
  } else {
    numero = static_cast<uint32_t>(FSlots.size());
    FSlots.push_back({0, FDefaut});
  }
  FSlots[numero].Cle = ACle;
  FSlots[numero].Valeur = AValeur;
  // APosition must come from a ChercherCle made on the current index, or the key order is lost.
  FIndexCle.insert(FIndexCle.begin() + APosition, numero);
  if (FIndexeParValeur) InsererValeur(numero);
  ++FNombre;
}

template <class V>
void TAssociationCardinal_BASE<V>::Retirer(int32_t APosition) {
  uint32_t numero = FIndexCle[APosition];
  FIndexCle.erase(FIndexCle.begin() + APosition);
  bool partagee = false;
  if (FIndexeParValeur) {
    int32_t position = PositionValeur(numero);
    FIndexValeur.erase(FIndexValeur.begin() + position);
    auto memeValeur = [&](int32_t AAutre) {
      return AAutre >= 0 && AAutre < static_cast<int32_t>(FIndexValeur.size()) &&
             ComparerValeurs(FSlots[FIndexValeur[AAutre]].Valeur, FSlots[numero].Valeur) == 0;
    };
    // After the erase, the neighbours of the removed entry sit at position - 1 and position.
    // Removing the first 7 from 5, 7, 7, 9 leaves another 7 at position, so the value is still in
    // use. This must be settled before the value is moved out of its slot below.
    partagee = memeValeur(position - 1) || memeValeur(position);
  }
  V ancienne = std::move(FSlots[numero].Valeur);
  FSlots[numero].Valeur = FDefaut;
  FLibres.push_back(numero);
  --FNombre;
  if (FLibererValeurs && !(ancienne == FDefaut) && !partagee) LibererValeur(ancienne);
}

template <class V>
void TAssociationCardinal_BASE<V>::SetValeur(uint32_t ACle, const V& AValeur) {
  int32_t position = 0;
  bool present = ChercherCle(ACle, position);
  if (AValeur == FDefaut) {
    if (present) Retirer(position);
    return;
  }
  if (!present) {
    Ajouter(ACle, AValeur, position);
    return;
  }
  uint32_t numero = FIndexCle[position];
  if (FSlots[numero].Valeur == AValeur) return;
  // With unique keys and no value index, no position depends on the value, so it can be replaced
  // in place.
  if (FCleUnique && !FIndexeParValeur) {
    FSlots[numero].Valeur = AValeur;
    return;
  }
  // Out of the indexes, then back at the positions of the new value.
  FIndexCle.erase(FIndexCle.begin() + position);
  if (FIndexeParValeur) FIndexValeur.erase(FIndexValeur.begin() + PositionValeur(numero));
  FSlots[numero].Valeur = AValeur;
  // The erase shifted the later entries, so the position is searched afresh before the slot goes
  // back in.
  ChercherCle(ACle, position);
  FIndexCle.insert(FIndexCle.begin() + position, numero);
  if (FIndexeParValeur) InsererValeur(numero);
}

template <class V>
bool TAssociationCardinal_BASE<V>::SuivantParCle(uint32_t& ACle, V& AValeur) {
  if (FCurseurCle + 1 >= static_cast<int32_t>(FIndexCle.size())) {
    // The cursor returns to its start at the end, so a further call begins again with the first
    // key.
    FCurseurCle = -1;
    return false;
  }
  ++FCurseurCle;
  const TSlot& slot = FSlots[FIndexCle[FCurseurCle]];
  ACle = slot.Cle;
  AValeur = slot.Valeur;
  return true;
}

template <class V>
bool TAssociationCardinal_BASE<V>::ValeurSuivante(V& AValeur) {
  int32_t position = FCurseurValeur + 1;
  // Skips the rest of the current run of equal values: over 4, 4, 7 the cursor stops at 0, then at
  // 2, then the iteration ends.
  if (FCurseurValeur >= 0)
    while (position < static_cast<int32_t>(FIndexValeur.size()) &&
           ComparerValeurs(FSlots[FIndexValeur[position]].Valeur,
                           FSlots[FIndexValeur[FCurseurValeur]].Valeur) == 0)
      ++position;
  if (position >= static_cast<int32_t>(FIndexValeur.size())) {
    FCurseurValeur = -1;
    return false;
  }
  FCurseurValeur = position;
  AValeur = FSlots[FIndexValeur[position]].Valeur;
  return true;
}

template <class V>
void TAssociationCardinal_BASE<V>::Vider() {
  if (FLibererValeurs) {
    if (FIndexeParValeur) {
      V valeur = FDefaut;
      // The loop's copy serves only for the test; the hook receives the stored value, reached
      // through the cursor that the iteration has just placed.
      for (bool encore = PremiereValeur(valeur); encore; encore = ValeurSuivante(valeur))
        if (!(valeur == FDefaut)) LibererValeur(FSlots[FIndexValeur[FCurseurValeur]].Valeur);
    } else {
      for (uint32_t numero : FIndexCle) LibererValeur(FSlots[numero].Valeur);
    }
  }
  FSlots.clear();
  FLibres.clear();
  FIndexCle.clear();
  FIndexValeur.clear();
  FNombre = 0;
  FCurseurCle = -1;
  FCurseurValeur = -1;
}

// The template bodies are visible only in this unit, and the header declares these instances
// extern; another value type needs a line in both places.
template class TAssociationCardinal_BASE<TypeSet256>;
template class TAssociationCardinal_BASE<std::string>;
template class TAssociationCardinal_BASE<TypeEnsembleCardinal>;
template class TAssociationCardinal_BASE<uint32_t>;

int TAssociationCardinalSet_BASE::ComparerValeurs(const TypeSet256& AValeur1,
                                                  const TypeSet256& AValeur2) const {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  // Comparing {1, 5} with {1, 7} stops at 5, held by the first set, and gives -1; {1} comes after
  // {1, 2}.
  for (int element = 0; element <= 255; ++element) {
    bool dans1 = AValeur1.Contient(static_cast<uint8_t>(element));
    bool dans2 = AValeur2.Contient(static_cast<uint8_t>(element));
    if (dans1 != dans2) return dans1 ? -1 : 1;
  }
  return 0;
}

int TAssociationCardinalString_BASE::ComparerValeurs(const std::string& AValeur1,
                                                     const std::string& AValeur2) const {
  int resultat = 0;
  ComparerChaines(AValeur1, AValeur2, resultat);
  return resultat;
}

}  // namespace calvane
