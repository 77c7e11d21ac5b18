#pragma once

// The stored form of the table "NATURE": the natures of orientation
// decisions; a nature created by a replayed command is placed last.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzNature {
  uint32_t Ident = 0;
  TypeOrigineCreationNature OrigineCreation = TypeOrigineCreationNature::OCN_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzNature, (), (Ident, OrigineCreation, Libelle))

class TRuzNature : public TRuzXiMrvGenerique<TXiNature, TypeRuzNature> {
  CALVANE_CLASSE(TRuzNature, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

 protected:
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;
};

// The five predefined natures, ensured on every load where creation is allowed.
class TGestionnaireArticlesInitiauxNature : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxNature(TXiNature& ATable) : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiNature& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiNature*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_Nature();

}  // namespace calvane
