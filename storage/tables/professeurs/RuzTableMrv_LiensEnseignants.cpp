#include "storage/tables/professeurs/RuzTableMrv_LiensEnseignants.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationInspecteurDiscipline::RuzVersArticle(
    const TypeRuzRelationInspecteurDiscipline& ARuz, TypeRelationInspecteurDiscipline& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroInspecteur =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiInspecteurPedagogique"),
                      ARuz.IdentInspecteur, true, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiDiscipline"),
                                              ARuz.IdentDiscipline, true, AErreur);
}

void TRuzRelationInspecteurDiscipline::ArticleVersRuz(
    const TypeRelationInspecteurDiscipline& AArticle, TypeRuzRelationInspecteurDiscipline& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentInspecteur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiInspecteurPedagogique"),
                                         AArticle.NumeroInspecteur, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, true, AErreur);
}

TRuzXi* TInstanciateurRelationInspecteurDiscipline::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline>(
      premiere, kNomTable);
}

void TRuzRelationProfesseurDiscipline::RuzVersArticle(
    const TypeRuzRelationProfesseurDiscipline& ARuz, TypeRelationProfesseurDiscipline& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroDiscipline = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiDiscipline"),
                                              ARuz.IdentDiscipline, true, AErreur);
  AArticle.ApportHoraire = ARuz.ApportHoraire;
}

void TRuzRelationProfesseurDiscipline::ArticleVersRuz(
    const TypeRelationProfesseurDiscipline& AArticle, TypeRuzRelationProfesseurDiscipline& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentDiscipline = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiDiscipline"),
                                         AArticle.NumeroDiscipline, true, AErreur);
  ARuz.ApportHoraire = AArticle.ApportHoraire;
}

TRuzXi* TInstanciateurRelationProfesseurDiscipline::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzRelationProfesseurDiscipline, TXiRelationProfesseurDiscipline>(
      TypeVersion{24, 0, 0, 0}, kNomTable);
}

void TRuzRelationProfesseurEtablissementVS::RuzVersArticle(
    const TypeRuzRelationProfesseurEtablissementVS& ARuz,
    TypeRelationProfesseurEtablissementVS& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroEtablissement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzRelationProfesseurEtablissementVS::ArticleVersRuz(
    const TypeRelationProfesseurEtablissementVS& AArticle,
    TypeRuzRelationProfesseurEtablissementVS& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

TRuzXi* TInstanciateurRelationProfesseurEtablissementVS::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase
      .AjouterTable<TRuzRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS>(
          TypeVersion{22, 0, 0, 0}, kNomTable);
}

void TRuzRelationProfesseurProfesseurGEP::RuzVersArticle(
    const TypeRuzRelationProfesseurProfesseurGEP& ARuz,
    TypeRelationProfesseurProfesseurGEP& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProfesseur = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                              ARuz.IdentProfesseur, true, AErreur);
  AArticle.NumeroProfesseurGEP = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseurGEP"),
                                                 ARuz.IdentProfesseurGEP, true, AErreur);
  AArticle.NumeroIndividuGEP = ARuz.NumeroIndividuGEP;
}

void TRuzRelationProfesseurProfesseurGEP::ArticleVersRuz(
    const TypeRelationProfesseurProfesseurGEP& AArticle,
    TypeRuzRelationProfesseurProfesseurGEP& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProfesseur = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                         AArticle.NumeroProfesseur, true, AErreur);
  ARuz.IdentProfesseurGEP = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseurGEP"),
                                            AArticle.NumeroProfesseurGEP, true, AErreur);
  ARuz.NumeroIndividuGEP = AArticle.NumeroIndividuGEP;
}

TRuzXi* TInstanciateurRelationProfesseurProfesseurGEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP>(
          premiere, kNomTable);
}

void TRuzRelationProfMatiere::RuzVersArticle(const TypeRuzRelationProfMatiere& ARuz,
                                             TypeRelationProfMatiere& AArticle, uint8_t,
                                             TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProf = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                        ARuz.IdentProf, true, AErreur);
  AArticle.NumeroMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                           ARuz.IdentMatiere, true, AErreur);
  AArticle.MatierePrincipale = ARuz.MatierePrincipale;
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

void TRuzRelationProfMatiere::ArticleVersRuz(const TypeRelationProfMatiere& AArticle,
                                             TypeRuzRelationProfMatiere& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProf = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                   AArticle.NumeroProf, true, AErreur);
  ARuz.IdentMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMatiere"),
                                      AArticle.NumeroMatiere, true, AErreur);
  ARuz.MatierePrincipale = AArticle.MatierePrincipale;
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

TRuzXi* TInstanciateurRelationProfMatiere::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{0, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationProfMatiere, TXiRelationProfMatiere>(premiere,
                                                                                kNomTable);
}

void TRuzRelationProfPoleDisciplinaire::RuzVersArticle(
    const TypeRuzRelationProfPoleDisciplinaire& ARuz, TypeRelationProfPoleDisciplinaire& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProf = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                        ARuz.IdentProf, true, AErreur);
  AArticle.NumeroPole = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiPoleDisciplinaire"),
                                        ARuz.IdentPole, true, AErreur);
}

void TRuzRelationProfPoleDisciplinaire::ArticleVersRuz(
    const TypeRelationProfPoleDisciplinaire& AArticle, TypeRuzRelationProfPoleDisciplinaire& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProf = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                   AArticle.NumeroProf, true, AErreur);
  ARuz.IdentPole = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiPoleDisciplinaire"),
                                   AArticle.NumeroPole, true, AErreur);
}

TRuzXi* TInstanciateurRelationProfPoleDisciplinaire::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationProfPoleDisciplinaire, TXiRelationProfPoleDisciplinaire>(
      premiere, kNomTable);
}

// The order and the class count are signed in the row; their 32 bits are
// stored as they stand.
void TRuzRelationProfNiveau::RuzVersArticle(const TypeRuzRelationProfNiveau& ARuz,
                                            TypeRelationProfNiveau& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroProf = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                        ARuz.IdentProf, true, AErreur);
  AArticle.NumeroNiveau =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.Ordre = static_cast<int32_t>(ARuz.Ordre);
  AArticle.NombreMaxClasses = static_cast<int32_t>(ARuz.NombreMaxClasses);
  AArticle.CreationManuelle = ARuz.CreationManuelle;
}

void TRuzRelationProfNiveau::ArticleVersRuz(const TypeRelationProfNiveau& AArticle,
                                            TypeRuzRelationProfNiveau& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentProf = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiProfesseur"),
                                   AArticle.NumeroProf, true, AErreur);
  ARuz.IdentNiveau = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiNiveau"),
                                     AArticle.NumeroNiveau, true, AErreur);
  ARuz.Ordre = static_cast<uint32_t>(AArticle.Ordre);
  ARuz.NombreMaxClasses = static_cast<uint32_t>(AArticle.NombreMaxClasses);
  ARuz.CreationManuelle = AArticle.CreationManuelle;
}

TRuzXi* TInstanciateurRelationProfNiveau::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_CALVANE, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationProfNiveau, TXiRelationProfNiveau>(premiere, kNomTable);
}

}  // namespace calvane
