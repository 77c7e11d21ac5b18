#include "storage/tables/competences/RuzTableMrv_RelationItemNiveau.h"

namespace calvane {

void TRuzRelationItemNiveau::RuzVersArticle(const TypeRuzRelationItemNiveau& ARuz,
                                            TypeRelationItemNiveau& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroItem =
      IdentVersNumero(base.TableParNomClasse("TXiCompetence"), ARuz.IdentItem, true, AErreur);
  AArticle.NumeroMatiereLVE =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiereLVE, false, AErreur);
}

void TRuzRelationItemNiveau::ArticleVersRuz(const TypeRelationItemNiveau& AArticle,
                                            TypeRuzRelationItemNiveau& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentItem =
      NumeroVersIdent(base.TableParNomClasse("TXiCompetence"), AArticle.NumeroItem, true, AErreur);
  ARuz.IdentMatiereLVE = NumeroVersIdent(base.TableParNomClasse("TXiMatiere"),
                                         AArticle.NumeroMatiereLVE, false, AErreur);
}

}  // namespace calvane
