#pragma once

// The stored form of the table "TYPEINTERVENTIONINFIRMERIE", from bases 24
// on, and its three predefined kinds, which always bear their own labels.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTypeInterventionInfirmerie, (), (Ident, OrigineCreation, Libelle))

class TRuzTypeInterventionInfirmerie
    : public TRuzXiMrvGenerique<TXiTypeInterventionInfirmerie, TypeRuzTypeInterventionInfirmerie> {
  CALVANE_CLASSE(TRuzTypeInterventionInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Works on the table itself; its failures are ignored.
class TGestionnaireArticlesInitiauxTypeInterventionInfirmerie
    : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxTypeInterventionInfirmerie(
      TXiTypeInterventionInfirmerie& ATable)
      : FTable(ATable) {}
  void InitialiserArticlesObligatoires(bool ACreationInterdite) override;
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiTypeInterventionInfirmerie& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiTypeInterventionInfirmerie*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
