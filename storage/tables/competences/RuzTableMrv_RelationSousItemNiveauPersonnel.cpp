#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauPersonnel.h"

namespace calvane {

void TRuzRelationSousItemNiveauPersonnel::RuzVersArticle(
    const TypeRuzRelationSousItemNiveauPersonnel& ARuz,
    TypeRelationSousItemNiveauPersonnel& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableParNomClasse("TXiPersonnel"), ARuz.IdentPersonnel, true, AErreur);
  AArticle.NumeroRelationSousItemNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiRelationSousItemNiveau"),
                      ARuz.IdentRelationSousItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse, false, AErreur);
}

void TRuzRelationSousItemNiveauPersonnel::ArticleVersRuz(
    const TypeRelationSousItemNiveauPersonnel& AArticle,
    TypeRuzRelationSousItemNiveauPersonnel& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPersonnel = NumeroVersIdent(base.TableParNomClasse("TXiPersonnel"),
                                        AArticle.NumeroPersonnel, true, AErreur);
  ARuz.IdentRelationSousItemNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationSousItemNiveau"),
                      AArticle.NumeroRelationSousItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
