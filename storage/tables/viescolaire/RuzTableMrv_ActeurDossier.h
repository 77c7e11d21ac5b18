#pragma once

// The stored form of the table "ACTEURDOSSIER": the actors of school-life
// files, and the manager that gives an empty table the three example actors.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzActeurDossier {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzActeurDossier, (), (Ident, OrigineCreation, Nom))

class TRuzActeurDossier : public TRuzXiMrvType<TXiActeurDossier, TypeRuzActeurDossier> {
  CALVANE_CLASSE(TRuzActeurDossier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzActeurDossier& ARuz, TypeActeurDossier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeActeurDossier& AArticle, TypeRuzActeurDossier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// The actor services are not in this program yet: changes are applied on the
// table itself and recorded; a failure on one actor does not stop the next.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxActeurDossier(TXiActeurDossier& ATable) : FTable(ATable) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiActeurDossier& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiActeurDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the example actors.
void EnregistrerRuzTableMrv_ActeurDossier();

}  // namespace calvane
