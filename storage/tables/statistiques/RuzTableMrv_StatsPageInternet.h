#pragma once

// The stored form of the table "STATSPAGEINTERNET": the row as it stands.
// Bases before 24.0.5.13
// could hold several rows of one tab, space and day; read one by one (not as
// a whole base file) with the statistics service at hand, such a row is
// folded into the first one of its day.

#include <cstdint>
#include <string>

#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

// Reads like the current format, then, when the base holds the statistics
// service, cuts the date to its day and adds a row of a day already read to
// that day's row (accesses through the service, views and time on the row
// itself) instead of keeping it.
class TRuzStatsPageInternetAvant24_0_5_13 : public TRuzXiMrvDeLigne<TXiStatsPageInternet> {
  CALVANE_CLASSE(TRuzStatsPageInternetAvant24_0_5_13, TRuzXiMrvDeLigne<TXiStatsPageInternet>)

 public:
  using TRuzXiMrvDeLigne::TRuzXiMrvDeLigne;

 protected:
  void RuzVersArticle(const TypeStatsPageInternet& ARuz, TypeStatsPageInternet& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiStatsPageInternet*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
