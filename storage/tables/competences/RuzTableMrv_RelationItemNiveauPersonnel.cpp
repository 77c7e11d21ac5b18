#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauPersonnel.h"

namespace calvane {

void TRuzRelationItemNiveauPersonnel::RuzVersArticle(const TypeRuzRelationItemNiveauPersonnel& ARuz,
                                                     TypeRelationItemNiveauPersonnel& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroPersonnel =
      IdentVersNumero(base.TableParNomClasse("TXiPersonnel"), ARuz.IdentPersonnel, true, AErreur);
  AArticle.NumeroRelationItemNiveau = IdentVersNumero(
      base.TableParNomClasse("TXiRelationItemNiveau"), ARuz.IdentRelationItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse, false, AErreur);
}

void TRuzRelationItemNiveauPersonnel::ArticleVersRuz(
    const TypeRelationItemNiveauPersonnel& AArticle, TypeRuzRelationItemNiveauPersonnel& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentPersonnel = NumeroVersIdent(base.TableParNomClasse("TXiPersonnel"),
                                        AArticle.NumeroPersonnel, true, AErreur);
  ARuz.IdentRelationItemNiveau = NumeroVersIdent(base.TableParNomClasse("TXiRelationItemNiveau"),
                                                 AArticle.NumeroRelationItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
