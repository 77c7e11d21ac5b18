#include "services/annee/ImplServiceMrv_GestionChangementAnneeScolaire.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/ServiceMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/ServiceRelationClassePP.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/notation/ServicePeriodeNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/statistiques/ServiceStatsPageInternet.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "services/annee/JournalOperationsBase.h"
#include "services/annee/NotificationChamboulementBase.h"
#include "services/annee/OperationBaseEntiere.h"
#include "services/annee/RedatageAnneeScolaire.h"
#include "services/annee/ServiceMrv_AnneePrecedente.h"
#include "services/annee/UtilitaireMrv_AnneeScolaire.h"
#include "services/annee/VerrousOperationBase.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/entreprises/ServiceMrv_OffreDeStage.h"
#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/cours/ServiceMrv_Disponibilite.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/interfaces/internet/ServicesInternetMenus.h"
#include "services/interfaces/internet/ServicesInternetQuestionnaires.h"
#include "services/interfaces/notation/ServiceAppreciation.h"
#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDossier.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServicePunition.h"
#include "services/interfaces/viescolaire/ServiceRelationSanctionSanctionsPrecedentes.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/eleves/ServiceContrainteMatiereClasse.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/internet/ServiceInternetRelationActualitePublic.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/responsables/ServiceResponsable.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Every row of table T through service I's array deletion; nothing when the base has either
// missing or the table is empty.
template <class I, class T, class F>
void SupprimerToutParService(TBaseXi& ABase, F&& ASupprimer) {
  auto* table = TableDeBaseSiPresente<T>(ABase);
  const TRef<I> service = ServiceDeBase<I>(&ABase);
  if (!table || !service) return;
  const std::vector<uint32_t> numeros = table->ListeNumeros().Items();
  if (!numeros.empty()) ASupprimer(*service, numeros);
}

// Every row of table T through service I's single deletion, one by one; a row an earlier
// deletion took with it is passed over.
template <class I, class T>
void SupprimerUnParUn(TBaseXi& ABase) {
  auto* table = TableDeBaseSiPresente<T>(ABase);
  SupprimerToutParService<I, T>(ABase, [&](I& AService, const std::vector<uint32_t>& ANumeros) {
    for (const uint32_t numero : ANumeros)
      if (table->ArticleExiste(numero)) AService.Supprimer(numero);
  });
}

// The last day a date can hold (31/12/9999).
constexpr TDateTime kPlusGrandeDate = 2958465;

// Raises the failure an array operation reported, so that the change rolls back.
void LeverSiEchec(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) throw EResultat(AResultat);
}

// Every article of table T.
template <class T>
std::vector<uint32_t> ArticlesDe(TBaseXi& ABase) {
  std::vector<uint32_t> articles;
  if (auto* table = TableDeBaseSiPresente<T>(ABase))
    for (const uint32_t numero : table->ListeNumeros())
      if (table->ArticleExiste(numero)) articles.push_back(numero);
  return articles;
}

// The availability rows of every article of a kind but the standard one.
std::vector<uint32_t> DisponibilitesHorsStandard(TXiDisponibilite& ADisponibilites,
                                                 TypeGenreArticleDispo AGenre, uint32_t AStandard) {
  std::vector<uint32_t> lignes;
  for (const uint32_t ligne : ADisponibilites.DisponibilitesDeGenreArticle(AGenre))
    if (ADisponibilites.Donnees(ligne).NumeroArticle != AStandard) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

void TServiceGestionChangementAnneeScolaire::ReinitialiserContraintes(
    const TypeChangementAnneeScolaire& AParametres) {
  TBaseXi& base = Base();
  if (!AParametres.ConserverContraintesMatieres)
    if (const auto matieres = ServiceDeBase<IServiceContrainteMatiereClasse>(&base))
      matieres->Reinitialiser();
  auto* disponibilites = TableDeBaseSiPresente<TXiDisponibilite>(base);
  const TRef<IServiceDisponibilite> service = ServiceDeBase<IServiceDisponibilite>(&base);
  if (disponibilites && service) {
    const auto traiter = [&](TypeEnumereDisponibilites AChoix, TypeGenreArticleDispo AGenre,
                             uint32_t AStandard) {
      if (AChoix == dis_Reinitialiser) {
        service->AffecterStandardsATousLesArticles(AGenre);
      } else if (AChoix == dis_Supprimer) {
        const std::vector<uint32_t> lignes =
            DisponibilitesHorsStandard(*disponibilites, AGenre, AStandard);
        if (!lignes.empty()) LeverSiEchec(service->SupprimerTableau(lignes, OOT_AnnulerSiErreur));
      }
    };
    if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(base))
      traiter(AParametres.IndisponibilitesProfesseurs, GA_Professeur, professeurs->ProfesseurVide);
    if (auto* classes = TableDeBaseSiPresente<TXiClasse>(base))
      traiter(AParametres.IndisponibilitesClasses, GA_Classe, classes->ClasseBidon());
    if (auto* salles = TableDeBaseSiPresente<TXiSalle>(base);
        salles && !AParametres.ConserverLesSalles)
      traiter(dis_Supprimer, GA_Salle, salles->SalleVide());
  }
  if (!AParametres.ConserverLesContraintesDesProfesseurs)
    if (const auto professeurs = ServiceDeBase<IServiceProfesseur>(&base))
      if (const std::vector<uint32_t> tous = ArticlesDe<TXiProfesseur>(base); !tous.empty())
        LeverSiEchec(professeurs->ReInitialiserContraintesTableau(tous, OOT_AnnulerSiErreur));
  if (!AParametres.ConserverLesContraintesDesClasses)
    if (const auto classes = ServiceDeBase<IServiceClasse>(&base))
      if (const std::vector<uint32_t> toutes = ArticlesDe<TXiClasse>(base); !toutes.empty())
        LeverSiEchec(classes->ReInitialiserContraintesTableau(toutes, OOT_AnnulerSiErreur));
}

void TServiceGestionChangementAnneeScolaire::RouvrirPeriodesNotationDesClasses() {
  auto* relations = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(Base());
  auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(Base());
  if (!relations || !periodes) return;
  for (const uint32_t numero : relations->ListeNumeros()) {
    if (!relations->ArticleExiste(numero)) continue;
    TypeRelationPeriodeNotationClasse relation = relations->Donnees(numero);
    const uint32_t periode = relation.NumeroPeriodeNotation;
    const TDateTime fin = periodes->GetDateFin(periode);
    const TypeOrigineCreationPeriodeNotation origine =
        periodes->ArticleExiste(periode) ? periodes->Donnees(periode).OrigineCreation
                                         : OCPN_Utilisateur;
    const bool predefinie = origine >= OCPN_Pre_Trimestre1 && origine <= OCPN_Pre_Annuelle;
    relation.NoteCloturee = false;
    relation.AppCloturee = false;
    relation.B2ICloture = false;
    relation.DateClotureVS = predefinie ? fin : 0;
    relation.DatePublicationReleve = fin;
    relation.DatePublicationBulletin = fin;
    relation.BulletinPublie = true;
    relation.RelevePublie = true;
    relation.DateConseilSaisie = 0;
    relations->Modifier(numero, relation);
  }
}

void TServiceGestionChangementAnneeScolaire::SupprimerProfesseursPrincipaux() {
  auto* relations = TableDeBaseSiPresente<TXiRelationClassePP>(Base());
  auto* classes = TableDeBaseSiPresente<TXiClasse>(Base());
  const TRef<IServiceRelationClassePP> service = ServiceDeBase<IServiceRelationClassePP>(&Base());
  if (!relations || !classes || !service) return;
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t numero : relations->ListeNumeros())
    if (relations->ArticleExiste(numero) &&
        relations->Donnees(numero).NumeroClasse != classes->ClasseBidon())
      aSupprimer.push_back(numero);
  if (!aSupprimer.empty()) service->SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
}

void TServiceGestionChangementAnneeScolaire::ViderDatesPeriodesNonOfficielles() {
  auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(Base());
  const TRef<IServicePeriodeNotation> service = ServiceDeBase<IServicePeriodeNotation>(&Base());
  if (!periodes || !service) return;
  std::vector<uint32_t> nonOfficielles;
  for (const uint32_t numero : periodes->ListerPeriodesNonOfficielles())
    if (periodes->ArticleExiste(numero)) nonOfficielles.push_back(numero);
  if (nonOfficielles.empty()) return;
  service->ModifierDateDebutTableau(nonOfficielles, 0, OOT_ContinuerSiErreur);
  service->ModifierDateFinTableau(nonOfficielles, 0, OOT_ContinuerSiErreur);
}

void TServiceGestionChangementAnneeScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceGestionChangementAnneeScolaire>(false, 10);
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"MettreAJourLaBaseSurChangementAnneeScolaire", "AElevesEnErreur.Elements.NumeroEleve",
       "Eleve"},
      {"MettreAJourLaBaseSurChangementAnneeScolaire",
       "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", "PartieDeClasse"},
  };
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"PartieDeClasse", TableDeBaseSiPresente<TXiPartieDeClasse>(Base())}});
}

void TServiceGestionChangementAnneeScolaire::SupprimerDonneesAnneePassee(
    const TypeChangementAnneeScolaire& AParametres, TypeOptionOperationTableau AOption,
    bool APurge) {
  TBaseXi& base = Base();
  // A family's head takes its children with it; one that cannot go leaves the others going.
  if (APurge)
    if (auto* historiques = TableDeBaseSiPresente<TXiHistorique>(base))
      if (const auto service = ServiceDeBase<IServiceHistorique>(&base)) {
        std::vector<uint32_t> tetes;
        for (const uint32_t numero : historiques->ListeNumeros())
          if (historiques->ArticleExiste(numero) && historiques->Donnees(numero).EstPere)
            tetes.push_back(numero);
        if (!tetes.empty()) service->SupprimerTableau(tetes, OOT_ContinuerSiErreur);
      }
  SupprimerToutParService<IServiceDevoir, TXiDevoir>(
      base, [&](IServiceDevoir& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  // A teacher's or room's absence of last year holds places of the new one; the purge leaves
  // them to the move of the dates, which re-dates them.
  if (!APurge)
    SupprimerToutParService<IServiceAbsenceRessource, TXiAbsenceRessource>(
        base, [](IServiceAbsenceRessource& AService, const auto&) {
          LeverSiEchec(AService.SupprimerToutes(OOT_AnnulerSiErreur));
        });
  SupprimerToutParService<IServiceAbsenceEleve, TXiAbsenceEleve>(
      base, [&](IServiceAbsenceEleve& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceAbsenceInternat, TXiAbsenceInternat>(
      base, [&](IServiceAbsenceInternat& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceAbsenceRepas, TXiAbsenceRepas>(
      base, [&](IServiceAbsenceRepas& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceRetard, TXiRetard>(
      base, [&](IServiceRetard& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceDispense, TXiDispense>(
      base, [&](IServiceDispense& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServicePassageInfirmerie, TXiPassageInfirmerie>(
      base, [&](IServicePassageInfirmerie& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServicePunition, TXiPunition>(
      base, [&](IServicePunition& AService, const auto&) { AService.SupprimerToutes(AOption); });
  if (APurge)
    SupprimerToutParService<IServiceRelationSanctionSanctionsPrecedentes,
                            TXiRelationSanctionSanctionsPrecedentes>(
        base, [&](IServiceRelationSanctionSanctionsPrecedentes& AService, const auto& ANumeros) {
          AService.SupprimerTableau(ANumeros, AOption);
        });
  SupprimerToutParService<IServiceSanction, TXiSanction>(
      base, [&](IServiceSanction& AService, const auto&) { AService.SupprimerToutes(AOption); });
  SupprimerToutParService<IServiceDossier, TXiDossier>(
      base, [&](IServiceDossier& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  if (APurge)
    SupprimerToutParService<IServiceMemoEleve, TXiMemoEleve>(
        base, [&](IServiceMemoEleve& AService, const auto& ANumeros) {
          AService.SupprimerTableau(ANumeros, AOption);
        });
  SupprimerToutParService<IServiceCommunication, TXiCommunication>(
      base,
      [&](IServiceCommunication& AService, const auto&) { AService.SupprimerToutes(AOption); });
  // A signed entry stays locked for the new year otherwise; the entries go, their external
  // files stay.
  if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&base))
    configuration->ModifierVerrouillerCDTVises(false);
  SupprimerToutParService<IServiceCahierDeTexte, TXiCahierDeTexte>(
      base, [&](IServiceCahierDeTexte& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, false, AOption);
      });
  if (APurge)
    SupprimerToutParService<IServiceTravailAFaire, TXiTravailAFaire>(
        base, [&](IServiceTravailAFaire& AService, const auto& ANumeros) {
          AService.SupprimerTableau(ANumeros, false, AOption);
        });
  if (!APurge) SupprimerCourriersEnvoyes(AParametres, AOption);
  SupprimerToutParService<IServiceStage, TXiStage>(
      base, [&](IServiceStage& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceOffreDeStage, TXiOffreDeStage>(
      base, [&](IServiceOffreDeStage& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceSessionDeStage, TXiSessionDeStage>(
      base, [&](IServiceSessionDeStage& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  // A locked pillar link would refuse to go.
  SupprimerToutParService<IServiceRelationElevePilierDeCompetence,
                          TXiRelationElevePilierDeCompetence>(
      base, [&](IServiceRelationElevePilierDeCompetence& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, true, AOption);
      });
  SupprimerToutParService<IServiceEvaluation, TXiEvaluation>(
      base, [&](IServiceEvaluation& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceEvaluationHistorique, TXiEvaluationHistorique>(
      base, [&](IServiceEvaluationHistorique& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerUnParUn<IServiceAnneePrecedente, TXiAnneePrecedente>(base);
  SupprimerUnParUn<IServiceOrientationEleve, TXiOrientationEleve>(base);
  // Nobody is a parents' delegate of a council of the new year yet.
  if (!APurge)
    SupprimerToutParService<IServiceResponsable, TXiResponsable>(
        base, [](IServiceResponsable& AService, const auto& ANumeros) {
          AService.ChangerStatutDelegueTableau(ANumeros, false, false, OOT_ContinuerSiErreur);
        });
  SupprimerToutParService<IServiceAppreciation, TXiAppreciation>(
      base, [&](IServiceAppreciation& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerUnParUn<IServiceRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve>(base);
  SupprimerUnParUn<IServiceAppreciationAnnuelle, TXiAppreciationAnnuelle>(base);
  SupprimerToutParService<IServiceBasesProfesseurs, TXiBasesProfesseurs>(
      base, [&](IServiceBasesProfesseurs& AService, const auto& ANumeros) {
        AService.SupprimerTableauInfosBaseProf(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceRelationEleveService, TXiRelationEleveService>(
      base, [&](IServiceRelationEleveService& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceCorrespondance, TXiCorrespondance>(
      base, [&](IServiceCorrespondance& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  if (APurge) SupprimerCourriersEnvoyes(AParametres, AOption);
}

void TServiceGestionChangementAnneeScolaire::SupprimerCourriersEnvoyes(
    const TypeChangementAnneeScolaire& AParametres, TypeOptionOperationTableau AOption) {
  if (!AParametres.ConserverLettresEnvoyes)
    if (const auto lettres = ServiceDeBase<IServiceLettreEnvoyee>(&Base())) {
      // A letter's file may be named by what the new year keeps: the rows go, the files stay.
      bool precedent = false;
      lettres->ChangeModeSuppressionFichierExterne(false, precedent);
      try {
        lettres->SupprimerToutesAvant(AParametres.DateLimiteSuppressionLettresEnvoyes, AOption);
      } catch (...) {
        bool ignore = false;
        lettres->ChangeModeSuppressionFichierExterne(precedent, ignore);
        throw;
      }
      bool ignore = false;
      lettres->ChangeModeSuppressionFichierExterne(precedent, ignore);
    }
  if (!AParametres.ConserverSMSEnvoyes)
    if (const auto sms = ServiceDeBase<IServiceSMSEnvoye>(&Base())) sms->SupprimerTous(AOption);
}

void TServiceGestionChangementAnneeScolaire::SupprimerContenuEspacesWeb(
    TypeOptionOperationTableau AOption) {
  TBaseXi& base = Base();
  SupprimerUnParUn<IServiceInternetInfosDiverses, TXiInternetInfosDiverses>(base);
  SupprimerToutParService<IServiceInternetReponseQuest, TXiInternetReponseQuest>(
      base, [&](IServiceInternetReponseQuest& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceInternetRelationActualitePublic,
                          TXiInternetRelationActualitePublic>(
      base, [&](IServiceInternetRelationActualitePublic& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerUnParUn<IServiceStatsUtilisateurInternet, TXiStatsUtilisateurInternet>(base);
  SupprimerUnParUn<IServiceStatsPageInternet, TXiStatsPageInternet>(base);
  SupprimerUnParUn<IServiceInternetRepas, TXiInternetRepas>(base);
  SupprimerUnParUn<IServiceInternetRelationRepasAliment, TXiInternetRelationRepasAliment>(base);
  SupprimerToutParService<IServiceInternetEvenement, TXiInternetEvenement>(
      base, [&](IServiceInternetEvenement& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
  SupprimerToutParService<IServiceInternetRelationEvenementPublic,
                          TXiInternetRelationEvenementPublic>(
      base, [&](IServiceInternetRelationEvenementPublic& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, AOption);
      });
}

void TServiceGestionChangementAnneeScolaire::PurgerLesDonneesCALVANE(
    const TypeChangementAnneeScolaire& AParametres, TypeOptionOperationTableau AOption) {
  SupprimerDonneesAnneePassee(AParametres, AOption, true);
  SupprimerServicesEnseignement(AParametres);
  SupprimerContenuEspacesWeb(AOption);
}

void TServiceGestionChangementAnneeScolaire::SupprimerServicesClasseEtGroupe() {
  auto* table = TableDeBaseSiPresente<TXiService>(Base());
  const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&Base());
  if (!table || !service) return;
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t numero : table->ListeNumeros())
    if (table->ArticleExiste(numero) && table->EstUnServiceDeClasseEtDeGroupe(numero) &&
        !table->EstUnServiceDeMatiere(numero))
      aSupprimer.push_back(numero);
  if (!aSupprimer.empty()) service->SupprimerTableau(aSupprimer, false, OOT_ContinuerSiErreur);
}

void TServiceGestionChangementAnneeScolaire::SupprimerServicesEnseignement(
    const TypeChangementAnneeScolaire& AParametres) {
  auto* table = TableDeBaseSiPresente<TXiService>(Base());
  const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&Base());
  if (!table || !service || (!AParametres.SupprimerService && !AParametres.SupprimerSousService))
    return;
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t numero : table->ListeNumeros()) {
    if (!table->ArticleExiste(numero)) continue;
    if (AParametres.SupprimerService) {
      // A service at the top of its tree is its own parent.
      const uint32_t pere = table->GetServicePere(numero);
      if (pere != 0 && pere != numero) continue;
      // A co-taught service refuses to go while it is co-taught.
      if (table->EstEnCoEnseignement(numero)) service->ModifierStatutCoEnseignement(numero, false);
      aSupprimer.push_back(numero);
    } else if (!table->EstUnServiceDeMatiere(numero) && !table->EstEnCoEnseignement(numero) &&
               !table->EstUnServiceDeClasseEtDeGroupe(numero)) {
      aSupprimer.push_back(numero);
    }
  }
  if (!aSupprimer.empty()) service->SupprimerTableau(aSupprimer, false, OOT_ContinuerSiErreur);
}

void TServiceGestionChangementAnneeScolaire::TraiterCours(
    const TypeChangementAnneeScolaire& AParametres, int32_t AAncienneDerniere,
    int32_t ANouvelleDerniere) {
  auto& tableCours = TableDeBase<TXiCours>(Base());
  std::vector<uint32_t> aSupprimer;
  for (const uint32_t numero : tableCours.ListeNumeros()) {
    if (!tableCours.ArticleExiste(numero)) continue;
    const TypeCours& cours = tableCours.Donnees(numero);
    if (cours.StatutCours != EnseignementNormal || cours.Parente == CoursFils) continue;
    if (!AParametres.ConserverLesCours ||
        (AParametres.ConserverUniquementCoursSimples && cours.Parente == CoursPere))
      aSupprimer.push_back(numero);
  }
  if (!aSupprimer.empty()) SupprimerCoursSurAnnee(Base(), aSupprimer, false);
  // Without courses no service has hours left.
  if (!AParametres.ConserverLesCours)
    if (auto* services = TableDeBaseSiPresente<TXiService>(Base()))
      if (const TRef<IServiceService> service = ServiceDeBase<IServiceService>(&Base()))
        for (const uint32_t numero : services->ListeNumeros())
          if (services->ArticleExiste(numero)) service->ModifierVolumeHoraire(numero, TypeDuree());
  if (AParametres.ConserverLesCours)
    RecalerCoursSurNouvelleAnnee(Base(), AParametres.SupprimerCoursDeDomaineVide, AAncienneDerniere,
                                 ANouvelleDerniere);
}

void TServiceGestionChangementAnneeScolaire::SupprimerGroupesEtParties() {
  const TypesForcageDonneesBloquantesSR forcages{
      FDBSR_Notes,          FDBSR_Appreciations,          FDBSR_Evaluations,
      FDBSR_Historiques,    FDBSR_EvaluationsHistoriques, FDBSR_Exercices,
      FDBSR_PartitionSystem};
  SupprimerToutParService<IServiceGroupe, TXiGroupe>(
      Base(), [&](IServiceGroupe& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, forcages, {}, OOT_ContinuerSiErreur);
      });
  SupprimerToutParService<IServicePartieDeClasse, TXiPartieDeClasse>(
      Base(), [&](IServicePartieDeClasse& AService, const auto& ANumeros) {
        AService.SupprimerTableau(ANumeros, forcages, {}, OOT_ContinuerSiErreur);
      });
}

void TServiceGestionChangementAnneeScolaire::MettreAJourLaBaseSurChangementAnneeScolaire(
    const TypeChangementAnneeScolaire& AParametres,
    TypePartiesAvecDatesDEleveDynArray& AElevesEnErreur) {
  AElevesEnErreur.clear();
  TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(Base());
  const auto ancienneDerniere = static_cast<int32_t>(annee.GetNumeroDerniereSemaine());
  const TDateTime anciennePremiere = annee.GetPremiereDate();
  const TDateTime ancienneDerniereDate = annee.GetDerniereDate();
  const TypeDomainesFrequences anciennesFrequences = {
      annee.GetDomaineFrequence(H), annee.GetDomaineFrequence(QZ1), annee.GetDomaineFrequence(QZ2)};
  if (const auto grille = ServiceDeBase<IServiceParametresGrille>(&Base()))
    grille->ModifierGrilleImposeeparZAV(false);
  SupprimerServicesClasseEtGroupe();

  TDateTime derniere = AParametres.DateFin;
  auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(Base());
  if (AParametres.ForcerDateFin) {
    const auto premierJour = static_cast<int32_t>(grille ? grille->GetPremierJourSemaine() : 2);
    const TDateTime jour = std::floor(AParametres.DateDebut);
    derniere = jour - ((JourDeSemaine(jour) - premierJour + 7) % 7) + 363;
  }
  const TypeInfoBaseOperation operation =
      AParametres.PourNouvelleBase ? IBO_CreationDepuisAncienneBase : IBO_ChangementAnneeScolaire;

  ExecuterOperationBaseEntiere(*this, operation, [&] {
    TVerrousOperationBase verrous(Base(), {true, true, false});
    if (const auto configuration = ServiceDeBase<IServiceParametresConfiguration>(&Base()))
      configuration->ModifierDomaineVerrouillageSemaines(TypeDomaine());
    const TRef<IServiceParametresAnnee> serviceAnnee =
        ServiceListeCliente<IServiceParametresAnnee>(Base());
    serviceAnnee->ModifierPremiereEtDerniereDate(AParametres.DateDebut, derniere);
    serviceAnnee->ModifierAnneeScolaire(
        TMethodesCalendrier::StrAnneeScolaire(AParametres.DateDebut));
    const auto nouvelleDerniere = static_cast<int32_t>(annee.GetNumeroDerniereSemaine());
    // Last year's bank holidays are no days of the new one, locked weeks or not.
    if (const auto feries = ServiceDeBase<IServiceJourFerie>(&Base())) {
      bool partielle = false, semainesModifiees = false;
      feries->ModifierLesDatesFerieesSansRepercutionBase({{0, kPlusGrandeDate}}, {}, true,
                                                         partielle, semainesModifiees);
    }
    NotifierChamboulement(Base());

    // Every week of the new year, dealt out alternately to the two fortnights.
    TypeDomainesFrequences frequences;
    frequences[H] = annee.GetDomaineAnneeScolaire();
    bool premiere = true;
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!frequences[H].Contient(semaine)) continue;
      frequences[premiere ? QZ1 : QZ2].AjouterSemaine(semaine);
      premiere = !premiere;
    }
    for (const TypeFrequencePlace frequence : {H, QZ1, QZ2})
      serviceAnnee->ModifierDomainesFrequences(frequence, frequences[frequence], false);
    if (const auto disponibilites = ServiceDeBase<IServiceDisponibilite>(&Base()))
      disponibilites->MettreAJourIndisponibilitesSurChangementDomainesFrequences(
          anciennesFrequences, frequences);
    // Last year's closings and publications would keep the new year's grading shut.
    RouvrirPeriodesNotationDesClasses();
    if (AParametres.SuppressionProfsPrincipaux) SupprimerProfesseursPrincipaux();

    SupprimerDonneesAnneePassee(AParametres, OOT_AnnulerSiErreur, false);
    TraiterSessionsConseilSurChangementAnnee(Base(), AParametres.ConserverLesConseils,
                                             AParametres.DepositionnerLesConseils,
                                             anciennePremiere);
    SupprimerSessionsRencontreHorsAnnee(Base());
    SupprimerSubstitutsEtAnnulations(Base());
    if (const auto periodes = ServiceDeBase<IServicePeriodeCalendrier>(&Base()))
      periodes->MettreAJourSurChangementAnneeScolaire(
          AParametres.ConserverLesPeriodes, static_cast<uint32_t>(nouvelleDerniere),
          static_cast<uint32_t>(ancienneDerniere), AParametres.DateDebut, derniere,
          {frequences[H], frequences[QZ1], frequences[QZ2]});
    TraiterCours(AParametres, ancienneDerniere, nouvelleDerniere);
    // A weekly course of a period that the new fortnights reach may no longer fit at its place.
    VerifierCoursSurChangementFrequences(Base(), anciennesFrequences, frequences,
                                         AParametres.SupprimerCoursDeDomaineVide);
    // The pupils are kept or deleted, and their classes and parts follow the new dates, as the
    // pupils' service decides; a part it cannot carry over is reported, not fatal.
    if (const auto eleves = ServiceDeBase<IServiceEleve>(&Base()))
      if (auto* table = TableDeBaseSiPresente<TXiEleve>(Base()))
        eleves->TtTableauSurChangementAnneeScolaire(
            table->ListeNumeros().Items(), AParametres.ConserverLesEleves,
            AParametres.TransfererInfosScolariteEleves, AParametres.SupprimerOptionsEleves,
            AParametres.IgnorerElevesSortisDEtablissement, AParametres.SupprimerResponsablesIsoles,
            anciennePremiere, ancienneDerniereDate, AElevesEnErreur, OOT_ContinuerSiErreur);
    if (const auto disponibilites = ServiceDeBase<IServiceDisponibilite>(&Base()))
      disponibilites->MAJDisposRessourcesSurChangementAnneeScolaire(
          AParametres.ConserverLesPeriodes, AParametres.DomaineReferenceCalendrier1,
          AParametres.DomaineReferenceCalendrier2, nouvelleDerniere, ancienneDerniere, frequences);
    ReinitialiserContraintes(AParametres);
    SupprimerServicesEnseignement(AParametres);
    if (AParametres.SupprimerGroupes) SupprimerGroupesEtParties();
    // Last year's news, answers, menus, events and visits mean nothing to the new one.
    SupprimerContenuEspacesWeb(OOT_AnnulerSiErreur);
    // What distribution and generation made for the old year and nothing holds any more goes.
    if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base())) PurgerRessourcesGenerees(*base);
    if (FAvantFinChangement) FAvantFinChangement();
    if (AParametres.AForcerSuppressionInformationsBase)
      if (auto* journal = TableDeBaseSiPresente<TXiInformationBase>(Base()))
        for (const uint32_t numero : journal->ListeNumeros())
          if (journal->ArticleExiste(numero)) journal->Supprimer(numero);
    JournaliserOperationBase(Base(), operation, IBR_Ok);
    // A period of the school's own has last year's dates: it waits for new ones.
    ViderDatesPeriodesNonOfficielles();
    if (const auto dep = ServiceDeBase<IServiceGestionDEP>(&Base()))
      dep->SupprimerDemiJourneesFermeesHorsDates(AParametres.DateDebut, derniere,
                                                 OOT_ContinuerSiErreur);
    verrous.Rendre();
  });
}

}  // namespace calvane
