// The family's repair patches through the services of assessments, class
// periods, competences, school life, the booklet, the web spaces, letters,
// motives, teacher profiles and login accounts. Like the others, each is
// silent: a refusal of the service leaves its row as it is and the patch goes
// on.

#include <set>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceMotifAbsenceEleve.h"
#include "storage/tables/absences/ServiceMotifRetard.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationActualitePublic.h"
#include "storage/verificateurs/VerificateurMrv_InternetRelationEvenementPublic.h"

namespace calvane {

namespace {

// Gives each account that a person of table X holds, through the field of
// a kind, that kind and the population of the persons (queries R).
template <class X, class R>
void CorrigerGenresComptesPatchServices(TBaseXiMrv& ABase, IServiceAuthentifiant& AService,
                                        TXiAuthentifiant& AComptes) {
  // A table of another class, or none at all, gives a null pointer here, since dynamic_cast
  // returns null in both cases. The persons of X are then passed over as a whole.
  auto* personnes = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  auto* requetes = ABase.Requetes<R>();
  // Returns for this population alone: the caller goes on with the next one, so a base without one
  // kind of person still has the accounts of the others corrected.
  if (!personnes || !requetes) return;
  const TypeGenreConnexion population = requetes->GenreConnexion();
  for (uint32_t personne : personnes->ListeNumeros()) {
    if (!personnes->ArticleExiste(personne)) continue;
    // Walks the kinds as consecutive numbers, both ends included. A kind numbered outside
    // GAut_Morvex to GAut_ImportENT is not visited, so a new one has to fall between these two
    // bounds to be corrected.
    for (uint8_t rang = GAut_Morvex; rang <= GAut_ImportENT; ++rang) {
      const auto genre = static_cast<TypeGenreAuthentifiant>(rang);
      const uint32_t compte = requetes->NumeroAuthentifiantDe(personne, genre);
      // 0 means that the person holds no account of this kind. The second test passes over a
      // number that the person still carries but whose row is gone, before Donnees reads it.
      if (compte == 0 || !AComptes.ArticleExiste(compte)) continue;
      // Works on a copy of the whole row, so the fields other than the kind and the population go
      // back to the service as they were stored.
      TypeAuthentifiant article = AComptes.Donnees(compte);
      // An account that already agrees is not written, so a second run over a corrected base asks
      // nothing of the service. One matching field is not enough: the right kind with the wrong
      // population is still written.
      if (article.GenreAuthentifiant == genre && article.GenreConnexion == population) continue;
      article.GenreAuthentifiant = genre;
      article.GenreConnexion = population;
      // The try is inside both loops: a refused account stops neither the person's other kinds nor
      // the persons that follow. An exception not derived from std::exception still leaves the
      // patch.
      try {
        AService.Modifier(compte, article, false);
      } catch (const std::exception&) {
      }
    }
  }
}

}  // namespace

void TListePatcheursRuzBaseMorvex::CorrigerGenresComptes() {
  const TRef<IServiceAuthentifiant> service = ServiceDeBase<IServiceAuthentifiant>(FBaseMrv);
  auto* comptes = TableDeBaseSiPresente<TXiAuthentifiant>(*FBaseMrv);
  // Checked once for all the populations, which is why the helper can take the service and the
  // accounts table by reference and test only what depends on the person's table.
  if (!service || !comptes) return;
  // In each call the person table and the queries must describe the same population: the table
  // gives the numbers, the queries read the account fields and supply the population written. The
  // order matters for an account held from several sides: the last call that finds it and is
  // accepted decides its kind and population.
  CorrigerGenresComptesPatchServices<TXiResponsable, TRequetesAuthentifiantResponsable>(
      *FBaseMrv, *service, *comptes);
  CorrigerGenresComptesPatchServices<TXiProfesseur, TRequetesAuthentifiantProfesseur>(
      *FBaseMrv, *service, *comptes);
  CorrigerGenresComptesPatchServices<TXiPersonnel, TRequetesAuthentifiantPersonnel>(
      *FBaseMrv, *service, *comptes);
  CorrigerGenresComptesPatchServices<TXiEleve, TRequetesAuthentifiantEleve>(*FBaseMrv, *service,
                                                                            *comptes);
  CorrigerGenresComptesPatchServices<TXiInspecteurPedagogique, TRequetesAuthentifiantInspecteur>(
      *FBaseMrv, *service, *comptes);
  CorrigerGenresComptesPatchServices<TXiMaitreDeStage, TRequetesAuthentifiantMaitreDeStage>(
      *FBaseMrv, *service, *comptes);
}

void TListePatcheursRuzBaseMorvex::FixerCoefficientsDevoirsSansValeur() {
  const TRef<IServiceDevoir> service = ServiceDeBase<IServiceDevoir>(FBaseMrv);
  auto* devoirs = TableDeBaseSiPresente<TXiDevoir>(*FBaseMrv);
  if (!service || !devoirs) return;
  for (uint32_t devoir : devoirs->ListeNumeros()) {
    if (!devoirs->ArticleExiste(devoir)) continue;
    const TypeNote coefficient = devoirs->Donnees(devoir).Coefficient;
    // Both special values count as no weight. Any other weight is kept, so an assessment weighted
    // 2 is not touched, and an assessment already set to KNoteUn is not written again by a later
    // run.
    if (coefficient != KNoteNonRenseignee && coefficient != KNoteSansValeur) continue;
    try {
      service->ModifierCoefficient(devoir, KNoteUn);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::CreerRelationsPeriodeNotationClassesManquantes() {
  const TRef<IServiceRelationPeriodeNotationClasse> service =
      ServiceDeBase<IServiceRelationPeriodeNotationClasse>(FBaseMrv);
  auto* classes = TableDeBaseSiPresente<TXiClasse>(*FBaseMrv);
  auto* periodes = TableDeBaseSiPresente<TXiPeriodeNotation>(*FBaseMrv);
  auto* relations = TableDeBaseSiPresente<TXiRelationPeriodeNotationClasse>(*FBaseMrv);
  // All four are needed before anything is created: without the links table, the patch could not
  // tell a missing link from one that exists.
  if (!service || !classes || !periodes || !relations) return;
  // As a new class has them: its own link (period 0), then one per period.
  std::vector<uint32_t> numerosPeriodes{0};
  // The list is built once and serves all the classes. With periods 4 and 7 it becomes 0, 4, 7; a
  // class linked to 4 alone then gets the links for 0 and 7.
  for (uint32_t periode : periodes->ListeNumeros())
    if (periodes->ArticleExiste(periode)) numerosPeriodes.push_back(periode);
  for (uint32_t classe : classes->ListeNumeros()) {
    if (!classes->ArticleExiste(classe)) continue;
    for (const uint32_t periode : numerosPeriodes) {
      // This lookup keeps the pair of class and period unique. Without it, each run would ask the
      // service for links that the class already has.
      if (relations->ChercherParClasseEtPeriode(classe, periode) != 0) continue;
      uint32_t cree = 0;
      try {
        // The period comes first here and the class second, the reverse of the lookup above. Both
        // are plain uint32_t, so the compiler would not notice a swap. The number received in cree
        // is not used.
        service->Creer(periode, classe, cree);
      } catch (const std::exception&) {
      }
    }
  }
}

void TListePatcheursRuzBaseMorvex::SupprimerRelationsPublicsInternetFantomes() {
  // These two go through the verifiers instead of a service, so what they report joins the list's
  // node, whereas the service patches here drop a refusal.
  VerifierAvec(&TVerificateurInternetRelationActualitePublic::SupprimerArticlesFantomes);
  VerifierAvec(&TVerificateurInternetRelationEvenementPublic::SupprimerArticlesFantomes);
}

void TListePatcheursRuzBaseMorvex::RecalculerDemiJourneesAbsencesDispensees() {
  const TRef<IServiceAbsenceEleve> service = ServiceDeBase<IServiceAbsenceEleve>(FBaseMrv);
  auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(*FBaseMrv);
  auto* motifs = TableDeBaseSiPresente<TXiMotifAbsenceEleve>(*FBaseMrv);
  const auto* parametres = ParametresDeBaseSiPresent<TParametresAbsenceEleve>(*FBaseMrv);
  // The settings are required as well as the tables, because the counting mode written with the
  // zero comes from them.
  if (!service || !absences || !motifs || !parametres) return;
  // An exempting motive counts no half-day on the report card, in the mode
  // the school counts the others.
  const TypeModeCalculDJBulletin mode = parametres->GetDemiJourneeBruteBulletin()
                                            ? TypeModeCalculDJBulletin::DJBrute
                                            : TypeModeCalculDJBulletin::DJCalculee;
  for (uint32_t absence : absences->ListeNumeros()) {
    if (!absences->ArticleExiste(absence)) continue;
    const TypeAbsenceEleve& article = absences->Donnees(absence);
    // The row is left alone when its motive does not exempt, or when it already holds 0 in the
    // school's mode. Both parts of the second test count: an exempted absence with 0 half-days in
    // the other mode is still written, so that its mode agrees with the setting.
    if (!motifs->Dispense(article.NumeroMotif) ||
        (article.DemiJourneesBulletin == 0 && article.ModeCalculDJBulletin == mode))
      continue;
    try {
      service->ModifierDJBulletin(absence, 0, mode);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::CreerProgrammationsPunitionsManquantes() {
  const TRef<IServiceProgrammationPunition> service =
      ServiceDeBase<IServiceProgrammationPunition>(FBaseMrv);
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(*FBaseMrv);
  auto* programmations = TableDeBaseSiPresente<TXiProgrammationPunition>(*FBaseMrv);
  if (!service || !punitions || !programmations) return;
  for (uint32_t punition : punitions->ListeNumeros()) {
    // The question is put to the punishment's nature, while ReduireProgrammationsPunitionsUniques
    // asks EstProgrammable of the punishment itself. A single existing programmation is enough for
    // the punishment to be passed over, so a second run adds none.
    if (!punitions->ArticleExiste(punition) || !punitions->NatureEstProgrammable(punition) ||
        !programmations->NumerosDePunition(punition).empty())
      continue;
    uint32_t cree = 0;
    try {
      service->Creer(punition, cree);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::ReduireProgrammationsPunitionsUniques() {
  const TRef<IServiceProgrammationPunition> service =
      ServiceDeBase<IServiceProgrammationPunition>(FBaseMrv);
  auto* punitions = TableDeBaseSiPresente<TXiPunition>(*FBaseMrv);
  auto* programmations = TableDeBaseSiPresente<TXiProgrammationPunition>(*FBaseMrv);
  if (!service || !punitions || !programmations) return;
  for (uint32_t punition : punitions->ListeNumeros()) {
    // Punishments of another genre may hold several programmations and keep them all.
    if (!punitions->ArticleExiste(punition) || !punitions->EstProgrammable(punition) ||
        punitions->GenrePunition(punition) != GP_Autre)
      continue;
    // The list is a local vector, so taking the kept session out of it below does not change the
    // table. Its order also decides which session is kept when none was carried out.
    std::vector<uint32_t> seances = programmations->NumerosDePunition(punition);
    // With at least two sessions, begin() is a valid session to keep, and something is left to
    // delete once it has been taken out.
    if (seances.size() < 2) continue;
    // The first carried-out session is kept, else the first in date order.
    auto gardee = seances.begin();
    // Stops at the first carried-out session. With sessions 5, 8, 9 and 8 carried out, 8 is kept
    // and 5 and 9 are deleted; with none carried out, gardee stays on 5, and 8 and 9 are deleted.
    for (auto seance = seances.begin(); seance != seances.end(); ++seance)
      if (programmations->Donnees(*seance).Etat == TE_Oui) {
        gardee = seance;
        break;
      }
    // From here on the vector holds the sessions to delete. The erase must come before the call,
    // or the kept session would go with the others; gardee is no longer valid after it.
    seances.erase(gardee);
    try {
      service->SupprimerTableau(seances, OOT_ContinuerSiErreur);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::CreerRelationsElevePilierElevesDesClasses() {
  const TRef<IServiceRelationElevePilierDeCompetence> service =
      ServiceDeBase<IServiceRelationElevePilierDeCompetence>(FBaseMrv);
  auto* classes = TableDeBaseSiPresente<TXiClasse>(*FBaseMrv);
  auto* piliers = TableDeBaseSiPresente<TXiPilierDeCompetence>(*FBaseMrv);
  auto* piliersClasses = TableDeBaseSiPresente<TXiRelationClassePilierDeCompetence>(*FBaseMrv);
  auto* piliersEleves = TableDeBaseSiPresente<TXiRelationElevePilierDeCompetence>(*FBaseMrv);
  auto* eleves = FBaseMrv->Requetes<TRequetesEleve>();
  if (!service || !classes || !piliers || !piliersClasses || !piliersEleves || !eleves) return;
  // 0 stands for a base without this pillar. The test in the loop checks for it first, so that a
  // relation whose pillar number is 0 is not taken for the modern-language one.
  const uint32_t lvea2 = piliers->PilierLVEA2();
  for (uint32_t classe : classes->ListeNumeros()) {
    if (!classes->ArticleExiste(classe)) continue;
    const std::vector<uint32_t> relations = piliersClasses->ListerRelationsDeLaClasse(classe);
    // A class without pillars has nothing to give its pupils, so they are not even listed.
    if (relations.empty()) continue;
    for (uint32_t eleve : eleves->ElevesDontClasseSurAnnee(classe)) {
      // A pillar other than the modern-language one has one result, of no
      // service; the pupil's modern-language services are the service's to
      // count.
      bool manquant = false;
      for (uint32_t relation : relations) {
        const TypeRelationClassePilierDeCompetence& pilier = piliersClasses->Donnees(relation);
        // The answer is not looked up for this pillar: as soon as the class has it, the service is
        // called for its pupils, on every run, even where nothing turns out to be missing.
        if (lvea2 != 0 && pilier.NumeroPilierDeCompetence == lvea2) {
          manquant = true;
          break;
        }
        bool present = false;
        // Looks at the pupil's results for this pillar at this level, and counts one only when it
        // belongs to no service. Results of services 12 and 0 make the pillar present; a result of
        // service 12 alone leaves it missing.
        for (uint32_t resultat : piliersEleves->ListerRelationsDeLEleveDuPilierAuPalier(
                 eleve, pilier.NumeroPilierDeCompetence, pilier.NumeroPalier))
          present = present || piliersEleves->GetService(resultat) == 0;
        if (!present) {
          manquant = true;
          break;
        }
      }
      // One missing pillar is enough, which is why the loop above stops at the first. The service
      // is then called once for the pupil and the class, not once per pillar.
      if (!manquant) continue;
      try {
        service->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(eleve, classe, 0);
      } catch (const std::exception&) {
      }
    }
  }
}

void TListePatcheursRuzBaseMorvex::CreerCorrespondancesLivretClassesAvecFiliere() {
  const TRef<IServiceCorrespondanceLivretScolaire> service =
      ServiceDeBase<IServiceCorrespondanceLivretScolaire>(FBaseMrv);
  auto* classes = TableDeBaseSiPresente<TXiClasse>(*FBaseMrv);
  auto* enseignements = TableDeBaseSiPresente<TXiEnseignementLivretScolaire>(*FBaseMrv);
  if (!service || !classes || !enseignements) return;
  for (uint32_t classe : classes->ListeNumeros()) {
    if (!classes->ArticleExiste(classe)) continue;
    const uint32_t filiere = classes->Donnees(classe).NumeroFiliere;
    // A class without a track is passed over here; otherwise the value 0 would be compared with
    // the teachings below and match those that have no track either.
    if (filiere == 0) continue;
    // The set keeps one copy of a meta-subject taught several times by the track's booklet, and
    // sorts them: 7, 3, 7 becomes 3, 7.
    std::set<uint32_t> metaMatieres;
    for (uint32_t enseignement : enseignements->ListeNumeros())
      if (enseignements->ArticleExiste(enseignement) &&
          enseignements->Donnees(enseignement).NumeroFiliere == filiere)
        metaMatieres.insert(enseignements->Donnees(enseignement).NumeroMetaMatiere);
    if (metaMatieres.empty()) continue;
    try {
      // All the meta-subjects of the class go in one call, so an exception costs this class its
      // call and the next class is still treated.
      service->CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
          filiere, classe, {metaMatieres.begin(), metaMatieres.end()});
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::SupprimerCorrespondancesLivretServicesAvecSousServices() {
  const TRef<IServiceCorrespondanceLivretScolaire> service =
      ServiceDeBase<IServiceCorrespondanceLivretScolaire>(FBaseMrv);
  auto* correspondances = TableDeBaseSiPresente<TXiCorrespondanceLivretScolaire>(*FBaseMrv);
  auto* services = TableDeBaseSiPresente<TXiService>(*FBaseMrv);
  if (!service || !correspondances || !services) return;
  std::vector<uint32_t> aSupprimer;
  // The numbers are gathered first and deleted after the loop, so the table is not changed while
  // it is being walked.
  for (uint32_t correspondance : correspondances->ListeNumeros())
    if (correspondances->ArticleExiste(correspondance) &&
        !services->ListerSousServices(correspondances->Donnees(correspondance).NumeroService)
             .empty())
      aSupprimer.push_back(correspondance);
  if (aSupprimer.empty()) return;
  try {
    service->SupprimerTableau(aSupprimer, OOT_ContinuerSiErreur);
  } catch (const std::exception&) {
  }
}

void TListePatcheursRuzBaseMorvex::RetirerGestionNonGAEVProfilsProfesseurs() {
  const TRef<IServiceAutorisationProfesseur> service =
      ServiceDeBase<IServiceAutorisationProfesseur>(FBaseMrv);
  auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(*FBaseMrv);
  if (!service || !profils) return;
  for (uint32_t profil : profils->ListeNumeros()) {
    if (!profils->ArticleExiste(profil)) continue;
    TypeAutorisationProfesseur article = profils->Donnees(profil);
    // A profile is written when at least one of the two rights is set. Both are then cleared
    // together, and the other rights of the copied row go back unchanged.
    if (!article.AutModeEnseignant.GestionNonGAEVAutorisee &&
        !article.AutInternet.GestionNonGAEVAutorisee)
      continue;
    article.AutModeEnseignant.GestionNonGAEVAutorisee = false;
    article.AutInternet.GestionNonGAEVAutorisee = false;
    try {
      service->ModifierSurModele(profil, article);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::RestaurerLettresTypesSansFichier() {
  const TRef<IServiceLettreType> service = ServiceDeBase<IServiceLettreType>(FBaseMrv);
  auto* lettres = TableDeBaseSiPresente<TXiLettreType>(*FBaseMrv);
  if (!service || !lettres) return;
  for (uint32_t lettre : lettres->ListeNumeros()) {
    // The test reads the flag stored in the template's row; the disk is not looked at here.
    if (!lettres->ArticleExiste(lettre) || lettres->Donnees(lettre).FichierPresent) continue;
    // A template of the school's own has no delivered model: refused.
    try {
      service->RestaurerLettreOriginale(lettre);
    } catch (const std::exception&) {
    }
  }
}

void TListePatcheursRuzBaseMorvex::RestaurerMotifsNonEncoreConnus() {
  const TRef<IServiceMotifAbsenceEleve> serviceAbsences =
      ServiceDeBase<IServiceMotifAbsenceEleve>(FBaseMrv);
  auto* motifsAbsence = TableDeBaseSiPresente<TXiMotifAbsenceEleve>(*FBaseMrv);
  // The absence part is nested in this test instead of returning early, so that a base without the
  // absence motives still has its lateness motive restored below.
  if (serviceAbsences && motifsAbsence) {
    const uint32_t inconnu = motifsAbsence->MotifNonEncoreConnu();
    if (inconnu != 0) {
      // The helper writes the built-in values into a copy. The fields it does not set keep what
      // the base holds, and the stored row stays intact for the comparison that follows.
      TypeMotifAbsenceEleve motif = motifsAbsence->Donnees(inconnu);
      FixerMotifAbsenceEleveNonEncoreConnu(motif);
      const TypeMotifAbsenceEleve& stocke = motifsAbsence->Donnees(inconnu);
      // A difference in one of these seven fields is enough to write the whole row. The list has
      // to follow what FixerMotifAbsenceEleveNonEncoreConnu sets: a field set there and not
      // compared here would be restored only when another one differs.
      if (motif.Libelle != stocke.Libelle || motif.Code != stocke.Code ||
          motif.Sante != stocke.Sante || motif.Recevable != stocke.Recevable ||
          motif.HorsEtablissement != stocke.HorsEtablissement ||
          motif.Dispense != stocke.Dispense ||
          motif.ADispositionParents != stocke.ADispositionParents) {
        try {
          serviceAbsences->ForcerModifier(inconnu, motif);
        } catch (const std::exception&) {
        }
      }
    }
  }

  const TRef<IServiceMotifRetard> serviceRetards = ServiceDeBase<IServiceMotifRetard>(FBaseMrv);
  auto* motifsRetard = TableDeBaseSiPresente<TXiMotifRetard>(*FBaseMrv);
  if (!serviceRetards || !motifsRetard) return;
  const uint32_t inconnu = motifsRetard->GetMotifNonEncoreConnu();
  // Returning is harmless here, as the lateness motive is the last thing the method handles.
  if (inconnu == 0) return;
  TypeMotifRetard motif = motifsRetard->Donnees(inconnu);
  FixerMotifRetardNonEncoreConnu(motif);
  const TypeMotifRetard& stocke = motifsRetard->Donnees(inconnu);
  // The test is the reverse of the one for absences: it leaves when everything agrees. Four fields
  // are compared here, against seven there, and they have to follow FixerMotifRetardNonEncoreConnu
  // in the same way.
  if (motif.Libelle == stocke.Libelle && motif.Code == stocke.Code &&
      motif.Dispense == stocke.Dispense && motif.ADispositionParents == stocke.ADispositionParents)
    return;
  try {
    serviceRetards->ForcerModifier(inconnu, motif);
  } catch (const std::exception&) {
  }
}

}  // namespace calvane
