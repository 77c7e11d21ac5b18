#include "storage/tables/matieres/RuzTableMrv_RelationProfMetaMatiere.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationProfMetaMatiere::RuzVersArticle(const TypeRuzRelationProfMetaMatiere& ARuz,
                                                 TypeRelationProfMetaMatiere& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroMetaMatiere = IdentVersNumero(base.TableParNomClasse("TXiMetaMatiere"),
                                               ARuz.IdentMetaMatiere, true, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.Moyennes = ARuz.Moyennes;
  AArticle.EcartsSup = ARuz.EcartsSup;
  AArticle.EcartsInf = ARuz.EcartsInf;
  AArticle.Coefficients = ARuz.Coefficients;
}

void TRuzRelationProfMetaMatiere::ArticleVersRuz(const TypeRelationProfMetaMatiere& AArticle,
                                                 TypeRuzRelationProfMetaMatiere& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.Moyennes = AArticle.Moyennes;
  ARuz.EcartsSup = AArticle.EcartsSup;
  ARuz.EcartsInf = AArticle.EcartsInf;
  ARuz.Coefficients = AArticle.Coefficients;
}

}  // namespace calvane
