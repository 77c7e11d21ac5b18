#pragma once

// The half-days of the school year declared closed for the DEP count, and the
// sorted set of (date, half-day) pairs that the DEP code exchanges.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/collections/EnsembleTrie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date = 0;  // the day, no time part
  TypeDemiJournee DemiJournee = Matin;
};
BOOST_DESCRIBE_STRUCT(TypeDemiJourneeFermeeDEP, (), (Ident, Date, DemiJournee))

class TXiDemiJourneeFermeeDEP : public TXiMrv<TypeDemiJourneeFermeeDEP> {
  CALVANE_CLASSE(TXiDemiJourneeFermeeDEP, TXiMrv<TypeDemiJourneeFermeeDEP>)

 public:
  TXiDemiJourneeFermeeDEP();

  // The row of exactly that day and half-day, 0 when none.
  uint32_t DemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADate);
  // The rows dated from ADebut to AFin, both included, by row number.
  std::vector<uint32_t> DemiJourneesFermeesEntre(TDateTime ADebut, TDateTime AFin);

 private:
  TIndex* FIndexDate;
};

// Ordered by date, then morning before afternoon.
struct TypeDateEtDemiJournee {
  TDateTime Date = 0;
  TypeDemiJournee DemiJournee = Matin;

  static TypeDateEtDemiJournee Init(TDateTime ADate, TypeDemiJournee ADemiJournee) {
    return {ADate, ADemiJournee};
  }
  friend bool operator==(const TypeDateEtDemiJournee&, const TypeDateEtDemiJournee&) = default;
  friend bool operator<(const TypeDateEtDemiJournee& AGauche,
                        const TypeDateEtDemiJournee& ADroite) {
    return AGauche.Date < ADroite.Date ||
           (AGauche.Date == ADroite.Date && AGauche.DemiJournee < ADroite.DemiJournee);
  }
};
BOOST_DESCRIBE_STRUCT(TypeDateEtDemiJournee, (), (Date, DemiJournee))

class TypeEnsembleDateEtDemiJournee : public TEnsembleTrie<TypeDateEtDemiJournee> {
 public:
  // Empties the set, then adds every item in turn.
  void Assign(const std::vector<TypeDateEtDemiJournee>& AItems);
};

}  // namespace calvane
