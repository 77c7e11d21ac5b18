#include "services/profils/ImplServiceMrv_AutorisationPersonnel.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/profils/DroitsAutorisationPersonnel.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void ChangerPiliers(personnel::TypeAutorisationCompetencePersonnel& ACompetence, bool AValeur) {
  for (bool* pilier :
       {&ACompetence.AccesPilier1, &ACompetence.AccesPilier2, &ACompetence.AccesPilier3,
        &ACompetence.AccesPilier4, &ACompetence.AccesPilier5, &ACompetence.AccesPilier6,
        &ACompetence.AccesPilier7, &ACompetence.AccesPilierPerso})
    *pilier = AValeur;
}

TXiAutorisationPersonnel& TServiceAutorisationPersonnel::Profils() const {
  return TableDeBase<TXiAutorisationPersonnel>(Base());
}

void TServiceAutorisationPersonnel::ModifierRubrique(
    uint32_t ANumero, TypeModeConnectionPersonnel AMode,
    const std::function<void(personnel::TypeRubriqueAutorisation&)>& AChangement) {
  ModifierChampService(*this, Profils(), ANumero, [&](TypeAutorisationPersonnel& AProfil) {
    AChangement(AProfil.Autorisations.at(AMode));
  });
}

void TServiceAutorisationPersonnel::CreerSurModele(
    TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) {
  ANumeroCree = Profils().Creer(AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeAutorisationPersonnel profil = Profils().NouvelArticle();
  profil.Libelle = ALibelle;
  ANumeroCree = Profils().Creer(profil);
}

void TServiceAutorisationPersonnel::Modifier(uint32_t ANumeroAutorisationPersonnel,
                                             TypeAutorisationPersonnel& AAutorisationPersonnel) {
  ModifierArticleService(*this, Profils(), ANumeroAutorisationPersonnel, AAutorisationPersonnel,
                         false);
}

void TServiceAutorisationPersonnel::ModifierLibelle(uint32_t ANumeroAutorisationPersonnel,
                                                    const std::string& ALibelle) {
  ModifierChampService(
      *this, Profils(), ANumeroAutorisationPersonnel,
      [&](TypeAutorisationPersonnel& AProfil) { AProfil.Libelle = ALibelle; }, true);
}

void TServiceAutorisationPersonnel::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroAutorisationPersonnel, bool AActive, uint32_t ADelai) {
  ModifierChampService(*this, Profils(), ANumeroAutorisationPersonnel,
                       [&](TypeAutorisationPersonnel& AProfil) {
                         AProfil.DeconnexionAuto = AActive;
                         AProfil.DelaiDeconnexion = ADelai;
                       });
}

TRef<IResultat> TServiceAutorisationPersonnel::ModifierOptionsDeconnexionAutomatiqueTableau(
    const std::vector<uint32_t>& ATableauAutorisationPersonnel, bool ADeconnexionAuto,
    uint32_t ADelaiDeconnexion, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauAutorisationPersonnel, AOption, Profils(), [&](uint32_t ANumero) {
        ModifierOptionsDeconnexionAutomatique(ANumero, ADeconnexionAuto, ADelaiDeconnexion);
      });
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieAutorisee) {
  ModifierChampService(*this, Profils(), ANumeroAutorisationPersonnel,
                       [&](TypeAutorisationPersonnel& AProfil) {
                         if (!ASaisieAutorisee) {
                           AProfil.Autorisations.at(AModeConnection) = {};
                           return;
                         }
                         AProfil.Autorisations.at(AModeConnection).SaisieAutorisee = true;
                         TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(
                             AProfil.Autorisations, AModeConnection);
                       });
}

void TServiceAutorisationPersonnel::ModifierAutEleve_ConsultationTrombinoscope(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserConsultationTrombinoscope) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutEleve_ConsultationTrombinoscope(
                         ARubrique, AAutoriserConsultationTrombinoscope);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutEleve_ConsultationMemosEleves(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserConsultationMemosEleves) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutEleve_ConsultationMemosEleves(
                         ARubrique, AAutoriserConsultationMemosEleves);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutEleve_ModificationMemosEleves(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserModificationMemosEleves) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutEleve_ModificationMemosEleves(
                         ARubrique, AAutoriserModificationMemosEleves);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieAbsence) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisieAbsence(ARubrique,
                                                                     AAutoriserSaisieAbsence);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterAbsence(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterAbsence) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_ConsulterAbsence(ARubrique, AConsulterAbsence);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ConsulterDispense(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterDispense) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_ConsulterDispense(ARubrique, AConsulterDispense);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Dispense(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieDispense) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisie_Dispense(ARubrique,
                                                                       AAutoriserSaisieDispense);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieDecompteRepasAPreparer) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer(
                         ARubrique, AAutoriserSaisieDecompteRepasAPreparer);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieAbsencesDemiPension) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension(
                         ARubrique, AAutoriserSaisieAbsencesDemiPension);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieFeuilleAppel) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
                         ARubrique, AAutoriserSaisieFeuilleAppel);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_Suivi(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserSaisieSuivi) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserSaisie_Suivi(ARubrique,
                                                                    AAutoriserSaisieSuivi);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieSimplifiee(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieSimplifiee) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_SaisieSimplifiee(ARubrique, ASaisieSimplifiee);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieNouvelleFeuille) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille(
                         ARubrique, ASaisieNouvelleFeuille);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieDefautsCarnet) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet(ARubrique,
                                                                             ASaisieDefautsCarnet);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieAuNomDuProfObservationsParents(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieObservationsParents) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_SaisieAuNomDuProfObservationsParents(
                         ARubrique, ASaisieObservationsParents);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieAuNomDuProfAutresObservations(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieAutresObservations) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_SaisieAuNomDuProfAutresObservations(
                         ARubrique, ASaisieAutresObservations);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierMotifs(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierMotifs) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_ModifierMotifs(ARubrique, AModifierMotifs);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesRepas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAbsencesRepas) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_ModifierAbsencesRepas(ARubrique,
                                                                    AModifierAbsencesRepas);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesInternat(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAbsencesInternat) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_ModifierAbsencesInternat(ARubrique,
                                                                       AModifierAbsencesInternat);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiCourrier(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserEnvoiCourrier) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserEnvoiCourrier(ARubrique,
                                                                     AAutoriserEnvoiCourrier);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiSMS(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAutoriserEnvoiSMS) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutAbsence_AutoriserEnvoiSMS(ARubrique, AAutoriserEnvoiSMS);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesCompetences(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesCompetences) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesCompetences(ARubrique, AAccesCompetences);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier1(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier1) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier1(ARubrique, AAccesPilier1);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier2(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier2) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier2(ARubrique, AAccesPilier2);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier3(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier3) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier3(ARubrique, AAccesPilier3);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier4(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier4) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier4(ARubrique, AAccesPilier4);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier5(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier5) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier5(ARubrique, AAccesPilier5);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier6(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier6) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier6(ARubrique, AAccesPilier6);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilier7(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilier7) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilier7(ARubrique, AAccesPilier7);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_AccesPilierPerso(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPilierPerso) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_AccesPilierPerso(ARubrique, AAccesPilierPerso);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_SaisirEvaluations(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisirEvaluations) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_SaisirEvaluations(ARubrique, ASaisirEvaluations);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderItems(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AValiderItems) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_ValiderItems(ARubrique, AValiderItems);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutCompetence_ValiderCompetences(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AValiderCompetences) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutCompetence_ValiderCompetences(ARubrique, AValiderCompetences);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutPunition_ConsulterRetenuesEtTIG(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterRetenuesEtTIG) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutPunition_ConsulterRetenuesEtTIG(ARubrique,
                                                                      AConsulterRetenuesEtTIG);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutPunition_SaisieDefautsCarnet(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieDefautsCarnet) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutPunition_SaisieDefautsCarnet(ARubrique, ASaisieDefautsCarnet);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutPunition_SaisieObservationsParents(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieObservationsParents) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutPunition_SaisieObservationsParents(
                         ARubrique, ASaisieObservationsParents);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterActualites) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_ConsulterActualites(ARubrique,
                                                                           AConsulterActualites);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_SaisirActualites(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisirActualites) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_SaisirActualites(ARubrique,
                                                                        ASaisirActualites);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterMenus(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterMenus) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_ConsulterMenus(ARubrique, AConsulterMenus);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AConsulterAgenda) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_ConsulterAgenda(ARubrique, AConsulterAgenda);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ModifierAgendas(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierAgendas) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_ModifierAgendas(ARubrique, AModifierAgendas);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutVieEtablissement_UniquementMesEvenements(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AUniquementMesEvenements) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutVieEtablissement_UniquementMesEvenements(
                         ARubrique, AUniquementMesEvenements);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_ModifierFichePersonnel(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AModifierFichePersonnel) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutInfos_ModifierFichePersonnel(ARubrique,
                                                                   AModifierFichePersonnel);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AEstAutoriseAEnvoyerMailEtablissement) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement(
                         ARubrique, AEstAutoriseAEnvoyerMailEtablissement);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_EstAutoriseATelechargerClient(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AEstAutoriseATelechargerClient) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutInfos_EstAutoriseATelechargerClient(
                         ARubrique, AEstAutoriseATelechargerClient);
                   });
}

void TServiceAutorisationPersonnel::ModifierAutInfos_AccesPageAccueil(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesPageAccueil) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAutInfos_AccesPageAccueil(ARubrique, AAccesPageAccueil);
                   });
}

void TServiceAutorisationPersonnel::ModifierAccesZAVSalles(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesZAVSalles) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAccesZAVSalles(ARubrique, AAccesZAVSalles);
                   });
}

void TServiceAutorisationPersonnel::ModifierAccesTravailAFaire(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool AAccesTravailAFaire) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierAccesTravailAFaire(ARubrique, AAccesTravailAFaire);
                   });
}

void TServiceAutorisationPersonnel::ModifierRechercherCreneau(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ARechercherCreneau) {
  ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,
                   [&](personnel::TypeRubriqueAutorisation& ARubrique) {
                     Droit_ModifierRechercherCreneau(ARubrique, ARechercherCreneau);
                   });
}

void TServiceAutorisationPersonnel::Supprimer(uint32_t ANumeroAutorisationPersonnel) {
  SupprimerArticleService(*this, Profils(), ANumeroAutorisationPersonnel, [&] {
    auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(Base());
    if (!personnels) return;
    const uint32_t preset = Profils().ProfilDOrigine(OCAPe_Pre_Profil1);
    for (const uint32_t numero : personnels->ListeNumeros()) {
      if (!personnels->ArticleExiste(numero)) continue;
      TypePersonnel personnel = personnels->Donnees(numero);
      if (personnel.NumeroAutorisation != ANumeroAutorisationPersonnel) continue;
      personnel.NumeroAutorisation = preset;
      personnels->Modifier(numero, personnel);
    }
  });
}

TRef<IResultat> TServiceAutorisationPersonnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAutorisationsPersonnel,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAutorisationsPersonnel, AOption, Profils(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceAutorisationPersonnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAutorisationPersonnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Profils());
  for (const char* methode : {"Modifier",
                              "ModifierLibelle",
                              "ModifierOptionsDeconnexionAutomatique",
                              "ModifierSaisieAutorisee",
                              "ModifierAutEleve_ConsultationTrombinoscope",
                              "ModifierAutEleve_ConsultationMemosEleves",
                              "ModifierAutEleve_ModificationMemosEleves",
                              "ModifierAutAbsence_AutoriserSaisieAbsence",
                              "ModifierAutAbsence_ConsulterAbsence",
                              "ModifierAutAbsence_ConsulterDispense",
                              "ModifierAutAbsence_AutoriserSaisie_Dispense",
                              "ModifierAutAbsence_AutoriserSaisieDecompteRepasAPreparer",
                              "ModifierAutAbsence_AutoriserSaisieAbsencesDemiPension",
                              "ModifierAutAbsence_AutoriserSaisie_FeuilleAppel",
                              "ModifierAutAbsence_AutoriserSaisie_Suivi",
                              "ModifierAutAbsence_SaisieSimplifiee",
                              "ModifierAutAbsence_SaisieAuNomDuProfNouvelleFeuille",
                              "ModifierAutAbsence_SaisieAuNomDuProfDefautsCarnet",
                              "ModifierAutAbsence_SaisieAuNomDuProfObservationsParents",
                              "ModifierAutAbsence_SaisieAuNomDuProfAutresObservations",
                              "ModifierAutAbsence_ModifierMotifs",
                              "ModifierAutAbsence_ModifierAbsencesRepas",
                              "ModifierAutAbsence_ModifierAbsencesInternat",
                              "ModifierAutAbsence_AutoriserEnvoiCourrier",
                              "ModifierAutAbsence_AutoriserEnvoiSMS",
                              "ModifierAutCompetence_AccesCompetences",
                              "ModifierAutCompetence_AccesPilier1",
                              "ModifierAutCompetence_AccesPilier2",
                              "ModifierAutCompetence_AccesPilier3",
                              "ModifierAutCompetence_AccesPilier4",
                              "ModifierAutCompetence_AccesPilier5",
                              "ModifierAutCompetence_AccesPilier6",
                              "ModifierAutCompetence_AccesPilier7",
                              "ModifierAutCompetence_AccesPilierPerso",
                              "ModifierAutCompetence_SaisirEvaluations",
                              "ModifierAutCompetence_ValiderItems",
                              "ModifierAutCompetence_ValiderCompetences",
                              "ModifierAutPunition_ConsulterRetenuesEtTIG",
                              "ModifierAutPunition_SaisieDefautsCarnet",
                              "ModifierAutPunition_SaisieObservationsParents",
                              "ModifierAutVieEtablissement_ConsulterActualites",
                              "ModifierAutVieEtablissement_SaisirActualites",
                              "ModifierAutVieEtablissement_ConsulterMenus",
                              "ModifierAutVieEtablissement_ConsulterAgenda",
                              "ModifierAutVieEtablissement_ModifierAgendas",
                              "ModifierAutVieEtablissement_UniquementMesEvenements",
                              "ModifierAutInfos_ModifierFichePersonnel",
                              "ModifierAutInfos_EstAutoriseAEnvoyerMailEtablissement",
                              "ModifierAutInfos_EstAutoriseATelechargerClient",
                              "ModifierAutInfos_AccesPageAccueil",
                              "ModifierAccesZAVSalles",
                              "ModifierAccesTravailAFaire",
                              "ModifierRechercherCreneau",
                              "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAutorisationPersonnel", RuzBase(),
                                 &Profils());
  DeclarerNumeroArticleService(description, "ModifierOptionsDeconnexionAutomatiqueTableau",
                               "ATableauAutorisationPersonnel.Elements", RuzBase(), &Profils());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauAutorisationsPersonnel.Elements", RuzBase(), &Profils());
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AAutorisationPersonnel", RuzBase(), &Profils());
}

}  // namespace calvane
