#pragma once

// Travel times between two sites, which the timetable checks between the
// courses of a resource.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;

struct TypeTrajetSite {
  uint32_t Ident = 0;
  uint32_t NumeroSiteA = 0;
  uint32_t NumeroSiteB = 0;
  TypeDuree DureeTrajet;
};
BOOST_DESCRIBE_STRUCT(TypeTrajetSite, (), (Ident, NumeroSiteA, NumeroSiteB, DureeTrajet))
TReferences<TReference<&TypeTrajetSite::NumeroSiteA, TXiSite>,
            TReference<&TypeTrajetSite::NumeroSiteB, TXiSite>>
ReferencesArticle(const TypeTrajetSite*);

class TXiTrajetSite : public TXiMrv<TypeTrajetSite> {
  CALVANE_CLASSE(TXiTrajetSite, TXiMrv<TypeTrajetSite>)

 public:
  static std::unique_ptr<TXiTrajetSite> CreerDansBase(TBaseXi& ABase);
  // Keeps the sites for its whole life.
  explicit TXiTrajetSite(TXiSite& ASites);

  void DeclarerReferencements() override;

  // Rows whose first site is ASite.
  std::vector<uint32_t> TrajetsDepuisSite(uint32_t ASite);
  // Rows whose second site is ASite.
  std::vector<uint32_t> TrajetsVersSite(uint32_t ASite);

 private:
  TXiSite& FSites;
  TIndex* FIndexSitesAB;
  TIndex* FIndexSitesBA;
};

}  // namespace calvane
