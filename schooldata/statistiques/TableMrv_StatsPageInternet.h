#pragma once

// How the web spaces are used: per tab, space and day, the accesses, the
// views and the time spent on the page.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeStatsPageInternet {
  uint32_t Ident = 0;
  // The tab of the web client, as it numbers them.
  uint8_t Onglet = 0;
  // The web space (TypeGenreEspace), kept in a byte.
  uint8_t Espace = 0;
  TDateTime Date = 0;
  uint32_t NombreDAcces = 0;
  uint32_t NombreDeVisualisation = 0;
  TDateTime TempsSurPage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeStatsPageInternet, (),
                      (Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation,
                       TempsSurPage))

class TXiStatsPageInternet : public TXiMrv<TypeStatsPageInternet> {
  CALVANE_CLASSE(TXiStatsPageInternet, TXiMrv<TypeStatsPageInternet>)

 public:
  TXiStatsPageInternet();

  // The row of AStats' tab, space and day, copied into AStats when found; 0 when none.
  uint32_t ChercherRelation(TypeStatsPageInternet& AStats);

 private:
  TIndex* FIndexCle;
};

}  // namespace calvane
