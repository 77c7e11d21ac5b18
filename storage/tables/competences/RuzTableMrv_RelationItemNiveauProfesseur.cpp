#include "storage/tables/competences/RuzTableMrv_RelationItemNiveauProfesseur.h"

namespace calvane {

void TRuzRelationItemNiveauProfesseur::RuzVersArticle(
    const TypeRuzRelationItemNiveauProfesseur& ARuz, TypeRelationItemNiveauProfesseur& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur =
      IdentVersNumero(base.TableParNomClasse("TXiProfesseur"), ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroRelationItemNiveau = IdentVersNumero(
      base.TableParNomClasse("TXiRelationItemNiveau"), ARuz.IdentRelationItemNiveau, true, AErreur);
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse, false, AErreur);
}

void TRuzRelationItemNiveauProfesseur::ArticleVersRuz(
    const TypeRelationItemNiveauProfesseur& AArticle, TypeRuzRelationItemNiveauProfesseur& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(base.TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentRelationItemNiveau = NumeroVersIdent(base.TableParNomClasse("TXiRelationItemNiveau"),
                                                 AArticle.NumeroRelationItemNiveau, true, AErreur);
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse, false, AErreur);
}

}  // namespace calvane
