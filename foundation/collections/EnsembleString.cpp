/*
 * Keeps distinct strings in ascending ComparerUtf16 order in the first FCount slots of an array
 * that several holders may share. Each in-place change calls Privatiser first, which gives the set
 * an array of its own, so other holders never see the change. Lookups and insertions rest on
 * Dichotomy; the set operators rest on Fusion, which walks two sorted sets side by side and
 * appends to a new one. Because of that, plain arrays given to Add, Remove or Intersect are first
 * made into a set with Assign.
 */
#include "foundation/collections/EnsembleString.h"

#include <algorithm>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

// Strict order of the set; it must use the same comparison as Dichotomy, or appended strings could
// not be found again.
bool Avant(const std::string& AGauche, const std::string& ADroite) {
  return ComparerUtf16(AGauche, ADroite) < 0;
}

}  // namespace

TypeEnsembleString::TIterateurFwd TypeEnsembleString::GetEnumerator() const {
  TIterateurFwd iterateur;
  iterateur.FItems = FItems;
  // The limit is the count at the time of the call, not the array size, which may include empty
  // spare slots.
  iterateur.FLimIndex = FCount;
  return iterateur;
}

TypeEnsembleString::TIterateurRev TypeEnsembleString::Rev() const {
  TIterateurRev iterateur;
  iterateur.FItems = FItems;
  // Starts one past the last filled slot, so the first string to visit lies just below.
  iterateur.FIndexCourant = FCount;
  return iterateur;
}

int32_t TypeEnsembleString::CompareTotal(const TypeEnsembleString& AEns1,
                                         const TypeEnsembleString& AEns2) {
  // Fewer strings sort first whatever their text, and the raw difference is returned, so callers
  // should test only the sign.
  if (AEns1.FCount != AEns2.FCount) return AEns1.FCount - AEns2.FCount;
  for (int32_t i = 0; i < AEns1.FCount; ++i) {
    const int32_t comparaison = ComparerUtf16(AEns1.GetVal(i), AEns2.GetVal(i));
    if (comparaison != 0) return comparaison < 0 ? -1 : 1;
  }
  return 0;
}

const std::string& TypeEnsembleString::operator[](int32_t APosition) const {
  if (APosition < 0) APosition += FCount;
  // The message the administration program's users read for a position outside the set.
  if (APosition < 0 || APosition >= FCount) throw ERangeError("Erreur de vérification d'étendue");
  return GetVal(APosition);
}

std::shared_ptr<const TypeEnsembleString::TypeTableau> TypeEnsembleString::_ItemsByRef() {
  // An empty set may have no array yet; creating one means the caller receives a real, empty
  // array.
  if (!FItems) FItems = std::make_shared<TypeTableau>();
  // The caller sees the whole array, so spare slots must be cut off. Privatiser comes before the
  // resize because shortening a shared array would take strings from its other holders.
  if (Capacite() != FCount) {
    Privatiser(0);
    FItems->resize(static_cast<size_t>(FCount));
  }
  return FItems;
}

TypeEnsembleString::TypeTableau TypeEnsembleString::Items() const {
  if (!FItems) return {};
  return TypeTableau(FItems->begin(), FItems->begin() + FCount);
}

// A negative start counts from the end, and so does an end of zero or less. In a set of five, (-2,
// 0) becomes (3, 5) and (1, -1) becomes (1, 4). Nothing is clamped here.
void TypeEnsembleString::Ajuster(int32_t& ADebut, int32_t& AApresFin) const {
  if (ADebut < 0) ADebut += FCount;
  if (AApresFin <= 0) AApresFin += FCount;
}

TypeEnsembleString::TypeTableau TypeEnsembleString::GetItems(const TypeFiltre& AFiltre) const {
  return GetItems(0, FCount, AFiltre);
}

TypeEnsembleString::TypeTableau TypeEnsembleString::GetItems(int32_t ADebut, int32_t AApresFin,
                                                             const TypeFiltre& AFiltre) const {
  Ajuster(ADebut, AApresFin);
  TypeTableau resultat;
  // Ajuster can leave bounds outside the set, so they are limited to the filled slots here.
  for (int32_t i = std::max(ADebut, 0); i < std::min(AApresFin, FCount); ++i)
    if (!AFiltre || AFiltre(GetVal(i))) resultat.push_back(GetVal(i));
  return resultat;
}

TypeEnsembleString TypeEnsembleString::Extract(const TypeFiltre& AFiltre) const {
  return Extract(0, FCount, AFiltre);
}

TypeEnsembleString TypeEnsembleString::Extract(int32_t ADebut, int32_t AApresFin,
                                               const TypeFiltre& AFiltre) const {
  TypeEnsembleString resultat;
  TypeTableau elements = GetItems(ADebut, AApresFin, AFiltre);
  // The size is read before the move below empties elements.
  resultat.FCount = static_cast<int32_t>(elements.size());
  resultat.FItems = std::make_shared<TypeTableau>(std::move(elements));
  return resultat;
}

bool TypeEnsembleString::Dichotomy(const std::string& ATexte, int32_t ABorneInf,
                                   int32_t& AOuInserer) const {
  int32_t bas = ABorneInf;
  int32_t haut = FCount - 1;
  while (haut >= bas) {
    // The slots from bas to haut are the only ones that can still hold ATexte; each comparison
    // removes the middle one and the half on its wrong side.
    const int32_t milieu = (bas + haut) / 2;
    const int32_t comparaison = ComparerUtf16(GetVal(milieu), ATexte);
    if (comparaison < 0) {
      bas = milieu + 1;
    } else if (comparaison > 0) {
      haut = milieu - 1;
    } else {
      AOuInserer = milieu;
      return true;
    }
  }
  // The first string greater than ATexte stands here, or this is the end of the set. An empty set
  // gives 0 without reading any slot.
  AOuInserer = bas;
  return false;
}

bool TypeEnsembleString::Contains(const std::string& ATexte) const {
  int32_t position = 0;
  return FCount > 0 && Dichotomy(ATexte, 0, position);
}

bool TypeEnsembleString::FindPos(const std::string& ATexte, int32_t& APos) const {
  return Dichotomy(ATexte, 0, APos);
}

// Makes FItems exist, belong to this set alone and have at least ACapacite slots. Passing 0 asks
// for ownership only; the array is never shortened here.
void TypeEnsembleString::Privatiser(int32_t ACapacite) {
  const int32_t capacite = std::max(Capacite(), ACapacite);
  // As sole holder the set can enlarge its array in place; otherwise the filled strings are copied
  // and the other holders keep the old array.
  if (FItems && FItems.use_count() == 1) {
    if (capacite > Capacite()) FItems->resize(static_cast<size_t>(capacite));
    return;
  }
  auto copie = std::make_shared<TypeTableau>(static_cast<size_t>(capacite));
  for (int32_t i = 0; i < FCount; ++i) (*copie)[static_cast<size_t>(i)] = GetVal(i);
  FItems = std::move(copie);
}

void TypeEnsembleString::Inserer(int32_t APos, const std::string& ATexte) {
  // Growth is requested only when no slot is free. The iterator below must be taken afterwards,
  // since this call can resize or replace the array.
  Privatiser(FCount == Capacite() ? Croissance(Capacite()) : 0);
  auto debut = FItems->begin();
  // Shifts from the end towards APos, as the ranges overlap by all but one slot. An append moves
  // nothing.
  std::move_backward(debut + APos, debut + FCount, debut + FCount + 1);
  (*FItems)[static_cast<size_t>(APos)] = ATexte;
  ++FCount;
}

void TypeEnsembleString::Ajouter(const std::string& ATexte) {
  Inserer(FCount, ATexte);
}

bool TypeEnsembleString::Add(const std::string& ATexte) {
  // A string after the last one is appended without a search; Fusion benefits from this for each
  // string it keeps.
  if (FCount == 0 || Avant(GetVal(FCount - 1), ATexte)) {
    Ajouter(ATexte);
    return true;
  }
  int32_t position = 0;
  if (Dichotomy(ATexte, 0, position)) return false;
  Inserer(position, ATexte);
  return true;
}

void TypeEnsembleString::Assign(const TypeTableau& AElements) {
  FCount = 0;
  // A new array rather than a cleared one leaves other holders untouched. It has a slot for each
  // element, and repeats turn into spare ones.
  FItems = std::make_shared<TypeTableau>(AElements.size());
  for (const std::string& element : AElements) Add(element);
}

int32_t TypeEnsembleString::Add(const TypeEnsembleString& AListe) {
  // The union is built separately and then replaces this set, so AListe may be this very set; the
  // answer is then 0.
  const int32_t avant = FCount;
  *this = *this + AListe;
  return FCount - avant;
}

void TypeEnsembleString::Add(const TypeTableau& AListe) {
  TypeEnsembleString autre;
  autre.Assign(AListe);
  Add(autre);
}

void TypeEnsembleString::AddNotSorted(const TypeTableau& AListe) {
  // Inserts one by one into the existing array, where the Add taking an array builds a set and
  // merges it.
  for (const std::string& element : AListe) Add(element);
}

void TypeEnsembleString::Delete(int32_t APos) {
  if (APos < 0) APos += FCount;
  // Passed on as a range of one slot: -1 in a set of four becomes 3 to 4.
  Delete(APos, APos + 1);
}

void TypeEnsembleString::Delete(int32_t ADebut, int32_t AApresFin) {
  Ajuster(ADebut, AApresFin);
  // An empty range returns before Privatiser, which avoids copying a shared array for nothing.
  if (ADebut >= AApresFin) return;
  Privatiser(0);
  auto debut = FItems->begin();
  std::move(debut + AApresFin, debut + FCount, debut + ADebut);
  const int32_t retires = AApresFin - ADebut;
  // Moved-from strings have unspecified content, so the vacated slots are emptied. Deleting 1 to 3
  // of five strings moves the last two to slots 1 and 2, clears slots 3 and 4 and leaves a count
  // of 3.
  for (int32_t i = FCount - retires; i < FCount; ++i) (*FItems)[static_cast<size_t>(i)].clear();
  FCount -= retires;
}

bool TypeEnsembleString::Remove(const std::string& ATexte) {
  int32_t position = 0;
  if (!FindPos(ATexte, position)) return false;
  Delete(position);
  return true;
}

void TypeEnsembleString::Remove(const TypeTableau& AListe) {
  TypeEnsembleString autre;
  autre.Assign(AListe);
  Remove(autre);
}

int32_t TypeEnsembleString::Remove(const TypeEnsembleString& AListe) {
  const int32_t avant = FCount;
  *this = *this - AListe;
  return avant - FCount;
}

void TypeEnsembleString::Intersect(const TypeEnsembleString& AListe) {
  *this = *this * AListe;
}

void TypeEnsembleString::Intersect(const TypeTableau& AListe) {
  TypeEnsembleString autre;
  autre.Assign(AListe);
  Intersect(autre);
}

bool TypeEnsembleString::Intersects(const TypeEnsembleString& AListe) const {
  for (int32_t i = 0; i < AListe.FCount; ++i)
    if (Contains(AListe.GetVal(i))) return true;
  return false;
}

bool TypeEnsembleString::Intersects(const TypeTableau& AListe) const {
  return std::any_of(AListe.begin(), AListe.end(),
                     [this](const std::string& ATexte) { return Contains(ATexte); });
}

bool TypeEnsembleString::IsEqual(const TypeTableau& AListe) const {
  // Comparing sizes first keeps the loop within AListe; after that the order must match too, not
  // just the content.
  if (static_cast<size_t>(FCount) != AListe.size()) return false;
  for (int32_t i = 0; i < FCount; ++i)
    if (GetVal(i) != AListe[static_cast<size_t>(i)]) return false;
  return true;
}

void TypeEnsembleString::Init() {
  FCount = 0;
  // Gives up this set's share only; the array lives on while another holder has it.
  FItems.reset();
}

// Sets the number of slots in either direction. A length below the count drops the greatest
// strings, while a longer one only adds empty slots. Privatiser comes first so that the array
// exists and is not shared.
void TypeEnsembleString::Grow(int32_t ALength) {
  Privatiser(0);
  FItems->resize(static_cast<size_t>(std::max(ALength, 0)));
  FCount = std::min(FCount, ALength);
}

bool operator==(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  return TypeEnsembleString::CompareTotal(AGauche, ADroite) == 0;
}

bool operator<=(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  if (AGauche.FCount > ADroite.FCount) return false;
  int32_t borne = 0;
  for (int32_t i = 0; i < AGauche.FCount; ++i) {
    int32_t position = 0;
    if (!ADroite.Dichotomy(AGauche.GetVal(i), borne, position)) return false;
    // AGauche ascends, so its next string can only be found further on; each search starts from
    // the last match.
    borne = position;
  }
  return true;
}

namespace {

// The merge of two sorted sets: AGarder says, for the elements of one side only (-1 left,
// 1 right) or of both (0), whether they go to the result.
template <typename F>
TypeEnsembleString Fusion(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite,
                          int32_t ACapacite, F AGarder) {
  TypeEnsembleString resultat;
  // ACapacite must cover the largest possible result, so that the additions below need no growth.
  resultat.Grow(ACapacite);
  int32_t i = 0;
  int32_t j = 0;
  while (i < AGauche.Count() && j < ADroite.Count()) {
    const int32_t comparaison = ComparerUtf16(AGauche.GetVal(i), ADroite.GetVal(j));
    if (comparaison < 0) {
      if (AGarder(-1)) resultat.Add(AGauche.GetVal(i));
      ++i;
    } else if (comparaison > 0) {
      if (AGarder(1)) resultat.Add(ADroite.GetVal(j));
      ++j;
    } else {
      // Equal strings are offered once and both cursors advance, so the result receives no repeat.
      if (AGarder(0)) resultat.Add(AGauche.GetVal(i));
      ++i;
      ++j;
    }
  }
  // At most one side still has strings, and they are all greater than what was merged, so the
  // order holds as they are appended.
  if (AGarder(-1))
    for (; i < AGauche.Count(); ++i) resultat.Add(AGauche.GetVal(i));
  if (AGarder(1))
    for (; j < ADroite.Count(); ++j) resultat.Add(ADroite.GetVal(j));
  return resultat;
}

}  // namespace

TypeEnsembleString operator+(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  return Fusion(AGauche, ADroite, AGauche.FCount + ADroite.FCount, [](int32_t) { return true; });
}

TypeEnsembleString operator-(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  // {"a", "b"} minus {"b", "c"} asks about -1, 0 and 1 in turn and keeps only "a".
  return Fusion(AGauche, ADroite, AGauche.FCount, [](int32_t ACote) { return ACote < 0; });
}

TypeEnsembleString operator*(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  return Fusion(AGauche, ADroite, std::max(AGauche.FCount, ADroite.FCount),
                [](int32_t ACote) { return ACote == 0; });
}

TypeEnsembleString operator^(const TypeEnsembleString& AGauche, const TypeEnsembleString& ADroite) {
  // The same two sets give "a" and "c" here, only the shared "b" being refused.
  return Fusion(AGauche, ADroite, AGauche.FCount + ADroite.FCount,
                [](int32_t ACote) { return ACote != 0; });
}

}  // namespace calvane
