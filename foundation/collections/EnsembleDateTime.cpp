/*
 * Keeps date-time numbers ascending and distinct in one vector, which the standard sorted-range
 * algorithms then work on directly. Single changes find their place with FindPos and insert or
 * erase there, while the four set operators go through Combiner, which runs an algorithm over both
 * sets and feeds its output back to Add. Range methods clamp their positions with Borner, so a
 * negative position means the start and not a distance from the end.
 */
#include "foundation/collections/EnsembleDateTime.h"

#include <algorithm>
#include <iterator>

#include "foundation/collections/ListeTypee.h"

namespace calvane {

void TypeEnsembleDateTime::Init() {
  FItems.clear();
  // clear alone keeps the capacity; this asks the vector to give it back, which is where Init
  // differs from Clear.
  FItems.shrink_to_fit();
}

// Called before each insertion and does nothing while a slot is free. A set filled one by one
// reserves 8, then 12, then 18 places.
void TypeEnsembleDateTime::Grandir() {
  if (FItems.size() < FItems.capacity()) return;
  const size_t compte = FItems.size();
  FItems.reserve(compte <= 7 ? 8 : compte + compte / 2);
}

int32_t TypeEnsembleDateTime::Borner(int32_t APos) const {
  return std::clamp(APos, 0, Count());
}

bool TypeEnsembleDateTime::FindPos(TDateTime AValeur, int32_t& APos) const {
  // Finds the first value not less than AValeur. The end test below must precede the read, as a
  // value above all others has no element there.
  const auto place = std::lower_bound(FItems.begin(), FItems.end(), AValeur);
  APos = static_cast<int32_t>(place - FItems.begin());
  // Equality is exact on the double, so two times differing by the smallest fraction are separate
  // elements.
  return place != FItems.end() && *place == AValeur;
}

bool TypeEnsembleDateTime::Contains(TDateTime AValeur) const {
  return std::binary_search(FItems.begin(), FItems.end(), AValeur);
}

bool TypeEnsembleDateTime::Add(TDateTime AValeur) {
  // Ascending input is appended without a search, which keeps the refill done by Combiner linear.
  if (FItems.empty() || AValeur > FItems.back()) {
    Grandir();
    FItems.push_back(AValeur);
    return true;
  }
  int32_t position;
  if (FindPos(AValeur, position)) return false;
  Grandir();
  FItems.insert(FItems.begin() + position, AValeur);
  return true;
}

void TypeEnsembleDateTime::Add(std::span<const TDateTime> AListe) {
  for (TDateTime valeur : AListe) Add(valeur);
}

void TypeEnsembleDateTime::Assign(std::span<const TDateTime> AElements) {
  Clear();
  Add(AElements);
}

bool TypeEnsembleDateTime::Remove(TDateTime AValeur) {
  int32_t position;
  if (!FindPos(AValeur, position)) return false;
  FItems.erase(FItems.begin() + position);
  return true;
}

void TypeEnsembleDateTime::Remove(std::span<const TDateTime> AListe) {
  for (TDateTime valeur : AListe) Remove(valeur);
}

TypeEnsembleDateTime::TDateTime TypeEnsembleDateTime::Delete(int32_t APos) {
  // Unlike the range form, a single position is not clamped: one outside the set, negative ones
  // included, is an error.
  if (APos < 0 || APos >= Count()) LeverErreurIntervalle();
  const TDateTime valeur = FItems[static_cast<size_t>(APos)];
  FItems.erase(FItems.begin() + APos);
  return valeur;
}

void TypeEnsembleDateTime::Delete(int32_t ADebut, int32_t AApresFin) {
  const int32_t debut = Borner(ADebut);
  const int32_t apresFin = Borner(AApresFin);
  // Delete(-2, 3) on five values clamps to 0 and 3 and removes the first three. A reversed range
  // must stop here, because erase needs its bounds in order.
  if (debut >= apresFin) return;
  FItems.erase(FItems.begin() + debut, FItems.begin() + apresFin);
}

void TypeEnsembleDateTime::Intersect(std::span<const TDateTime> AListe) {
  TypeEnsembleDateTime autre;
  // AListe may be unsorted or hold repeats; passing through a set gives the intersection the
  // ascending input it needs.
  autre.Add(AListe);
  *this = *this * autre;
}

bool TypeEnsembleDateTime::Intersects(std::span<const TDateTime> AListe) const {
  return std::any_of(AListe.begin(), AListe.end(), [this](TDateTime x) { return Contains(x); });
}

bool TypeEnsembleDateTime::IsEqual(std::span<const TDateTime> AListe) const {
  // With both ends given, std::equal answers false for different lengths instead of reading past
  // the shorter one.
  return std::equal(FItems.begin(), FItems.end(), AListe.begin(), AListe.end());
}

std::vector<TypeEnsembleDateTime::TDateTime> TypeEnsembleDateTime::GetItems(
    int32_t ADebut, int32_t AApresFin, const TypeMethodeFiltre& AFiltre) const {
  std::vector<TDateTime> resultat;
  // On four values, 2 and 100 give positions 2 and 3. An end of 0 stays 0 and yields nothing.
  for (int32_t i = Borner(ADebut); i < Borner(AApresFin); ++i) {
    const TDateTime valeur = FItems[static_cast<size_t>(i)];
    if (!AFiltre || AFiltre(valeur)) resultat.push_back(valeur);
  }
  return resultat;
}

TypeEnsembleDateTime TypeEnsembleDateTime::Extract(int32_t ADebut, int32_t AApresFin,
                                                   const TypeMethodeFiltre& AFiltre) const {
  TypeEnsembleDateTime resultat;
  // Already ascending and distinct.
  resultat.FItems = GetItems(ADebut, AApresFin, AFiltre);
  return resultat;
}

int32_t TypeEnsembleDateTime::CompareTotal(const TypeEnsembleDateTime& AEns1,
                                           const TypeEnsembleDateTime& AEns2) {
  if (AEns1.Count() != AEns2.Count()) return AEns1.Count() < AEns2.Count() ? -1 : 1;
  // mismatch is given no end for the second set, so it relies on the counts having just been found
  // equal.
  const auto ecart = std::mismatch(AEns1.FItems.begin(), AEns1.FItems.end(), AEns2.FItems.begin());
  if (ecart.first == AEns1.FItems.end()) return 0;
  return *ecart.first < *ecart.second ? -1 : 1;
}

bool operator<=(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
  // Needs both sides sorted, which the sets guarantee; an empty A1 is always included.
  return std::includes(A2.FItems.begin(), A2.FItems.end(), A1.FItems.begin(), A1.FItems.end());
}

namespace {

// Runs a standard set algorithm over two ascending spans. The operators wrap the algorithm in a
// generic lambda because the bare name of a function template cannot be deduced as an argument.
template <class Operation>
TypeEnsembleDateTime Combiner(std::span<const double> A1, std::span<const double> A2,
                              Operation AOperation) {
  std::vector<double> valeurs;
  AOperation(A1.begin(), A1.end(), A2.begin(), A2.end(), std::back_inserter(valeurs));
  TypeEnsembleDateTime resultat;
  // The values come out ascending, so each Add is a plain append.
  resultat.Add(valeurs);
  return resultat;
}

}  // namespace

// {1.5, 2} and {2, 3.25} give {1.5, 2, 3.25}: a value on both sides is taken once.
TypeEnsembleDateTime operator+(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
  return Combiner(A1._ItemsByRef(), A2._ItemsByRef(),
                  [](auto... AArguments) { return std::set_union(AArguments...); });
}

TypeEnsembleDateTime operator-(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
  return Combiner(A1._ItemsByRef(), A2._ItemsByRef(),
                  [](auto... AArguments) { return std::set_difference(AArguments...); });
}

TypeEnsembleDateTime operator*(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
  return Combiner(A1._ItemsByRef(), A2._ItemsByRef(),
                  [](auto... AArguments) { return std::set_intersection(AArguments...); });
}

// The same two sets give {1.5, 3.25} here, the shared 2 being dropped from both sides.
TypeEnsembleDateTime operator^(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
  return Combiner(A1._ItemsByRef(), A2._ItemsByRef(),
                  [](auto... AArguments) { return std::set_symmetric_difference(AArguments...); });
}

}  // namespace calvane
