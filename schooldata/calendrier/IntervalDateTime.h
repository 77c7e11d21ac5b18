#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

// The words that frame the date texts of intervals and week sets.
inline constexpr TChaineRessource kRSDuDate{"Type_IntervalDateTime_RS_DuDate", 67001, "du"};
inline constexpr TChaineRessource kRSAuDate{"Type_IntervalDateTime_RS_AuDate", 67002, "au"};
inline constexpr TChaineRessource kRSLeDate{"Type_IntervalDateTime_RS_LeDate", 67003, "le"};
inline constexpr TChaineRessource kRSEntreLeDate{"Type_IntervalDateTime_RS_EntreLeDate", 67004,
                                                 "entre le"};
inline constexpr TChaineRessource kRSEtLeDate{"Type_IntervalDateTime_RS_EtLeDate", 67005, "et le"};

// A closed interval of dates: both ends belong to it.
struct TypeIntervalDateTime {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  void Vider() { *this = {}; }
  friend bool operator==(const TypeIntervalDateTime&, const TypeIntervalDateTime&) = default;
  // The default order: by first date only.
  friend bool operator<(const TypeIntervalDateTime& AGauche, const TypeIntervalDateTime& ADroite) {
    return AGauche.DateDebut < ADroite.DateDebut;
  }
};
// Described beside the type, so that every unit stores it and passes it over a link alike.
BOOST_DESCRIBE_STRUCT(TypeIntervalDateTime, (), (DateDebut, DateFin))

using TTableauIntervalDateTime = std::vector<TypeIntervalDateTime>;

TypeIntervalDateTime CreerIntervalle(TDateTime ADebut, TDateTime AFin);
bool DateDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
// The same, ends excluded.
bool DateStrictementDansIntervalle(TDateTime ADate, TDateTime ADebut, TDateTime AFin);
// Same length and equal item by item.
bool TableauxIntervallesEgaux(const TTableauIntervalDateTime& AGauche,
                              const TTableauIntervalDateTime& ADroite);
// For every pair (a of AGauche, b of ADroite) that overlaps, in the order a then b, their
// common part; not normalised.
TTableauIntervalDateTime IntersectionsDeuxADeux(const TTableauIntervalDateTime& AGauche,
                                                const TTableauIntervalDateTime& ADroite);
bool IntervallesSeChevauchent(const TypeIntervalDateTime& AGauche,
                              const TypeIntervalDateTime& ADroite);
TypeIntervalDateTime IntersectionIntervalles(const TypeIntervalDateTime& AGauche,
                                             const TypeIntervalDateTime& ADroite);
bool IntervalleChevaucheListe(const TypeIntervalDateTime& AIntervalle,
                              const TTableauIntervalDateTime& ATableau);
// The weeks touched by every interval, week 1 starting on APremierJour.
TypeDomaine DomaineDepuisIntervalles(const TTableauIntervalDateTime& ATableau,
                                     TDateTime APremierJour);
// Whole days between start and end, summed.
int32_t NombreJoursIntervalles(const TTableauIntervalDateTime& ATableau);

// "du 01/09 au 30/09", or "le 01/09" when both dates are the same; the year
// ("01/09/14") when asked.
std::string IntervalleEnTexte(const TypeIntervalDateTime& AIntervalle, bool AAvecAnnee);

// Sorted by start, overlapping or adjacent intervals (gap of one day at most) merged.
TTableauIntervalDateTime NormaliserIntervalles(const TTableauIntervalDateTime& ATableau);
TTableauIntervalDateTime IntersecterListesIntervalles(const TTableauIntervalDateTime& AGauche,
                                                      const TTableauIntervalDateTime& ADroite);
// The days of A outside B, normalised.
TTableauIntervalDateTime SoustraireListesIntervalles(const TTableauIntervalDateTime& AGauche,
                                                     const TTableauIntervalDateTime& ADroite);

// A growable list of intervals, a value (copies are independent).
class TypeListeIntervalDatetime {
 public:
  TypeListeIntervalDatetime() = default;
  explicit TypeListeIntervalDatetime(TTableauIntervalDateTime AItems) : FItems(std::move(AItems)) {}

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // A negative position counts from the end; outside the list raises ERangeError.
  const TypeIntervalDateTime& operator[](int32_t APosition) const;
  TTableauIntervalDateTime Items() const { return FItems; }
  void Append(const TypeIntervalDateTime& AIntervalle) { FItems.push_back(AIntervalle); }
  void Append(const TTableauIntervalDateTime& AIntervalles);
  void Append(const TypeListeIntervalDatetime& AListe) { Append(AListe.FItems); }
  void Assign(TTableauIntervalDateTime AIntervalles) { FItems = std::move(AIntervalles); }
  void Clear() { FItems.clear(); }
  bool IsEqual(const TypeListeIntervalDatetime& AAutre) const { return FItems == AAutre.FItems; }
  // By first date unless another strict order is given.
  void SortInPlace(const std::function<bool(const TypeIntervalDateTime&,
                                            const TypeIntervalDateTime&)>& AInferieur = {});

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  TTableauIntervalDateTime FItems;
};

// Start-up step of the interval texts: declares their resource strings.
void EnregistrerIntervalDateTime();

}  // namespace calvane
