// A component leaving a group: the grades, evaluations and internships of its pupils in the
// group, the group duplicated when pupils keep grades from before the dates, then the courses
// and substitutes of the group rewritten, under the configuration's locked weeks lifted.

#include <algorithm>

#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/stages/ServiceRelationSessionDeStageRessource.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "services/structure/ImplServiceMrv_GestionGroupe.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {

namespace {

// A part is traced to its class through its own record, while a component of another genre is
// returned as it stands. A part that no longer exists gives 0, so callers can receive 0 as a class
// number.
uint32_t ClasseDe(TBaseXi& ABase, TypeGenreRessource AGenre, uint32_t AComposante) {
  if (AGenre != PartieDivision) return AComposante;
  auto& parties = TableDeBase<TXiPartieDeClasse>(ABase);
  return parties.ArticleExiste(AComposante) ? parties.Donnees(AComposante).NumeroClasse : 0;
}

// The classes the group's components reach, ascending.
std::vector<uint32_t> ClassesDesComposantes(TBaseXi& ABase, uint32_t AGroupe) {
  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(ABase);
  std::vector<uint32_t> classes;
  for (const uint32_t relation : composantes.RelationsDeGroupe(AGroupe)) {
    const TypeRelationGroupeComposante& ligne = composantes.Donnees(relation);
    classes.push_back(ClasseDe(ABase, ligne.GenreComposante, ligne.NumeroComposante));
  }
  // Sorting and removing duplicates makes two results comparable with a plain !=, which the
  // removal below relies on to see whether the set of classes changed. Two parts of class 7 and
  // class 9 itself give {7, 9}.
  std::sort(classes.begin(), classes.end());
  classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
  return classes;
}

// A course refused the change: the removal is undone and answers 0.
struct TRefusDesCours {};

// The list keeps the order in which pupils were met and holds each pupil once, even when several
// grades or membership rows lead to the same pupil.
void Noter(std::vector<uint32_t>& AEleves, uint32_t AEleve) {
  if (std::find(AEleves.begin(), AEleves.end(), AEleve) == AEleves.end()) AEleves.push_back(AEleve);
}

}  // namespace

// The clock is read only when no date function has been set in FAujourdhui, so a caller can impose
// the day used to date a duplicated group.
TDateTime TServiceGestionGroupe::Aujourdhui() const {
  return FAujourdhui ? FAujourdhui() : TUtilitaireDateTime::Maintenant();
}

// Decides how the component may leave. True means the group must be duplicated, and nothing has
// been deleted. False means the removal can be made on the group itself, its grades, evaluations
// and internships having been handled under the three force flags. A refusal is an exception. With
// ACollecter, refused grades and evaluations are gathered in AGenants before the throw instead of
// stopping at the first one.
bool TServiceGestionGroupe::VerifierRetrait(const TypeDateEffet& ADateEffet, uint32_t AGroupe,
                                            uint32_t AComposante, TypeGenreRessource AGenre,
                                            bool ACollecter, bool AForcerNotes,
                                            bool AForcerEvaluations, bool AForcerStages,
                                            TElevesGenants& AGenants) {
  TBaseXiMrv& base = BaseMrv();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(base);
  // An end date of 0 counts as open, so a removal starting on or before the first day of the year
  // with no end covers the whole year.
  const bool surAnnee =
      ADateEffet.DebutDateEffet <= annee.GetPremiereDate() &&
      (ADateEffet.FinDateEffet == 0 || ADateEffet.FinDateEffet >= annee.GetDerniereDate());
  // Duplication is considered only for a removal covering part of the year. The early return
  // leaves the pupils' records alone, because the given group keeps its component and only the
  // copy loses it.
  if (!surAnnee &&
      ElevesNotesHorsComposantes(
          base, AGroupe, true,
          AGenre == PartieDivision ? std::vector<uint32_t>{AComposante} : std::vector<uint32_t>{},
          AGenre == TypeGenreRessource::Classe ? std::vector<uint32_t>{AComposante}
                                               : std::vector<uint32_t>{}))
    return true;

  auto& composantes = TableDeBase<TXiRelationGroupeComposante>(base);
  const uint32_t classe = ClasseDe(base, AGenre, AComposante);
  // The other parts of the same class in this group. The leaving part is excluded, otherwise it
  // would exempt its own pupils.
  std::vector<uint32_t> soeurs;
  if (AGenre == PartieDivision)
    for (const uint32_t partie : composantes.PartiesDeGroupeDansClasse(AGroupe, classe))
      if (partie != AComposante) soeurs.push_back(partie);
  // Sessions stay empty when the base has no table of session links, and the internship step
  // further down is then skipped for every pupil.
  std::vector<uint32_t> sessions;
  auto* liensSessions = TableDeBaseSiPresente<TXiRelationSessionDeStageRessource>(base);
  if (liensSessions)
    for (const uint32_t lien : liensSessions->RelationsDeRessource(Groupe, AGroupe))
      sessions.push_back(liensSessions->Donnees(lien).NumeroSessionDeStage);
  TRequetesEleve* eleves = base.RequetesEleve();
  // A pupil can be in two parts of one group only when the options allow linked parts there, so
  // the exemption for sister parts applies only in that case.
  const bool exempterSoeurs =
      AGenre == PartieDivision && base.OptionsRequetes().LiensPossiblesDansCoursEtGroupe;
  // Tested on the exact day of the grade or evaluation: a pupil who was also in a sister part that
  // day still belonged to the group without the leaving part, so the record does not stand in the
  // way.
  const auto dansUneSoeur = [&](uint32_t AEleve, TDateTime ADate) {
    if (!exempterSoeurs || !eleves) return false;
    for (const uint32_t soeur : soeurs)
      if (eleves->EleveDansRessource(AEleve, PartieDivision, 0, ADate, ADate, soeur)) return true;
    return false;
  };

  auto& notes = TableDeBase<TXiNoteDEleve>(base);
  const std::vector<uint32_t> services =
      TableDeBase<TXiService>(base).ListerServicesDeGroupe(AGroupe, true);
  std::vector<uint32_t> evaluationsDuGroupe;
  if (auto* evaluations = TableDeBaseSiPresente<TXiEvaluation>(base))
    evaluationsDuGroupe = evaluations->ListerEvaluationsDeRessource(Groupe, AGroupe);
  auto* relationsEvaluation = TableDeBaseSiPresente<TXiRelationEvaluationEleve>(base);
  auto* liensEvaluation = TableDeBaseSiPresente<TXiRelationEvaluationSousItem>(base);
  // Without a table of levels both stay 0, and an evaluation whose level number is 0 is then the
  // one treated as having no value.
  uint32_t absent = 0, nonEvalue = 0;
  if (auto* niveaux = TableDeBaseSiPresente<TXiNiveauDAcquisition>(base)) {
    absent = niveaux->NiveauAbsent();
    nonEvalue = niveaux->NiveauDOrigineCreation(OCNDA_NonEvalue);
  }
  // Raised only when collecting. The throw waits until the loop over the pupils has ended, so that
  // AGenants is complete when the caller catches the exception.
  bool refusNotes = false, refusEvaluations = false;
  std::vector<uint32_t> elevesVus;

  auto& membres = TableDeBase<TXiRelationRessourceEleve>(base);
  // One row is one membership period, so a pupil who left and came back appears several times, and
  // each period is checked against its own dates.
  for (const uint32_t membre : membres.RelationsDeRessource(AComposante, AGenre)) {
    const TypeRelationRessourceEleve ligne = membres.Donnees(membre);
    const uint32_t eleve = ligne.NumeroEleve;
    // Grades in the group's assessments over the membership.
    for (const uint32_t service : services) {
      bool arret = false;
      for (const uint32_t note : notes.ListerNotesDeLEleveDansService(service, eleve)) {
        const TDateTime date = notes.DateDeLaNote(note);
        // Both ends of the membership are included: for a membership from the 3rd to the 20th,
        // grades of the 3rd and the 20th are examined and one of the 21st is not.
        if (date < ligne.DateDebut || date > ligne.DateFin || dansUneSoeur(eleve, date)) continue;
        // A real grade needs AForcerNotes to be deleted. An absence or ungraded mark does not
        // block the removal and, outside collecting, is deleted without asking.
        if (!notes.EstAbsentOuNonNote(note)) {
          if (!AForcerNotes) {
            if (!ACollecter) throw EErreurGroupeComposanteNotes();
            Noter(AGenants.Notes, eleve);
            // One real grade is enough to name the pupil, so this leaves the grade loop, and arret
            // then leaves the loop over services as well.
            refusNotes = arret = true;
            break;
          }
          Noter(AGenants.Notes, eleve);
        } else if (ACollecter) {
          continue;
        }
        // Whatever the reason a deletion fails, the caller gets the same exception as for a
        // refused grade. Leaving by an exception also lets the surrounding transaction undo the
        // deletions already made.
        try {
          ServiceDe<IServiceNoteDEleve>(*this)->Supprimer(note, true);
        } catch (const std::exception&) {
          throw EErreurGroupeComposanteNotes();
        }
      }
      if (arret) break;
    }
    // Competence evaluations in the group over the membership.
    if (relationsEvaluation && liensEvaluation && !evaluationsDuGroupe.empty()) {
      auto& evaluations = TableDeBase<TXiEvaluation>(base);
      for (const uint32_t relation : relationsEvaluation->ListerRelationsDeLEleve(eleve)) {
        const TypeRelationEvaluationEleve evaluationEleve = relationsEvaluation->Donnees(relation);
        const uint32_t lien = evaluationEleve.NumeroRelationEvaluationSousItem;
        // A pupil's relation points to a link, and the link to the evaluation. A relation whose
        // link is gone cannot be tied to the group and is passed over.
        if (!liensEvaluation->ArticleExiste(lien)) continue;
        const uint32_t evaluation = liensEvaluation->Donnees(lien).NumeroEvaluation;
        if (std::find(evaluationsDuGroupe.begin(), evaluationsDuGroupe.end(), evaluation) ==
            evaluationsDuGroupe.end())
          continue;
        const TDateTime date = evaluations.GetDateValidation(evaluation);
        if (date < ligne.DateDebut || date > ligne.DateFin || dansUneSoeur(eleve, date)) continue;
        // Absent and not evaluated both count as no value: such a relation never causes a refusal,
        // and its deletion does not depend on AForcerEvaluations.
        const bool sansValeur = evaluationEleve.NumeroNiveauDAcquisition == absent ||
                                evaluationEleve.NumeroNiveauDAcquisition == nonEvalue;
        if (!sansValeur) {
          if (!AForcerEvaluations) {
            if (!ACollecter) throw EErreurGroupeComposanteEvaluations();
            Noter(AGenants.Evaluations, eleve);
            refusEvaluations = true;
            // The loop goes on to the pupil's next relation here, where the grades stop at the
            // first refusal. Noter keeps the pupil from being listed twice.
            continue;
          }
          Noter(AGenants.Evaluations, eleve);
        } else if (ACollecter) {
          continue;
        }
        try {
          ServiceDe<IServiceRelationEvaluationEleve>(*this)->Supprimer(relation);
        } catch (const std::exception&) {
          throw EErreurGroupeComposanteEvaluations();
        }
      }
    }
    // Internships of the group's sessions, once per pupil.
    if (sessions.empty() || std::find(elevesVus.begin(), elevesVus.end(), eleve) != elevesVus.end())
      continue;
    elevesVus.push_back(eleve);
    auto* stages = TableDeBaseSiPresente<TXiStage>(base);
    if (!stages) continue;
    for (const uint32_t stage : stages->StagesDEleve(eleve)) {
      const uint32_t session = stages->Donnees(stage).NumeroSessionDeStage;
      if (std::find(sessions.begin(), sessions.end(), session) == sessions.end()) continue;
      // Becomes true when the pupil still reaches the session some other way at any time in the
      // year. Without the pupil queries nothing can show this, and it stays false.
      bool retenu = false;
      if (eleves) {
        for (const uint32_t relation : composantes.RelationsDeGroupe(AGroupe)) {
          const TypeRelationGroupeComposante& autre = composantes.Donnees(relation);
          // The leaving component is still in the group at this point and has to be skipped by
          // both number and genre, since a class and a part may share a number.
          if (autre.NumeroComposante == AComposante && autre.GenreComposante == AGenre) continue;
          retenu = retenu || eleves->EleveDansRessourceSurPeriode(
                                 eleve, autre.GenreComposante, autre.NumeroComposante,
                                 annee.GetPremiereDate(), annee.GetDerniereDate(), 0);
        }
        // The pointer needs no test here, because sessions holds numbers only when the table of
        // links was found.
        for (const uint32_t lien : liensSessions->RelationsDeSession(session)) {
          const TypeRelationSessionDeStageRessource& ressource = liensSessions->Donnees(lien);
          // Only the session's classes and its other groups count. The group itself is left out,
          // as its remaining components have just been tested one by one.
          if ((ressource.GenreRessource != Groupe &&
               ressource.GenreRessource != TypeGenreRessource::Classe) ||
              (ressource.GenreRessource == Groupe && ressource.NumeroRessource == AGroupe))
            continue;
          retenu = retenu || eleves->EleveDansRessourceSurPeriode(
                                 eleve, ressource.GenreRessource, ressource.NumeroRessource,
                                 annee.GetPremiereDate(), annee.GetDerniereDate(), 0);
        }
      }
      if (retenu) continue;
      try {
        // With force the internship goes. Without it the internship is kept, and the class is
        // attached to the session so that the pupils reach it without the group.
        if (AForcerStages) {
          Noter(AGenants.Stages, eleve);
          if (!ACollecter) ServiceDe<IServiceStage>(*this)->Supprimer(stage);
        } else {
          // One link serves all the pupils of the class, so the session leaves the list once
          // treated. When the last one goes, the remaining pupils skip this whole step.
          sessions.erase(std::remove(sessions.begin(), sessions.end(), session), sessions.end());
          // For a part it is the whole class that gets linked, not the part. A link that already
          // exists is kept and no second one is created.
          if (!ACollecter && liensSessions->RelationSessionRessource(
                                 session, TypeGenreRessource::Classe, classe) == 0) {
            uint32_t cree = 0;
            ServiceDe<IServiceRelationSessionDeStageRessource>(*this)->Creer(
                session, TypeGenreRessource::Classe, classe, cree);
          }
        }
      } catch (const std::exception&) {
        throw EErreurGroupeComposanteStages();
      }
    }
  }
  // When both kinds were refused, the grades are the ones reported, although AGenants holds the
  // pupils of both.
  if (refusNotes) throw EErreurGroupeComposanteNotes();
  if (refusEvaluations) throw EErreurGroupeComposanteEvaluations();
  return false;
}

// Returns the number of the group that lost the component: the given group, or its copy when
// earlier grades had to be preserved. It returns 0 when a course refuses. Other failures, such as
// grades that may not be deleted, reach the caller as exceptions.
uint32_t TServiceGestionGroupe::SupprimerUneComposanteDuGroupe(
    const TypeDateEffet& ADateEffetSuppression, uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
    TypeGenreRessource AGenreComposante, bool AConserverGroupeVideDansCours,
    bool AForcerSuppressionNotes, bool AForcerSuppressionEvaluations, bool AForcerSuppressionStages,
    bool AMiseAJourServices) {
  TBaseXiMrv& base = BaseMrv();
  TableDeBase<TXiGroupe>(base).VerifierArticleExiste(ANumeroGroupe, false);
  uint32_t resultat = 0;
  try {
    EnTransaction([&]() -> TRef<IResultat> {
      TElevesGenants genants;
      // Has to come before the relation is removed, because the check reads the group's components
      // and the pupils of the one that leaves.
      const bool duplique =
          VerifierRetrait(ADateEffetSuppression, ANumeroGroupe, ANumeroComposante, AGenreComposante,
                          false, AForcerSuppressionNotes, AForcerSuppressionEvaluations,
                          AForcerSuppressionStages, genants);
      auto& cours = TableDeBase<TXiCours>(base);
      auto& relations = TableDeBase<TXiRelationCoursRessource>(base);
      // The weeks in which each course of the group has it, by status.
      std::vector<std::pair<uint32_t, TypeDomaine>> normaux, fils, substituts, historiques;
      for (const uint32_t relation : relations.NumerosDeRessource(Groupe, ANumeroGroupe)) {
        const TypeRelationCoursRessource& lien = relations.Donnees(relation);
        if (!cours.ArticleExiste(lien.NumeroCours) || lien.DomaineRelation.EstVide()) continue;
        const TypeCours& article = cours.Donnees(lien.NumeroCours);
        // Class councils are left out and keep the group as it is. A status that is neither
        // historical, normal nor council is handled as a substitute.
        auto* liste = article.StatutCours == EnseignementHistorique ? &historiques
                      : article.StatutCours == EnseignementNormal
                          ? (article.Parente == CoursFils ? &fils : &normaux)
                      : article.StatutCours == ConseilDeClasse ? nullptr
                                                               : &substituts;
        if (!liste) continue;
        // A course may hold the group through several relations. Their weeks are added into one
        // entry: weeks 1 to 10 and 20 to 30 give a single change over both ranges, not two changes
        // of the same course.
        auto trouve = std::find_if(liste->begin(), liste->end(), [&](const auto& AEntree) {
          return AEntree.first == lien.NumeroCours;
        });
        if (trouve == liste->end())
          liste->emplace_back(lien.NumeroCours, lien.DomaineRelation);
        else
          trouve->second = trouve->second + lien.DomaineRelation;
      }
      // The carrier is the group that will lose the component. The copy is made before the
      // removal, as the relation to delete is looked up in the carrier, which must still have the
      // component.
      const uint32_t porteur = duplique
                                   ? DupliquerGroupe(base, ANumeroGroupe, true, false, Aujourdhui())
                                   : ANumeroGroupe;
      // Has to be read before the deletion just below, as it is compared with the classes left
      // afterwards to decide whether teaching services must go.
      const std::vector<uint32_t> classesAvant = ClassesDesComposantes(base, porteur);
      auto& composantes = TableDeBase<TXiRelationGroupeComposante>(base);
      ServiceDe<IServiceRelationGroupeComposante>(*this)->Supprimer(
          composantes.RelationDeComposante(porteur, AGenreComposante, ANumeroComposante));
      const std::vector<uint32_t> classesApres = ClassesDesComposantes(base, porteur);
      const TRef<IServiceGroupe> groupes = ServiceDe<IServiceGroupe>(*this);
      groupes->MettreAJourContratSiNecessaire(porteur);
      const TRef<IServiceModificationRessource> modifications =
          ServiceDe<IServiceModificationRessource>(*this);
      for (const uint32_t groupe : {ANumeroGroupe, porteur}) {
        modifications->MarquerModifieeALaDateRessourceDuGenre(
            GroupeEx, groupe, TypeGenresModificationRessource{gmrZav, gmrZavActualise},
            TypeDomaine::Plein());
        // Without duplication both numbers are the same, and the break avoids marking one group
        // twice.
        if (porteur == ANumeroGroupe) break;
      }
      // Counted after the relation is deleted. When the caller wants empty groups kept in the
      // courses, this is false even with no component left, and the group is then not removed from
      // them for being empty.
      const bool vide =
          composantes.NombreComposantes(porteur) == 0 && !AConserverGroupeVideDansCours;

      // The lock has to stay lifted through all the rewriting of courses below, and Restaurer puts
      // it back once that is done.
      TLeveeVerrouSemaines levee(base);
      const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(base);
      // The dates turned into weeks, for courses that are handled by weeks. With no end date the
      // range runs to the last day of the year.
      const TypeDomaine domaineRetrait =
          ADateEffetSuppression.EstAnnuel()
              ? TypeDomaine::Plein()
              : annee.DomaineEntreDates(ADateEffetSuppression.DebutDateEffet,
                                        ADateEffetSuppression.FinDateEffet == 0
                                            ? annee.GetDerniereDate()
                                            : ADateEffetSuppression.FinDateEffet);
      bool refuse = false;
      if (!normaux.empty() || !fils.empty()) {
        const TRef<IServiceCours> service = ServiceDe<IServiceCours>(*this);
        // An emptied group leaves its courses at all dates, not just those of the removal, hence a
        // second, annual effect date.
        TypeDateEffet toutesDates;
        toutesDates.InitAnnuel(true);
        for (const auto* liste : {&normaux, &fils})
          for (const auto& [numero, semaines] : *liste) {
            // This leaves only the inner loop. If a normal course refused, the loop over child
            // courses starts and stops here at once.
            if (refuse) break;
            // With a copy, the course changes from the given group to the carrier for the dates of
            // the removal, and keeps the given group at other dates. An answer that is not empty
            // is a refusal.
            if (duplique) {
              refuse = !service
                            ->ModifierRessources(ADateEffetSuppression, numero, Groupe,
                                                 ANumeroGroupe, porteur, semaines, {})
                            .Vide();
              continue;
            }
            // Without a copy the component itself is withdrawn, 0 standing for no replacement. The
            // group follows in a second call only if nothing is left in it.
            refuse = !service
                          ->ModifierRessources(ADateEffetSuppression, numero, AGenreComposante,
                                               ANumeroComposante, 0, semaines, {})
                          .Vide();
            if (!refuse && vide)
              refuse =
                  !service
                       ->ModifierRessources(toutesDates, numero, Groupe, ANumeroGroupe, 0, semaines,
                                            TypeOptionsModifRessource{cSansGererComposantes})
                       .Vide();
          }
      }
      // A course that refuses leaves everything as it was (the locked weeks put back too).
      if (refuse) throw TRefusDesCours();
      // Substitutes and historical courses are touched only after every normal course has
      // accepted.
      if (!substituts.empty()) {
        const TRef<IServiceSubstitut> service = ServiceDe<IServiceSubstitut>(*this);
        for (const auto& [numero, semaines] : substituts) {
          // A copy, since the changes below may remove the course while its weeks, duration and
          // place are still needed.
          const TypeCours article = cours.Donnees(numero);
          // Weeks where the course takes place, the removal applies and the group is present. With
          // a course in weeks 10 to 20, a removal from week 15 and the group in weeks 10 to 18,
          // this gives 15 to 18.
          const TypeDomaine dansRetrait = article.DomaineCours * domaineRetrait * semaines;
          const uint32_t place = cours.PlaceReelle(article);
          if (!dansRetrait.EstVide()) {
            // The number returned may differ from the one given, so the follow-up change is made
            // on the returned substitute. A return of 0 ends the work on these weeks.
            const uint32_t substitut = service->ModifierRessourceSubstitut(
                numero, AGenreComposante, ANumeroComposante, 0, 0, TypeDomaine::Plein(),
                dansRetrait, place, article.Duree, cForcerSemainesMemeVerrouillees, {});
            if (substitut != 0 && duplique && !vide)
              service->ModifierRessourceSubstitut(
                  substitut, Groupe, 0, porteur, 0, TypeDomaine::Plein(), dansRetrait, place,
                  article.Duree, cForcerSemainesMemeVerrouillees,
                  TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
            else if (substitut != 0 && !duplique && vide)
              service->ModifierRessourceSubstitut(
                  substitut, Groupe, ANumeroGroupe, 0, 0, TypeDomaine::Plein(), dansRetrait, place,
                  article.Duree, cForcerSemainesMemeVerrouillees,
                  TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
          }
          // With a copy, the given group keeps its place outside the dates. Otherwise the
          // existence test is needed because the change above may have removed the course.
          if (duplique || !cours.ArticleExiste(numero)) continue;
          // Outside the dates, the group leaves the substitute.
          const TypeDomaine horsRetrait =
              semaines * annee.GetDomaineAnneeScolaire() - article.DomaineCours * domaineRetrait;
          if (!horsRetrait.EstVide())
            service->ModifierRessourceSubstitut(
                numero, Groupe, ANumeroGroupe, 0, 0, TypeDomaine::Plein(), horsRetrait, place,
                article.Duree, cForcerNon,
                TypeOptionsModifRessourceSubstitut{cSansGererComposantesSubstitut});
        }
      }
      for (const auto& [numero, semaines] : historiques) {
        if (!cours.ArticleExiste(numero)) continue;
        // Read before the component is withdrawn, because that call can change the course or make
        // it disappear, as the existence tests after it show.
        const TypeDomaine domaineCours = cours.Donnees(numero).DomaineCours;
        const TypeDomaine dansRetrait = domaineCours * domaineRetrait * semaines;
        if (!dansRetrait.EstVide()) {
          RetirerRessourceCoursHistorique(base, numero, dansRetrait, ANumeroComposante,
                                          AGenreComposante);
          // The carrier enters only if it still has components. Without a copy, the group leaves
          // these weeks only when it has become empty.
          if (duplique && !vide && cours.ArticleExiste(numero))
            ChangerGroupeCoursHistorique(base, numero, dansRetrait, porteur, 0);
          else if (!duplique && vide && cours.ArticleExiste(numero))
            ChangerGroupeCoursHistorique(base, numero, dansRetrait, 0, ANumeroGroupe);
        }
        if (duplique || !cours.ArticleExiste(numero)) continue;
        // Outside the dates, the group leaves the historical course.
        const TypeDomaine horsRetrait =
            semaines * annee.GetDomaineAnneeScolaire() - domaineCours * domaineRetrait;
        if (!horsRetrait.EstVide())
          ChangerGroupeCoursHistorique(base, numero, horsRetrait, 0, ANumeroGroupe);
      }
      levee.Restaurer();
      // The grading kind depends on the group whose components changed, so it is refreshed on the
      // carrier and not on a given group that stayed intact.
      groupes->ActualiserGenreNotation(porteur);
      if (!duplique) {
        auto& tablesGroupes = TableDeBase<TXiGroupe>(base);
        const uint32_t national = tablesGroupes.NumeroGroupeGEP(ANumeroGroupe);
        // The links between courses and services are dropped only when the national group exists
        // and no longer matches the divisions of the group as it now stands.
        if (national != 0 && TableDeBase<TXiGroupeGEP>(base).ArticleExiste(national) &&
            !RequetesExigeesDeBaseMrv<TRequetesStructuresGEP>(base).GroupeCorrespondADivisions(
                ANumeroGroupe, national))
          ServiceDe<IServiceRelationCoursServiceGEP>(*this)
              ->SupprimerCorrespondancesRessourcesLieesA(Groupe, ANumeroGroupe, ANumeroGroupe, true,
                                                         false);
        // Removing part 3 of class 7 while part 4 of the same class stays leaves {7} on both
        // sides, and the teaching services are kept. They are deleted only when the class has
        // wholly left the group.
        if (AMiseAJourServices && classesAvant != classesApres) {
          try {
            const std::vector<uint32_t> services =
                TableDeBase<TXiService>(base).ListerServicesDeGroupeEtClasse(
                    ANumeroGroupe, ClasseDe(base, AGenreComposante, ANumeroComposante), true);
            if (!services.empty())
              ServiceDe<IServiceService>(*this)->SupprimerTableau(services, false,
                                                                  OOT_AnnulerSiErreur);
          } catch (const std::exception&) {
            // The teaching services that cannot go stay, as the removal is already made.
          }
        }
      }
      // Set as the last step, so a carrier number is returned only when all the changes were made.
      resultat = porteur;
      return {};
    });
  } catch (const TRefusDesCours&) {
    // Only the refusal by a course is turned into 0. The exception has already crossed the
    // transaction by then, so the changes were undone before the return.
    return 0;
  }
  return resultat;
}

}  // namespace calvane
