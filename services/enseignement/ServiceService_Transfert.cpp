// Merging a group service into another group, moving it, and transferring its content to
// another service pupil by pupil.

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/objet/Guid.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/enseignement/ImplServiceMrv_Service.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/notation/ServiceMrv_Appreciation.h"
#include "services/notation/ServiceMrv_RelationDevoirService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/notation/ServiceDevoir.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

namespace calvane {

namespace {

// Lists the pupils of the group, and gives an empty list when the base has no pupil queries. The
// cast to TBaseXiMrv is by reference, so a base of another kind raises std::bad_cast rather than
// giving an empty list.
std::vector<uint32_t> ElevesDuGroupe(TBaseXi& ABase, uint32_t AGroupe) {
  TRequetesEleve* eleves = dynamic_cast<TBaseXiMrv&>(ABase).RequetesEleve();
  if (!eleves) return {};
  return eleves->ElevesDeRessourceSurAnnee(TypeGenreRessource::Groupe, AGroupe, 0).Items();
}

// The days every pupil spends in the group over the school year; none when no pupil is given
// or the pupils share no day.
TTableauIntervalDateTime JoursCommunsDansGroupe(TBaseXi& ABase, uint32_t AGroupe,
                                                const std::vector<uint32_t>& AEleves) {
  TRequetesEleve* requetes = dynamic_cast<TBaseXiMrv&>(ABase).RequetesEleve();
  if (!requetes || AEleves.empty()) return {};
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(ABase);
  // The widest possible interval is the neutral start of an intersection: the first pupil reduces
  // it to his own days, and each further pupil can only narrow it. With one pupil on days 10 to 40
  // and another on 20 to 60, what remains is 20 to 40.
  TTableauIntervalDateTime communs{CreerIntervalle(0, std::numeric_limits<TDateTime>::max())};
  for (const uint32_t eleve : AEleves)
    communs = IntersecterListesIntervalles(
        communs, requetes->IntervallesDEleveDansGroupe(
                     eleve, AGroupe, true, annee.GetPremiereDate(), annee.GetDerniereDate()));
  return communs;
}

// The date the row should take, or 0 when its own date is kept.
TDateTime DateRedatee(const TTableauIntervalDateTime& ACommuns, TDateTime ADate) {
  // Without a day in common there is no better date to offer, so the row keeps its own.
  if (ACommuns.empty() || NombreJoursIntervalles(ACommuns) < 1) return 0;
  // The time of day is cut off before the comparison. With common days 10 to 20 and 30 to 40, a
  // date of 15.6 counts as 15 and is kept, while 25 falls in the gap and becomes 10. A date of 50
  // also becomes 10: the start of the first interval is used, not the nearest day.
  for (const TypeIntervalDateTime& intervalle : ACommuns)
    if (DateDansIntervalle(std::trunc(ADate), intervalle.DateDebut, intervalle.DateFin)) return 0;
  return ACommuns.front().DateDebut;
}

}  // namespace

// Moves a whole group service, with its children, to another group by changing its rows in place;
// no assignment or grade is recreated. A missing service, or one tied to a class, is left alone
// without an error.
void TServiceService::ModifierGroupeDeServiceEnGroupeNumero(uint32_t ANumeroServiceEnGroupe,
                                                            uint32_t ANumeroGroupe) {
  TTermesService termes = Termes();
  if (!termes.Existe(ANumeroServiceEnGroupe) ||
      termes.Ligne(ANumeroServiceEnGroupe).NumeroClasse != 0)
    return;
  // The list of children leaves out the service itself, so it is added by hand; parent and
  // children must change group together, since TTermesService::Forme calls a sub-service whose
  // group differs from its parent's incoherent.
  std::vector<uint32_t> ensemble = termes.Enfants(ANumeroServiceEnGroupe);
  ensemble.push_back(ANumeroServiceEnGroupe);
  std::sort(ensemble.begin(), ensemble.end());
  try {
    ModifierGroupeTableau(ensemble, ANumeroGroupe, OOT_AnnulerSiErreur);
    // Dates are checked only after the group change, against the days spent in the new group.
    for (const uint32_t service : ensemble) RedaterDansGroupe(service, ANumeroGroupe);
  } catch (const std::exception&) {
    // The array has rolled its own changes back; the move is simply not made.
  }
}

// Handles the rows attached to this one service and does not go down to its children, which is why
// the caller loops over the whole family.
void TServiceService::RedaterDansGroupe(uint32_t AService, uint32_t AGroupe) {
  for (const uint32_t devoir : TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(AService))
    RedaterDevoir(devoir, AGroupe);
  for (const uint32_t evaluation :
       TableDeBase<TXiEvaluation>(Base()).ListerEvaluationsDuService(AService))
    RedaterEvaluation(evaluation, AGroupe);
}

// Brings the assignment's date onto a day when every graded pupil belongs to the group. The pupils
// are read from the grades present at the time of the call, so grades must be in place first.
void TServiceService::RedaterDevoir(uint32_t ADevoir, uint32_t AGroupe) {
  auto& notes = TableDeBase<TXiNoteDEleve>(Base());
  std::vector<uint32_t> eleves;
  // A pupil is kept once even with several grades, which avoids intersecting his days again for
  // nothing.
  for (const uint32_t note : notes.ListerNotesDuDevoir(ADevoir))
    if (!ContientNumero(eleves, notes.Donnees(note).NumeroEleve))
      eleves.push_back(notes.Donnees(note).NumeroEleve);
  // An assignment with no grade yet concerns the whole group, so the date is tested against the
  // days shared by all its pupils.
  if (eleves.empty()) eleves = ElevesDuGroupe(Base(), AGroupe);
  const TDateTime date = DateRedatee(JoursCommunsDansGroupe(Base(), AGroupe, eleves),
                                     TableDeBase<TXiDevoir>(Base()).Donnees(ADevoir).DateDevoir);
  if (date != 0) ServiceDe<IServiceDevoir>(*this)->Antidate(ADevoir, date);
}

// Unlike an assignment, an evaluation without pupils does not fall back on the whole group: its
// date stays as it is.
void TServiceService::RedaterEvaluation(uint32_t AEvaluation, uint32_t AGroupe) {
  const std::vector<uint32_t> eleves =
      TableDeBase<TXiRelationEvaluationEleve>(Base()).ListerElevesDeLEvaluation(AEvaluation);
  if (eleves.empty()) return;
  const TDateTime date =
      DateRedatee(JoursCommunsDansGroupe(Base(), AGroupe, eleves),
                  TableDeBase<TXiEvaluation>(Base()).Donnees(AEvaluation).DateValidation);
  if (date != 0) ServiceDe<IServiceEvaluation>(*this)->Antidater(AEvaluation, date);
}

// Looks in the destination group for an equivalent service that shares pupils with the source,
// then takes one of four paths: move the source, create a twin and transfer into it, delete an
// empty equivalent and start again, or transfer into the equivalent. The choice and the changes
// run in one service transaction.
void TServiceService::FusionnerServiceEnGroupeDansGroupe(uint32_t ANumeroServiceSrce,
                                                         uint32_t ANumeroGroupeDest) {
  EnTransaction([&]() -> TRef<IResultat> {
    TTermesService termes = Termes();
    TypeService source;
    Services().LireArticle(ANumeroServiceSrce, source);
    uint32_t cible = 0;
    for (const uint32_t candidat :
         termes.Services().ListerServicesDeGroupe(ANumeroGroupeDest, false)) {
      // A candidate must have the same genre, subject and teacher, and both services must be
      // without a class. A source tied to a class therefore rejects every candidate and ends up
      // with no target.
      const TypeService& ligne = termes.Ligne(candidat);
      if (candidat == ANumeroServiceSrce || ligne.GenreService != source.GenreService ||
          ligne.NumeroMatiere != source.NumeroMatiere ||
          ligne.NumeroProfesseur != source.NumeroProfesseur || ligne.NumeroClasse != 0 ||
          source.NumeroClasse != 0)
        continue;
      // The first candidate that shares pupils wins; later ones are not compared.
      if (termes.Notation().ServicesDeGroupeAvecElevesCommuns(ANumeroServiceSrce, candidat)) {
        cible = candidat;
        break;
      }
    }
    if (cible == 0) {
      // Moving the service would drag along data of pupils who are not in the destination group.
      // In that case a twin is created there and only what can follow is transferred; otherwise
      // the simpler move in place is enough.
      if (termes.Notation().ExisteDonneeDEleveHorsGroupe(ANumeroServiceSrce, ANumeroGroupeDest)) {
        TypeService copie = source;
        // The copy keeps the source's subject, teacher and genre; the number is reset because it
        // becomes a new row, whose number comes back in cree.
        copie.Ident = 0;
        copie.NumeroGroupe = ANumeroGroupeDest;
        uint32_t cree = 0;
        Creer(copie, {}, cree);
        DupliquerContenuServiceNumeroDansServiceNumero(ANumeroServiceSrce, cree);
      } else {
        ModifierGroupeDeServiceEnGroupeNumero(ANumeroServiceSrce, ANumeroGroupeDest);
      }
      return {};
    }
    std::vector<uint32_t> familleCible{cible};
    for (const uint32_t sousService : termes.SousServices(cible))
      familleCible.push_back(sousService);
    // The target counts as empty only if neither it nor its sub-services hold an assignment or
    // evaluation, and no appreciation exists around its top. A single row found anywhere makes
    // this false for good.
    bool vide = true;
    for (const uint32_t membre : familleCible)
      vide = vide && TableDeBase<TXiDevoir>(Base()).ListerDevoirsDuService(membre).empty() &&
             TableDeBase<TXiEvaluation>(Base()).ListerEvaluationsDuService(membre).empty();
    // Appreciations are looked for on the top service and all its direct children, a wider circle
    // than the target's sub-services, because the class parts carry them too.
    const uint32_t sommet = termes.Sommet(cible);
    std::vector<uint32_t> familleSommet = termes.Enfants(sommet);
    familleSommet.push_back(sommet);
    for (const uint32_t membre : familleSommet)
      vide = vide &&
             TableDeBase<TXiAppreciation>(Base()).ListerAppreciationsDuService(membre).empty() &&
             TableDeBase<TXiAppreciationAnnuelle>(Base()).ListerParService(membre).empty();
    if (vide) {
      try {
        // The deletion must come before the new call: a target still listed in the group would be
        // chosen again. Each round removes one candidate, so the search ends either on a target
        // with content or on none, where the source is moved or given a twin.
        Supprimer(cible, false);
        FusionnerServiceEnGroupeDansGroupe(ANumeroServiceSrce, ANumeroGroupeDest);
      } catch (const std::exception&) {
        // The empty service stays; the source keeps its group.
      }
    } else {
      DupliquerContenuServiceNumeroDansServiceNumero(ANumeroServiceSrce, cible);
    }
    return {};
  });
}

// Empties the source into the destination, rather than copying it, and deletes the source once
// nothing is left to lose. Both services must exist and be without a class, otherwise nothing
// happens.
void TServiceService::DupliquerContenuServiceNumeroDansServiceNumero(uint32_t ANumeroServiceSrce,
                                                                     uint32_t ANumeroServiceDest) {
  TTermesService termes = Termes();
  if (!termes.Existe(ANumeroServiceSrce) || !termes.Existe(ANumeroServiceDest) ||
      termes.Ligne(ANumeroServiceSrce).NumeroClasse != 0 ||
      termes.Ligne(ANumeroServiceDest).NumeroClasse != 0)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    // A true result means that no attempted step failed, not that everything moved: grades of
    // pupils outside the group are skipped without being counted as failures. The second test
    // below, on data outside the group, is what keeps the source alive in that case.
    const bool toutTransfere = TransfererContenu(ANumeroServiceSrce, ANumeroServiceDest);
    // What did not move would be lost with the source: it goes only when everything moved.
    if (toutTransfere && !termes.Notation().ExisteDonneeDEleveHorsGroupe(
                             ANumeroServiceSrce, termes.Ligne(ANumeroServiceDest).NumeroGroupe)) {
      try {
        ServiceDe<IServiceService>(*this)->Supprimer(ANumeroServiceSrce, false);
      } catch (const std::exception&) {
        // The source stays with what is left of it.
      }
    }
    return {};
  });
}

// Transfers one level of service and calls itself for sub-services. Assignments move at the level
// where neither side has sub-services; evaluations and appreciations are handled at every level. A
// failure is recorded in the result and the rest of the transfer goes on.
bool TServiceService::TransfererContenu(uint32_t ASource, uint32_t ACible) {
  TTermesService termes = Termes();
  // Membership is judged by the destination's group, over the school year, and the same list
  // filters grades and evaluations.
  const std::vector<uint32_t> eleves = ElevesDuGroupe(Base(), termes.Ligne(ACible).NumeroGroupe);
  const std::vector<uint32_t> sousSource = termes.SousServices(ASource);
  const std::vector<uint32_t> sousCible = termes.SousServices(ACible);
  auto& sousMatieres = TableDeBase<TXiSousMatiere>(Base());
  bool reussi = true;
  if (sousSource.empty() && sousCible.empty()) {
    reussi = TransfererDevoirs(ASource, ACible, eleves);
  } else if (sousSource.empty()) {
    try {
      // The source is flat but the destination is divided, so its content needs a sub-service to
      // land in. One is created from the sub-subject bearing the subject's own label.
      const uint32_t matiere = termes.Services().GetMatiere(ACible);
      const uint32_t sousMatiere =
          SousMatiereDeLibelle(matiere, TableDeBase<TXiMatiere>(Base()).Libelle(matiere));
      uint32_t cree = 0;
      CreerSousService(ACible, sousMatiere, 256, false, false,
                       termes.Ligne(ACible).NumeroProfesseur, cree);
      // This call already runs the evaluation and appreciation passes for the same source, so the
      // passes further down only meet what it left behind.
      reussi = TransfererContenu(ASource, cree);
    } catch (const std::exception&) {
      reussi = false;
    }
  } else {
    for (const uint32_t sousService : sousSource) {
      try {
        const TypeService& ligne = termes.Ligne(sousService);
        uint32_t recoit = 0;
        // Sub-services are paired by the label of their sub-subject, not by its number, so two
        // different rows with the same label still match. If several match, the last one is kept.
        for (const uint32_t candidat : sousCible)
          if (sousMatieres.Libelle(termes.Ligne(candidat).NumeroMatiere) ==
              sousMatieres.Libelle(ligne.NumeroMatiere))
            recoit = candidat;
        // No counterpart exists, so one is created with the source sub-service's subject and
        // teacher; its number arrives in recoit.
        if (recoit == 0)
          CreerSousService(ACible, ligne.NumeroMatiere, 256, true, true, ligne.NumeroProfesseur,
                           recoit);
        // The call stands before the && so that it still runs after an earlier sub-service has
        // failed; swapping the operands would skip the remaining ones.
        reussi = TransfererContenu(sousService, recoit) && reussi;
      } catch (const std::exception&) {
        reussi = false;
      }
    }
  }

  // Competence evaluations, up to the first one that names a pupil outside the group.
  auto& evaluations = TableDeBase<TXiEvaluation>(Base());
  auto& evalues = TableDeBase<TXiRelationEvaluationEleve>(Base());
  for (const uint32_t evaluation : evaluations.ListerEvaluationsDuService(ASource)) {
    const std::vector<uint32_t> siens = evalues.ListerElevesDeLEvaluation(evaluation);
    // An evaluation is not split by pupil: it moves whole or not at all. One without pupils passes
    // this test and moves.
    if (std::any_of(siens.begin(), siens.end(),
                    [&](uint32_t AEleve) { return !ContientNumero(eleves, AEleve); }))
      break;
    try {
      ServiceDe<IServiceEvaluation>(*this)->ModifierService(evaluation, ACible);
      // The date is checked after the move, against the days its pupils spend in the destination's
      // group.
      RedaterEvaluation(evaluation, termes.Ligne(ACible).NumeroGroupe);
    } catch (const std::exception&) {
      reussi = false;
    }
  }
  // Appreciations are attempted even when something failed above, since the call is evaluated
  // first.
  return TransfererAppreciations(ASource, ACible) && reussi;
}

// Recreates each assignment in the destination and moves over the grades of the pupils in AEleves.
// With 30 grades, 20 of them from pupils of the group, the new assignment receives 20 and the old
// one stays with 10; if all 30 move, the old one is deleted.
bool TServiceService::TransfererDevoirs(uint32_t ASource, uint32_t ACible,
                                        const std::vector<uint32_t>& AEleves) {
  TTermesService termes = Termes();
  auto& devoirs = TableDeBase<TXiDevoir>(Base());
  auto& relations = TableDeBase<TXiRelationDevoirService>(Base());
  auto& notes = TableDeBase<TXiNoteDEleve>(Base());
  auto& masques = TableDeBase<TXiMasqueNote>(Base());
  const TRef<IServiceDevoir> serviceDevoirs = ServiceDe<IServiceDevoir>(*this);
  const TRef<IServiceRelationDevoirService> liens = ServiceDe<IServiceRelationDevoirService>(*this);
  const TRef<IServiceNoteDEleve> serviceNotes = ServiceDe<IServiceNoteDEleve>(*this);
  std::vector<uint32_t> periodes;
  bool reussi = true;
  for (const uint32_t devoir : devoirs.ListerDevoirsDuService(ASource)) {
    TypeDevoir copie = devoirs.Donnees(devoir);
    copie.Ident = 0;
    copie.NumeroService = ACible;
    // Old and new assignments may both remain, so the copy needs an identifier of its own.
    copie.IdentifiantGUID = TGUID::Nouveau();
    uint32_t nouveau = 0;
    serviceDevoirs->CreerSurModele(copie, nouveau);
    for (const uint32_t lien : relations.ListerRelationsDuDevoir(devoir)) {
      const TypeRelationDevoirService ligne = relations.Donnees(lien);
      const uint32_t classe = termes.Ligne(ligne.NumeroService).NumeroClasse;
      // The link to a class is rebuilt on the destination's part for that same class. A class
      // without a part in the destination gets no link.
      for (const uint32_t partie : termes.PartiesDeClasse(ACible)) {
        if (termes.Ligne(partie).NumeroClasse != classe) continue;
        uint32_t cree = 0;
        liens->AffecterDevoirAuService(nouveau, partie, ligne.NumeroPeriodeNotationPrincipale,
                                       ligne.NumeroPeriodeNotationSecondaire, cree);
        // Periods in use are collected once each, zero meaning none, and activated after the loop.
        for (const uint32_t periode :
             {ligne.NumeroPeriodeNotationPrincipale, ligne.NumeroPeriodeNotationSecondaire})
          if (periode != 0 && !ContientNumero(periodes, periode)) periodes.push_back(periode);
      }
    }
    for (const uint32_t note : notes.ListerNotesDuDevoir(devoir)) {
      const TypeNoteDEleve ligne = notes.Donnees(note);
      if (!ContientNumero(AEleves, ligne.NumeroEleve)) continue;
      try {
        // Creating the new grade and deleting the old one form one unit per pupil, so a refusal on
        // one grade is recorded without stopping the others.
        EnTransaction([&]() -> TRef<IResultat> {
          const uint32_t masque = masques.MasqueDeNote(note);
          // A grade without a mask is passed on with the table's "no value" constant, as 0 here is
          // a row number and not a mask value.
          const uint16_t valeur =
              masque == 0 ? TXiMasqueNote::kSansValeur : masques.ValeurMasque(masque);
          uint32_t creee = 0;
          serviceNotes->Creer(ligne.Note, valeur, ligne.NumeroEleve, nouveau, true, creee);
          serviceNotes->Supprimer(note, true);
          return {};
        });
      } catch (const std::exception&) {
        reussi = false;
      }
    }
    // This has to follow the grade transfer: called earlier, it would find no grade on the new
    // assignment and date it by the whole group instead of the pupils concerned.
    RedaterDevoir(nouveau, termes.Ligne(ACible).NumeroGroupe);
    auto& executions = TableDeBase<TXiExecutionQCM>(Base());
    for (const uint32_t execution : executions.ExecutionsDeDevoir(devoir)) {
      try {
        ServiceDe<IServiceExecutionQCM>(*this)->ModifierNumeroDevoir(execution, nouveau);
      } catch (const std::exception&) {
        reussi = false;
      }
    }
    // Both lists are read again after the moves. Anything still attached, whether a pupil outside
    // the group or a failed transfer, keeps the old assignment.
    if (notes.ListerNotesDuDevoir(devoir).empty() &&
        executions.ExecutionsDeDevoir(devoir).empty()) {
      try {
        // The links are listed before the assignment is deleted, while they can still be looked up
        // through it.
        const std::vector<uint32_t> anciens = relations.ListerRelationsDuDevoir(devoir);
        serviceDevoirs->Supprimer(devoir);
        if (!anciens.empty()) liens->SupprimerTableau(anciens, OOT_AnnulerSiErreur);
      } catch (const std::exception&) {
        reussi = false;
      }
    }
  }
  auto& liensPeriodes = TableDeBase<TXiRelationPeriodeNotationService>(Base());
  for (const uint32_t periode : periodes) {
    // A period that received assignments must be active on the destination. One with no link to
    // the service is passed over, and one already active is not written again.
    const uint32_t lien = liensPeriodes.ChercherRelation(periode, ACible);
    if (lien != 0 && !liensPeriodes.Donnees(lien).PeriodeActive)
      ServiceDe<IServiceRelationPeriodeNotationService>(*this)->ModifierPeriodeActive(lien, true);
  }
  return reussi;
}

// Moves period and annual appreciations between class parts, pairing those of the same class.
// Services without class parts on either side have nothing to move here, and the result is true.
bool TServiceService::TransfererAppreciations(uint32_t ASource, uint32_t ACible) {
  TTermesService termes = Termes();
  auto& appreciations = TableDeBase<TXiAppreciation>(Base());
  auto& annuelles = TableDeBase<TXiAppreciationAnnuelle>(Base());
  const TRef<IServiceAppreciation> service = ServiceDe<IServiceAppreciation>(*this);
  const TRef<IServiceAppreciationAnnuelle> serviceAnnuelles =
      ServiceDe<IServiceAppreciationAnnuelle>(*this);
  bool reussi = true;
  for (const uint32_t partie : termes.PartiesDeClasse(ASource))
    for (const uint32_t recoit : termes.PartiesDeClasse(ACible)) {
      if (termes.Ligne(partie).NumeroClasse != termes.Ligne(recoit).NumeroClasse) continue;
      for (const uint32_t numero : appreciations.ListerAppreciationsDuService(partie)) {
        try {
          TypeAppreciation deplacee = appreciations.Donnees(numero);
          // Looks for an appreciation already holding the same place in the receiving part: same
          // pupil, class, period and rank.
          const uint32_t existante = appreciations.ChercherAppreciation(
              deplacee.NumeroEleve, deplacee.NumeroClasse, recoit, deplacee.NumeroPeriodeNotation,
              deplacee.Rang);
          if (existante != 0 && !appreciations.Donnees(existante).Intitule.empty()) {
            // Neither text is lost: "Serious" arriving where "Good term" stands becomes "[Good
            // term] Serious". The row in place is deleted before the moved one takes its position.
            deplacee.Intitule =
                "[" + appreciations.Donnees(existante).Intitule + "] " + deplacee.Intitule;
            service->Supprimer(existante);
          }
          deplacee.NumeroService = recoit;
          service->Modifier(numero, deplacee);
        } catch (const std::exception&) {
          reussi = false;
        }
      }
      for (const uint32_t numero : annuelles.ListerParService(partie)) {
        try {
          TypeAppreciationAnnuelle deplacee = annuelles.Donnees(numero);
          // This search does not include the service, so it may return the very row being moved or
          // one held by another service. Only a different row already in the receiving part is
          // merged and deleted.
          const uint32_t existante = annuelles.ChercherParEleveMetaMatiereEtNiveau(
              deplacee.NumeroEleve, deplacee.NumeroMetaMatiere, deplacee.NumeroNiveau);
          if (existante != 0 && existante != numero &&
              annuelles.Donnees(existante).NumeroService == recoit) {
            deplacee.Libelle = "[" + annuelles.Donnees(existante).Libelle + "] " + deplacee.Libelle;
            serviceAnnuelles->Supprimer(existante);
          }
          deplacee.NumeroService = recoit;
          serviceAnnuelles->Modifier(numero, deplacee);
        } catch (const std::exception&) {
          reussi = false;
        }
      }
    }
  return reussi;
}

}  // namespace calvane
