#pragma once

// The homework entries: a date, a label, a title and whether it is to learn
// or to do.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/GenreTravailAFaire.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeTravailAFaire {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  std::string Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
  std::string Titre;
};
BOOST_DESCRIBE_STRUCT(TypeTravailAFaire, (), (Ident, Date, Libelle, GenreTAF, Titre))

class TXiTravailAFaire : public TXiMrv<TypeTravailAFaire> {
  CALVANE_CLASSE(TXiTravailAFaire, TXiMrv<TypeTravailAFaire>)

 public:
  TXiTravailAFaire();

  // The homework due from the date-time ADebut to the end of the day of AFin, by due date.
  std::vector<uint32_t> TravauxEntreDates(TDateTime ADebut, TDateTime AFin);
  // 0, or G0_Tous, when missing.
  TDateTime Date(uint32_t ATravail) const;
  TypeGenreTravailAFaire GenreTAF(uint32_t ATravail) const;
  bool EstAApprendre(uint32_t ATravail) const { return GenreTAF(ATravail) == G1_AApprendre; }
  bool EstAFaire(uint32_t ATravail) const { return GenreTAF(ATravail) == G2_AFaire; }

 private:
  TIndex* FIndexDate;
};

}  // namespace calvane
