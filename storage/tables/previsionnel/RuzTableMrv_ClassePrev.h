#pragma once

// The stored form of the table "CLASSEPREV": next year's forecast classes.
// Bases before 24 may hold named classes without a level; every base gets the
// empty forecast class.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/previsionnel/ServicesPrevisionnelsLocaux.h"

namespace calvane {

struct TypeRuzClassePrev {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentNiveau = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzClassePrev, (), (Ident, Nom, IdentNiveau))

class TRuzClassePrev : public TRuzXiMrvType<TXiClassePrev, TypeRuzClassePrev> {
  CALVANE_CLASSE(TRuzClassePrev, TRuzXiMrv)

 public:
  TRuzClassePrev(TRuzBaseMrv& ABase, const std::string& ANom, const TypeVersion& APremiereVersion,
                 TXiClassePrev* AXi)
      : TRuzXiMrvType(ABase, ANom, APremiereVersion, AXi), FServices(ABase) {}

  const TServicesPrevisionnelsLocaux& Services() const { return FServices; }

 protected:
  void RuzVersArticle(const TypeRuzClassePrev& ARuz, TypeClassePrev& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeClassePrev& AArticle, TypeRuzClassePrev& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;

  TServicesPrevisionnelsLocaux FServices;
};

// Bases before 24: a named class read without a level asks for one.
class TRuzClassePrevAvant2400 : public TRuzClassePrev {
  CALVANE_CLASSE(TRuzClassePrevAvant2400, TRuzXiMrv)

 public:
  using TRuzClassePrev::TRuzClassePrev;

  // Also open to the tests.
  void ApresCreationArticleLu(const TypeRuzClassePrev& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur, const TypeClassePrev& AArticle) override;
};

// Ensures the empty forecast class and records its number in the table.
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxClassePrev(TXiClassePrev& ATable, TRuzBaseMrv& ABase)
      : FTable(ATable), FServices(ABase) {}

  void InitialiserArticlesReference(bool ACreationInterdite) override {
    CreerArticlesPrealables(ACreationInterdite);
  }
  void CreerArticlesPrealables(bool ACreationInterdite);

  const TServicesPrevisionnelsLocaux& Services() const { return FServices; }

 private:
  TXiClassePrev& FTable;
  TServicesPrevisionnelsLocaux FServices;
};

// The table is read by the base's version, given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiClassePrev*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
