#include "storage/tables/notation/RuzTableMrv_InfosLivretScolaireEleve.h"

namespace calvane {

void TRuzInfosLivretScolaireEleve::RuzVersArticle(const TypeRuzInfosLivretScolaireEleve& ARuz,
                                                  TypeInfosLivretScolaireEleve& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroAvisChefDetablissement =
      IdentVersNumero(base.TableParNomClasse("TXiAvisChefDEtablissement"),
                      ARuz.IdentAvisChefDetablissement, false, AErreur);
  AArticle.Commentaire = ARuz.Commentaire;
}

void TRuzInfosLivretScolaireEleve::ArticleVersRuz(const TypeInfosLivretScolaireEleve& AArticle,
                                                  TypeRuzInfosLivretScolaireEleve& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableParNomClasse("TXiEleve"), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentAvisChefDetablissement =
      NumeroVersIdent(base.TableParNomClasse("TXiAvisChefDEtablissement"),
                      AArticle.NumeroAvisChefDetablissement, false, AErreur);
  ARuz.Commentaire = AArticle.Commentaire;
}

}  // namespace calvane
