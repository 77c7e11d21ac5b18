#pragma once

// The stored form of the table "LIEUDOSSIER": the places of school-life
// incidents and internships, and the manager that gives an empty table the
// nine example places.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzLieuDossier {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  uint32_t GenreLieu = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLieuDossier, (), (Ident, OrigineCreation, GenreLieu, Nom))

// Origin and kind are stored on four bytes and read from the low one.
class TRuzLieuDossier : public TRuzXiMrvType<TXiLieuDossier, TypeRuzLieuDossier> {
  CALVANE_CLASSE(TRuzLieuDossier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLieuDossier& ARuz, TypeLieuDossier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLieuDossier& AArticle, TypeRuzLieuDossier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

// A place of the same kind and name is taken as the example. The place
// services are not in this program yet: changes are applied on the table
// itself and recorded; their failures are ignored.
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxLieuDossier(TXiLieuDossier& ATable) : FTable(ATable) {}
  void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) override {
    CreerArticlesParDefaut(ANombreArticlesAvant);
  }
  void CreerArticlesParDefaut(uint32_t ANombreArticlesAvant);
  // "Creer n" and "Modifier n" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiLieuDossier& FTable;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiLieuDossier*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the resource texts of the example places.
void EnregistrerRuzTableMrv_LieuDossier();

}  // namespace calvane
