#pragma once

// The stored form of the council's orientation opinions ("AVISORIENTATION");
// the six usual opinions are added when missing.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_AvisOrientation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAvisOrientation {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAvisOrientation, (), (Ident, Libelle))

class TRuzAvisOrientation : public TRuzXiMrvGenerique<TXiAvisOrientation, TypeRuzAvisOrientation> {
  CALVANE_CLASSE(TRuzAvisOrientation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Adds each usual opinion whose label no row has, whatever the table holds.
class TGestionnaireArticlesInitiauxAvisOrientation : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxAvisOrientation(TXiAvisOrientation& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesParDefaut(uint32_t) override { CreerArticlesParDefaut(); }
  void CreerArticlesParDefaut();
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiAvisOrientation& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiAvisOrientation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_AvisOrientation();

}  // namespace calvane
