#include "storage/tables/rencontres/RuzTableMrv_RelationRencontreMatiere.h"

namespace calvane {

void TRuzRelationRencontreMatiere::RuzVersArticle(const TypeRuzRelationRencontreMatiere& ARuz,
                                                  TypeRelationRencontreMatiere& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroRencontre =
      IdentVersNumero(base.TableParNomClasse("TXiRencontre"), ARuz.IdentRencontre, true, AErreur);
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiere, false, AErreur);
  AArticle.NumeroMatiereUtilisateur = IdentVersNumero(base.TableParNomClasse("TXiMatiere"),
                                                      ARuz.IdentMatiereUtilisateur, false, AErreur);
}

void TRuzRelationRencontreMatiere::ArticleVersRuz(const TypeRelationRencontreMatiere& AArticle,
                                                  TypeRuzRelationRencontreMatiere& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentRencontre = NumeroVersIdent(base.TableParNomClasse("TXiRencontre"),
                                        AArticle.NumeroRencontre, true, AErreur);
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, false, AErreur);
  ARuz.IdentMatiereUtilisateur = NumeroVersIdent(base.TableParNomClasse("TXiMatiere"),
                                                 AArticle.NumeroMatiereUtilisateur, false, AErreur);
}

}  // namespace calvane
