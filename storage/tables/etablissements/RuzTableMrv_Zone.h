#pragma once

// The stored form of the table "ZONE" (the order of a zone is not stored),
// with the six predefined zones every base holds. A deletion converts nothing.

#include <boost/describe.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzZone {
  uint32_t Ident = 0;
  TypeOrigineCreationZone OrigineCreation = OCZ_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzZone, (), (Ident, OrigineCreation, Libelle))

class TRuzZone : public TRuzXiMrvGenerique<TXiZone, TypeRuzZone> {
  CALVANE_CLASSE(TRuzZone, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The six predefined zones: a zone of the origin is enough; otherwise the
// zone of the label (created when missing and creation is allowed) takes the
// origin, even when creation is forbidden. The zone services are not in this
// program yet: the rows are changed in the table directly.
class TGestionnaireArticlesInitiauxZone : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxZone(TXiZone& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  uint32_t ZoneOu(const std::function<bool(const TypeZone&)>& ATest) const;

  TXiZone& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiZone*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the predefined zones.
void EnregistrerRuzTableMrv_Zone();

}  // namespace calvane
