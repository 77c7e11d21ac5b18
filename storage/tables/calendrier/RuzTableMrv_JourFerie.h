#pragma once

// The stored form of the table "JOURFERIE": the bank holidays of the year.
// Once read, the year's closed weeks are computed again on their next use.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzJourFerie {
  uint32_t Ident = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzJourFerie, (), (Ident, DateDebut, DateFin, Libelle))

class TRuzJourFerie : public TRuzXiMrvGenerique<TXiJourFerie, TypeRuzJourFerie> {
  CALVANE_CLASSE(TRuzJourFerie, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

  void TerminerLectureTable(TRef<IErreur>& AErreur) override;
};

TRuzJourFerie RuzDeTable(const TXiJourFerie*);

}  // namespace calvane
