#pragma once

// The stored form of the tables "SITE" and "TRAJETSITE" (travel times between
// two sites), with the principal site every base holds. A site is stored as its
// row stands.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/salles/TableMrv_TrajetSite.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

// The principal site, found by its origin; made light grey and named
// "Principal" when missing and creation is allowed (a failure leaves none);
// the table remembers it. The site services are not in this program yet: the
// row is made in the table directly and recorded.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiaux {
 public:
  static constexpr TColor KCouleurSitePrincipal = 0xC0C0C0;

  explicit TGestionnaireArticlesInitiauxSite(TXiSite& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  // "CreerSurModele n" lines.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiSite& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiSite*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

struct TypeRuzTrajetSite {
  uint32_t Ident = 0;
  uint32_t IdentSiteA = 0;
  uint32_t IdentSiteB = 0;
  TypeDuree DureeTrajet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTrajetSite, (), (Ident, IdentSiteA, IdentSiteB, DureeTrajet))

class TRuzTrajetSite : public TRuzXiMrvGenerique<TXiTrajetSite, TypeRuzTrajetSite> {
  CALVANE_CLASSE(TRuzTrajetSite, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzTrajetSite RuzDeTable(const TXiTrajetSite*);

// Declares the name of the principal site.
void EnregistrerRuzTableMrv_Site();

}  // namespace calvane
