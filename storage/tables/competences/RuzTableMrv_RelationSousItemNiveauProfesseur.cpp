#include "storage/tables/competences/RuzTableMrv_RelationSousItemNiveauProfesseur.h"

namespace calvane {

void TRuzRelationSousItemNiveauProfesseur::RuzVersArticle(
    const TypeRuzRelationSousItemNiveauProfesseur& ARuz,
    TypeRelationSousItemNiveauProfesseur& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroRelationSousItemNiveau =
      IdentVersNumero(base.TableParNomClasse("TXiRelationSousItemNiveau"),
                      ARuz.IdentRelationSousItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse, false, AErreur);
}

void TRuzRelationSousItemNiveauProfesseur::ArticleVersRuz(
    const TypeRelationSousItemNiveauProfesseur& AArticle,
    TypeRuzRelationSousItemNiveauProfesseur& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentRelationSousItemNiveau =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationSousItemNiveau"),
                      AArticle.NumeroRelationSousItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
