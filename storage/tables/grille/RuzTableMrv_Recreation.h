#pragma once

// The stored form of the table "RECREATION": the breaks of the day. Every
// base has a morning and an afternoon break; when one is missing and creation
// is allowed, it is created inactive in the middle of its half-day. The
// stored record is the row as it stands.

#include <cstdint>
#include <string>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/grille/TableMrv_Recreation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct IParametresGrille;

// The breaks' service is not in this program: a missing break is created on
// the table itself; a refused creation leaves it missing. The break found or
// created is declared an initial break of the table.
class TGestionnaireArticlesInitiauxRecreation : public TGestionnaireArticlesInitiaux {
 public:
  TGestionnaireArticlesInitiauxRecreation(TXiRecreation& ATable, const IParametresGrille& AGrille)
      : FTable(ATable), FGrille(AGrille) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override;

 private:
  uint32_t AssurerRecreation(bool ACreationInterdite, TypeOrigineCreationRecre AOrigine,
                             const std::string& ALibelle, uint32_t APlace);

  TXiRecreation& FTable;
  const IParametresGrille& FGrille;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiRecreation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the texts of the standard breaks.
void EnregistrerRuzTableMrv_Recreation();

}  // namespace calvane
