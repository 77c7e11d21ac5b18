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

}  // namespace calvane
