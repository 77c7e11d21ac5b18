#pragma once

// The stored form of the table "TYPEINTERVENTIONINFIRMERIE", from bases 24
// on, and its three predefined kinds, which always bear their own labels.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzTypeInterventionInfirmerie {
  uint32_t Ident = 0;
  TypeOrigineCreationTypeInterventionInfirmerie OrigineCreation = OCTIII_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTypeInterventionInfirmerie, (), (Ident, OrigineCreation, Libelle))

class TRuzTypeInterventionInfirmerie
    : public TRuzXiMrvType<TXiTypeInterventionInfirmerie, TypeRuzTypeInterventionInfirmerie> {
  CALVANE_CLASSE(TRuzTypeInterventionInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzTypeInterventionInfirmerie& ARuz,
                      TypeTypeInterventionInfirmerie& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeTypeInterventionInfirmerie& AArticle,
                      TypeRuzTypeInterventionInfirmerie& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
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

struct TInstanciateurTypeInterventionInfirmerie {
  static constexpr const char* kNomTable = "TYPEINTERVENTIONINFIRMERIE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
