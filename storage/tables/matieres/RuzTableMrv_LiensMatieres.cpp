#include "storage/tables/matieres/RuzTableMrv_LiensMatieres.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationMatiereEleve::RuzVersArticle(const TypeRuzRelationMatiereEleve& ARuz,
                                              TypeRelationMatiereEleve& AArticle, uint8_t,
                                              TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                           ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.Ordre = ARuz.Ordre;
  AArticle.GenreAnnee = ARuz.GenreAnnee;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
}

void TRuzRelationMatiereEleve::ArticleVersRuz(const TypeRelationMatiereEleve& AArticle,
                                              TypeRuzRelationMatiereEleve& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentEleve = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleve"),
                                    AArticle.NumeroEleve, true, AErreur);
  ARuz.Ordre = AArticle.Ordre;
  ARuz.GenreAnnee = AArticle.GenreAnnee;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
}

TRuzXi* TInstanciateurRelationMatiereEleve::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationMatiereEleve, TXiRelationMatiereEleve>(premiere,
                                                                                  kNomTable);
}

void TRuzRelationMatiereEleveGEP::RuzVersArticle(const TypeRuzRelationMatiereEleveGEP& ARuz,
                                                 TypeRelationMatiereEleveGEP& AArticle, uint8_t,
                                                 TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Rang = ARuz.Rang;
  AArticle.NumeroEleveGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                            ARuz.IdentEleveGEP, true, AErreur);
  AArticle.NumeroMatiereGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                              ARuz.IdentMatiereGEP, true, AErreur);
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
}

void TRuzRelationMatiereEleveGEP::ArticleVersRuz(const TypeRelationMatiereEleveGEP& AArticle,
                                                 TypeRuzRelationMatiereEleveGEP& ARuz, uint8_t,
                                                 uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Rang = AArticle.Rang;
  ARuz.IdentEleveGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleveGEP"),
                                       AArticle.NumeroEleveGEP, true, AErreur);
  ARuz.IdentMatiereGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                         AArticle.NumeroMatiereGEP, true, AErreur);
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
}

TRuzXi* TInstanciateurRelationMatiereEleveGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP>(premiere,
                                                                                        kNomTable);
}

void TRuzRelationMatiereMatiereGEP::RuzVersArticle(const TypeRuzRelationMatiereMatiereGEP& ARuz,
                                                   TypeRelationMatiereMatiereGEP& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                           ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroMatiereGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                              ARuz.IdentMatiereGEP, true, AErreur);
  AArticle.CodeMatiereGEP = ARuz.CodeMatiereGEP;
  AArticle.MatriculeMatiereGEP = ARuz.MatriculeMatiereGEP;
}

void TRuzRelationMatiereMatiereGEP::ArticleVersRuz(const TypeRelationMatiereMatiereGEP& AArticle,
                                                   TypeRuzRelationMatiereMatiereGEP& ARuz, uint8_t,
                                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentMatiereGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                         AArticle.NumeroMatiereGEP, true, AErreur);
  ARuz.CodeMatiereGEP = AArticle.CodeMatiereGEP;
  ARuz.MatriculeMatiereGEP = AArticle.MatriculeMatiereGEP;
}

TRuzXi* TInstanciateurRelationMatiereMatiereGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{12, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP>(
      premiere, kNomTable);
}

void TRuzRelationMatiereMEFGEP::RuzVersArticle(const TypeRuzRelationMatiereMEFGEP& ARuz,
                                               TypeRelationMatiereMEFGEP& AArticle, uint8_t,
                                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiereGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                              ARuz.IdentMatiereGEP, true, AErreur);
  AArticle.NumeroMEFGEP =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMEFGEP"), ARuz.IdentMEFGEP, true, AErreur);
  AArticle.DureeService = ARuz.DureeService;
  AArticle.DureeMinimum = ARuz.DureeMinimum;
  AArticle.DureeMaximum = ARuz.DureeMaximum;
  AArticle.DureeDedoublee = ARuz.DureeDedoublee;
  AArticle.ModaliteDElection = ARuz.ModaliteDElection;
}

void TRuzRelationMatiereMEFGEP::ArticleVersRuz(const TypeRelationMatiereMEFGEP& AArticle,
                                               TypeRuzRelationMatiereMEFGEP& ARuz, uint8_t,
                                               uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiereGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiereGEP"),
                                         AArticle.NumeroMatiereGEP, true, AErreur);
  ARuz.IdentMEFGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMEFGEP"),
                                     AArticle.NumeroMEFGEP, true, AErreur);
  ARuz.DureeService = AArticle.DureeService;
  ARuz.DureeMinimum = AArticle.DureeMinimum;
  ARuz.DureeMaximum = AArticle.DureeMaximum;
  ARuz.DureeDedoublee = AArticle.DureeDedoublee;
  ARuz.ModaliteDElection = AArticle.ModaliteDElection;
}

TRuzXi* TInstanciateurRelationMatiereMEFGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP>(premiere,
                                                                                    kNomTable);
}

}  // namespace calvane
