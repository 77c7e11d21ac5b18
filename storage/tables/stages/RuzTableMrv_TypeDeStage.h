#pragma once

// The stored form of the table "TYPEDESTAGE", with the three predefined
// kinds that every base holds.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzTypeDeStage {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeDeStage OrigineCreation = OCTDS_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTypeDeStage, (), (Ident, OrigineCreation, Libelle))

class TRuzTypeDeStage : public TRuzXiMrvGenerique<TXiTypeDeStage, TypeRuzTypeDeStage> {
  CALVANE_CLASSE(TRuzTypeDeStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The three predefined kinds, found by their labels (created when missing and
// creation is allowed) and recorded in the table, even when creation is
// forbidden. The kind services are not in this program yet: the rows are
// created in the table directly.
class TGestionnaireArticlesInitiauxTypeDeStage : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxTypeDeStage(TXiTypeDeStage& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool AInterdireCreation) override;

  // "Creer n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiTypeDeStage& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiTypeDeStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the labels of the predefined kinds.
void EnregistrerRuzTableMrv_TypeDeStage();

}  // namespace calvane
