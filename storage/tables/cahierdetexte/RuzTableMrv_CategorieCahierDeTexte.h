#pragma once

// The stored form of the table "CATEGORIECAHIERDETEXTE" and its six fixed
// categories.

#include <string>
#include <vector>

#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

using TypeRuzCategorieCahierDeTexte = TypeCategorieCahierDeTexte;

class TRuzCategorieCahierDeTexte
    : public TRuzXiMrvType<TXiCategorieCahierDeTexte, TypeRuzCategorieCahierDeTexte> {
  CALVANE_CLASSE(TRuzCategorieCahierDeTexte, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzCategorieCahierDeTexte& ARuz,
                      TypeCategorieCahierDeTexte& AArticle, uint8_t, TRef<IErreur>&) override {
    AArticle = ARuz;
  }
  void ArticleVersRuz(const TypeCategorieCahierDeTexte& AArticle,
                      TypeRuzCategorieCahierDeTexte& ARuz, uint8_t, uint32_t,
                      TRef<IErreur>&) override {
    ARuz = AArticle;
  }
};

// The six fixed categories, found by origin, else by label. Changes go through
// the base's category service when it lists one, else on the table itself, and
// are recorded.
class TGestionnaireArticlesInitiauxCategorieCahierDeTexte : public TGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiauxCategorieCahierDeTexte, TGestionnaireArticlesInitiaux)

 public:
  explicit TGestionnaireArticlesInitiauxCategorieCahierDeTexte(
      TXiCategorieCahierDeTexte& ACategories, const TBaseXi* ABase = nullptr)
      : FCategories(ACategories), FBase(ABase) {}

  void InitialiserArticlesObligatoires(bool ACreationInterdite) override {
    CreerArticlesSysteme(ACreationInterdite);
  }
  void CreerArticlesSysteme(bool ACreationInterdite);

  // "Creer n" and "Modifier n" lines, in order.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiCategorieCahierDeTexte& FCategories;
  const TBaseXi* FBase;
  std::vector<std::string> FJournal;
};

TRuzXi* InstancierTableStockee(const TXiCategorieCahierDeTexte*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

void EnregistrerRuzTableMrv_CategorieCahierDeTexte();

}  // namespace calvane
