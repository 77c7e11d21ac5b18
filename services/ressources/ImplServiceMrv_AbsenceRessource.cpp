/*
 * Keeps resource absences consistent with what hangs on them: course cancellations, substitute
 * courses, links to accompanying teachers and those teachers' own absences. An entry first cuts
 * the existing absences out of its range, then writes new rows, cancels the courses underneath and
 * merges neighbouring absences through RegrouperContinues. A removal goes the other way:
 * cancellations are undone while the absence still exists, linked substitutes are collected, links
 * and row are deleted, and resources are given back last. Most changes are made by deleting and
 * recreating rows, so absence numbers do not survive unless a method is told to keep one. The
 * writing steps run inside EnTransaction and call each other from within it.
 */
#include "services/ressources/ImplServiceMrv_AbsenceRessource.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/formatage/DateHeure.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ServiceMrv_Substitut_Direct.h"
#include "services/interfaces/absences/ServiceRelationAbsenceRessourceProf.h"
#include "services/ressources/Aux_InfosAbsence.h"
#include "services/structure/NotificationChgtZAV.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

TypeDomaine SemaineDAbsence(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

// Every status but the class council's.
const TypeEnsembleStatut kStatutsSousAbsence{EnseignementNormal, EnseignementRemplacement,
                                             EnseignementAnnule, EnseignementPermanence,
                                             EnseignementHistorique};

// Raises the refusal as a result carried by an exception, so callers need no return path after it.
[[noreturn]] void RefuserModification() {
  throw EResultat(TRef<IResultat>(Creer<TResultatBaseModificationImpossible>()));
}

}  // namespace

TXiAbsenceRessource& TServiceAbsenceRessource::Absences() const {
  return TableDeBase<TXiAbsenceRessource>(Base());
}

TXiRelationAbsenceRessourceProf& TServiceAbsenceRessource::Liens() const {
  return TableDeBase<TXiRelationAbsenceRessourceProf>(Base());
}

TRequetesAbsenceRessource& TServiceAbsenceRessource::Requetes() const {
  return RequetesExigeesDeBaseMrv<TRequetesAbsenceRessource>(Base());
}

// Finds the table that matches the kind, then lets that table check the number. A kind without a
// table raises before the number is looked at.
void TServiceAbsenceRessource::VerifierRessource(TypeGenreRessource AGenre,
                                                 uint32_t ARessource) const {
  TXiClientServeur_* table = dynamic_cast<TBaseXiMrv&>(Base()).TableDeGenreRessource(AGenre);
  if (!table) throw Exception("Genre de ressource inconnu");
  table->VerifierArticleExiste(ARessource, false);
}

// Writes the row as given: it neither looks for overlaps nor merges, so callers cut the range
// beforehand and regroup afterwards where needed. Answers the new number.
uint32_t TServiceAbsenceRessource::CreerLigne(uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
                                              TypeGenreRessource AGenre, uint32_t ARessource,
                                              bool AAvecAnnulations, bool AAnnulerAussi) {
  uint32_t cree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceRessource absence = Absences().NouvelArticle();
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    absence.NumeroMotif = AMotif;
    absence.GenreRessource = AGenre;
    absence.NumeroRessource = ARessource;
    cree = Absences().Creer(absence);
    // Must follow the creation: CreerAnnulations reads the absence back by number and records that
    // number as the cause.
    if (AAvecAnnulations) CreerAnnulations(cree, AAnnulerAussi);
    NotifierChgtZAV(1);
    return {};
  });
  return cree;
}

// Changes an absence in place so that its number stays valid for whoever holds it. Cancellations
// it already has are not undone here; CreerAnnulations runs again over the new range.
void TServiceAbsenceRessource::ReecrireLigne(uint32_t AAbsence, uint32_t ADebut, uint32_t AFin,
                                             uint32_t AMotif, TypeGenreRessource AGenre,
                                             uint32_t ARessource, bool AAnnulerAussi) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Absences(), AAbsence, [&](TypeAbsenceRessource& AAbsenceLue) {
      AAbsenceLue.PlaceDebut = ADebut;
      AAbsenceLue.PlaceFin = AFin;
      AAbsenceLue.NumeroMotif = AMotif;
      AAbsenceLue.GenreRessource = AGenre;
      AAbsenceLue.NumeroRessource = ARessource;
    });
    // Comes after the fields are written, since the range and the resource are read back from the
    // table.
    CreerAnnulations(AAbsence, AAnnulerAussi);
    NotifierChgtZAV(1);
    return {};
  });
}

// Cancels the courses under an absence, with the absence as cause so that Desannuler can find them
// again. With AAnnulerAussi false, a substitute course that has other resources may instead go on
// without the absent ones; with true, substitutes are cancelled like the other courses.
void TServiceAbsenceRessource::CreerAnnulations(uint32_t AAbsence, bool AAnnulerAussi) {
  const TypeAbsenceRessource absence = Absences().Donnees(AAbsence);
  // The priority rule is off: a teacher's course is listed even when its classes are away too.
  TInfosAbsences infos(dynamic_cast<TBaseXiMrv&>(Base()), AAbsence, false, {opaAvecComposantes});
  // Gathered first: the cancellations change the courses that the walk reads.
  const std::vector<TypeInfoCoursSousAbsence> occurrences =
      infos.InfosCoursSousAbsence(kStatutsSousAbsence, false, 0, 0);
  if (occurrences.empty()) return;
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& liensCours = TableDeBase<TXiRelationCoursRessource>(Base());
  auto& annulations = RequetesExigeesDeBaseMrv<TRequetesAnnulationsCours>(Base());
  auto& substituts = RequetesExigeesDeBaseMrv<TRequetesSubstituts>(Base());
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  // The binary search below relies on this list being in ascending order.
  const std::vector<uint32_t> accompagnateurs = Liens().ProfesseursAccompagnateurs(AAbsence);
  // Absent means the absence's own resource or one of the teachers linked to it as accompanying.
  const auto absente = [&](const TypeGenreRessourceEtNumero& ARessource) {
    if (ARessource.Genre == absence.GenreRessource && ARessource.Numero == absence.NumeroRessource)
      return true;
    return ARessource.Genre == Professeur &&
           std::binary_search(accompagnateurs.begin(), accompagnateurs.end(), ARessource.Numero);
  };
  // The cancelled weeks and the created courses that the service reports back are not used here.
  const auto annuler = [&](uint32_t ACours, const TypeDomaine& ASemaine,
                           TypeOptionsAnnulationCours AOptions) {
    TypeDomaine annule;
    std::vector<uint32_t> crees;
    direct->AnnulerCours(ACours, ASemaine, cacAbsence, AAbsence, AOptions, annule, crees);
  };
  for (const TypeInfoCoursSousAbsence& occurrence : occurrences) {
    // Handling an earlier occurrence may have removed this course, so it is checked again before
    // being read.
    if (!cours.ArticleExiste(occurrence.NumeroCours)) continue;
    const TypeCours lu = cours.Donnees(occurrence.NumeroCours);
    if (lu.Parente == CoursPere) continue;
    const TypeDomaine semaine = SemaineDAbsence(occurrence.Semaine);
    const bool substitut = lu.StatutCours == EnseignementRemplacement ||
                           lu.StatutCours == EnseignementAnnule ||
                           lu.StatutCours == EnseignementPermanence;
    if (!AAnnulerAussi && substitut) {
      const std::vector<TypeGenreRessourceEtNumero> ressources =
          liensCours.RessourcesDeCoursEnListe(occurrence.NumeroCours, false, false, semaine);
      // A substitute with no resource other than the absent one has nobody left to go on with, so
      // it falls through to the full cancellation below.
      const bool autres =
          std::any_of(ressources.begin(), ressources.end(), [&](const auto& ARessource) {
            return ARessource.Genre != absence.GenreRessource ||
                   ARessource.Numero != absence.NumeroRessource;
          });
      if (autres) {
        const bool privee =
            annulations.AbsenceAnnuleCours(occurrence.NumeroCours, AAbsence, semaine);
        bool annulerCours = false;
        // Decides whether the substitute is cancelled or merely loses the absent resources. For a
        // class or a PartieDivision, privee is enough; for a teacher the substitute must also be
        // included in a normal course; for the other kinds it is never cancelled at this point.
        if (absence.GenreRessource == TypeGenreRessource::Classe ||
            absence.GenreRessource == PartieDivision)
          annulerCours = privee;
        else if (absence.GenreRessource == Professeur)
          annulerCours =
              privee && substituts.SubstitutInclusDansCoursNormal(occurrence.NumeroCours, semaine);
        if (!annulerCours) {
          // The substitute goes on without the absent resources.
          for (const TypeGenreRessourceEtNumero& ressource : ressources) {
            // Groups are left in place; the loop takes out just the resources that are absent.
            if (ressource.Genre == Groupe || !absente(ressource)) continue;
            try {
              // The resource number followed by 0 takes the resource out; RendreRessources passes
              // 0 followed by the number to put one back.
              direct->ModifierRessourceSubstitut(occurrence.NumeroCours, ressource.Genre,
                                                 ressource.Numero, 0, false, 0, semaine, semaine,
                                                 cours.PlaceReelle(lu), 0, cForcerNon, {});
            } catch (const std::exception&) {
              // If one resource cannot be taken out, the whole occurrence is cancelled for that
              // week, and the remaining resources no longer matter.
              annuler(occurrence.NumeroCours, semaine, {cCreerSubstitutsAutomatiquesSiAbsence});
              break;
            }
          }
          // The substitute has been dealt with, so the general cancellation must not be reached.
          continue;
        }
      }
    }
    // Reached by normal and historical courses, by substitutes when AAnnulerAussi is set, and by
    // those the tests above chose to cancel. Unlike the fallback above, it also asks to force
    // locked weeks.
    annuler(occurrence.NumeroCours, semaine,
            {cCreerSubstitutsAutomatiquesSiAbsence, cForcerSemainesVerrouillees});
  }
}

// Undoes, over all weeks, the cancellations whose cause is this absence. Callers run it before
// deleting the row.
void TServiceAbsenceRessource::Desannuler(uint32_t AAbsence, bool ASupprimerSubstitutsStandard) {
  const std::vector<uint32_t> annules =
      TableDeBase<TXiAnnulationCours>(Base()).CoursAnnulesParCause(cacAbsence, AAbsence);
  if (annules.empty()) return;
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  // The set calls the service once per course: cancelled courses 7, 7 and 9 give two calls.
  for (uint32_t cours : std::set<uint32_t>(annules.begin(), annules.end()))
    direct->DesannulerCours(cours, TypeDomaine::Plein(), cacAbsence, AAbsence,
                            ASupprimerSubstitutsStandard);
}

// Links are written through this service, while Liens() gives the table and is used here for
// reading.
TRef<IServiceRelationAbsenceRessourceProf> TServiceAbsenceRessource::Relations() const {
  return ServiceDirectDeFacade<IServiceRelationAbsenceRessourceProf>(ListeProxies());
}

void TServiceAbsenceRessource::Lier(uint32_t AAbsence, uint32_t AProf) {
  uint32_t cree = 0;
  Relations()->Creer(AAbsence, AProf, cree);
}

// Removing the links without the teachers' absences is also how callers protect those absences:
// Supprimer looks for induced absences to delete along with a pupil absence.
void TServiceAbsenceRessource::SupprimerLiens(uint32_t AAbsence) {
  const std::vector<uint32_t> liens = Liens().RelationsDAbsence(AAbsence);
  if (!liens.empty()) Relations()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
}

// Clears the inclusive range ADebut to AFin from the resource's absences and recreates what sticks
// out on either side. An absence on 10 to 30 cut by 15 to 20 becomes 21 to 30 and 10 to 14. It
// opens no transaction around the whole cut; Ajouter provides one.
void TServiceAbsenceRessource::Decouper(TypeGenreRessource AGenre, uint32_t ARessource,
                                        uint32_t ADebut, uint32_t AFin) {
  for (uint32_t numero : Absences().AbsencesDeRessource(AGenre, ARessource)) {
    // The numbers were listed before the loop, and the deletions made in it can take other
    // absences along.
    if (!Absences().ArticleExiste(numero)) continue;
    const TypeAbsenceRessource ancienne = Absences().Donnees(numero);
    // Stopping here is valid only because the list is expected in ascending order of start place.
    if (ancienne.PlaceDebut > AFin) break;
    if (ancienne.PlaceFin < ADebut) continue;
    // Read before the links are deleted, because the recreated pieces need the same teachers.
    const std::vector<uint32_t> profs = Liens().ProfesseursAccompagnateurs(numero);
    // When the absence lies wholly inside the range nothing has to be kept, so the teachers'
    // absences are left for Supprimer to take with it.
    const bool deborde = ancienne.PlaceDebut < ADebut || ancienne.PlaceFin > AFin;
    if (EstGenreRessourceEleves(AGenre) && deborde) {
      // The accompanying teachers keep their absence outside the range too.
      std::vector<uint32_t> decoupes;
      for (uint32_t prof : profs)
        for (uint32_t absenceProf : Absences().AbsencesDeRessource(Professeur, prof)) {
          const TypeAbsenceRessource& lue = Absences().Donnees(absenceProf);
          // A teacher's absence is recognised as belonging to this one by having exactly the same
          // first and last place.
          if (lue.PlaceDebut != ancienne.PlaceDebut || lue.PlaceFin != ancienne.PlaceFin) continue;
          Decouper(Professeur, prof, std::max(ADebut, ancienne.PlaceDebut),
                   std::min(AFin, ancienne.PlaceFin));
          decoupes.push_back(prof);
          // Leaving the loop is necessary: the call above has just deleted and recreated absences
          // of this teacher, so the list being walked is out of date.
          break;
        }
      // Done before Supprimer, so that the teachers' absences just cut are no longer tied to the
      // absence about to go.
      SupprimerLiens(numero);
      for (uint32_t prof : decoupes) RegrouperContinues(prof, Professeur, 0);
    }
    // The cancellations are looked up by absence number, so they are undone before the row goes.
    Desannuler(numero, false);
    Supprimer(numero);
    const bool sortie = EstGenreRessourceEleves(AGenre);
    // Recreates one outer piece with the old motive and its cancellations, substitutes being
    // spared where possible, and links the accompanying teachers again for a pupil absence.
    const auto recreer = [&](uint32_t ADebutPartie, uint32_t AFinPartie) {
      const uint32_t partie = CreerLigne(ADebutPartie, AFinPartie, ancienne.NumeroMotif, AGenre,
                                         ARessource, true, false);
      if (sortie)
        for (uint32_t prof : profs) Lier(partie, prof);
    };
    // Each test also guards its arithmetic: AFin + 1 is used when a later place exists, and ADebut
    // - 1 when ADebut is above an existing start, hence at least 1.
    if (AFin < ancienne.PlaceFin) recreer(AFin + 1, ancienne.PlaceFin);
    if (ancienne.PlaceDebut < ADebut) recreer(ancienne.PlaceDebut, ADebut - 1);
  }
}

// Gives the new absence precedence over older ones of the same resource: they are cut first, then
// the row is created, then neighbours are merged. The new number is the one to keep, so
// ANumeroCree stays valid after the merge.
void TServiceAbsenceRessource::Ajouter(const TypeAbsenceRessource& AAbsence,
                                       uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    Decouper(AAbsence.GenreRessource, AAbsence.NumeroRessource, AAbsence.PlaceDebut,
             AAbsence.PlaceFin);
    // The last true also cancels substitute courses, unlike the rows recreated when an absence is
    // merely cut.
    ANumeroCree = CreerLigne(AAbsence.PlaceDebut, AAbsence.PlaceFin, AAbsence.NumeroMotif,
                             AAbsence.GenreRessource, AAbsence.NumeroRessource, true, true);
    RegrouperContinues(AAbsence.NumeroRessource, AAbsence.GenreRessource, ANumeroCree);
    return {};
  });
}

// Moves the bounds alone: cancellations are not recomputed and neighbours are not merged by this
// method.
void TServiceAbsenceRessource::ModifierLesPlaces(uint32_t ANumeroAbsenceRessource,
                                                 uint32_t APlaceDebut, uint32_t APlaceFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Absences(), ANumeroAbsenceRessource,
                         [&](TypeAbsenceRessource& AAbsence) {
                           AAbsence.PlaceDebut = APlaceDebut;
                           AAbsence.PlaceFin = APlaceFin;
                         });
    NotifierChgtZAV(1);
    return {};
  });
}

void TServiceAbsenceRessource::ModifierPlaceFin(uint32_t ANumeroAbsenceRessource,
                                                uint32_t APlaceFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(*this, Absences(), ANumeroAbsenceRessource,
                         [&](TypeAbsenceRessource& AAbsence) { AAbsence.PlaceFin = APlaceFin; });
    NotifierChgtZAV(1);
    const TypeAbsenceRessource& absence = Absences().Donnees(ANumeroAbsenceRessource);
    // The new end may touch or cover the next absence. Passing the absence's own number makes it
    // the one that survives the merge.
    RegrouperContinues(absence.NumeroRessource, absence.GenreRessource, ANumeroAbsenceRessource);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceRessource::ModifierPlaceFinTableau(
    const std::vector<uint32_t>& ATableauAbsenceRessource, uint32_t APlaceFin,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsenceRessource, AOption, Absences(),
                                [&](uint32_t AAbsence) { ModifierPlaceFin(AAbsence, APlaceFin); });
}

void TServiceAbsenceRessource::ModifierMemo(uint32_t ANumeroAbsenceRessource,
                                            const std::string& AMemo) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceRessource,
                       [&](TypeAbsenceRessource& AAbsence) { AAbsence.MemoAbsence = AMemo; });
}

TRef<IResultat> TServiceAbsenceRessource::ModifierMemoTableau(
    const std::vector<uint32_t>& ANumerosAbsencesRessources, const std::string& AMemo,
    TypeOptionOperationTableau AOption) {
  // The option decides both whether the table runs in a transaction and how an error on one
  // absence is treated.
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(ANumerosAbsencesRessources, AOption, Absences(),
                                  [&](uint32_t AAbsence) { ModifierMemo(AAbsence, AMemo); });
  });
}

// Replaces the teachers who accompany a pupil outing. Links of teachers no longer listed go,
// former teachers' absences are deleted or cut, the new teachers receive an absence over the
// outing week by week, then links and merges follow. AProfsModifies receives, in ascending order
// and without duplicates, the new teachers and the former ones whose absence was concerned.
void TServiceAbsenceRessource::AffecterAccompagnateursANumero(
    uint32_t ANumeroAbsenceRessource, const std::vector<uint32_t>& AAccompagnateurs,
    bool ASuppressionTotaleAnciensAccompagnateurs, bool AAnnulerAussiExceptionnelsSiAnnulation,
    std::vector<uint32_t>& AProfsModifies) {
  AProfsModifies.clear();
  TypeAbsenceRessource sortie;
  Absences().LireArticle(ANumeroAbsenceRessource, sortie);
  // The refusal and the teacher checks come before the transaction, so a bad request writes
  // nothing.
  if (!Requetes().EstAbsenceAvecAccompagnateurs(ANumeroAbsenceRessource)) RefuserModification();
  const std::set<uint32_t> nouveaux(AAccompagnateurs.begin(), AAccompagnateurs.end());
  for (uint32_t prof : nouveaux)
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(prof, false);
  EnTransaction([&]() -> TRef<IResultat> {
    std::set<uint32_t> signales = nouveaux;
    // The teacher absences of the teachers who no longer go along.
    const std::vector<uint32_t> anciennes = Requetes().AbsencesInduitesASupprimer(
        ANumeroAbsenceRessource, std::vector<uint32_t>(nouveaux.begin(), nouveaux.end()));
    // Noted now because the teacher is known only through his absence row, which may be deleted
    // below.
    for (uint32_t ancienne : anciennes)
      signales.insert(Absences().Donnees(ancienne).NumeroRessource);
    // Teachers who stay keep their existing link, and the closing loop adds links just for those
    // who lack one.
    for (uint32_t lien : Liens().RelationsDAbsence(ANumeroAbsenceRessource))
      if (!nouveaux.contains(Liens().Donnees(lien).NumeroProf)) Relations()->Supprimer(lien);
    // With the option, the former teachers' induced absences go whole; an error on one does not
    // stop the others.
    if (ASuppressionTotaleAnciensAccompagnateurs && !anciennes.empty())
      TraiterSuppressionTableau(anciennes, true, true, false, OOT_ContinuerSiErreur);
    const uint32_t parSemaine =
        ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSemaineComplete();
    const uint32_t derniereDeSemaine =
        ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSemaineMoins1();
    TRequetesPlaces& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(Base());
    // A grid without places has no week to walk.
    const auto premiere =
        parSemaine > 0 ? static_cast<int32_t>(sortie.PlaceDebut / parSemaine + 1) : 1;
    // With 100 places per week, an outing on 150 to 320 covers weeks 2 to 4. Without places, the
    // last week is 0 and the first is 1, which gives an empty walk.
    const auto derniere =
        parSemaine > 0 ? static_cast<int32_t>(sortie.PlaceFin / parSemaine + 1) : 0;
    // Week by week, so that each teacher's absence follows his own open places.
    for (int32_t semaine = premiere; parSemaine > 0 && semaine <= derniere; ++semaine) {
      // Starts from a whole week; the first week then takes the outing's start and the last week
      // its end. In the example of weeks 2 to 4, week 3 keeps the whole range.
      uint32_t debut = 0, fin = derniereDeSemaine;
      int32_t semaineLue = 0;
      bool ouvert = true;
      if (semaine == premiere)
        debut = places.PlaceSemaineEtSemaine(sortie.PlaceDebut, semaineLue, ouvert);
      if (!ouvert) continue;
      if (semaine == derniere)
        fin = places.PlaceSemaineEtSemaine(sortie.PlaceFin, semaineLue, ouvert);
      if (!ouvert) continue;
      const TypeDomaine domaine = SemaineDAbsence(semaine);
      if (!ASuppressionTotaleAnciensAccompagnateurs)
        for (uint32_t ancienne : anciennes) {
          if (!Absences().ArticleExiste(ancienne)) continue;
          try {
            RetirerPlacesSemaine(ancienne, debut, fin, domaine, true, false);
          } catch (const std::exception&) {
            // One absence that cannot be cut leaves the others to be.
          }
        }
      // Uses the outing's motive and enters one week at a time; this also replaces whatever
      // absence the teacher already had on those places.
      for (uint32_t prof : nouveaux)
        TraiterSaisieDeRessourceNumeroDuGenre(prof, Professeur, sortie.NumeroMotif, debut, fin,
                                              domaine, false, false,
                                              AAnnulerAussiExceptionnelsSiAnnulation);
    }
    // Joins the weekly pieces, and covers former teachers as well as new ones. No number needs
    // keeping, hence the 0.
    for (uint32_t prof : signales) RegrouperContinues(prof, Professeur, 0);
    // A relation number of 0 means not linked yet, so a teacher who already went along is not
    // linked twice.
    for (uint32_t prof : nouveaux)
      if (Liens().NumeroRelation(ANumeroAbsenceRessource, prof) == 0)
        Lier(ANumeroAbsenceRessource, prof);
    // Keeps the outing's own number through the merge, so the caller can go on using it.
    RegrouperContinues(sortie.NumeroRessource, sortie.GenreRessource, ANumeroAbsenceRessource);
    AProfsModifies.assign(signales.begin(), signales.end());
    return {};
  });
}

// Merges the resource's absences that AbsencesFusionnables accepts, comparing each one with the
// result of the previous merge. Mergeable absences on 10 to 19, 20 to 29 and 30 to 39 become 10 to
// 29, then 10 to 39. ANumeroAConserver names the row that must survive; 0 lets a merge delete both
// rows and create a new one.
void TServiceAbsenceRessource::RegrouperContinues(uint32_t ANumeroRessource,
                                                  TypeGenreRessource AGenreRessource,
                                                  uint32_t ANumeroAConserver) {
  VerifierRessource(AGenreRessource, ANumeroRessource);
  const std::vector<uint32_t> absences =
      Absences().AbsencesDeRessource(AGenreRessource, ANumeroRessource);
  // An empty list also has no front to start from.
  if (absences.empty()) return;
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t courant = absences.front();
    for (size_t indice = 1; indice < absences.size(); ++indice) {
      const uint32_t autre = absences[indice];
      // A number listed at the start may have gone since. When either is missing or the two cannot
      // merge, the walk restarts from the later one.
      if (!Absences().ArticleExiste(autre) || !Absences().ArticleExiste(courant) ||
          !Requetes().AbsencesFusionnables(courant, autre)) {
        courant = autre;
        continue;
      }
      // Full copies, because the rows they come from may be deleted before the values are used.
      const TypeAbsenceRessource c = Absences().Donnees(courant);
      const TypeAbsenceRessource o = Absences().Donnees(autre);
      // The second absence may end inside the first: 10 to 30 with 15 to 20 must still end at 30.
      const uint32_t fin = std::max(c.PlaceFin, o.PlaceFin);
      std::string memo = c.MemoAbsence;
      // An identical memo is not repeated; a different one goes on a new line.
      if (!o.MemoAbsence.empty() && o.MemoAbsence != c.MemoAbsence) memo += "\r\n" + o.MemoAbsence;
      const std::vector<uint32_t> profs = Liens().ProfesseursAccompagnateurs(courant);
      // The last argument drops the links first, so the accompanying teachers keep their absences
      // while the pupil absence is rebuilt. The row to conserve is left out of the deletions.
      if (autre != ANumeroAConserver) TraiterSuppression(autre, false, false, true);
      if (courant != ANumeroAConserver) TraiterSuppression(courant, false, false, true);
      // If the row to conserve is one of the pair it is rewritten with the joined range; otherwise
      // both have gone and a new row takes their place. Either way courant then names the merged
      // absence for the next turn.
      if (ANumeroAConserver == autre || ANumeroAConserver == courant) {
        ReecrireLigne(ANumeroAConserver, c.PlaceDebut, fin, c.NumeroMotif, AGenreRessource,
                      ANumeroRessource, false);
        courant = ANumeroAConserver;
      } else {
        courant = CreerLigne(c.PlaceDebut, fin, c.NumeroMotif, AGenreRessource, ANumeroRessource,
                             true, false);
      }
      // A conserved row may still have its links, so each teacher is checked before being linked.
      for (uint32_t prof : profs)
        if (Liens().NumeroRelation(courant, prof) == 0) Lier(courant, prof);
      // Neither the creation nor the rewriting sets the memo, so it is written separately at the
      // end.
      ModifierMemo(courant, memo);
    }
    return {};
  });
}

// Runs the cancellation step again for each absence in the base, in a single transaction.
// Substitutes are spared where possible because the second argument is false.
void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDues() {
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t absence : Absences().ListeNumeros().Items()) CreerAnnulations(absence, false);
    return {};
  });
}

void TServiceAbsenceRessource::CreerLesAnnulationsCoursManquantesDuesDeLaRessourceDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) {
  VerifierRessource(AGenreRessource, ANumeroRessource);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t absence : Absences().AbsencesDeRessource(AGenreRessource, ANumeroRessource))
      CreerAnnulations(absence, false);
    return {};
  });
}

// One transaction surrounds the teachers, so an error on one of them concerns the whole
// regrouping.
void TServiceAbsenceRessource::RegrouperDeTouslesProfesseurs() {
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t prof : TableDeBase<TXiProfesseur>(Base()).ListeNumeros().Items())
      RegrouperContinues(prof, Professeur, 0);
    return {};
  });
}

// Enters or removes an absence on the same week places in each week of ADomaine. Both cases first
// withdraw those places from the existing absences; an entry then creates one absence per week,
// and RegrouperContinues joins those that can be. With a motive of 0 the places are just cleared.
void TServiceAbsenceRessource::TraiterSaisieDeRessourceNumeroDuGenre(
    uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMotif,
    uint32_t APlaceZavDebut, uint32_t APlaceZavFin, const TypeDomaine& ADomaine, bool ASuppression,
    bool ASupprimerAccompagnateurs, bool AAnnulerAussiExceptionnelsSiAnnulation) {
  VerifierRessource(AGenreRessource, ANumeroRessource);
  EnTransaction([&]() -> TRef<IResultat> {
    TRequetesPlaces& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(Base());
    const auto semaines = [&](const std::function<void(int32_t)>& AFaire) {
      // Tries weeks 1 to 55 and calls back for those in the domain; a week outside these bounds is
      // never visited.
      for (int32_t semaine = 1; semaine <= 55; ++semaine)
        if (ADomaine.Contient(semaine)) AFaire(semaine);
    };
    // The absences met in one of the weeks lose the entered places.
    std::vector<uint32_t> touchees;
    // The touched absences are listed before any is cut, since cutting deletes rows and creates
    // others for the same resource.
    for (uint32_t absence : Absences().AbsencesDeRessource(AGenreRessource, ANumeroRessource)) {
      const TypeAbsenceRessource& lue = Absences().Donnees(absence);
      bool touche = false;
      semaines([&](int32_t ASemaine) {
        // Inclusive overlap in year places: the absence starts no later than the entry ends, and
        // the entry starts no later than the absence ends. One matching week is enough.
        touche = touche || (lue.PlaceDebut <= places.PlaceAnnee(APlaceZavFin, ASemaine) &&
                            places.PlaceAnnee(APlaceZavDebut, ASemaine) <= lue.PlaceFin);
      });
      if (touche) touchees.push_back(absence);
    }
    for (uint32_t absence : touchees)
      if (Absences().ArticleExiste(absence))
        RetirerPlacesSemaine(absence, APlaceZavDebut, APlaceZavFin, ADomaine, ASuppression, false);
    if (!ASuppression && ANumeroMotif != 0)
      semaines([&](int32_t ASemaine) {
        // The bounds are drawn in to working places. If places 0 to 9 are entered and 2 to 7 are
        // worked, the absence covers 2 to 7; a week without worked places in the range gives an
        // end before the start and creates nothing.
        const uint32_t debut = Requetes().PlaceOuvreeSuivante(APlaceZavDebut, ASemaine);
        const uint32_t fin = Requetes().PlaceOuvreePrecedente(APlaceZavFin, ASemaine);
        if (fin >= debut)
          CreerLigne(debut, fin, ANumeroMotif, AGenreRessource, ANumeroRessource, true,
                     AAnnulerAussiExceptionnelsSiAnnulation);
      });
    RegrouperContinues(ANumeroRessource, AGenreRessource, 0);
    // When a teacher's absence is removed together with his accompanying role, his links to
    // outings for which he no longer has an induced absence are removed too. This must follow the
    // cuts above, since it looks at the absences that remain.
    if (ASuppression && ASupprimerAccompagnateurs && AGenreRessource == Professeur) {
      std::vector<uint32_t> liens;
      semaines([&](int32_t ASemaine) {
        const uint32_t debut = Requetes().PlaceOuvreeSuivante(APlaceZavDebut, ASemaine);
        const uint32_t fin = Requetes().PlaceOuvreePrecedente(APlaceZavFin, ASemaine);
        for (uint32_t sortie :
             Requetes().AbsencesAccompagneesSansAbsenceInduite(debut, fin, ANumeroRessource))
          if (const uint32_t lien = Liens().NumeroRelation(sortie, ANumeroRessource); lien != 0)
            liens.push_back(lien);
      });
      // An outing met in several weeks gives its link several times: 12, 5, 12 becomes 5, 12, and
      // each link is deleted once.
      std::sort(liens.begin(), liens.end());
      liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
      if (!liens.empty()) Relations()->SupprimerTableau(liens, OOT_ContinuerSiErreur);
    }
    return {};
  });
}

// Applies the same entry to several resources under one lock of the service's annulations update.
// It opens no transaction itself; each resource gets its own call.
void TServiceAbsenceRessource::TraiterSaisieDeRessourcesNumerosDuGenre(
    const std::vector<uint32_t>& ANumerosRessources, TypeGenreRessource AGenreRessources,
    uint32_t ANumeroMotif, uint32_t APlaceZavDebut, uint32_t APlaceZavFin,
    const TypeDomaine& ADomaine, bool ASuppression, bool ASupprimerAccompagnateurs,
    const std::vector<uint32_t>& AAnnulerAussiExceptionnelsSiAnnulationPourRessourcesNumeros) {
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  direct->VerrouillerMajAnnulationsPourFairePlace();
  // Ensures the lock is released on each way out of the method, including an exception from one of
  // the resources.
  struct TDeverrouiller {
    IServiceSubstitutDirect& FDirect;
    // Destructors are noexcept by default; this one may raise so that a failed unlocking reaches
    // the caller on a normal exit.
    ~TDeverrouiller() noexcept(false) {
      // While another exception is travelling, a second one leaving the destructor would end the
      // program, so an unlocking error is swallowed and the first one carries on.
      if (std::uncaught_exceptions() > 0) {
        try {
          FDirect.DeverrouillerMajAnnulationsPourFairePlace();
        } catch (const std::exception&) {
        }
        return;
      }
      FDirect.DeverrouillerMajAnnulationsPourFairePlace();
    }
  } deverrouiller{*direct};
  // The resources whose substitutes must also be cancelled are looked up once per resource;
  // numbers not in ANumerosRessources have no effect.
  const std::set<uint32_t> aussi(
      AAnnulerAussiExceptionnelsSiAnnulationPourRessourcesNumeros.begin(),
      AAnnulerAussiExceptionnelsSiAnnulationPourRessourcesNumeros.end());
  for (uint32_t ressource : ANumerosRessources)
    TraiterSaisieDeRessourceNumeroDuGenre(ressource, AGenreRessources, ANumeroMotif, APlaceZavDebut,
                                          APlaceZavFin, ADomaine, ASuppression,
                                          ASupprimerAccompagnateurs, aussi.contains(ressource));
}

// Deletes an absence after what refers to it: its cancellations, the teachers' absences it
// induced, then its links. It leaves substitutes alone; TraiterSuppression is the entry that also
// deals with them.
void TServiceAbsenceRessource::Supprimer(uint32_t ANumeroAbsenceRessource) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceRessource absence;
    Absences().LireArticle(ANumeroAbsenceRessource, absence);
    const std::vector<uint32_t> annulations =
        TableDeBase<TXiAnnulationCours>(Base()).AnnulationsDeCause(cacAbsence,
                                                                   ANumeroAbsenceRessource);
    if (!annulations.empty())
      ServiceDirectDeFacade<IServiceAnnulationCoursDirect>(ListeProxies())
          ->SupprimerTableau(annulations, OOT_AnnulerSiErreur);
    // The induced absences must be found before the links are deleted below. The empty list means
    // that no teacher is to be kept. Their deletion comes back through this method.
    if (EstGenreRessourceEleves(absence.GenreRessource) && Liens().NombreArticles() > 0) {
      const std::vector<uint32_t> induites =
          Requetes().AbsencesInduitesASupprimer(ANumeroAbsenceRessource, {});
      if (!induites.empty()) SupprimerTableau(induites, OOT_AnnulerSiErreur);
    }
    SupprimerLiens(ANumeroAbsenceRessource);
    Absences().Supprimer(ANumeroAbsenceRessource);
    NotifierChgtZAV(1);
    return {};
  });
}

// Sorts the substitutes of the courses under the absence by what must happen once it goes. Perdues
// gathers, per substitute, the weeks with no other reason to exist; Rendus lists the weeks where
// another cause still holds, in which the substitute gets the returning resources back. Nothing is
// changed here, and AFiltre limits the occurrences considered.
TServiceAbsenceRessource::TSubstitutsLies TServiceAbsenceRessource::CollecterSubstitutsLies(
    uint32_t AAbsence, const std::function<bool(const TypeInfoCoursSousAbsence&)>& AFiltre) {
  TSubstitutsLies lies;
  const TypeAbsenceRessource absence = Absences().Donnees(AAbsence);
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& annulations = TableDeBase<TXiAnnulationCours>(Base());
  auto& substituts = RequetesExigeesDeBaseMrv<TRequetesSubstituts>(Base());
  TInfosAbsences infos(dynamic_cast<TBaseXiMrv&>(Base()), AAbsence, false, {opaAvecComposantes});
  for (const TypeInfoCoursSousAbsence& occurrence :
       infos.InfosCoursSousAbsence({EnseignementNormal, EnseignementHistorique}, true, 0, 0)) {
    if (!AFiltre(occurrence) || cours.Donnees(occurrence.NumeroCours).Parente == CoursPere)
      continue;
    const TypeDomaine semaine = SemaineDAbsence(occurrence.Semaine);
    std::set<uint32_t> causes;
    // Other causes are sought just for a class or a PartieDivision. For the other kinds the set
    // stays empty, so their substitutes go to Perdues.
    if (absence.GenreRessource == TypeGenreRessource::Classe ||
        absence.GenreRessource == PartieDivision) {
      for (uint32_t annulation :
           annulations.AnnulationsDeCoursDansDomaine(occurrence.NumeroCours, semaine)) {
        const TypeAnnulationCours& lue = annulations.Donnees(annulation);
        if (lue.GenreCauseAnnulation == cacAbsence || lue.GenreCauseAnnulation == cacManuelle ||
            lue.GenreCauseAnnulation == cacPourFairePlace ||
            lue.GenreCauseAnnulation == cacTemporaire)
          causes.insert(lue.NumeroCauseAnnulation);
      }
      // The absence being removed is not a reason to keep its own substitute.
      causes.erase(AAbsence);
    }
    for (uint32_t substitut : substituts.SubstitutsDeCours(occurrence.NumeroCours, semaine, 0)) {
      // The week is checked against the substitute's own domain before it is recorded.
      if (!cours.Donnees(substitut).DomaineCours.Contient(occurrence.Semaine)) continue;
      // If the course is also cancelled in week 12 by another class's absence, that cause remains
      // and week 12 goes to Rendus; if this absence was the sole cause, week 12 is added to
      // Perdues.
      if (causes.empty())
        lies.Perdues[substitut].AjouterSemaine(occurrence.Semaine);
      else
        lies.Rendus.push_back(
            {substitut, occurrence.Semaine, occurrence.RessourcesAbs.VersTableau()});
    }
  }
  return lies;
}

// Withdraws the lost weeks from each substitute, locked weeks included. A substitute may have gone
// when the cancellations were undone, hence the existence check.
void TServiceAbsenceRessource::EnleverSemainesPerdues(const TSubstitutsLies& ALies) {
  if (ALies.Perdues.empty()) return;
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  for (const auto& [substitut, semaines] : ALies.Perdues)
    if (TableDeBase<TXiCours>(Base()).ArticleExiste(substitut))
      direct->EnleverDomaineSubstitut(substitut, semaines, 0, cForcerSemainesMemeVerrouillees);
}

// Puts the formerly absent resources back into the substitutes that stay. Callers run it after the
// absence has been deleted, working from the lists collected earlier.
void TServiceAbsenceRessource::RendreRessources(const TSubstitutsLies& ALies) {
  if (ALies.Rendus.empty()) return;
  auto& cours = TableDeBase<TXiCours>(Base());
  const TRef<IServiceSubstitutDirect> direct =
      ServiceDirectDeFacade<IServiceSubstitutDirect>(ListeProxies());
  for (const TRendu& rendu : ALies.Rendus) {
    if (!cours.ArticleExiste(rendu.Substitut)) continue;
    // The old number is 0 and the new one is the resource, which adds it rather than replacing
    // another. Only the recorded week is touched, and nothing is forced.
    for (const TypeGenreRessourceEtNumero& ressource : rendu.Ressources)
      direct->ModifierRessourceSubstitut(
          rendu.Substitut, ressource.Genre, 0, ressource.Numero, false, 0,
          SemaineDAbsence(rendu.Semaine), SemaineDAbsence(rendu.Semaine),
          cours.PlaceReelle(cours.Donnees(rendu.Substitut)), 0, cForcerNon, {});
  }
}

// Full removal of an absence, in a fixed order: undo its cancellations, collect the linked
// substitutes, remove their lost weeks, delete the row, give the resources back.
// ASupprimerSubstitutsStandard goes to the undoing step; AGererSubstitutsLies switches the
// collecting on.
void TServiceAbsenceRessource::TraiterSuppression(uint32_t ANumeroAbsenceRessource,
                                                  bool ASupprimerSubstitutsStandard,
                                                  bool AGererSubstitutsLies,
                                                  bool AConserverAbsencesAccompagnateursLiees) {
  EnTransaction([&]() -> TRef<IResultat> {
    Absences().VerifierArticleExiste(ANumeroAbsenceRessource, false);
    Desannuler(ANumeroAbsenceRessource, ASupprimerSubstitutsStandard);
    TSubstitutsLies lies;
    // Must come before the deletion, because the collection reads the absence by its number.
    // Without it both lists are empty and the two later steps return at once.
    if (AGererSubstitutsLies)
      lies = CollecterSubstitutsLies(ANumeroAbsenceRessource,
                                     [](const TypeInfoCoursSousAbsence&) { return true; });
    EnleverSemainesPerdues(lies);
    // With the links gone, Supprimer no longer ties the teachers' absences to this one, so they
    // survive.
    if (AConserverAbsencesAccompagnateursLiees) SupprimerLiens(ANumeroAbsenceRessource);
    Supprimer(ANumeroAbsenceRessource);
    RendreRessources(lies);
    return {};
  });
}

// Takes week places AP1 to AP2 out of an absence in the weeks of ADomaine. The row is deleted and
// each remaining piece becomes a new absence, at most two per week, so the old number ceases to
// exist and regrouping is left to the caller.
void TServiceAbsenceRessource::RetirerPlacesSemaine(uint32_t AAbsence, uint32_t AP1, uint32_t AP2,
                                                    const TypeDomaine& ADomaine,
                                                    bool AGererSubstitutsLies,
                                                    bool ASupprimerSubstitutsStandard) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceRessource absence;
    Absences().LireArticle(AAbsence, absence);
    TRequetesPlaces& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(Base());
    const uint32_t parSemaine =
        ParametresDeBase<TParametresGrille>(Base()).GetPlacesParSemaineComplete();
    // Places cannot be turned into weeks without a week length; the absence is then left
    // untouched.
    if (parSemaine == 0) return {};
    Desannuler(AAbsence, ASupprimerSubstitutsStandard);
    TSubstitutsLies lies;
    // Only occurrences that meet the removed places matter. With AP1 at 10, a course at 8 lasting
    // 2 ends before it (10 > 10 is false), while one lasting 3 reaches it (11 > 10).
    if (AGererSubstitutsLies)
      lies = CollecterSubstitutsLies(AAbsence, [&](const TypeInfoCoursSousAbsence& AOccurrence) {
        return ADomaine.Contient(AOccurrence.Semaine) && AOccurrence.Place <= AP2 &&
               AOccurrence.Place + AOccurrence.Duree > AP1;
      });
    EnleverSemainesPerdues(lies);

    // What stays of the absence, week by week.
    struct TMorceau {
      uint32_t Debut;
      uint32_t Fin;
    };
    std::vector<TMorceau> morceaux;
    const auto premiere = static_cast<int32_t>(absence.PlaceDebut / parSemaine + 1);
    const auto derniere = static_cast<int32_t>(absence.PlaceFin / parSemaine + 1);
    for (int32_t semaine = premiere; semaine <= derniere; ++semaine) {
      // Cuts the absence to this week's year places. With 100 places per week, week 3 is 200 to
      // 299, so an absence on 150 to 240 gives 200 to 240.
      const uint32_t debut = std::max(absence.PlaceDebut, (semaine - 1) * parSemaine);
      const uint32_t fin = std::min(absence.PlaceFin, semaine * parSemaine - 1);
      // A week outside the domain loses nothing and is kept as one piece.
      if (!ADomaine.Contient(semaine)) {
        morceaux.push_back({debut, fin});
        continue;
      }
      const uint32_t anneeP1 = places.PlaceAnnee(AP1, semaine);
      // Avoids stepping below zero when the removed range begins at the very first place of the
      // year.
      if (anneeP1 > 0) {
        // Looks for the last open place before the removed range. It is used only if it really
        // lies before that range and not before the slice; the slice's own end limits the piece.
        // With places open throughout, 200 to 240 minus 210 to 219 leaves 200 to 209 here.
        const uint32_t avant = places.PlaceOuvreeOuPrecedente(anneeP1 - 1, true);
        if (avant < anneeP1 && avant >= debut) morceaux.push_back({debut, std::min(avant, fin)});
      }
      // The counterpart after the range: the first open place beyond it, but not before the
      // absence starts. The same example leaves 220 to 240.
      const uint32_t apres =
          std::max(places.PlaceOuvreeOuSuivante(places.PlaceAnnee(AP2, semaine) + 1, true), debut);
      if (apres <= fin && apres > places.PlaceAnnee(AP2, semaine)) morceaux.push_back({apres, fin});
    }

    // Read before the links are deleted; the teachers are needed to link the new pieces.
    const std::vector<uint32_t> profs = Liens().ProfesseursAccompagnateurs(AAbsence);
    const bool eleves = EstGenreRessourceEleves(absence.GenreRessource);
    // If nothing is left, this step is skipped and the links stay, so that Supprimer can remove
    // the induced teacher absences as well.
    if (eleves && !morceaux.empty()) {
      // The accompanying teachers' own absences lose the same places.
      std::vector<uint32_t> coupes;
      for (uint32_t prof : profs)
        for (uint32_t absenceProf : Absences().AbsencesDeRessource(Professeur, prof)) {
          const TypeAbsenceRessource& lue = Absences().Donnees(absenceProf);
          // The same first and last place identifies the teacher's absence that goes with this
          // one, as in Decouper.
          if (lue.PlaceDebut != absence.PlaceDebut || lue.PlaceFin != absence.PlaceFin) continue;
          RetirerPlacesSemaine(absenceProf, AP1, AP2, ADomaine, AGererSubstitutsLies,
                               ASupprimerSubstitutsStandard);
          coupes.push_back(prof);
          // The teacher's absences have just been rebuilt, so the list being walked must not be
          // used further.
          break;
        }
      SupprimerLiens(AAbsence);
      for (uint32_t prof : coupes) RegrouperContinues(prof, Professeur, 0);
    }
    // The old row goes before the pieces are created, so the two never cover the same places at
    // once.
    Supprimer(AAbsence);
    // Each piece gets the old motive, memo and accompanying teachers. Its cancellations are
    // created anew because Desannuler removed those of the whole absence.
    for (const TMorceau& morceau : morceaux) {
      const uint32_t cree =
          CreerLigne(morceau.Debut, morceau.Fin, absence.NumeroMotif, absence.GenreRessource,
                     absence.NumeroRessource, true, false);
      ModifierMemo(cree, absence.MemoAbsence);
      if (eleves)
        for (uint32_t prof : profs) Lier(cree, prof);
    }
    NotifierChgtZAV(1);
    RendreRessources(lies);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceRessource::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAbsences, TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> existantes;
  // Numbers already gone are dropped first, so they are not reported as errors by the table
  // operation.
  for (uint32_t absence : ATableauAbsences)
    if (Absences().ArticleExiste(absence)) existantes.push_back(absence);
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(existantes, AOption, Absences(), [&](uint32_t AAbsence) {
      // A linked absence may have gone with an earlier one.
      if (Absences().ArticleExiste(AAbsence)) Supprimer(AAbsence);
    });
  });
}

// Unlike SupprimerTableau, each absence goes through TraiterSuppression, so its substitutes can be
// handled and its teachers' absences preserved.
TRef<IResultat> TServiceAbsenceRessource::TraiterSuppressionTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool ASupprimerSubstitutsStandard,
    bool AGererSubstitutsLies, bool AConserverAbsencesAccompagnateursLiees,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    TraiterSuppression(AAbsence, ASupprimerSubstitutsStandard, AGererSubstitutsLies,
                       AConserverAbsencesAccompagnateursLiees);
  });
}

TRef<IResultat> TServiceAbsenceRessource::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(Absences().ListeNumeros().Items(), AOption);
}

// Stores the given model as it is: no cutting, cancellation, link or merge takes place. The
// returned result is empty; an error comes out as an exception.
TRef<IResultat> TServiceAbsenceRessource::CreerSurModele(TypeAbsenceRessource& AAbsenceRessource,
                                                         uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    ANumeroCree = Absences().Creer(AAbsenceRessource);
    return {};
  });
  return {};
}

TRef<IResultat> TServiceAbsenceRessource::AffecterAccompagnateursTableau(
    const std::vector<uint32_t>& ANumerosAbsencesRessources,
    const std::vector<uint32_t>& AAccompagnateurs, bool ASuppressionTotaleAnciensAccompagnateurs,
    bool AAnnulerAussiExceptionnelsSiAnnulation, std::vector<uint32_t>& AProfsModifies,
    TypeOptionOperationTableau AOption) {
  // A teacher concerned by several outings is reported once. The list is filled from the absences
  // whose assignment returned normally.
  std::set<uint32_t> signales;
  TRef<IResultat> resultat = EnTransactionSiAnnulation(*this, AOption, [&] {
    return ModifierTableauService(
        ANumerosAbsencesRessources, AOption, Absences(), [&](uint32_t AAbsence) {
          std::vector<uint32_t> profs;
          AffecterAccompagnateursANumero(AAbsence, AAccompagnateurs,
                                         ASuppressionTotaleAnciensAccompagnateurs,
                                         AAnnulerAussiExceptionnelsSiAnnulation, profs);
          signales.insert(profs.begin(), profs.end());
        });
  });
  AProfsModifies.assign(signales.begin(), signales.end());
  return resultat;
}

namespace {

// "dd/mm/yyyy à hhhmm".
std::string DateEtHeureDePlace(TRequetesPlaces& APlaces, uint32_t APlace) {
  const TypeDateHeureDecodee date = DecoderDateHeure(APlaces.DateHeureDePlace(APlace, false));
  char texte[40];
  std::snprintf(texte, sizeof(texte), "%02d/%02d/%04d à %02dh%02d", date.Jour, date.Mois,
                date.Annee, date.Heure, date.Minute);
  return texte;
}

// A kind outside the switch gives an empty text.
std::string DuGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur:
      return "du professeur";
    case Groupe:
      return "du groupe";
    case TypeGenreRessource::Classe:
      return "de la classe";
    case PartieDivision:
      return "de la partie de classe";
    case Salle:
      return "de la salle";
  }
  return {};
}

}  // namespace

// Walks the resource's absences pairwise and replaces each faulty pair by the corrected rows that
// FusionnerAbsences proposes. With AMemeMotif it handles pairs of one motive, otherwise overlaps
// of two motives. Answers whether something was corrected and adds the details to AErreur. It
// opens no transaction of its own around the walk.
bool TServiceAbsenceRessource::CorrigerSuperpositionsDeGenre(TypeGenreRessource AGenre,
                                                             uint32_t ARessource, bool AMemeMotif,
                                                             TRef<IErreur>& AErreur) {
  const std::vector<uint32_t> absences = Absences().AbsencesDeRessource(AGenre, ARessource);
  if (absences.empty()) return false;
  TRequetesPlaces& places = RequetesExigeesDeBaseMrv<TRequetesPlaces>(Base());
  std::string nom;
  // The name serves the message alone; without the request it stays empty and the correction still
  // runs.
  if (auto* visu = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesVisuRessource>())
    nom = visu->NomRessource(AGenre, ARessource, 0, 0, false);
  const std::string titre =
      (AMemeMotif ? "Des absences de même motif " : "Des absences de motifs différents ") +
      DuGenre(AGenre) + " " + nom +
      (AMemeMotif ? " sont superposées ou non regroupées." : " sont superposées.");
  TRef<IErreur> trouvees;
  uint32_t courante = absences.front();
  for (size_t indice = 1; indice < absences.size(); ++indice) {
    const uint32_t autre = absences[indice];
    if (!Absences().ArticleExiste(autre) || !Absences().ArticleExiste(courante)) {
      courante = autre;
      continue;
    }
    // Copied because both rows are deleted before the end of the turn.
    const TypeAbsenceRessource c = Absences().Donnees(courante);
    const TypeAbsenceRessource o = Absences().Donnees(autre);
    // The second pass looks only at real overlaps of two motives.
    if (!AMemeMotif && (c.NumeroMotif == o.NumeroMotif || o.PlaceDebut > c.PlaceFin)) {
      courante = autre;
      continue;
    }
    TypeAbsenceRessource corrigee;
    TypeAbsenceRessource suite;
    TypeGenreFusionAbsences genre = FusionAucune;
    if (!Requetes().FusionnerAbsences(courante, autre, AMemeMotif, corrigee, suite, genre) ||
        genre == FusionAucune) {
      courante = autre;
      continue;
    }
    TRef<IErreur> erreur = Creer<TErreur>("Du " + DateEtHeureDePlace(places, c.PlaceDebut) +
                                          " au " + DateEtHeureDePlace(places, o.PlaceFin));
    // The first correction creates the titled group and later ones join it, so trouvees also tells
    // whether anything was found.
    erreur->AttacherA(trouvees, titre);
    // Read before TraiterSuppression removes the links of both absences.
    const std::vector<uint32_t> profsC = Liens().ProfesseursAccompagnateurs(courante);
    const std::vector<uint32_t> profsO = Liens().ProfesseursAccompagnateurs(autre);
    // The last argument keeps the accompanying teachers' absences while the pair is replaced.
    TraiterSuppression(courante, false, false, true);
    TraiterSuppression(autre, false, false, true);
    courante = CreerLigne(corrigee.PlaceDebut, corrigee.PlaceFin, corrigee.NumeroMotif, AGenre,
                          ARessource, true, false);
    ModifierMemo(courante, corrigee.MemoAbsence);
    for (uint32_t prof : profsC) Lier(courante, prof);
    // A cut gives two rows. The second carries the other absence's teachers and becomes the
    // current one, so the next absence is compared with it.
    if (genre == FusionCoupure) {
      courante = CreerLigne(suite.PlaceDebut, suite.PlaceFin, suite.NumeroMotif, AGenre, ARessource,
                            true, false);
      ModifierMemo(courante, suite.MemoAbsence);
      for (uint32_t prof : profsO) Lier(courante, prof);
    }
  }
  if (!trouvees) return false;
  // Attached to the caller's error, so two passes given the same AErreur report together.
  TErreur_::AttacherA(trouvees, AErreur, "**** SUPERPOSITION D'ABSENCES RESSOURCE");
  return true;
}

bool TServiceAbsenceRessource::TesterSuperpositions(TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource,
                                                    bool& ASuperpositionsMotifsDifferents,
                                                    bool& ASuperpositionsMemeMotif,
                                                    TRef<IErreur>& AErreur) {
  ASuperpositionsMotifsDifferents = false;
  ASuperpositionsMemeMotif = false;
  // Corrected in a transaction always abandoned: the base stays as it was.
  TRef<ITransactionBase> transaction;
  // The corrections are really carried out here, then rolled back; what remains is the two flags
  // and the report in AErreur.
  OuvrirTransaction(true, transaction);
  try {
    ASuperpositionsMemeMotif =
        CorrigerSuperpositionsDeGenre(AGenreRessource, ANumeroRessource, true, AErreur);
    // This pass runs on the base as the first one corrected it, so overlaps already resolved there
    // are not met again.
    ASuperpositionsMotifsDifferents =
        CorrigerSuperpositionsDeGenre(AGenreRessource, ANumeroRessource, false, AErreur);
  } catch (...) {
    // The rollback must also happen when a correction raises; the exception then continues to the
    // caller.
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Rollback();
  return ASuperpositionsMemeMotif || ASuperpositionsMotifsDifferents;
}

// Keeps the corrections, unlike TesterSuperpositions. The detailed report is not handed back;
// ACorrection tells whether something changed.
void TServiceAbsenceRessource::CorrigerSuperpositions(TypeGenreRessource AGenreRessource,
                                                      uint32_t ANumeroRessource, bool& ACorrection,
                                                      bool AMemeMotif) {
  ACorrection = false;
  EnTransaction([&]() -> TRef<IResultat> {
    TRef<IErreur> erreur;
    ACorrection =
        CorrigerSuperpositionsDeGenre(AGenreRessource, ANumeroRessource, AMemeMotif, erreur);
    return {};
  });
}

// Registers the service's interface and tells which parameters hold article numbers, and of which
// table. Methods and parameters are matched by text, so renaming one in the interface means
// changing it here too.
void TServiceAbsenceRessource::DeclarerProxies() {
  // A static initialised by a lambda: the list is built on the first call and reused afterwards.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Ajouter", "ANumeroCree", "AbsenceRessource"},
        {"CreerSurModele", "ANumeroCree", "AbsenceRessource"},
        {"AffecterAccompagnateursANumero", "AAccompagnateurs.Elements", "Professeur"},
        {"AffecterAccompagnateursANumero", "AProfsModifies.Elements", "Professeur"},
        {"AffecterAccompagnateursTableau", "AAccompagnateurs.Elements", "Professeur"},
        {"AffecterAccompagnateursTableau", "AProfsModifies.Elements", "Professeur"},
        {"TraiterSaisieDeRessourceNumeroDuGenre", "ANumeroMotif", "MotifAbsenceRessource"},
        {"TraiterSaisieDeRessourcesNumerosDuGenre", "ANumeroMotif", "MotifAbsenceRessource"},
    };
    static const char* const kAvecNumero[] = {"ModifierLesPlaces", "ModifierPlaceFin",
                                              "ModifierMemo",      "AffecterAccompagnateursANumero",
                                              "Supprimer",         "TraiterSuppression"};
    static const char* const kAvecTableau[][2] = {
        {"ModifierPlaceFinTableau", "ATableauAbsenceRessource.Elements"},
        {"SupprimerTableau", "ATableauAbsences.Elements"},
        {"TraiterSuppressionTableau", "ATableauAbsences.Elements"},
        {"ModifierMemoTableau", "ANumerosAbsencesRessources.Elements"},
        {"AffecterAccompagnateursTableau", "ANumerosAbsencesRessources.Elements"}};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroAbsenceRessource", "AbsenceRessource"});
    for (const auto& methode : kAvecTableau)
      liste.push_back({methode[0], methode[1], "AbsenceRessource"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAbsenceRessource>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The absence table is required, while the teacher and motive tables are looked up in a form
  // that allows for their absence from the base.
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"AbsenceRessource", &Absences()},
       {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
       {"MotifAbsenceRessource", TableDeBaseSiPresente<TXiMotifAbsenceRessource>(Base())}});
}

}  // namespace calvane
