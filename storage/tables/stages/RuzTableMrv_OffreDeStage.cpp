#include "storage/tables/stages/RuzTableMrv_OffreDeStage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzOffreDeStage::RuzVersArticle(const TypeRuzOffreDeStage& ARuz, TypeOffreDeStage& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEntreprise =
      IdentVersNumero(base.TableParNomClasse("TXiEntreprise"), ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroTypeDeStage = IdentVersNumero(base.TableParNomClasse("TXiTypeDeStage"),
                                               ARuz.IdentTypeDeStage, true, AErreur);
  AArticle.NumeroSujetDeStage = IdentVersNumero(base.TableParNomClasse("TXiSujetDeStage"),
                                                ARuz.IdentSujetDeStage, true, AErreur);
  AArticle.SujetDetaille = ARuz.SujetDetaille;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.Nombre = ARuz.Nombre;
}

void TRuzOffreDeStage::ArticleVersRuz(const TypeOffreDeStage& AArticle, TypeRuzOffreDeStage& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEntreprise = NumeroVersIdent(base.TableParNomClasse("TXiEntreprise"),
                                         AArticle.NumeroEntreprise, true, AErreur);
  ARuz.IdentTypeDeStage = NumeroVersIdent(base.TableParNomClasse("TXiTypeDeStage"),
                                          AArticle.NumeroTypeDeStage, true, AErreur);
  ARuz.IdentSujetDeStage = NumeroVersIdent(base.TableParNomClasse("TXiSujetDeStage"),
                                           AArticle.NumeroSujetDeStage, true, AErreur);
  ARuz.SujetDetaille = AArticle.SujetDetaille;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.Nombre = AArticle.Nombre;
}

TRuzXi* TInstanciateurOffreDeStage::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzOffreDeStage, TXiOffreDeStage>(premiere, kNomTable);
}

}  // namespace calvane
