#include "storage/tables/matieres/RuzTableMrv_RelationNiveauMetaMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationNiveauMetaMatiere::RuzVersArticle(const TypeRuzRelationNiveauMetaMatiere& ARuz,
                                                   TypeRelationNiveauMetaMatiere& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroMetaMatiere = IdentVersNumero(base.TableParNomClasse("TXiMetaMatiere"),
                                               ARuz.IdentMetaMatiere, true, AErreur);
}

void TRuzRelationNiveauMetaMatiere::ArticleVersRuz(const TypeRelationNiveauMetaMatiere& AArticle,
                                                   TypeRuzRelationNiveauMetaMatiere& ARuz, uint8_t,
                                                   uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
}

}  // namespace calvane
