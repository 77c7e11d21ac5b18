/*
 * Stores pupils' absences and keeps what hangs on them in step: follow-ups, meal forecasts,
 * half-day figures, file elements, convocations and the journal. An absence is a range of grid
 * places whose end may be open. ModifierPlaceDebut and ModifierPlaceFin change one bound, store
 * the row, then recalculate and announce the meals. Grid entry cuts, deletes and creates absences
 * through these single-row methods, and RegrouperContinues then merges the neighbours. The array
 * operations apply the matching single-row method to each number.
 */
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/JournalisationOperationAbsence.h"
#include "services/viescolaire/RecalculDJBulletin.h"
#include "services/viescolaire/SuppressionEvenementVS.h"
#include "services/viescolaire/UtilitaireMrv_SaisieGrilleAbsenceEleve.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceRepas.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

namespace {

// Stored in PlaceFin, this marks an absence that has no end yet. It names no real place, so meals
// and comparisons use PlaceFinEffective instead.
constexpr uint32_t kOuverte = TXiAbsenceEleve::kPlaceFinOuverte;

}  // namespace

TXiAbsenceEleve& TServiceAbsenceEleve::Absences() const {
  return TableDeBase<TXiAbsenceEleve>(Base());
}

TXiMotifAbsenceEleve& TServiceAbsenceEleve::Motifs() const {
  return TableDeBase<TXiMotifAbsenceEleve>(Base());
}

// The cast is on a reference, so a base of another type raises std::bad_cast here rather than
// giving a null pointer.
TBaseXiMrv& TServiceAbsenceEleve::BaseMrv() const {
  return dynamic_cast<TBaseXiMrv&>(Base());
}

TRequetesAbsenceEleve& TServiceAbsenceEleve::Requetes() const {
  TRequetesAbsenceEleve* requetes = BaseMrv().Requetes<TRequetesAbsenceEleve>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesAbsenceEleve");
  return *requetes;
}

TRequetesPlaces& TServiceAbsenceEleve::Places() const {
  TRequetesPlaces* places = BaseMrv().Requetes<TRequetesPlaces>();
  if (!places) throw Exception("Requêtes absentes TRequetesPlaces");
  return *places;
}

bool TServiceAbsenceEleve::SaisieSurJoursLibres() const {
  return Requetes().SaisieSurJoursLibresAutorisee();
}

// Both bounds belong to the range: callers pass APlaceFin + 1 or APlaceDebut - 1 to leave out a
// place that the absence still covers.
void TServiceAbsenceEleve::NotifierRepasEntrePlaces(uint32_t AEleve, uint32_t ADebut, uint32_t AFin,
                                                    bool ACreation) {
  ServiceDe<IServiceAbsenceRepas>(*this)
      ->CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
          AEleve, ADebut, AFin, ACreation);
}

// Works from the stored row, so it has to run after the row is created and before it is deleted;
// with no row it does nothing. An open absence is announced up to its effective end.
void TServiceAbsenceEleve::NotifierAbsenceRepas(uint32_t AAbsence, bool ACreation) {
  if (!Absences().ArticleExiste(AAbsence)) return;
  const TypeAbsenceEleve& absence = Absences().Donnees(AAbsence);
  NotifierRepasEntrePlaces(absence.NumeroEleve, absence.PlaceDebut,
                           Requetes().PlaceFinEffective(absence), ACreation);
}

void TServiceAbsenceEleve::RecalculerDJ(uint32_t AAbsence) {
  RecalculerDJBulletin(*this, Requetes(), AAbsence);
}

// The time of day is dropped first, so 45000.75 is tested as day 45000. A day is closed when the
// grid does not work on it or when it is a holiday.
bool TServiceAbsenceEleve::JourFerme(TDateTime ADate) {
  const TDateTime jour = std::floor(ADate);
  return !ParametresDeBase<TParametresGrille>(Base()).EstJourOuvreDeDate(jour) ||
         TableDeBase<TXiJourFerie>(Base()).EstJourFerie(jour);
}

// Creation and grid entry.

void TServiceAbsenceEleve::Creer(TypeAbsenceEleve& AAbsenceEleve, bool AAffecterStatutMotif,
                                 uint32_t& ANumeroCree) {
  // Zeroed first, so that the caller does not read a stale number if the creation raises.
  ANumeroCree = 0;
  // The row, its half-day figure, its first follow-up and the meal notice belong to one
  // transaction. The work is done on a copy, so the caller's AAbsenceEleve stays as given.
  EnTransaction([&]() -> TRef<IResultat> {
    // An absence given without motive takes the not-yet-known one before its references are
    // checked: the table refuses a motive 0.
    TypeAbsenceEleve absence = AAbsenceEleve;
    if (absence.NumeroMotif == 0) absence.NumeroMotif = Motifs().MotifNonEncoreConnu();
    Absences().VerifierReferences(&absence);
    // With AAffecterStatutMotif the motive's flags and templates replace those given by the
    // caller; without it the caller's values are stored.
    if (absence.NumeroMotif != 0 && AAffecterStatutMotif) {
      const TypeMotifAbsenceEleve& motif = Motifs().Donnees(absence.NumeroMotif);
      absence.CauseSante = motif.Sante;
      absence.MotifRecevable = motif.Recevable;
      absence.HorsEtablissement = motif.HorsEtablissement;
      absence.NumeroLettreType = motif.NumeroLettreType;
      // The SMS template is taken only if some responsible of the pupil can be reached by SMS;
      // otherwise the number given in the row stays.
      if (!TableDeBase<TXiRelationEleveResponsable>(Base()).AucunResponsableJoignableParSMS(
              absence.NumeroEleve))
        absence.NumeroSMSType = motif.NumeroSMSType;
      absence.DateEcheance = absence.NumeroLettreType != 0 ? 1.0 : 0;
      if (ParametresDeBase<TParametresAbsenceEleve>(Base()).GetReglementAbsenceAuto())
        absence.Reglee = absence.MotifRecevable;
    }
    ANumeroCree = Absences().Creer(absence);
    // A figure of -1 asks for the calculation, and another one given by the caller is kept. The
    // calculation takes the number, so the row has to exist by now.
    if (absence.DemiJourneesBulletin == -1) RecalculerDJ(ANumeroCree);
    // A new absence starts with one follow-up of its own. GererSaisiePourLesEleves and
    // DupliquerSuivisAbsenceRetardFils count on it: from an empty follow-up they carry over the
    // deployed state, not the row.
    TypeSuiviAbsenceRetard suivi = TableDeBase<TXiSuiviAbsenceRetard>(Base()).NouvelArticle();
    suivi.GenreAbsenceRetard = GAR_Absence;
    suivi.NumeroElement = ANumeroCree;
    uint32_t numeroSuivi = 0;
    ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, numeroSuivi);
    NotifierAbsenceRepas(ANumeroCree, true);
    return {};
  });
  // Written once the transaction has ended, so a creation that raises leaves no journal entry.
  JournaliserOperationAbsence(&Base(), TOA_Creation, ANumeroCree);
}

void TServiceAbsenceEleve::GererSaisiePourLesEleves(const std::vector<uint32_t>& ATableauEleves,
                                                    uint32_t APlaceDebut, uint32_t APlaceFin,
                                                    uint32_t ANumeroMotif,
                                                    bool AImposerAbsenceOuverte,
                                                    bool AFermerAbsenceOuverte,
                                                    uint32_t ANumeroProfesseur) {
  // Grid entry works like a toggle: entering again what all the pupils already have takes it away,
  // and another entry replaces what the range covers. Both numbers are verified before a pupil is
  // touched.
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  Motifs().VerifierArticleExiste(ANumeroMotif, false);
  const bool libres = SaisieSurJoursLibres();
  TUtilitaireMrvSaisieGrilleAbsenceEleve analyseur(BaseMrv(), ATableauEleves, TR_Absence,
                                                   APlaceDebut, APlaceFin);
  analyseur.Analyse();
  // Refused pupils are left alone, and nothing is reported of them.
  if (!analyseur.DesElevesPeuventEtreTraites()) return;
  const std::vector<uint32_t> eleves = analyseur.ElevesATraiter();
  // Read before any change: the question is whether all the pupils have this very motive at the
  // first place, and cutting the first pupil's absences would alter the answer for the rest.
  int64_t motifCommun = 0;
  const bool memeMotif = Requetes().MotifCommunALaPlace(eleves, APlaceDebut, motifCommun) &&
                         motifCommun == int64_t{ANumeroMotif};
  TRequetesPlaces& places = Places();
  // The places where a cut absence may resume or stop, found past closed time. If the entry ends
  // at place 99 and places 100 to 139 are closed, a tail starts at 140, not at 100.
  const uint32_t suivante = places.PlaceOuverteOuSuivante(APlaceFin + 1, !libres);
  const uint32_t precedente = places.PlaceOuverteOuPrecedente(APlaceDebut - 1, !libres);
  auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    for (const uint32_t eleve : eleves) {
      TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(eleve, false);
      // A pupil whose open absence has its effective end before the entry is passed over entirely,
      // without even the final regrouping.
      if (const uint32_t ouverte = Absences().AbsenceOuverteDEleve(eleve);
          ouverte != 0 && Requetes().PlaceFinEffective(ouverte) < APlaceDebut)
        continue;
      bool creer = true;
      std::vector<uint32_t> aSupprimer;
      std::vector<TypeSuiviAbsenceRetard> suivisGardes;
      for (const uint32_t numero : Absences().AbsencesDEleve(eleve)) {
        TypeAbsenceEleve absence;
        if (!Absences().LireArticleSiExistant(numero, absence)) continue;
        if (absence.PlaceDebut > APlaceFin || absence.PlaceFin < APlaceDebut) continue;
        const uint32_t fin = Requetes().PlaceFinEffective(absence);
        // Same bounds: the row itself is reused and nothing is created. Another motive is written
        // into it; the same motive deletes it if all the pupils have it, and leaves it alone
        // otherwise.
        if (absence.PlaceDebut == APlaceDebut && fin == APlaceFin) {
          creer = false;
          if (absence.NumeroMotif != ANumeroMotif) {
            // No regrouping here, since merging could delete other rows of the list being walked.
            // It is done once, after the loop.
            ModifierMotifAbsence(numero, ANumeroMotif, false);
            ModifierProfesseur(numero, ANumeroProfesseur);
          } else if (memeMotif) {
            // The same range with the same motive for every pupil: the entry takes it back.
            aSupprimer.push_back(numero);
          }
          continue;
        }
        // The entry then only removes: on an absence over open places 10 to 19, entering 12 to 14
        // with the same motive leaves 10 to 11 and 15 to 19, and nothing is created between them.
        if (absence.NumeroMotif == ANumeroMotif && memeMotif) creer = false;
        if (absence.PlaceDebut >= APlaceDebut) {
          // Nothing of the absence is left beyond the entry, closed places aside, so it is deleted
          // and the entered range is created in its place.
          if (fin < suivante) {
            aSupprimer.push_back(numero);
            creer = true;
          } else {
            ModifierPlaceDebut(numero, suivante);
            ModifierProfesseur(numero, ANumeroProfesseur);
          }
        } else if (fin <= APlaceFin) {
          // The cut is skipped when the absence has no open place before the entry, as its end
          // would fall before its start.
          if (precedente >= absence.PlaceDebut) {
            ModifierPlaceFin(numero, precedente);
            ModifierProfesseur(numero, ANumeroProfesseur);
          }
        } else if (AFermerAbsenceOuverte && absence.PlaceFin == kOuverte &&
                   precedente >= absence.PlaceDebut) {
          // Closing an open absence drops what follows the entry: it ends before the range and no
          // tail is created.
          Fermer(numero, precedente);
          ModifierProfesseur(numero, ANumeroProfesseur);
        } else {
          // The entry falls inside the absence: its head ends before, its tail starts after.
          if (precedente >= absence.PlaceDebut) ModifierPlaceFin(numero, precedente);
          // The tail takes its end from the copy read before the head was cut, so an open absence
          // stays open in its tail. No tail is made if the next open place lies past that end.
          TypeAbsenceEleve queue = Absences().NouvelArticle();
          queue.NumeroEleve = eleve;
          queue.PlaceDebut = suivante;
          queue.PlaceFin = absence.PlaceFin;
          queue.NumeroMotif = absence.NumeroMotif;
          queue.NumeroProfesseur = absence.NumeroProfesseur;
          if (queue.PlaceFin >= queue.PlaceDebut) {
            uint32_t numeroQueue = 0;
            Creer(queue, true, numeroQueue);
          }
        }
      }
      // Deleting an absence deletes its follow-ups, so they are copied out first when a new
      // absence is to receive them.
      if (!aSupprimer.empty()) {
        if (creer)
          for (const uint32_t numero : aSupprimer)
            for (const uint32_t suivi : suivis.NumerosDeSuivi(numero, GAR_Absence))
              if (suivis.ArticleExiste(suivi)) suivisGardes.push_back(suivis.Donnees(suivi));
        SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
      }
      if (creer) {
        TypeAbsenceEleve nouvelle = Absences().NouvelArticle();
        nouvelle.NumeroEleve = eleve;
        nouvelle.PlaceDebut = APlaceDebut;
        nouvelle.PlaceFin = APlaceFin;
        nouvelle.NumeroMotif = ANumeroMotif;
        nouvelle.NumeroProfesseur = ANumeroProfesseur;
        uint32_t cree = 0;
        Creer(nouvelle, true, cree);
        // The absence is created closed at APlaceFin and opened afterwards, since the analyser
        // decides on the number of the stored row.
        if (AImposerAbsenceOuverte && analyseur.OuvrirLAbsenceEstAutorise(cree)) Ouvrir(cree);
        if (!suivisGardes.empty() && cree != 0) {
          bool deployer = false, premierVide = true;
          for (TypeSuiviAbsenceRetard& suivi : suivisGardes) {
            // Non-empty follow-ups are created again on the new absence. Empty ones are not,
            // because Creer has just made one; if one of them was deployed, that state is passed
            // to it.
            if (!TXiSuiviAbsenceRetard::EstSuiviVide(suivi)) {
              suivi.NumeroElement = cree;
              uint32_t numeroSuivi = 0;
              ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, numeroSuivi);
            } else if (premierVide && suivi.Deploye) {
              deployer = true;
              premierVide = false;
            }
          }
          if (deployer) {
            const std::vector<uint32_t> propres = suivis.NumerosDeSuivi(cree, GAR_Absence);
            if (!propres.empty() && !suivis.EstDeploye(propres.front()))
              ServiceDe<IServiceSuiviAbsenceRetard>(*this)->ModifierDeploiement(propres.front(),
                                                                                true);
          }
        }
      }
      RegrouperContinues(eleve);
    }
    return {};
  });
}

// Whole row and places.

void TServiceAbsenceEleve::Modifier(uint32_t ANumeroAbsenceEleve, TypeAbsenceEleve& AAbsenceEleve) {
  ModifierArticleService(*this, Absences(), ANumeroAbsenceEleve, AAbsenceEleve, false);
}

void TServiceAbsenceEleve::ModifierPlaceFin(uint32_t ANumeroAbsenceEleve, uint32_t APlaceFin) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceEleve absence;
    Absences().LireArticle(ANumeroAbsenceEleve, absence);
    // Both are taken before PlaceFin is overwritten, since the meal notice compares the old end
    // with the new one.
    const bool ouverte = absence.PlaceFin == kOuverte;
    const uint32_t fin = Requetes().PlaceFinEffective(absence);
    // An end before the start is ignored without an error, and closing at a date depends on it: an
    // absence that starts later stays open.
    if (APlaceFin < absence.PlaceDebut) return {};
    absence.PlaceFin = APlaceFin;
    Absences().Modifier(ANumeroAbsenceEleve, absence);
    // The recalculation gets only the number, so the new end has to be stored first.
    RecalculerDJ(ANumeroAbsenceEleve);
    // The pupil is still absent at the new end: the meals given back start after it, or the
    // meal of that place would be given back while the absence covers it.
    if (APlaceFin != kOuverte) {
      // From an end at 20, a new end at 25 announces 20 to 25 as gained, and a new end at 15 gives
      // back 16 to 20.
      if (APlaceFin > fin)
        NotifierRepasEntrePlaces(absence.NumeroEleve, fin, APlaceFin, true);
      else if (APlaceFin < fin)
        NotifierRepasEntrePlaces(absence.NumeroEleve, APlaceFin + 1, fin, false);
      else if (ouverte)
        NotifierRepasEntrePlaces(absence.NumeroEleve, APlaceFin, fin, false);
    }
    return {};
  });
}

// The new start is not compared with the end here, so the caller has to give one that fits. A
// start moved from 10 to 13 gives back the meals of 10 to 12; one moved from 10 to 7 announces 7
// to 10.
void TServiceAbsenceEleve::ModifierPlaceDebut(uint32_t ANumeroAbsenceEleve, uint32_t APlaceDebut) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceEleve absence;
    Absences().LireArticle(ANumeroAbsenceEleve, absence);
    const uint32_t ancienne = absence.PlaceDebut;
    absence.PlaceDebut = APlaceDebut;
    Absences().Modifier(ANumeroAbsenceEleve, absence);
    RecalculerDJ(ANumeroAbsenceEleve);
    if (APlaceDebut < ancienne)
      NotifierRepasEntrePlaces(absence.NumeroEleve, APlaceDebut, ancienne, true);
    else if (ancienne < APlaceDebut)  // still absent at the new start
      NotifierRepasEntrePlaces(absence.NumeroEleve, ancienne, APlaceDebut - 1, false);
    return {};
  });
}

// Gives the absence another motive together with the status that goes with it: health,
// acceptability, outside the school, templates and, if automatic, settlement. With a motive other
// than 0, values set earlier by the single setters are replaced.
void TServiceAbsenceEleve::ModifierMotifAbsence(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotif,
                                                bool AAvecRegroupement) {
  Motifs().VerifierArticleExiste(ANumeroMotif, true);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceEleve absence;
    Absences().LireArticle(ANumeroAbsenceEleve, absence);
    const bool dispense = Motifs().Donnees(absence.NumeroMotif).Dispense &&
                          Motifs().ArticleExiste(absence.NumeroMotif);
    absence.NumeroMotif = ANumeroMotif;
    bool nouveauDispense = false;
    if (ANumeroMotif != 0) {
      const TypeMotifAbsenceEleve& motif = Motifs().Donnees(ANumeroMotif);
      nouveauDispense = motif.Dispense;
      absence.CauseSante = motif.Sante;
      absence.MotifRecevable = motif.Recevable;
      absence.HorsEtablissement = motif.HorsEtablissement;
      absence.NumeroLettreType = motif.NumeroLettreType;
      absence.DateEcheance = motif.NumeroLettreType != 0 ? 1.0 : 0;
      // A motive with Dispense counts no half-days. When it gives way to one without, the stored 0
      // no longer holds, hence the recalculation below.
      if (motif.Dispense) absence.DemiJourneesBulletin = 0;
      absence.NumeroSMSType = motif.NumeroSMSType;
      if (ParametresDeBase<TParametresAbsenceEleve>(Base()).GetReglementAbsenceAuto())
        absence.Reglee = motif.Recevable;
    } else {
      absence.DateEcheance = 0;
      absence.MotifRecevable = false;
      absence.CauseSante = false;
      absence.HorsEtablissement = true;
    }
    Absences().Modifier(ANumeroAbsenceEleve, absence);
    if (dispense && !nouveauDispense) RecalculerDJ(ANumeroAbsenceEleve);
    // Regrouping comes last because it may merge this absence into a neighbour and delete its row.
    if (AAvecRegroupement) RegrouperContinues(absence.NumeroEleve);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierMotifTableau(
    const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroMotif,
    TypeOptionOperationTableau AOption) {
  // Each change regroups the pupil's absences at once, so a row of the array can be merged into an
  // earlier absence before its turn comes.
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierMotifAbsence(AAbsence, ANumeroMotif, true);
  });
}

// Setters: the row read (missing raises), the field written, no transaction of their own.

void TServiceAbsenceEleve::ModifierDJBulletin(uint32_t ANumeroAbsenceEleve, uint32_t ADJBulletin,
                                              TypeModeCalculDJBulletin AModeCalculDJBulletin) {
  // The figure is in hundredths of a half-day, so 1.5 half-days are given as 150. Figure and mode
  // are written together, as the mode records where the figure comes from.
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.DemiJourneesBulletin = static_cast<int32_t>(ADJBulletin);
    AAbsence.ModeCalculDJBulletin = AModeCalculDJBulletin;
  });
}

void TServiceAbsenceEleve::ModifierCauseSante(uint32_t ANumeroAbsenceEleve, bool ACauseSante) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve,
                       [&](TypeAbsenceEleve& AAbsence) { AAbsence.CauseSante = ACauseSante; });
}

void TServiceAbsenceEleve::ModifierRecevabiliteMotif(uint32_t ANumeroAbsenceEleve,
                                                     bool AMotifRecevable) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.MotifRecevable = AMotifRecevable;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierRecevabiliteTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool ARecevable,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierRecevabiliteMotif(AAbsence, ARecevable);
  });
}

void TServiceAbsenceEleve::ModifierHorsEtablissement(uint32_t ANumeroAbsenceEleve,
                                                     bool AHorsEtablissement) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.HorsEtablissement = AHorsEtablissement;
  });
}

void TServiceAbsenceEleve::ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.Reglee = AReglee;
    // Settling marks the absence as seen by school life too. Taking the settlement back leaves
    // that mark in place.
    if (AReglee) AAbsence.VuVieScolaire = true;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool AReglee,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(),
                                [&](uint32_t AAbsence) { ModifierReglement(AAbsence, AReglee); });
}

void TServiceAbsenceEleve::ModifierVuVieScolaire(uint32_t ANumeroAbsenceEleve,
                                                 bool AVuVieScolaire) {
  ModifierChampService(
      *this, Absences(), ANumeroAbsenceEleve,
      [&](TypeAbsenceEleve& AAbsence) { AAbsence.VuVieScolaire = AVuVieScolaire; }, true);
}

TRef<IResultat> TServiceAbsenceEleve::ModifierVuVieScolaireTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool AVuVieScolaire,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierVuVieScolaire(AAbsence, AVuVieScolaire);
  });
}

void TServiceAbsenceEleve::ModifierLettreType(uint32_t ANumeroAbsenceEleve,
                                              uint32_t ANumeroLettreType) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroLettreType = ANumeroLettreType;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeTableau(
    const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroLettreType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierLettreType(AAbsence, ANumeroLettreType);
  });
}

void TServiceAbsenceEleve::ModifierLettreTypeEntreprise(uint32_t ANumeroAbsenceEleve,
                                                        uint32_t ANumeroLettreTypeEntreprise) {
  // The template is verified before the absence is changed, so a wrong number raises with nothing
  // written.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreTypeEntreprise, true);
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroLettreTypeEntreprise = ANumeroLettreTypeEntreprise;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEntrepriseTableau(
    const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroLettreTypeEntreprise,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierLettreTypeEntreprise(AAbsence, ANumeroLettreTypeEntreprise);
  });
}

// Grid entry also calls this on an absence that it shortens from one side or gives another motive,
// so that the row names the professor of the entry.
void TServiceAbsenceEleve::ModifierProfesseur(uint32_t ANumeroAbsenceEleve,
                                              uint32_t ANumeroProfesseur) {
  TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceAbsenceEleve::ModifierSMSType(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSType) {
  TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true);
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroSMSType = ANumeroSMSType;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeTableau(
    const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroSMSType,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierSMSType(AAbsence, ANumeroSMSType);
  });
}

void TServiceAbsenceEleve::ModifierDateEcheance(uint32_t ANumeroAbsenceEleve,
                                                TDateTime ADateEcheance) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve,
                       [&](TypeAbsenceEleve& AAbsence) { AAbsence.DateEcheance = ADateEcheance; });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierDateEcheanceTableau(
    const std::vector<uint32_t>& ATableauAbsences, TDateTime ADateEcheance,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierDateEcheance(AAbsence, ADateEcheance);
  });
}

void TServiceAbsenceEleve::ModifierEnvoyerLettre(uint32_t ANumeroAbsenceEleve,
                                                 bool AEnvoyerLettre) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.EnvoyerLettre = AEnvoyerLettre;
  });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierEnvoyerLettreTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool AEnvoyerLettre,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierEnvoyerLettre(AAbsence, AEnvoyerLettre);
  });
}

void TServiceAbsenceEleve::ModifierEnvoyerSMS(uint32_t ANumeroAbsenceEleve, bool AEnvoyerSMS) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve,
                       [&](TypeAbsenceEleve& AAbsence) { AAbsence.EnvoyerSMS = AEnvoyerSMS; });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierEnvoyerSMSTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool AEnvoyerSMS,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierEnvoyerSMS(AAbsence, AEnvoyerSMS);
  });
}

// Writes the three letter fields in a single change of the row, where separate setters would each
// read and write it.
void TServiceAbsenceEleve::ModifierPourPublipostage(uint32_t ANumeroAbsenceEleve,
                                                    uint32_t ANumeroLettreType,
                                                    TDateTime ADateEcheance, bool AEnvoyerLettre) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceEleve, [&](TypeAbsenceEleve& AAbsence) {
    AAbsence.NumeroLettreType = ANumeroLettreType;
    AAbsence.DateEcheance = ADateEcheance;
    AAbsence.EnvoyerLettre = AEnvoyerLettre;
  });
}

void TServiceAbsenceEleve::ModifierJustification(uint32_t ANumeroAbsenceEleve,
                                                 const std::string& AJustification) {
  ModifierChampService(
      *this, Absences(), ANumeroAbsenceEleve,
      [&](TypeAbsenceEleve& AAbsence) { AAbsence.Justification = AJustification; }, true);
}

void TServiceAbsenceEleve::ModifierMotifParent(uint32_t ANumeroAbsenceEleve,
                                               uint32_t ANumeroMotifParent) {
  // The parents' motive is kept apart from the official one: NumeroMotif does not change.
  VerifierArticleModifiable(*this, Absences(), ANumeroAbsenceEleve);
  Motifs().VerifierArticleExiste(ANumeroMotifParent, false);
  TypeAbsenceEleve absence;
  Absences().LireArticle(ANumeroAbsenceEleve, absence);
  // A settled absence, or one whose motive is already known, ignores the parents' motive without
  // raising.
  if (absence.Reglee || !Motifs().EstMotifNonEncoreConnu(absence.NumeroMotif)) return;
  absence.NumeroMotifParent = ANumeroMotifParent;
  Absences().Modifier(ANumeroAbsenceEleve, absence);
}

// Upkeep.

void TServiceAbsenceEleve::Fermer(uint32_t ANumeroAbsenceEleve, uint32_t APlace) {
  // APlace 0 closes the absence at its effective end. Another place goes to ModifierPlaceFin as it
  // is, which ignores one before the start.
  Absences().VerifierArticleExiste(ANumeroAbsenceEleve, false);
  ModifierPlaceFin(ANumeroAbsenceEleve,
                   APlace == 0 ? Requetes().PlaceFinEffective(ANumeroAbsenceEleve) : APlace);
}

void TServiceAbsenceEleve::Ouvrir(uint32_t ANumeroAbsenceEleve) {
  Absences().VerifierArticleExiste(ANumeroAbsenceEleve, false);
  // kOuverte makes ModifierPlaceFin skip its meal notice, since it names no real place; the
  // half-days are still recalculated.
  ModifierPlaceFin(ANumeroAbsenceEleve, kOuverte);
}

TRef<IResultat> TServiceAbsenceEleve::AffecterDJBulletinAbsenceTableau(
    const std::vector<uint32_t>& ATableauAbsences, bool ADJBruteSelect,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsences, AOption, Absences(), [&](uint32_t AAbsence) {
    // The raw count is multiplied by 100 to reach the stored unit, so 3 half-days give 300,
    // whereas DemiJourneesCalculees is stored as it comes. The mode written beside it lets a later
    // recalculation select the row.
    if (ADJBruteSelect)
      ModifierDJBulletin(AAbsence,
                         static_cast<uint32_t>(100 * Requetes().NombreDemiJournees(AAbsence)),
                         TypeModeCalculDJBulletin::DJBrute);
    else
      ModifierDJBulletin(AAbsence,
                         static_cast<uint32_t>(Requetes().DemiJourneesCalculees(AAbsence)),
                         TypeModeCalculDJBulletin::DJCalculee);
  });
}

// Moves the bounds of an absence off closed days and deletes it when nothing is left. The work is
// done on a copy that is written once, at the end.
void TServiceAbsenceEleve::ConvertirUneAbsence(uint32_t AAbsence, bool AActualiserDJBulletin) {
  TypeAbsenceEleve absence = Absences().Donnees(AAbsence);
  TRequetesPlaces& places = Places();
  const uint32_t ppj = places.PlacesParJour();
  while (JourFerme(places.DateDePlace(absence.PlaceDebut)) &&
         absence.PlaceDebut <= absence.PlaceFin) {
    // The start goes to the first place of the following day: with 20 places a day, a start at 47
    // on a closed day beginning at 40 becomes 60. The sum is done on 64 bits so that it cannot
    // wrap before it is compared with kOuverte.
    const int64_t suivante =
        int64_t{places.PremierePlaceDeDate(places.DateDePlace(absence.PlaceDebut))} + ppj;
    // An open absence has no real end to stop the loop, so the start is kept below kOuverte.
    if (suivante > int64_t{kOuverte} - 1) break;
    absence.PlaceDebut = static_cast<uint32_t>(suivante);
  }
  if (absence.PlaceFin < absence.PlaceDebut) {
    Supprimer(AAbsence);
    return;
  }
  if (absence.PlaceFin != kOuverte) {
    // The end goes back to the last place of the day before: on a closed day beginning at 40 it
    // becomes 39.
    while (JourFerme(places.DateDePlace(absence.PlaceFin))) {
      const int32_t premiere = places.PremierePlaceDeDate(places.DateDePlace(absence.PlaceFin));
      // No day lies before this one. Subtracting 1 from place 0 would wrap round to the highest
      // unsigned value, so the absence is deleted instead.
      if (premiere <= 0) {
        Supprimer(AAbsence);
        return;
      }
      absence.PlaceFin = static_cast<uint32_t>(premiere) - 1;
    }
  }
  // Mode Personnalise shields a figure from the recalculation; otherwise calcule tells which of
  // the two modes to record.
  if (AActualiserDJBulletin &&
      absence.ModeCalculDJBulletin != TypeModeCalculDJBulletin::Personnalise) {
    bool calcule = false;
    absence.DemiJourneesBulletin = Requetes().DemiJourneesBulletin(AAbsence, calcule);
    absence.ModeCalculDJBulletin =
        calcule ? TypeModeCalculDJBulletin::DJCalculee : TypeModeCalculDJBulletin::DJBrute;
  }
  Modifier(AAbsence, absence);
  // The bounds may have moved, so the absence may now continue a neighbour.
  RegrouperContinues(absence.NumeroEleve);
}

void TServiceAbsenceEleve::ConvertirSuivantJoursOuvresEtFeries(bool AActualiserDJBulletin) {
  EnTransaction([&]() -> TRef<IResultat> {
    TRequetesPlaces& places = Places();
    // The numbers are listed beforehand because the loop deletes rows; one merged or deleted on
    // the way is skipped by the test below.
    const TypeListeCardinal numeros = Absences().ListeNumeros();
    for (const uint32_t numero : numeros) {
      if (!Absences().ArticleExiste(numero)) continue;
      const TypeAbsenceEleve& absence = Absences().Donnees(numero);
      const TDateTime debut = std::floor(places.DateDePlace(absence.PlaceDebut));
      const TDateTime fin = std::floor(places.DateDePlace(Requetes().PlaceFinEffective(absence)));
      // An open absence held within one closed day is deleted here through its effective end.
      // ConvertirUneAbsence looks at the stored end and would only push its start forward.
      if (debut == fin && JourFerme(debut)) {
        Supprimer(numero);
        continue;
      }
      ConvertirUneAbsence(numero, AActualiserDJBulletin);
    }
    return {};
  });
}

void TServiceAbsenceEleve::RecalculerDJBulletinDesAbsences(bool ADJBruteSelect,
                                                           bool AAvecAbsPersonnalise,
                                                           TypeOptionOperationTableau AOption) {
  EnTransaction([&]() -> TRef<IResultat> {
    // Personalised figures are left out unless asked for. When included they are overwritten, and
    // their mode becomes DJBrute or DJCalculee like the rest.
    TypeSetModeCalculDJBulletin modes{TypeModeCalculDJBulletin::DJBrute,
                                      TypeModeCalculDJBulletin::DJCalculee};
    if (AAvecAbsPersonnalise) modes.Inclure(TypeModeCalculDJBulletin::Personnalise);
    AffecterDJBulletinAbsenceTableau(Absences().AbsencesSelonModeCalcul(modes), ADJBruteSelect,
                                     AOption);
    return {};
  });
}

// Merges a pupil's absences that follow each other with only closed time between them. Each one is
// compared with the last one kept, so the walk relies on AbsencesDEleve listing them in order of
// time. After a merge the kept one stays current, and a third absence can join the same chain.
TRef<IResultat> TServiceAbsenceEleve::RegrouperContinues(uint32_t ANumeroEleve) {
  const std::vector<uint32_t> liste = Absences().AbsencesDEleve(ANumeroEleve);
  if (liste.empty()) return {};
  EnTransaction([&]() -> TRef<IResultat> {
    TRequetesPlaces& places = Places();
    const auto& grille = ParametresDeBase<TParametresGrille>(Base());
    const bool libres = SaisieSurJoursLibres();
    const uint32_t ppj = places.PlacesParJour();
    const uint32_t demiJournee = grille.GetPlaceDemiJourneeAbsence();
    // The last place of the year's last date: with 20 places a day and a first place of 2000, this
    // gives 2019. It bounds the search for the next open place.
    const int64_t derniere = int64_t{places.PremierePlaceDeDate(
                                 ParametresDeBase<TParametresAnnee>(Base()).GetDerniereDate())} -
                             1 + ppj;
    uint32_t courante = liste.front();
    for (size_t rang = 1; rang < liste.size(); ++rang) {
      const uint32_t numero = liste[rang];
      // Either row may have gone since the list was read; the walk goes on from the later one if
      // it still exists.
      if (!Absences().ArticleExiste(courante) || !Absences().ArticleExiste(numero)) {
        if (Absences().ArticleExiste(numero)) courante = numero;
        continue;
      }
      // This copy serves the comparison alone: its end is stretched over closed half-days and is
      // not stored, so that absences on each side of a closed weekend are seen as touching.
      TypeAbsenceEleve copie = Absences().Donnees(courante);
      copie.PlaceFin = Requetes().PlaceFinEffective(copie);
      const TypeAbsenceEleve absence = Absences().Donnees(numero);
      auto fermee = [&](uint32_t APlace) {
        // A day the grid does not work is crossed in both cases; a free half-day is crossed only
        // where entry on free days is not allowed.
        return !grille.EstJourOuvreDeDate(places.DateDePlace(APlace)) ||
               (!libres && places.DemiJourneeLibre(APlace));
      };
      while (int64_t{copie.PlaceFin} < derniere && fermee(copie.PlaceFin + 1)) {
        // Advances by one half-day: with 20 places a day and 12 in the morning, a closed morning
        // adds 12 and a closed afternoon 8.
        const uint32_t pas =
            places.EstApresMidi(copie.PlaceFin + 1) ? ppj - demiJournee : demiJournee;
        // A half-day of no length would leave the end where it is, and the loop would never
        // finish.
        if (pas == 0) break;
        copie.PlaceFin += pas;
      }
      if (Requetes().SontContinues(absence, copie)) {
        // The order matters: follow-ups are copied while they exist, since Supprimer deletes them
        // with the later absence, and the kept one is extended once the later one is gone, so the
        // two rows do not overlap. The stored end is passed on, so merging with an open absence
        // gives an open one.
        DupliquerSuivisAbsenceRetardFils(numero, courante);
        Supprimer(numero);
        ModifierPlaceFin(courante, absence.PlaceFin);
        RecalculerDJ(courante);
        if (absence.NumeroProfesseur > 1) ModifierProfesseur(courante, absence.NumeroProfesseur);
      } else {
        courante = numero;
      }
    }
    return {};
  });
  return {};
}

// Copies follow-ups from one absence to another and leaves the originals, which go when
// RegrouperContinues deletes the old absence.
void TServiceAbsenceEleve::DupliquerSuivisAbsenceRetardFils(uint32_t ANumeroOldAbsence,
                                                            uint32_t ANumeroNewAbsence) {
  EnTransaction([&]() -> TRef<IResultat> {
    auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base());
    bool deployer = false;
    for (const uint32_t numero : suivis.NumerosDeSuivi(ANumeroOldAbsence, GAR_Absence)) {
      TypeSuiviAbsenceRetard suivi;
      if (!suivis.LireArticleSiExistant(numero, suivi)) continue;
      // An empty follow-up is not copied, as the new absence has one from its creation; only its
      // deployed state is kept for the end. With several empty ones the last decides.
      if (TXiSuiviAbsenceRetard::EstSuiviVide(suivi)) {
        deployer = suivi.Deploye;
        continue;
      }
      suivi.NumeroElement = ANumeroNewAbsence;
      uint32_t cree = 0;
      ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, cree);
    }
    if (deployer) {
      const std::vector<uint32_t> propres = suivis.NumerosDeSuivi(ANumeroNewAbsence, GAR_Absence);
      if (!propres.empty() && !suivis.EstDeploye(propres.front()))
        ServiceDe<IServiceSuiviAbsenceRetard>(*this)->ModifierDeploiement(propres.front(), true);
    }
    return {};
  });
}

void TServiceAbsenceEleve::FermerOuvertesDeEleveNumeroALaDate(uint32_t ANumeroEleve,
                                                              TDateTime ADate) {
  // Dates from GetPremiereDate up to, but not including, GetDerniereDate are accepted; others
  // return without an error.
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  // Written so that a date that is not a number, as a call may carry, is outside the year too.
  if (!(ADate >= annee.GetPremiereDate() && ADate < annee.GetDerniereDate())) return;
  EnTransaction([&]() -> TRef<IResultat> {
    TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
    TRequetesPlaces& places = Places();
    // The last place of the day: a day beginning at 40 with 20 places closes at 59.
    const uint32_t fin =
        static_cast<uint32_t>(places.PremierePlaceDeDate(ADate)) + places.PlacesParJour() - 1;
    for (const uint32_t numero : Absences().AbsencesDEleve(ANumeroEleve))
      EnTransaction([&]() -> TRef<IResultat> {
        // Closed absences keep their end. An open one that starts after this day stays open,
        // because ModifierPlaceFin ignores an end before the start.
        if (Absences().EstAbsenceOuverte(numero)) Fermer(numero, fin);
        return {};
      });
    return {};
  });
}

// Removes what refers to the absence before the absence itself, since these steps look up their
// rows by its number.
void TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve) {
  std::optional<std::vector<std::string>> textes;
  EnTransaction([&]() -> TRef<IResultat> {
    Absences().VerifierArticleExiste(ANumeroAbsenceEleve, false);
    SupprimerElementsDossierDEvenement(*this, GE_Absence, ANumeroAbsenceEleve);
    auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base());
    const std::vector<uint32_t> propres = suivis.NumerosDeSuivi(ANumeroAbsenceEleve, GAR_Absence);
    if (!propres.empty())
      ServiceDe<IServiceSuiviAbsenceRetard>(*this)->SupprimerTableau(propres, OOT_AnnulerSiErreur);
    // Has to come before the deletion: NotifierAbsenceRepas reads the range from the row and does
    // nothing once it is gone.
    NotifierAbsenceRepas(ANumeroAbsenceEleve, false);
    // A base may lack this table, in which case no links are looked for; an empty list makes no
    // service call.
    if (auto* convocations = TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(Base()))
      if (const std::vector<uint32_t> liens =
              convocations->EvenementsDEvenement(ANumeroAbsenceEleve, CVS_Absence);
          !liens.empty())
        ServiceDe<IServiceConvocationVieScolaireEvenement>(*this)->SupprimerTableauEvenementVS(
            liens, OOT_AnnulerSiErreur);
    AvantSuppressionEvenementVS(*this, GEVS_AbsenceEleve, ANumeroAbsenceEleve);
    // The journal keeps what the absence said, since its number will name nothing.
    if (const auto* base = dynamic_cast<const TBaseXiMrv*>(&Base()))
      if (const auto* visu = base->Requetes<TRequetesVisuAbsenceEleve>())
        textes = visu->TextesAbsence(ANumeroAbsenceEleve);
    Absences().Supprimer(ANumeroAbsenceEleve);
    return {};
  });
  // The journal is written after the transaction, so a deletion that raises is not recorded. If no
  // texts could be read, only the number is given.
  if (textes)
    JournaliserOperationAbsence(&Base(), TOA_Suppression, *textes);
  else
    JournaliserOperationAbsence(&Base(), TOA_Suppression, ANumeroAbsenceEleve);
}

TRef<IResultat> TServiceAbsenceEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAbsences, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAbsences, AOption, Absences(),
                                 [&](uint32_t AAbsence) { Supprimer(AAbsence); });
}

void TServiceAbsenceEleve::SupprimerToutesLesAbsencesEleveDePlusDUnAn() {
  // The start alone decides, not the end: an absence goes if it began at or before the place of
  // this threshold, a year and a day before now.
  const TDateTime seuil = JourUnAnEtUnJourAvant(Requetes().Maintenant());
  const uint32_t place = Places().PlaceDeDateHeure(seuil);
  std::vector<uint32_t> anciennes;
  for (const uint32_t numero : Absences().ListeNumeros())
    if (Absences().ArticleExiste(numero) && Absences().PlaceDebut(numero) <= place)
      anciennes.push_back(numero);
  // One absence that cannot be deleted should not hold back the others, hence
  // OOT_ContinuerSiErreur, whereas grid entry asks for OOT_AnnulerSiErreur.
  if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

// Registration.

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAbsenceEleve() {
  // Built once, at the first call; callers share a reference to this static list.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroCree", "AbsenceEleve"},
        {"GererSaisiePourLesEleves", "ATableauEleves.Elements", "Eleve"},
        {"GererSaisiePourLesEleves", "ANumeroMotif", "MotifAbsenceEleve"},
        {"GererSaisiePourLesEleves", "ANumeroProfesseur", "Professeur"},
        {"ModifierMotifAbsence", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierMotifTableau", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeEntreprise", "ANumeroLettreTypeEntreprise", "LettreType"},
        {"ModifierLettreTypeEntrepriseTableau", "ANumeroLettreTypeEntreprise", "LettreType"},
        {"ModifierProfesseur", "ANumeroProfesseur", "Professeur"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
        {"ModifierPourPublipostage", "ANumeroLettreType", "LettreType"},
        {"ModifierMotifParent", "ANumeroMotifParent", "MotifAbsenceEleve"},
        {"DupliquerSuivisAbsenceRetardFils", "ANumeroOldAbsence", "AbsenceEleve"},
        {"DupliquerSuivisAbsenceRetardFils", "ANumeroNewAbsence", "AbsenceEleve"},
        {"RegrouperContinues", "ANumeroEleve", "Eleve"},
        {"FermerOuvertesDeEleveNumeroALaDate", "ANumeroEleve", "Eleve"},
    };
    // Every operation naming an absence or an array of absences.
    static const char* const kAvecNumero[] = {"Modifier",
                                              "ModifierPlaceFin",
                                              "ModifierPlaceDebut",
                                              "ModifierMotifAbsence",
                                              "ModifierDJBulletin",
                                              "ModifierCauseSante",
                                              "ModifierRecevabiliteMotif",
                                              "ModifierHorsEtablissement",
                                              "ModifierReglement",
                                              "ModifierVuVieScolaire",
                                              "ModifierLettreType",
                                              "ModifierLettreTypeEntreprise",
                                              "ModifierProfesseur",
                                              "ModifierSMSType",
                                              "ModifierDateEcheance",
                                              "ModifierEnvoyerLettre",
                                              "ModifierEnvoyerSMS",
                                              "ModifierPourPublipostage",
                                              "ModifierJustification",
                                              "ModifierMotifParent",
                                              "Fermer",
                                              "Ouvrir",
                                              "Supprimer"};
    // Method and parameter names are plain strings that the compiler does not compare with the
    // interface, so a renamed or added operation has to be changed here as well.
    static const char* const kAvecTableau[] = {"ModifierMotifTableau",
                                               "ModifierRecevabiliteTableau",
                                               "ModifierReglementTableau",
                                               "ModifierVuVieScolaireTableau",
                                               "ModifierLettreTypeTableau",
                                               "ModifierLettreTypeEntrepriseTableau",
                                               "ModifierSMSTypeTableau",
                                               "ModifierDateEcheanceTableau",
                                               "ModifierEnvoyerLettreTableau",
                                               "ModifierEnvoyerSMSTableau",
                                               "AffecterDJBulletinAbsenceTableau",
                                               "SupprimerTableau"};
    // Fermer, for example, becomes the entry Fermer, ANumeroAbsenceEleve, AbsenceEleve. This works
    // because the methods of a list give that parameter the same name.
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroAbsenceEleve", "AbsenceEleve"});
    for (const char* methode : kAvecTableau)
      liste.push_back({methode, "ATableauAbsences.Elements", "AbsenceEleve"});
    return liste;
  }();
  return numeros;
}

// Registers the interface, then completes the description held by its proxy. The keys of the table
// map have to match the third string of the entries in NumerosArticlesServiceAbsenceEleve.
void TServiceAbsenceEleve::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAbsenceEleve>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceAbsenceEleve(), RuzBase(),
                          {{"AbsenceEleve", &Absences()},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"MotifAbsenceEleve", &Motifs()},
                           {"Professeur", TableDeBaseSiPresente<TXiProfesseur>(Base())},
                           {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
                           {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())}});
  // Creer and Modifier receive a whole row rather than a number, so that parameter is declared
  // separately against the absence table.
  DeclarerArticleService(description, "Creer", "AAbsenceEleve", RuzBase(), &Absences());
  DeclarerArticleService(description, "Modifier", "AAbsenceEleve", RuzBase(), &Absences());
}

}  // namespace calvane
