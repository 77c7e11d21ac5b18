#pragma once

// The stored form of the table "STATSPAGEINTERNET". Bases before 24.0.5.13
// could hold several rows of one tab, space and day; read one by one (not as
// a whole base file) with the statistics service at hand, such a row is
// folded into the first one of its day.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStatsPageInternet {
  uint32_t Ident = 0;
  uint8_t Onglet = 0;
  uint8_t Espace = 0;
  TDateTime Date = 0;
  uint32_t NombreDAcces = 0;
  uint32_t NombreDeVisualisation = 0;
  TDateTime TempsSurPage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStatsPageInternet, (),
                      (Ident, Onglet, Espace, Date, NombreDAcces, NombreDeVisualisation,
                       TempsSurPage))

class TRuzStatsPageInternet
    : public TRuzXiMrvGenerique<TXiStatsPageInternet, TypeRuzStatsPageInternet> {
  CALVANE_CLASSE(TRuzStatsPageInternet, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Reads like the current format, then, when the base holds the statistics
// service, cuts the date to its day and adds a row of a day already read to
// that day's row (accesses through the service, views and time on the row
// itself) instead of keeping it.
class TRuzStatsPageInternetAvant24_0_5_13 : public TRuzStatsPageInternet {
  CALVANE_CLASSE(TRuzStatsPageInternetAvant24_0_5_13, TRuzStatsPageInternet)

 public:
  using TRuzStatsPageInternet::TRuzStatsPageInternet;

 protected:
  void RuzVersArticle(const TypeRuzStatsPageInternet& ARuz, TypeStatsPageInternet& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiStatsPageInternet*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
