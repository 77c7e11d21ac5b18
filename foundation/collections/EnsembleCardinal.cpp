/*
 * Keeps 32-bit unsigned numbers as an ascending run without repeats in the first FCount slots of
 * FItems; the slots beyond are spare capacity. Membership tests, removals by value and insertions
 * in the middle get their position from Dichotomy, then InsererA or FermerPlaces shifts the array.
 * Add, Remove and Intersect given a plain array first turn it into a set with DepuisTableau, then
 * use the operators, which need ascending operands and build a fresh result that replaces the set.
 * Writers take their pointer from DonneesUniques, since storage is copied on write.
 */
#include "foundation/collections/EnsembleCardinal.h"

#include <algorithm>

namespace calvane {

bool TypeEnsembleCardinal::Dichotomy(uint32_t AValeur, int32_t& AOuInserer,
                                     int32_t ABorneInf) const {
  const uint32_t* items = FItems.Donnees();
  int32_t bas = ABorneInf;
  int32_t haut = FCount - 1;
  while (bas <= haut) {
    // Halving the distance rather than the sum keeps the arithmetic within int32_t for large
    // positions.
    const int32_t milieu = bas + (haut - bas) / 2;
    if (items[milieu] < AValeur) {
      bas = milieu + 1;
    } else if (items[milieu] == AValeur) {
      AOuInserer = milieu;
      return true;
    } else {
      haut = milieu - 1;
    }
  }
  // On a miss bas is the first position whose element exceeds AValeur, or FCount if none does. In
  // {2, 5, 9} a search for 6 ends with bas = 2, where 6 would go.
  AOuInserer = bas;
  return false;
}

bool TypeEnsembleCardinal::Contains(uint32_t AElement) const {
  int32_t position;
  return FCount > 0 && Dichotomy(AElement, position, 0);
}

uint32_t TypeEnsembleCardinal::GetValChecked(int32_t AIndice) const {
  AIndice = NormaliserPosition(AIndice, FCount);
  // The range test comes after normalisation, so it judges the final position and not the one the
  // caller passed.
  if (AIndice < 0 || AIndice >= FCount) LeverErreurIntervalle();
  return FItems.Donnees()[AIndice];
}

std::vector<uint32_t> TypeEnsembleCardinal::Items() const {
  const uint32_t* items = FItems.Donnees();
  // Copies the filled slots only; spare capacity after FCount holds no elements.
  return std::vector<uint32_t>(items, items + FCount);
}

std::vector<uint32_t> TypeEnsembleCardinal::GetItems(int32_t ADebut, int32_t AApresFin,
                                                     const TypeMethodeFiltre& AFiltre) const {
  const int32_t debut = NormaliserPosition(ADebut, FCount);
  const int32_t apresFin = NormaliserFin(AApresFin, FCount);
  std::vector<uint32_t> resultat;
  const uint32_t* items = FItems.Donnees();
  for (int32_t i = debut; i < apresFin; ++i) {
    if (!AFiltre || AFiltre(items[i])) resultat.push_back(items[i]);
  }
  return resultat;
}

TypeEnsembleCardinal TypeEnsembleCardinal::Extract(int32_t ADebut, int32_t AApresFin,
                                                   const TypeMethodeFiltre& AFiltre) const {
  // A filtered slice of an ascending set is itself ascending and distinct, so it is copied
  // straight into the result without going through Add.
  const std::vector<uint32_t> elements = GetItems(ADebut, AApresFin, AFiltre);
  TypeEnsembleCardinal resultat;
  resultat.FItems.Redimensionner(static_cast<int32_t>(elements.size()));
  std::copy(elements.begin(), elements.end(), resultat.FItems.DonneesUniques());
  resultat.FCount = static_cast<int32_t>(elements.size());
  return resultat;
}

bool TypeEnsembleCardinal::IsEqual(std::span<const uint32_t> AListe) const {
  // The size test must come first: std::equal is given no end for FItems and reads as many slots
  // as AListe has values.
  return static_cast<size_t>(FCount) == AListe.size() &&
         std::equal(AListe.begin(), AListe.end(), FItems.Donnees());
}

bool TypeEnsembleCardinal::Intersects(const TypeEnsembleCardinal& AListe) const {
  return Intersects(AListe._ItemsByRef());
}

bool TypeEnsembleCardinal::Intersects(std::span<const uint32_t> AListe) const {
  // Each value is searched on its own, so AListe may be in any order; an empty one gives false.
  return std::any_of(AListe.begin(), AListe.end(), [this](uint32_t x) { return Contains(x); });
}

int32_t TypeEnsembleCardinal::CompareTotal(const TypeEnsembleCardinal& AEns1,
                                           const TypeEnsembleCardinal& AEns2) {
  // Only the sign has meaning: counts of 5 and 2 answer 3, while a differing element answers -1 or
  // 1.
  if (AEns1.FCount != AEns2.FCount) return AEns1.FCount - AEns2.FCount;
  for (int32_t i = 0; i < AEns1.FCount; ++i) {
    const uint32_t x = AEns1.GetValChecked(i);
    const uint32_t y = AEns2.GetValChecked(i);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

// APos must be the position that keeps the order, from Dichotomy or FCount to append. Inserting 5
// at 1 in {3, 7, 9} moves 9, then 7, one slot right before 5 is written.
void TypeEnsembleCardinal::InsererA(int32_t APos, uint32_t AValeur) {
  // Guarantees the free slot at FCount that the shift below writes into.
  if (FItems.Longueur() == FCount) FItems.Redimensionner(CapaciteApresCroissance(FCount));
  uint32_t* items = FItems.DonneesUniques();
  // Source and destination overlap, so the copy runs from the end; a forward one would overwrite
  // elements not yet moved.
  std::move_backward(items + APos, items + FCount, items + FCount + 1);
  items[APos] = AValeur;
  ++FCount;
}

// Removes AN elements from APos on; the whole range must lie inside the set. With {2, 4, 6, 8},
// APos 1 and AN 2, 8 moves to slot 1, slots 2 and 3 become 0 and FCount drops to 2.
void TypeEnsembleCardinal::FermerPlaces(int32_t APos, int32_t AN) {
  uint32_t* items = FItems.DonneesUniques();
  std::move(items + APos + AN, items + FCount, items + APos);
  std::fill(items + FCount - AN, items + FCount, 0u);
  FCount -= AN;
}

bool TypeEnsembleCardinal::Add(uint32_t AValeur) {
  // Values arriving in ascending order are appended without a search or a shift. The empty test
  // protects the read of the last element.
  if (FCount == 0 || FItems.Donnees()[FCount - 1] < AValeur) {
    InsererA(FCount, AValeur);
    return true;
  }
  int32_t position;
  if (Dichotomy(AValeur, position, 0)) return false;
  InsererA(position, AValeur);
  return true;
}

void TypeEnsembleCardinal::AddNotSorted(std::span<const uint32_t> AListe) {
  // The copy matters when AListe views this set's own elements, as _ItemsByRef gives them: Add
  // shifts and resizes that storage while the loop runs.
  const std::vector<uint32_t> valeurs(AListe.begin(), AListe.end());
  for (const uint32_t x : valeurs) Add(x);
}

TypeEnsembleCardinal TypeEnsembleCardinal::DepuisTableau(std::span<const uint32_t> AListe) {
  TypeEnsembleCardinal resultat;
  resultat.AddNotSorted(AListe);
  return resultat;
}

void TypeEnsembleCardinal::Add(std::span<const uint32_t> AListe) {
  Add(DepuisTableau(AListe));
}

int32_t TypeEnsembleCardinal::Add(const TypeEnsembleCardinal& AListe) {
  // The count before the union is kept because the assignment replaces FCount; the difference is
  // the number of new elements.
  const int32_t avant = FCount;
  *this = *this + AListe;
  return FCount - avant;
}

void TypeEnsembleCardinal::Assign(std::span<const uint32_t> AElements) {
  // Copied before the storage is released, since AElements may point into it.
  const std::vector<uint32_t> valeurs(AElements.begin(), AElements.end());
  FCount = 0;
  FItems.Liberer();
  // Room for every value at once, so Add need not grow. Repeats leave spare slots: {5, 5, 2} takes
  // three slots and ends as {2, 5}.
  FItems.Redimensionner(static_cast<int32_t>(valeurs.size()));
  for (const uint32_t x : valeurs) Add(x);
}

bool TypeEnsembleCardinal::Remove(uint32_t AValeur) {
  int32_t position;
  if (FCount == 0 || !Dichotomy(AValeur, position, 0)) return false;
  FermerPlaces(position, 1);
  return true;
}

void TypeEnsembleCardinal::Remove(std::span<const uint32_t> AListe) {
  Remove(DepuisTableau(AListe));
}

int32_t TypeEnsembleCardinal::Remove(const TypeEnsembleCardinal& AListe) {
  const int32_t avant = FCount;
  *this = *this - AListe;
  return avant - FCount;
}

void TypeEnsembleCardinal::Intersect(const TypeEnsembleCardinal& AListe) {
  *this = *this * AListe;
}

void TypeEnsembleCardinal::Intersect(std::span<const uint32_t> AListe) {
  Intersect(DepuisTableau(AListe));
}

uint32_t TypeEnsembleCardinal::Delete(int32_t APos) {
  APos = NormaliserPosition(APos, FCount);
  // Read before FermerPlaces overwrites the slot.
  const uint32_t resultat = FItems.Donnees()[APos];
  FermerPlaces(APos, 1);
  return resultat;
}

void TypeEnsembleCardinal::Delete(int32_t ADebut, int32_t AApresFin) {
  ADebut = NormaliserPosition(ADebut, FCount);
  AApresFin = NormaliserFin(AApresFin, FCount);
  // An empty or reversed range changes nothing; past this test the number of places to close is
  // positive.
  if (ADebut >= AApresFin) return;
  FermerPlaces(ADebut, AApresFin - ADebut);
}

void TypeEnsembleCardinal::Grow(int32_t ALength) {
  FItems.Redimensionner(ALength);
  // Shortening below the count keeps the smallest elements: a set of five grown to 3 retains its
  // first three.
  if (FCount > ALength) FCount = ALength < 0 ? 0 : ALength;
}

// The set algebra merges the two ascending arrays into a result storage
// allocated once at its largest possible size.

TypeEnsembleCardinal operator+(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
  TypeEnsembleCardinal resultat;
  resultat.FItems.Redimensionner(A1.FCount + A2.FCount);
  uint32_t* sortie = resultat.FItems.DonneesUniques();
  const uint32_t* x = A1.FItems.Donnees();
  const uint32_t* y = A2.FItems.Donnees();
  int32_t i = 0, j = 0, k = 0;
  // {1, 4} and {4, 6} write 1, then 4 once while both cursors advance, then 6 from the remaining
  // tail. At most one of the two tail loops has work.
  while (i < A1.FCount && j < A2.FCount) {
    if (x[i] < y[j]) {
      sortie[k++] = x[i++];
    } else if (y[j] < x[i]) {
      sortie[k++] = y[j++];
    } else {
      sortie[k++] = x[i++];
      ++j;
    }
  }
  while (i < A1.FCount) sortie[k++] = x[i++];
  while (j < A2.FCount) sortie[k++] = y[j++];
  // The count is set only now that k is known; slots reserved for shared elements stay as
  // capacity.
  resultat.FCount = k;
  return resultat;
}

TypeEnsembleCardinal operator-(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
  TypeEnsembleCardinal resultat;
  resultat.FItems.Redimensionner(A1.FCount);
  uint32_t* sortie = resultat.FItems.DonneesUniques();
  const uint32_t* x = A1.FItems.Donnees();
  int32_t k = 0;
  // Serves as both the lower bound and the output of Dichotomy. The bound is passed by value, so
  // writing the result does not disturb the running search. For {2, 5, 9} minus {5, 7} it goes 0,
  // 0, 2 and the result is {2, 9}.
  int32_t borne = 0;
  for (int32_t i = 0; i < A1.FCount; ++i) {
    // A1 ascends, so each search starts where the previous one ended.
    if (!A2.Dichotomy(x[i], borne, borne)) sortie[k++] = x[i];
  }
  resultat.FCount = k;
  return resultat;
}

TypeEnsembleCardinal operator*(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
  TypeEnsembleCardinal resultat;
  resultat.FItems.Redimensionner(std::max(A1.FCount, A2.FCount));
  uint32_t* sortie = resultat.FItems.DonneesUniques();
  const uint32_t* x = A1.FItems.Donnees();
  const uint32_t* y = A2.FItems.Donnees();
  int32_t i = 0, j = 0, k = 0;
  // An element found on one side only just advances its cursor. The loop may stop at the end of
  // either set, since what remains in the other has no partner.
  while (i < A1.FCount && j < A2.FCount) {
    if (x[i] < y[j]) {
      ++i;
    } else if (y[j] < x[i]) {
      ++j;
    } else {
      sortie[k++] = x[i++];
      ++j;
    }
  }
  resultat.FCount = k;
  return resultat;
}

TypeEnsembleCardinal operator^(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
  TypeEnsembleCardinal resultat;
  resultat.FItems.Redimensionner(A1.FCount + A2.FCount);
  uint32_t* sortie = resultat.FItems.DonneesUniques();
  const uint32_t* x = A1.FItems.Donnees();
  const uint32_t* y = A2.FItems.Donnees();
  int32_t i = 0, j = 0, k = 0;
  while (i < A1.FCount && j < A2.FCount) {
    if (x[i] < y[j]) {
      sortie[k++] = x[i++];
    } else if (y[j] < x[i]) {
      sortie[k++] = y[j++];
    } else {
      // A shared element is skipped on both sides at once; advancing only one cursor would let its
      // twin through as if it were unpaired.
      ++i;
      ++j;
    }
  }
  while (i < A1.FCount) sortie[k++] = x[i++];
  while (j < A2.FCount) sortie[k++] = y[j++];
  resultat.FCount = k;
  return resultat;
}

bool operator<=(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
  // A larger set cannot be included in a smaller one, which saves the searches. An empty A1 passes
  // both this test and the loop, so it is included in any set.
  if (A1.FCount > A2.FCount) return false;
  const uint32_t* x = A1.FItems.Donnees();
  int32_t borne = 0;
  for (int32_t i = 0; i < A1.FCount; ++i) {
    if (!A2.Dichotomy(x[i], borne, borne)) return false;
  }
  return true;
}

}  // namespace calvane
