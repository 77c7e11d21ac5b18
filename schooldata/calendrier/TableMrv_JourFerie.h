#pragma once

// The bank holidays and closed periods of the school year: ranges of whole
// days, looked up on every date computation of the time model.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;  // included
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeJourFerie, (), (Ident, DateDebut, DateFin, Libelle))

class TXiJourFerie : public TXiMrv<TypeJourFerie> {
  CALVANE_CLASSE(TXiJourFerie, TXiMrv<TypeJourFerie>)

 public:
  TXiJourFerie();

  bool EstJourFerie(TDateTime ADate);
  // A row whose period holds the date, 0 when none. Periods may nest (Easter
  // Monday inside the spring holidays): any covering period is found.
  uint32_t JourFerieDeDate(TDateTime ADate);
  uint32_t JourFerieDeDateDebut(TDateTime ADate);
  uint32_t JourFerieDeDateFin(TDateTime ADate);
  // The rows whose period meets [APremiereDate, ADerniereDate], ascending numbers.
  std::vector<uint32_t> JoursFeriesSurPeriode(TDateTime APremiereDate, TDateTime ADerniereDate);
  // The periods of the given rows (missing ones skipped), sorted and merged.
  TTableauIntervalDateTime IntervallesDeJoursFeries(const std::vector<uint32_t>& ANumeros) const;

  TIndex* IndexDateDebut() const { return FIndexDateDebut; }
  TIndex* IndexDateFin() const { return FIndexDateFin; }

 private:
  TIndex* FIndexDateDebut;
  TIndex* FIndexDateFin;
};

}  // namespace calvane
