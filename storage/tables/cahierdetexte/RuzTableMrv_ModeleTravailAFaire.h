#pragma once

// The stored form of the table "MODELETRAVAILAFAIRE": the models of homework,
// and the manager that keeps the five predefined ones.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzModeleTravailAFaire {
  uint32_t Ident = 0;
  TypeOrigineCreationModeleTravailAFaire OrigineCreation = OCMTAF_Utilisateur;
  uint32_t IdentProfesseur = 0;
  std::string Libelle;
  TypeGenreTravailAFaire GenreTAF = G0_Tous;
};
BOOST_DESCRIBE_STRUCT(TypeRuzModeleTravailAFaire, (),
                      (Ident, OrigineCreation, IdentProfesseur, Libelle, GenreTAF))

class TRuzModeleTravailAFaire
    : public TRuzXiMrvGenerique<TXiModeleTravailAFaire, TypeRuzModeleTravailAFaire> {
  CALVANE_CLASSE(TRuzModeleTravailAFaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The five predefined models, common to every teacher. A missing model is made
// through the base's model service when it lists one, else on the table itself;
// its origin, which that service does not change, is set on the table. Every
// change is recorded.
class TGestionnaireArticlesInitiauxModeleTravailAFaire : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxModeleTravailAFaire(TXiModeleTravailAFaire& ATable,
                                                            const TBaseXi* ABase = nullptr)
      : FTable(ATable), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiModeleTravailAFaire& FTable;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiModeleTravailAFaire*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_ModeleTravailAFaire();

}  // namespace calvane
