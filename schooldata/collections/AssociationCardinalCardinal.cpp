/*
 * Associates unsigned keys with unsigned values, one or several per key. The pairs sit in a pool
 * of numbered slots, and sorted vectors of slot numbers give the orders: FIndexCles by key then
 * value, and the optional FIndexValeurs by value then key. Searches answer a position, that of the
 * match or the insertion point, which Inserer, Retirer and ChangerValeur take and which goes stale
 * at the next change. The walks keep their cursors in the object as index positions, so adding or
 * removing pairs during a walk shifts what comes next.
 */
#include "schooldata/collections/AssociationCardinalCardinal.h"

namespace calvane {

namespace {

// One allocation for every 20 entries.
template <class T>
void Agrandir(std::vector<T>& ATableau) {
  // Has to run before the insertion: a vector full at 40 entries then asks for room for 60 instead
  // of growing by its own policy.
  if (ATableau.size() == ATableau.capacity()) ATableau.reserve(ATableau.capacity() + 20);
}

}  // namespace

TAssociationCardinalCardinal_BASE::TAssociationCardinalCardinal_BASE(uint32_t AValeurParDefaut,
                                                                     bool AAvecIndexValeurs,
                                                                     bool AClesUniques)
    : FClesUniques(AClesUniques),
      FAvecIndexValeurs(AAvecIndexValeurs),
      FValeurParDefaut(AValeurParDefaut) {}

TAssociationCardinalCardinal_BASE::~TAssociationCardinalCardinal_BASE() {
  Vider();
}

// Leaves in APosition the first pair of the key, or the place to insert it when absent. With keys
// 3, 5, 9 and 6 sought, the search passes 5, stops before 9 and answers false with position 2.
bool TAssociationCardinalCardinal_BASE::ChercherCle(uint32_t ACle, int32_t& APosition) const {
  int32_t bas = 0;
  int32_t haut = NombrePaires() - 1;
  bool trouve = false;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const uint32_t cle = PaireALaPosition(milieu).Cle;
    if (cle < ACle) {
      bas = milieu + 1;
    } else {
      // When keys may repeat, a match doesn't end the search: the upper bound keeps moving down
      // until bas is on the key's first pair. With keys 4, 4, 4, 7 and 4 sought, it matches at 1,
      // then at 0, and ends with bas at 0.
      haut = milieu - 1;
      if (cle == ACle) {
        trouve = true;
        if (FClesUniques) {
          bas = milieu;
          break;
        }
      }
    }
  }
  APosition = bas;
  return trouve;
}

bool TAssociationCardinalCardinal_BASE::ChercherPaire(uint32_t ACle, uint32_t AValeur,
                                                      int32_t& APosition) const {
  return ChercherDans(FIndexCles, ACle, AValeur, false, APosition);
}

// Goes on past a match to the first entry of the value, which carries its smallest key;
// PremiereCleDeValeur starts its walk there.
bool TAssociationCardinalCardinal_BASE::ChercherValeur(uint32_t AValeur, int32_t& APosition) const {
  int32_t bas = 0;
  int32_t haut = static_cast<int32_t>(FIndexValeurs.size()) - 1;
  bool trouve = false;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const uint32_t valeur =
        FPool[static_cast<size_t>(FIndexValeurs[static_cast<size_t>(milieu)])].Valeur;
    if (valeur < AValeur) {
      bas = milieu + 1;
    } else {
      if (valeur == AValeur) trouve = true;
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return trouve;
}

bool TAssociationCardinalCardinal_BASE::ChercherValeurCle(uint32_t AValeur, uint32_t ACle,
                                                          int32_t& APosition) const {
  return ChercherDans(FIndexValeurs, ACle, AValeur, true, APosition);
}

// Packs a pair into one 64-bit number, so a single comparison orders by the high half then the low
// one. Key 2 with value 5 gives 8589934597 by key and 21474836482 by value. AParValeur must match
// the order AIndex is sorted in. On a miss APosition is the insertion point.
bool TAssociationCardinalCardinal_BASE::ChercherDans(const std::vector<int32_t>& AIndex,
                                                     uint32_t ACle, uint32_t AValeur,
                                                     bool AParValeur, int32_t& APosition) const {
  // Pairs ordered by key then value, or by value then key.
  const uint64_t cherchee =
      AParValeur ? (uint64_t{AValeur} << 32) | ACle : (uint64_t{ACle} << 32) | AValeur;
  int32_t bas = 0;
  int32_t haut = static_cast<int32_t>(AIndex.size()) - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const TypePaire& paire = FPool[static_cast<size_t>(AIndex[static_cast<size_t>(milieu)])];
    const uint64_t rang = AParValeur ? (uint64_t{paire.Valeur} << 32) | paire.Cle
                                     : (uint64_t{paire.Cle} << 32) | paire.Valeur;
    if (rang < cherchee) {
      bas = milieu + 1;
    } else if (rang == cherchee) {
      APosition = milieu;
      return true;
    } else {
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return false;
}

void TAssociationCardinalCardinal_BASE::InsererDans(std::vector<int32_t>& AIndex, int32_t APosition,
                                                    int32_t AEmplacement) {
  Agrandir(AIndex);
  AIndex.insert(AIndex.begin() + APosition, AEmplacement);
}

// APosition must be the insertion point in the key index, with no change made since it was found.
// Slots given back by Retirer are reused first; the pool grows only when none is left.
void TAssociationCardinalCardinal_BASE::Inserer(int32_t APosition, uint32_t ACle,
                                                uint32_t AValeur) {
  int32_t emplacement;
  if (!FLibres.empty()) {
    emplacement = FLibres.back();
    FLibres.pop_back();
  } else {
    if (static_cast<size_t>(FUtilises) == FPool.size()) {
      Agrandir(FPool);
      FPool.emplace_back();
    }
    emplacement = FUtilises++;
  }
  FPool[static_cast<size_t>(emplacement)] = {ACle, AValeur};
  if (FAvecIndexValeurs) {
    int32_t position = 0;
    ChercherValeurCle(AValeur, ACle, position);
    InsererDans(FIndexValeurs, position, emplacement);
  }
  InsererDans(FIndexCles, APosition, emplacement);
}

// The value index is searched while the pool still holds the old value. Resetting Valeur any
// earlier would make that search miss and leave a freed slot in the index. The slot stays in the
// pool and its number goes to FLibres.
void TAssociationCardinalCardinal_BASE::Retirer(int32_t APosition) {
  const int32_t emplacement = FIndexCles[static_cast<size_t>(APosition)];
  TypePaire& paire = FPool[static_cast<size_t>(emplacement)];
  if (FAvecIndexValeurs) {
    int32_t position = 0;
    if (ChercherValeurCle(paire.Valeur, paire.Cle, position))
      FIndexValeurs.erase(FIndexValeurs.begin() + position);
  }
  FIndexCles.erase(FIndexCles.begin() + APosition);
  paire.Valeur = FValeurParDefaut;
  if (FLibres.size() == FLibres.capacity()) FLibres.reserve(FLibres.size() + 20);
  FLibres.push_back(emplacement);
}

void TAssociationCardinalCardinal_BASE::ChangerValeur(int32_t APosition, uint32_t AValeur) {
  // Overwriting in place is possible only when no index order depends on the value. Otherwise the
  // pair is taken out and put back where it now belongs: with 2 and 7 under key 5, changing 2 to 9
  // moves the pair after 7.
  if (!FClesUniques || FAvecIndexValeurs) {
    const uint32_t cle = PaireALaPosition(APosition).Cle;
    Retirer(APosition);
    int32_t position = 0;
    if (FClesUniques)
      ChercherCle(cle, position);
    else
      ChercherPaire(cle, AValeur, position);
    Inserer(position, cle, AValeur);
    return;
  }
  FPool[static_cast<size_t>(FIndexCles[static_cast<size_t>(APosition)])].Valeur = AValeur;
}

uint32_t TAssociationCardinalCardinal_BASE::GetValeur(uint32_t ACle) const {
  int32_t position = 0;
  return ChercherCle(ACle, position) ? PaireALaPosition(position).Valeur : FValeurParDefaut;
}

// Acts on the key's first pair, the one with its smallest value, and leaves the others alone. The
// default value is never stored: setting it removes that pair.
void TAssociationCardinalCardinal_BASE::SetValeur(uint32_t ACle, uint32_t AValeur) {
  int32_t position = 0;
  const bool present = ChercherCle(ACle, position);
  if (AValeur == FValeurParDefaut) {
    if (present) Retirer(position);
    return;
  }
  if (!present) {
    Inserer(position, ACle, AValeur);
    return;
  }
  if (PaireALaPosition(position).Valeur == AValeur) return;
  // With several values per key the new value may already stand as a later pair.
  int32_t autre = 0;
  // With 2 and 7 under key 5, setting 7 drops the pair of 2 and keeps the 7 already there, so no
  // pair is stored twice.
  if (!FClesUniques && ChercherPaire(ACle, AValeur, autre)) {
    Retirer(position);
    return;
  }
  ChangerValeur(position, AValeur);
}

void TAssociationCardinalCardinal_BASE::SetAssocies(uint32_t ACle, uint32_t AValeur,
                                                    bool AAssocier) {
  // The default removes every pair of the key, whatever AAssocier says.
  if (AValeur == FValeurParDefaut) {
    SupprimerCle(ACle);
    return;
  }
  int32_t position = 0;
  const bool present = ChercherPaire(ACle, AValeur, position);
  if (AAssocier && !present) {
    if (FClesUniques) {
      // One value per key: the new value takes the key's place.
      SetValeur(ACle, AValeur);
      return;
    }
    Inserer(position, ACle, AValeur);
  } else if (!AAssocier && present) {
    Retirer(position);
  }
}

bool TAssociationCardinalCardinal_BASE::GetAssocies(uint32_t ACle, uint32_t AValeur) const {
  int32_t position = 0;
  return ChercherPaire(ACle, AValeur, position);
}

int32_t TAssociationCardinalCardinal_BASE::SupprimerCle(uint32_t ACle) {
  int32_t position = 0;
  int32_t nombre = 0;
  if (!ChercherCle(ACle, position)) return 0;
  // The position doesn't advance, because each Retirer brings the next pair to the same place.
  while (position < NombrePaires() && PaireALaPosition(position).Cle == ACle) {
    Retirer(position);
    ++nombre;
  }
  return nombre;
}

void TAssociationCardinalCardinal_BASE::Vider() {
  FPool.clear();
  FIndexCles.clear();
  FIndexValeurs.clear();
  FLibres.clear();
  // Has to return to 0 with the pool, since Inserer compares it with the pool's size to decide
  // when to add a slot.
  FUtilises = 0;
  FCurseurCle = -1;
  FCurseurValeur = -1;
  FCurseurClesDeValeur = -1;
}

bool TAssociationCardinalCardinal_BASE::Contient(uint32_t ACle) const {
  int32_t position = 0;
  return ChercherCle(ACle, position);
}

int32_t TAssociationCardinalCardinal_BASE::NombreDeCles() const {
  if (FClesUniques) return NombrePaires();
  int32_t nombre = 0;
  // Pairs of one key are neighbours, so a key counts where it differs from the pair before: 3, 3,
  // 5 gives 2.
  for (int32_t i = 0; i < NombrePaires(); ++i)
    if (i == 0 || PaireALaPosition(i).Cle != PaireALaPosition(i - 1).Cle) ++nombre;
  return nombre;
}

uint32_t TAssociationCardinalCardinal_BASE::CleALaPosition(int32_t AIndice) const {
  return PaireALaPosition(AIndice).Cle;
}

bool TAssociationCardinalCardinal_BASE::PremiereCle(uint32_t& ACle) {
  FCurseurCle = -1;
  if (NombrePaires() == 0) return false;
  FCurseurCle = 0;
  ACle = PaireALaPosition(0).Cle;
  return true;
}

// With several values per key, ACle is an input too and must still hold the key last answered,
// since its remaining pairs are skipped. Over (3, 1), (3, 8), (5, 2), the step from 3 passes
// position 1 and answers 5.
bool TAssociationCardinalCardinal_BASE::CleSuivante(uint32_t& ACle) {
  if (FCurseurCle < 0) return false;
  int32_t position = FCurseurCle + 1;
  if (!FClesUniques)
    while (position < NombrePaires() && PaireALaPosition(position).Cle == ACle) ++position;
  if (position >= NombrePaires()) {
    FCurseurCle = -1;
    return false;
  }
  FCurseurCle = position;
  ACle = PaireALaPosition(position).Cle;
  return true;
}

bool TAssociationCardinalCardinal_BASE::Premier(uint32_t& ACle, uint32_t& AValeur) {
  FCurseurCle = -1;
  return Suivant(ACle, AValeur);
}

// Shares its cursor with the walk over keys, so the two can't be interleaved. After the last pair
// the cursor is back at -1 and another call would start over, so the caller must stop at false.
bool TAssociationCardinalCardinal_BASE::Suivant(uint32_t& ACle, uint32_t& AValeur) {
  if (++FCurseurCle >= NombrePaires()) {
    FCurseurCle = -1;
    return false;
  }
  ACle = PaireALaPosition(FCurseurCle).Cle;
  AValeur = PaireALaPosition(FCurseurCle).Valeur;
  return true;
}

bool TAssociationCardinalCardinal_BASE::PremiereValeur(uint32_t& AValeur) {
  FCurseurValeur = -1;
  // Without the value index this vector stays empty, and the walk answers false at once.
  if (FIndexValeurs.empty()) return false;
  FCurseurValeur = 0;
  AValeur = FPool[static_cast<size_t>(FIndexValeurs[0])].Valeur;
  return true;
}

bool TAssociationCardinalCardinal_BASE::ValeurSuivante(uint32_t& AValeur) {
  if (FCurseurValeur < 0) return false;
  // The current value is read through the cursor; AValeur is only written, so the caller may
  // change it between calls.
  const uint32_t courante =
      FPool[static_cast<size_t>(FIndexValeurs[static_cast<size_t>(FCurseurValeur)])].Valeur;
  size_t position = static_cast<size_t>(FCurseurValeur) + 1;
  while (position < FIndexValeurs.size() &&
         FPool[static_cast<size_t>(FIndexValeurs[position])].Valeur == courante)
    ++position;
  if (position >= FIndexValeurs.size()) {
    FCurseurValeur = -1;
    return false;
  }
  FCurseurValeur = static_cast<int32_t>(position);
  AValeur = FPool[static_cast<size_t>(FIndexValeurs[position])].Valeur;
  return true;
}

bool TAssociationCardinalCardinal_BASE::PremiereCleDeValeur(uint32_t AValeur, uint32_t& ACle) {
  FCurseurClesDeValeur = -1;
  int32_t position = 0;
  if (!FAvecIndexValeurs || !ChercherValeur(AValeur, position)) return false;
  FCurseurClesDeValeur = position;
  ACle = FPool[static_cast<size_t>(FIndexValeurs[static_cast<size_t>(position)])].Cle;
  return true;
}

// AValeur must be the one given to PremiereCleDeValeur, as the walk ends at the first entry with
// another value. Keys come in increasing order.
bool TAssociationCardinalCardinal_BASE::CleSuivanteDeValeur(uint32_t AValeur, uint32_t& ACle) {
  if (FCurseurClesDeValeur < 0) return false;
  const size_t position = static_cast<size_t>(FCurseurClesDeValeur) + 1;
  if (position >= FIndexValeurs.size() ||
      FPool[static_cast<size_t>(FIndexValeurs[position])].Valeur != AValeur) {
    FCurseurClesDeValeur = -1;
    return false;
  }
  FCurseurClesDeValeur = static_cast<int32_t>(position);
  ACle = FPool[static_cast<size_t>(FIndexValeurs[position])].Cle;
  return true;
}

// Afterwards Suivant starts from the first pair, while CleSuivante and CleSuivanteDeValeur answer
// false until their walk is begun again.
void TAssociationCardinalCardinal_BASE::InitialiserParcours() {
  FCurseurCle = -1;
  FCurseurClesDeValeur = -1;
}

}  // namespace calvane
