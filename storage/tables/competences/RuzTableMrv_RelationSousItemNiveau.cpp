#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveau.h"

namespace calvane {

void TRuzRelationSousItemNiveau::RuzVersArticle(const TypeRuzRelationSousItemNiveau& ARuz,
                                                TypeRelationSousItemNiveau& AArticle, uint8_t,
                                                TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroSousItem =
      IdentVersNumero(base.TableParNomClasse("TXiCompetence"), ARuz.IdentSousItem, true, AErreur);
}

void TRuzRelationSousItemNiveau::ArticleVersRuz(const TypeRelationSousItemNiveau& AArticle,
                                                TypeRuzRelationSousItemNiveau& ARuz, uint8_t,
                                                uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiNiveau"), AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentSousItem = NumeroVersIdent(base.TableParNomClasse("TXiCompetence"),
                                       AArticle.NumeroSousItem, true, AErreur);
}

}  // namespace calvane
