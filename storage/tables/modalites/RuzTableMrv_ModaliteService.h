#pragma once

// The stored form of the service modalities of staff ("MODALITESERVICE"): half, full and shared
// time, with their fixed rows. Current format only.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzModaliteService {
  uint32_t Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation = OCMS_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzModaliteService, (), (Ident, OrigineCreation, Libelle))

class TRuzModaliteService : public TRuzXiMrvGenerique<TXiModaliteService, TypeRuzModaliteService> {
  CALVANE_CLASSE(TRuzModaliteService, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Ensures the fixed rows, a user's row of the fixed label becoming the fixed
// one (also when creation is forbidden).
class TGestionnaireArticlesInitiauxModaliteService : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModaliteService(TXiModaliteService& ATable)
      : FTable(ATable) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiModaliteService& FTable;
  std::vector<std::string> FJournal;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiModaliteService*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
