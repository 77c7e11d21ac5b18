#include "storage/tables/notation/RuzTableMrv_AppreciationAnnuelle.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzAppreciationAnnuelle::RuzVersArticle(const TypeRuzAppreciationAnnuelle& ARuz,
                                              TypeAppreciationAnnuelle& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroMetaMatiere = IdentVersNumero(base.TableParNomClasse("TXiMetaMatiere"),
                                               ARuz.IdentMetaMatiere, false, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroService =
      IdentVersNumero(base.TableParNomClasse("TXiService"), ARuz.IdentService, false, AErreur);
  AArticle.Prioritaire = ARuz.Prioritaire;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzAppreciationAnnuelle::ArticleVersRuz(const TypeAppreciationAnnuelle& AArticle,
                                              TypeRuzAppreciationAnnuelle& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentMetaMatiere = NumeroVersIdent(base.TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, false, AErreur);
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentService =
      NumeroVersIdent(base.TableParNomClasse("TXiService"), AArticle.NumeroService, false, AErreur);
  ARuz.Prioritaire = AArticle.Prioritaire;
  ARuz.Libelle = AArticle.Libelle;
}

}  // namespace calvane
