#include "services/personnels/ImplServiceMrv_Personnel.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/conseils/ServiceMrv_ConvocationConseil.h"
#include "services/fichiers/PhotosIndividus.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceReportPunition.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/personnels/ImplServiceMrv_PersonnelHistorique.h"
#include "services/responsables/ComptesPersonnes.h"
#include "services/responsables/SuppressionsPersonnes.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/ServiceMrv_IndisponibiliteParticipantConseil.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"
#include "storage/tables/personnels/RuzTableMrv_RelationPersonnelRessource.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"

namespace calvane {

namespace {

TXiPersonnel& Personnels(TBaseXi& ABase) {
  return TableDeBase<TXiPersonnel>(ABase);
}

}  // namespace

void TServicePersonnel::CreerComptesManquants(TypePersonnel& APersonnel) {
  CreerComptesParDefautManquants<TRequetesAuthentifiantPersonnel>(
      Base(), Personnels(Base()), APersonnel, APersonnel.Prenom, TypeCompteCASCree::GardeSIlExiste);
}

void TServicePersonnel::ReprendreHistorique(uint32_t APersonnel, const TypePersonnel& ALigne) {
  auto* historiques = TableDeBaseSiPresente<TXiPersonnelHistorique>(Base());
  const uint32_t historique =
      historiques ? historiques->PersonnelDeNomPrenom(ALigne.Nom, ALigne.Prenom) : 0;
  if (historique == 0) return;
  const TTravauxAuteur travaux = TravauxDeAuteur(Base(), GIA_PersonnelHistorique, historique);
  if (!travaux.EvaluationsHistoriques.empty()) {
    auto& evaluations = TableDeBase<TXiEvaluationHistorique>(Base());
    const TRef<IServiceEvaluationHistorique> service =
        ServiceDe<IServiceEvaluationHistorique>(*this);
    for (uint32_t ligne : travaux.EvaluationsHistoriques) {
      TypeEvaluationHistorique evaluation = evaluations.Donnees(ligne);
      evaluation.GenreIndividu = GIA_Personnel;
      evaluation.NumeroIndividu = APersonnel;
      service->ModifierSurModele(ligne, evaluation);
    }
  }
  if (!travaux.Competences.empty())
    ServiceDe<IServiceRelationEleveCompetence>(*this)->ModifierIndividuTableau(
        travaux.Competences, GIA_Personnel, APersonnel, OOT_ContinuerSiErreur);
  if (!travaux.SousItems.empty())
    ServiceDe<IServiceRelationEleveSousItem>(*this)->ModifierIndividuTableau(
        travaux.SousItems, GIA_Personnel, APersonnel, OOT_ContinuerSiErreur);
  ServiceDe<IServicePersonnelHistorique>(*this)->Supprimer(historique);
}

TRef<IResultat> TServicePersonnel::CreerPersonnel(TypePersonnel& APersonnel,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    CreerComptesManquants(APersonnel);
    ANumeroCree = Personnels(Base()).Creer(APersonnel);
    ReprendreHistorique(ANumeroCree, APersonnel);
    auto& classes = TableDeBase<TXiClasse>(Base());
    std::vector<uint32_t> aLier;
    for (uint32_t classe : classes)
      if (classe != classes.ClasseBidon()) aLier.push_back(classe);
    TServicesRelationPersonnelRessourceLocaux liens(Base());
    if (!aLier.empty())
      liens.AffecterLesResourcesAuPersonnel(aLier, TypeGenreRessource::Classe, ANumeroCree,
                                            OOT_AnnulerSiErreur);
    return {};
  });
  return {};
}

TRef<IResultat> TServicePersonnel::Creer(const std::string& ANom, const std::string& APrenom,
                                         uint32_t& ANumeroCree) {
  TypePersonnel personnel = Personnels(Base()).NouvelArticle();
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  return CreerPersonnel(personnel, ANumeroCree);
}

TRef<IResultat> TServicePersonnel::CreerPresident(const std::string& ANom,
                                                  const std::string& APrenom,
                                                  uint32_t& ANumeroCree) {
  TypePersonnel personnel = Personnels(Base()).NouvelArticle();
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  personnel.PresidentConseil = true;
  return CreerPersonnel(personnel, ANumeroCree);
}

TRef<IResultat> TServicePersonnel::CreerEntierement(
    TypeOrigineCreationPersonnel AOrigineCreation, const std::string& ANom,
    const std::string& APrenom, uint32_t ANumeroCivilite, uint32_t ANumeroFonction,
    uint32_t ANumeroAuthentifiant, uint32_t ANumeroAuthentifiantCAS, uint32_t ANumeroCoordonnees,
    uint32_t ANumeroAutorisation, bool AAutoriseSanction, bool APresidentConseil,
    bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, uint32_t& ANumeroCree) {
  TypePersonnel personnel = Personnels(Base()).NouvelArticle();
  personnel.OrigineCreation = AOrigineCreation;
  personnel.Nom = ANom;
  personnel.Prenom = APrenom;
  personnel.NumeroCivilite = ANumeroCivilite;
  personnel.NumeroFonction = ANumeroFonction;
  personnel.NumeroAuthentifiant = ANumeroAuthentifiant;
  personnel.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
  personnel.NumeroCoordonnees = ANumeroCoordonnees;
  personnel.NumeroAutorisation = ANumeroAutorisation;
  personnel.AutoriseSanction = AAutoriseSanction;
  personnel.PresidentConseil = APresidentConseil;
  personnel.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  personnel.DestinataireInfosParent = ADestinataireInfosParent;
  return CreerPersonnel(personnel, ANumeroCree);
}

#define CALVANE_PP_CHAMP_PERSONNEL(Nom, Type, Parametre, Changement)       \
  void TServicePersonnel::Nom(uint32_t ANumeroPersonnel, Type Parametre) { \
    ModifierChampService(                                                  \
        *this, Personnels(Base()), ANumeroPersonnel,                       \
        [&](TypePersonnel& APersonnel) { Changement; }, true);             \
  }
#define CALVANE_PP_TABLEAU_PERSONNEL(Nom, Type, Parametre, Liste, Compter)                      \
  TRef<IResultat> TServicePersonnel::Nom##Tableau(                                              \
      const std::vector<uint32_t>& Liste, Type Parametre, TypeOptionOperationTableau AOption) { \
    return ModifierTableauService(                                                              \
        Liste, AOption, Personnels(Base()),                                                     \
        [&](uint32_t APersonnel) { Nom(APersonnel, Parametre); }, Compter);                     \
  }

CALVANE_PP_CHAMP_PERSONNEL(ModifierCivilite, uint32_t, ANumeroCivilite,
                           APersonnel.NumeroCivilite = ANumeroCivilite)
CALVANE_PP_CHAMP_PERSONNEL(ModifierNom, const std::string&, ANom, APersonnel.Nom = ANom)
CALVANE_PP_CHAMP_PERSONNEL(ModifierPrenom, const std::string&, APrenom, APersonnel.Prenom = APrenom)
CALVANE_PP_CHAMP_PERSONNEL(ModifierAutorisation, uint32_t, ANumeroAutorisation,
                           APersonnel.NumeroAutorisation = ANumeroAutorisation)
CALVANE_PP_CHAMP_PERSONNEL(ModifierAutoriseSanction, bool, AAutoriseSanction,
                           APersonnel.AutoriseSanction = AAutoriseSanction)
CALVANE_PP_CHAMP_PERSONNEL(ModifierPresidentConseil, bool, APresidentConseil,
                           APersonnel.PresidentConseil = APresidentConseil)
CALVANE_PP_CHAMP_PERSONNEL(ModifierDestinataireInfosGenerales, bool, ADestinataireInfosGenerales,
                           APersonnel.DestinataireInfosGenerales = ADestinataireInfosGenerales)
CALVANE_PP_CHAMP_PERSONNEL(ModifierDestinataireInfosParent, bool, ADestinataireInfosParent,
                           APersonnel.DestinataireInfosParent = ADestinataireInfosParent)
CALVANE_PP_CHAMP_PERSONNEL(ModifierLienUtilisateur, uint32_t, ANumeroUtilisateur,
                           APersonnel.NumeroCopieUtilisateur = ANumeroUtilisateur;
                           APersonnel.EtatLienUtilisateur = ANumeroUtilisateur > 0 ? ELU_Etabli
                                                                                   : ELU_Aucun)

void TServicePersonnel::ModifierFonction(uint32_t ANumeroPersonnel, uint32_t ANumeroFonction) {
  ModifierChampService(
      *this, Personnels(Base()), ANumeroPersonnel,
      [&](TypePersonnel& APersonnel) { APersonnel.NumeroFonction = ANumeroFonction; }, true);
  auto& fonctions = TableDeBase<TXiFonctionPersonnel>(Base());
  const TypeFonctionPersonnel* fonction =
      ANumeroFonction == 0 ? nullptr : fonctions.Article(ANumeroFonction, 0);
  const TypeGenreFonctionPersonnel genre = fonction ? fonction->GenreFonction : FP_Aucune;
  if (genre == FP_Direction) ModifierAutoriseSanction(ANumeroPersonnel, true);
  // Only the functions that deal with the families keep the parents' information.
  if (genre != FP_Direction && genre != FP_VieScolaire && genre != FP_Administratif &&
      genre != FP_Autre)
    ModifierDestinataireInfosParent(ANumeroPersonnel, false);
}

CALVANE_PP_TABLEAU_PERSONNEL(ModifierCivilite, uint32_t, ANumeroCivilite, ATableauPersonnel, true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierFonction, uint32_t, ANumeroFonction, ATableauPersonnel, true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierAutorisation, uint32_t, ANumeroAutorisation, ATableauPersonnel,
                             true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierAutoriseSanction, bool, AAutoriseSanction, ATableauPersonnel,
                             true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierDestinataireInfosGenerales, bool, ADestinataireInfosGenerales,
                             ATableauPersonnel, true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierDestinataireInfosParent, bool, ADestinataireInfosParent,
                             ATableauPersonnel, true)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierAvecSMS, bool, AAvecSMS, ATableauPersonnel, false)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierAccepteEmail, bool, AAccepteEmail, ATableauPersonnel, false)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierAccepteCourrier, bool, AAccepteCourrier, ATableauPersonnel,
                             false)
CALVANE_PP_TABLEAU_PERSONNEL(ModifierPays, uint32_t, ANumeroPays, ATableauPersonnels, false)

#undef CALVANE_PP_TABLEAU_PERSONNEL
#undef CALVANE_PP_CHAMP_PERSONNEL

void TServicePersonnel::ModifierCoordonneesDe(
    uint32_t ANumeroPersonnel, const std::function<void(TypeCoordonnees&)>& AChangement) {
  TypePersonnel personnel;
  Personnels(Base()).LireArticle(ANumeroPersonnel, personnel);
  auto& coordonnees = TableDeBase<TXiCoordonnees>(Base());
  if (coordonnees.ArticleExiste(personnel.NumeroCoordonnees)) {
    ModifierChampService(*this, coordonnees, personnel.NumeroCoordonnees, AChangement);
    return;
  }
  EnTransaction([&]() -> TRef<IResultat> {
    TypeCoordonnees nouvelles = coordonnees.NouvelArticle();
    AChangement(nouvelles);
    personnel.NumeroCoordonnees = coordonnees.Creer(nouvelles);
    Personnels(Base()).Modifier(ANumeroPersonnel, personnel);
    return {};
  });
}

void TServicePersonnel::ModifierAvecSMS(uint32_t ANumeroPersonnel, bool AAvecSMS) {
  ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.SMSAutorise = AAvecSMS;
  });
}

void TServicePersonnel::ModifierAccepteEmail(uint32_t ANumeroPersonnel, bool AAccepteEmail) {
  ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.EmailAutorise = AAccepteEmail;
  });
}

void TServicePersonnel::ModifierAccepteCourrier(uint32_t ANumeroPersonnel, bool AAccepteCourrier) {
  ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.CourrierPapierAutorise = AAccepteCourrier;
  });
}

void TServicePersonnel::ModifierPays(uint32_t ANumeroPersonnel, uint32_t ANumeroPays) {
  if (ANumeroPays != 0) TableDeBase<TXiPays>(Base()).VerifierArticleExiste(ANumeroPays, false);
  ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
    ACoordonnees.NumeroPays = ANumeroPays;
  });
}

void TServicePersonnel::ModifierEmail(uint32_t ANumeroPersonnel, const std::string& AEmail,
                                      bool ACorrDefautEmailAutorise) {
  VerifierArticleModifiable(*this, Personnels(Base()), ANumeroPersonnel);
  // The contacts' rule: a consent follows an address that appears or goes, and an address that
  // only changes keeps the consent the person gave or refused.
  ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
    AppliquerEmailCoordonnees(ACoordonnees, AEmail, ACorrDefautEmailAutorise);
  });
}

void TServicePersonnel::ModifierPortableDe(
    uint32_t ANumeroPersonnel, const std::function<void(TypeTelephonePortable&)>& AChangement) {
  auto& personnels = Personnels(Base());
  VerifierArticleModifiable(*this, personnels, ANumeroPersonnel);
  const uint32_t coordonnees = personnels.Donnees(ANumeroPersonnel).NumeroCoordonnees;
  if (!TableDeBase<TXiCoordonnees>(Base()).ArticleExiste(coordonnees)) {
    // A new row holds the part given, as it is.
    ModifierCoordonneesDe(ANumeroPersonnel, [&](TypeCoordonnees& ACoordonnees) {
      AChangement(ACoordonnees.TelephonePortable);
    });
    return;
  }
  // The contacts' service fits the dialling code to the number.
  EnTransaction([&]() -> TRef<IResultat> {
    TypeTelephonePortable telephone =
        TableDeBase<TXiCoordonnees>(Base()).Donnees(coordonnees).TelephonePortable;
    AChangement(telephone);
    ServiceDe<IServiceCoordonnees>(*this)->ModifierTelephonePortable(coordonnees, telephone);
    return {};
  });
}

void TServicePersonnel::ModifierTelephonePortable(uint32_t ANumeroPersonnel,
                                                  const std::string& ATelephonePortable) {
  ModifierPortableDe(ANumeroPersonnel, [&](TypeTelephonePortable& ATelephone) {
    ATelephone.Numero = ATelephonePortable;
  });
}

void TServicePersonnel::ModifierIndicatif(uint32_t ANumeroPersonnel,
                                          const std::string& AAIndicatif) {
  ModifierPortableDe(ANumeroPersonnel, [&](TypeTelephonePortable& ATelephone) {
    ATelephone.Indicatif = AAIndicatif;
  });
}

void TServicePersonnel::RemplacerPresidentDuConseilDeClassePar(uint32_t ANumeroConseil,
                                                               uint32_t ANumeroPresident) {
  EnTransaction([&]() -> TRef<IResultat> {
    // A president who is no staff member would take the council from the one it has.
    Personnels(Base()).VerifierArticleExiste(ANumeroPresident, false);
    auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
    for (uint32_t ligne : convocations.ConvocationsDeConseilParGenre(ANumeroConseil, GCC_President))
      EnleverPresidentDuConseilDeClasse(ANumeroConseil, convocations.Donnees(ligne).NumeroConvoque);
    uint32_t cree = 0;
    ServiceDe<IServiceConvocationConseil>(*this)->CreerObligatoire(ANumeroConseil, GCC_President,
                                                                   ANumeroPresident, cree);
    return {};
  });
}

void TServicePersonnel::EnleverPresidentDuConseilDeClasse(uint32_t ANumeroConseil,
                                                          uint32_t ANumeroPresident) {
  const uint32_t convocation = TableDeBase<TXiConvocationConseil>(Base()).ChercherConvocation(
      GCC_President, ANumeroPresident, ANumeroConseil);
  if (convocation != 0) ServiceDe<IServiceConvocationConseil>(*this)->Supprimer(convocation);
}

void TServicePersonnel::ConserverAuteurDesEvaluations(uint32_t APersonnel,
                                                      const TypePersonnel& ALigne) {
  const TTravauxAuteur travaux = TravauxDeAuteur(Base(), GIA_Personnel, APersonnel);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  auto dansLAnnee = [&](TDateTime ADate) {
    return ADate >= annee.GetPremiereDate() && ADate <= annee.GetDerniereDate();
  };
  std::vector<uint32_t> competencesAnnee, competencesAnciennes, sousItemsAnnee, sousItemsAnciens;
  if (auto* competences = TableDeBaseSiPresente<TXiRelationEleveCompetence>(Base()))
    for (uint32_t ligne : travaux.Competences)
      (dansLAnnee(competences->Donnees(ligne).DateEvaluation) ? competencesAnnee
                                                              : competencesAnciennes)
          .push_back(ligne);
  if (auto* sousItems = TableDeBaseSiPresente<TXiRelationEleveSousItem>(Base()))
    for (uint32_t ligne : travaux.SousItems)
      (dansLAnnee(sousItems->Donnees(ligne).Date) ? sousItemsAnnee : sousItemsAnciens)
          .push_back(ligne);
  uint32_t historique = 0;
  if (!competencesAnciennes.empty() || !travaux.EvaluationsHistoriques.empty() ||
      !sousItemsAnciens.empty())
    ServiceDe<IServicePersonnelHistorique>(*this)->Creer(
        ALigne.Nom, ALigne.Prenom, ALigne.NumeroCivilite, ALigne.NumeroFonction, historique);
  if (!travaux.Competences.empty()) {
    const TRef<IServiceRelationEleveCompetence> competences =
        ServiceDe<IServiceRelationEleveCompetence>(*this);
    if (!competencesAnciennes.empty())
      competences->ModifierIndividuTableau(competencesAnciennes, GIA_PersonnelHistorique,
                                           historique, OOT_ContinuerSiErreur);
    competences->ModifierIndividuTableau(competencesAnnee, GIA_Administratif, 0,
                                         OOT_ContinuerSiErreur);
  }
  if (!travaux.SousItems.empty()) {
    const TRef<IServiceRelationEleveSousItem> sousItems =
        ServiceDe<IServiceRelationEleveSousItem>(*this);
    if (!sousItemsAnciens.empty())
      sousItems->ModifierIndividuTableau(sousItemsAnciens, GIA_PersonnelHistorique, historique,
                                         OOT_ContinuerSiErreur);
    sousItems->ModifierIndividuTableau(sousItemsAnnee, GIA_Administratif, 0, OOT_ContinuerSiErreur);
  }
  if (auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(Base())) {
    std::vector<uint32_t> siennes;
    for (uint32_t ligne : *evaluations)
      if (evaluations->Donnees(ligne).GenreIndividu == GIA_Personnel &&
          evaluations->Donnees(ligne).NumeroIndividu == APersonnel)
        siennes.push_back(ligne);
    if (!siennes.empty())
      ServiceDe<IServiceEvaluation>(*this)->SupprimerTableau(siennes, OOT_ContinuerSiErreur);
  }
  if (!travaux.EvaluationsHistoriques.empty())
    ServiceDe<IServiceEvaluationHistorique>(*this)->ModifierNumeroIndividuTableau(
        travaux.EvaluationsHistoriques, historique, GIA_PersonnelHistorique, OOT_ContinuerSiErreur);
}

void TServicePersonnel::DetacherCeQuIlASuivi(uint32_t APersonnel) {
  const auto chacun = [&](const std::vector<uint32_t>& ALignes, const auto& AOperation) {
    for (const uint32_t ligne : ALignes) AOperation(ligne);
  };
  if (const auto communications = LignesTellesQue<TXiCommunication>(
          Base(),
          [&](const TypeCommunication& ALigne) { return ALigne.NumeroPersonnel == APersonnel; });
      !communications.empty()) {
    const TRef<IServiceCommunication> service = ServiceDe<IServiceCommunication>(*this);
    chacun(communications, [&](uint32_t ALigne) { service->ModifierPersonnel(ALigne, 0); });
  }
  if (const auto dossiers = LignesTellesQue<TXiDossier>(
          Base(), [&](const TypeDossier& ALigne) { return ALigne.NumeroPersonnel == APersonnel; });
      !dossiers.empty()) {
    const TRef<IServiceDossier> service = ServiceDe<IServiceDossier>(*this);
    chacun(dossiers, [&](uint32_t ALigne) { service->ModifierPersonnel(ALigne, 0); });
  }
  if (const auto programmations = LignesTellesQue<TXiProgrammationPunition>(
          Base(),
          [&](const TypeProgrammationPunition& ALigne) {
            return ALigne.NumeroPersonnelSurveillant == APersonnel;
          });
      !programmations.empty())
    ServiceDe<IServiceProgrammationPunition>(*this)->ModifierSurveillantsTableau(
        programmations, 0, 0, OOT_AnnulerSiErreur);
  if (const auto punitions =
          LignesTellesQue<TXiPunition>(Base(),
                                       [&](const TypePunition& ALigne) {
                                         return ALigne.NumeroPersonnelDemandeur == APersonnel;
                                       });
      !punitions.empty()) {
    const TRef<IServicePunition> service = ServiceDe<IServicePunition>(*this);
    chacun(punitions, [&](uint32_t ALigne) { service->ModifierDemandeurs(ALigne, 0, 0); });
  }
  for (const bool auteur : {true, false})
    if (const auto questionnaires =
            LignesTellesQue<TXiQCM>(Base(),
                                    [&](const TypeQCM& ALigne) {
                                      return auteur ? ALigne.GenreAuteur == GPQ_Personnel &&
                                                          ALigne.NumeroAuteur == APersonnel
                                                    : ALigne.GenreProprietaire == GPQ_Personnel &&
                                                          ALigne.NumeroProprietaire == APersonnel;
                                    });
        !questionnaires.empty())
      ServiceDe<IServiceQCM>(*this)->SupprimerTableau(questionnaires, OOT_AnnulerSiErreur);
  if (const auto reports = LignesTellesQue<TXiReportPunition>(
          Base(),
          [&](const TypeReportPunition& ALigne) {
            return ALigne.NumeroPersonnelSurveillant == APersonnel;
          });
      !reports.empty())
    ServiceDe<IServiceReportPunition>(*this)->ModifierSurveillantsTableau(reports, 0, 0,
                                                                          OOT_AnnulerSiErreur);
  if (const auto sanctions = LignesTellesQue<TXiSanction>(
          Base(), [&](const TypeSanction& ALigne) { return ALigne.NumeroPersonnel == APersonnel; });
      !sanctions.empty()) {
    const TRef<IServiceSanction> service = ServiceDe<IServiceSanction>(*this);
    chacun(sanctions, [&](uint32_t ALigne) { service->ModifierPersonnel(ALigne, 0); });
  }
  const auto envois =
      LignesTellesQue<TXiSuiviAbsenceRetard>(Base(), [&](const TypeSuiviAbsenceRetard& ALigne) {
        return ALigne.Envoi.NumeroPersonnel == APersonnel;
      });
  const auto reponses =
      LignesTellesQue<TXiSuiviAbsenceRetard>(Base(), [&](const TypeSuiviAbsenceRetard& ALigne) {
        return ALigne.Reponse.NumeroPersonnel == APersonnel;
      });
  if (!envois.empty() || !reponses.empty()) {
    const TRef<IServiceSuiviAbsenceRetard> service = ServiceDe<IServiceSuiviAbsenceRetard>(*this);
    chacun(envois, [&](uint32_t ALigne) { service->ModifierPersonnel(ALigne, 0); });
    chacun(reponses, [&](uint32_t ALigne) { service->ModifierPersonnelDeReponse(ALigne, 0); });
  }
  if (const auto suivis = LignesTellesQue<TXiSuiviStage>(
          Base(),
          [&](const TypeSuiviStage& ALigne) {
            return ALigne.GenreIndividu == GIA_Personnel && ALigne.NumeroIndividu == APersonnel;
          });
      !suivis.empty()) {
    const TRef<IServiceSuiviStage> service = ServiceDe<IServiceSuiviStage>(*this);
    chacun(suivis, [&](uint32_t ALigne) { service->ModifierIndividu(ALigne, GIA_Personnel, 0); });
  }
}

void TServicePersonnel::Supprimer(uint32_t ANumeroPersonnel) {
  VerifierArticleSupprimable(*this, Personnels(Base()), ANumeroPersonnel);
  EnTransaction([&]() -> TRef<IResultat> {
    TypePersonnel personnel;
    Personnels(Base()).LireArticle(ANumeroPersonnel, personnel);
    auto& convocations = TableDeBase<TXiConvocationConseil>(Base());
    std::vector<TypeGenreConvocationConseil> genres = {GCC_AutrePersonnel};
    if (personnel.PresidentConseil) genres.push_back(GCC_President);
    for (TypeGenreConvocationConseil genre : genres) {
      const std::vector<uint32_t> lignes =
          convocations.ConvocationsDePersonne(ANumeroPersonnel, genre);
      if (!lignes.empty())
        ServiceDe<IServiceConvocationConseil>(*this)->SupprimerTableau(lignes, OOT_AnnulerSiErreur);
    }
    if (const auto observations = LignesTellesQue<TXiObservationIndividuEleve>(
            Base(),
            [&](const TypeObservationIndividuEleve& ALigne) {
              return ALigne.GenreIndividu == GIA_Personnel &&
                     ALigne.NumeroIndividu == ANumeroPersonnel;
            });
        !observations.empty())
      ServiceDe<IServiceObservationIndividuEleve>(*this)->SupprimerTableauObsProfEleve(
          observations, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> voeux =
        TableDeBase<TXiIndisponibiliteParticipantConseil>(Base()).IndisponibilitesDeParticipant(
            ANumeroPersonnel, PC_Personnel);
    if (!voeux.empty())
      ServiceDe<IServiceIndisponibiliteParticipantConseil>(*this)->SupprimerTableau(
          voeux, OOT_AnnulerSiErreur);
    SupprimerStatistiquesInternet(*this, Espace_Etablissement, ANumeroPersonnel);
    SupprimerVisasDe(*this, GIA_Personnel, ANumeroPersonnel);
    DetacherCeQuIlASuivi(ANumeroPersonnel);
    if (auto* liens = TableDeBaseSiPresente<TXiRelationPersonnelRessource>(Base()))
      if (const std::vector<uint32_t> siens = liens->RelationsDePersonnel(ANumeroPersonnel);
          !siens.empty())
        ServiceDe<IServiceRelationPersonnelRessource>(*this)->SupprimerTableau(siens,
                                                                               OOT_AnnulerSiErreur);
    SupprimerPublicationsDeRessource(*this, PersonnelEx, ANumeroPersonnel);
    SupprimerEvenementsDePublic(*this, InternetPublic_Personnel, ANumeroPersonnel);
    if (auto* documents = TableDeBaseSiPresente<TXiDocJointEleve>(Base()))
      if (const std::vector<uint32_t> siens =
              documents->DocumentsDeProprietaire(GPDJE_Personnel, ANumeroPersonnel);
          !siens.empty())
        ServiceDe<IServiceDocJointEleve>(*this)->SupprimerTableau(siens, OOT_AnnulerSiErreur);
    SupprimerActualitesDePublic(*this, InternetPublic_Personnel, ANumeroPersonnel);
    SupprimerModificationsDeRessource(*this, PersonnelEx, ANumeroPersonnel);
    ConserverAuteurDesEvaluations(ANumeroPersonnel, personnel);
    DonnerALAdministrationCeQuIlAEcrit(*this, GIA_Personnel, ANumeroPersonnel, true);
    if (const std::vector<uint32_t> convocations = LignesTellesQue<TXiConvocationVieScolaire>(
            Base(),
            [&](const TypeConvocationVieScolaire& ALigne) {
              return ALigne.GenreIndividu == GIA_Personnel &&
                     ALigne.NumeroIndividu == ANumeroPersonnel;
            });
        !convocations.empty())
      ServiceDe<IServiceConvocationVieScolaire>(*this)->SupprimerTableauVS(convocations,
                                                                           OOT_AnnulerSiErreur);
    OublierDansLettresEnvoyees(Base(), GI_Personnel, ANumeroPersonnel);
    OublierDansSMSEnvoyes(*this, GI_Personnel, ANumeroPersonnel);
    Personnels(Base()).Supprimer(ANumeroPersonnel);
    SupprimerCoordonneesEtComptesDe(Base(), personnel);
    SupprimerFichierPhotoIndividu(Base(), personnel.NumeroFichierExternePhoto);
    return {};
  });
}

TRef<IResultat> TServicePersonnel::SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnels,
                                                    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauPersonnels, AOption, Personnels(Base()),
                                 [this](uint32_t APersonnel) { Supprimer(APersonnel); });
}

void TServicePersonnel::AffecterPhoto(uint32_t ANumeroPersonnel, TFluxSerialisable* AStream) {
  // The external files' kind that holds people's photos.
  constexpr uint32_t kGenreFichierPhoto = 10;
  auto& personnels = Personnels(Base());
  if (!personnels.ArticleExiste(ANumeroPersonnel)) return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The old file goes first: the new one takes the same name.
    if (personnels.Donnees(ANumeroPersonnel).NumeroFichierExternePhoto != 0) {
      if (const TRef<IServicePersonnel> service = ServiceDeBase<IServicePersonnel>(&Base()))
        service->SupprimerPhoto(ANumeroPersonnel);
      else
        SupprimerPhoto(ANumeroPersonnel);
    }
    TypePersonnel personnel = personnels.Donnees(ANumeroPersonnel);
    personnel.NumeroFichierExternePhoto = 0;
    if (const TRef<IServiceFichierExterne> fichiers =
            ServiceDeBase<IServiceFichierExterne>(&Base()))
      fichiers->CreerFichier("PERSONNELS\\" + std::to_string(personnel.Ident) + ".jpg",
                             kGenreFichierPhoto,
                             AStream ? std::string(AStream->Octets()) : std::string(),
                             personnel.NumeroFichierExternePhoto);
    personnels.Modifier(ANumeroPersonnel, personnel);
    return {};
  });
}

void TServicePersonnel::SupprimerPhoto(uint32_t ANumeroPersonnel) {
  auto& personnels = Personnels(Base());
  if (!personnels.ArticleExiste(ANumeroPersonnel) ||
      personnels.Donnees(ANumeroPersonnel).NumeroFichierExternePhoto == 0)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    EnleverPhotoIndividu(Base(), personnels, ANumeroPersonnel);
    return {};
  });
}

TRef<IResultat> TServicePersonnel::SupprimerPhotoPourTableau(
    const std::vector<uint32_t>& ATableauPersonnels, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauPersonnels, AOption, Personnels(Base()),
                                [this](uint32_t APersonnel) { SupprimerPhoto(APersonnel); });
}

void TServicePersonnel::LirePhoto(uint32_t ANumeroPersonnel, std::vector<uint8_t>& AStreamPhoto) {
  const std::optional<std::string> photo =
      LirePhotoIndividu(Base(), GI_Personnel, ANumeroPersonnel);
  AStreamPhoto.clear();
  if (photo) AStreamPhoto.assign(photo->begin(), photo->end());
}

void TServicePersonnel::LirePhotos(const std::vector<uint32_t>& ANumerosPersonnels,
                                   std::vector<uint8_t>& AStreamPhotos) {
  AStreamPhotos = LirePhotosIndividus(Base(), GI_Personnel, ANumerosPersonnels);
}

void TServicePersonnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServicePersonnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, NumerosArticlesServicePersonnel(), RuzBase(),
      {{"Personnel", &Personnels(Base())},
       {"Civilite", TableDeBaseSiPresente<TXiCivilite>(Base())},
       {"FonctionPersonnel", TableDeBaseSiPresente<TXiFonctionPersonnel>(Base())},
       {"Authentifiant", TableDeBaseSiPresente<TXiAuthentifiant>(Base())},
       {"Coordonnees", TableDeBaseSiPresente<TXiCoordonnees>(Base())},
       {"AutorisationPersonnel", TableDeBaseSiPresente<TXiAutorisationPersonnel>(Base())},
       {"Pays", TableDeBaseSiPresente<TXiPays>(Base())},
       {"ConseilDeClasse", TableDeBaseSiPresente<TXiConseilDeClasse>(Base())},
       {"CopieUtilisateur", TableDeBaseSiPresente<TXiCopieUtilisateur>(Base())}});
  DeclarerArticleService(description, "ModifierSurModele", "APersonnel", RuzBase(),
                         &Personnels(Base()));
  DeclarerArticleService(description, "ModifierCoordonnees", "ACoordonnees", RuzBase(),
                         TableDeBaseSiPresente<TXiCoordonnees>(Base()));
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(Base());
  for (const auto& [methode, parametre] :
       {std::pair{"ModifierAuthentifiant", "AAuthentifiant"},
        std::pair{"ModifierAuthentifiantImportENT", "AAuthentifiantImportENT"},
        std::pair{"ModifierAuthentifiantCAS", "AAuthentifiantCAS"}})
    DeclarerArticleService(description, methode, parametre, RuzBase(), comptes);
  const TRef<TProxyGeneriqueServiceInvocable> photos =
      RecenserInterface<IServicePhotoPersonnel>(false, 10);
  IInfoServiceInvocable& descriptionPhotos = *photos->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(descriptionPhotos, "LirePhoto", "ANumeroPersonnel", RuzBase(),
                               &Personnels(Base()));
  DeclarerNumeroArticleService(descriptionPhotos, "LirePhotos", "ANumerosPersonnels.Elements",
                               RuzBase(), &Personnels(Base()));
}

}  // namespace calvane
