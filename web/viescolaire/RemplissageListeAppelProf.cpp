// The filling of the roll-call display table: which pupils are listed and what school life
// already knows of each of them for the roll call.

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/temps/MappingCardinalDomaine.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/Requetes_MemoEleve.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/viescolaire/AffichageListeAppelProf.h"

namespace calvane {

// The bounds of one filling, shared by the row writers.
struct TAffichageListeAppelProf::TypePeriodeAppel {
  explicit TypePeriodeAppel(TRequetesPlaces& APlaces) : Places(APlaces) {}

  // A reference to a local of Remplir, which must therefore be declared before the period and
  // outlive it.
  TRequetesPlaces& Places;
  // May be null; CompterCours then finds no lesson, and a roll call by lesson lists no pupil.
  TRequetesCoursDEleve* CoursDEleve = nullptr;
  // 0 when the roll call names no lesson or one that does not exist; Matiere is then 0 too.
  uint32_t Cours = 0;
  uint32_t Matiere = 0;
  // The places of the roll call itself, both included. An event that touches them is shown on the
  // row, while earlier ones, from PlaceComptage on, only add to the counters.
  uint32_t PremierePlace = 0;
  uint32_t DernierePlace = 0;
  TDateTime Debut = 0;
  TDateTime Fin = 0;
  // The day from which events are counted, and its first place.
  TDateTime DateComptage = 0;
  uint32_t PlaceComptage = 0;
  // The columns that are not hidden; RemplirLigne uses them to skip work nobody will see.
  TEnsemble<TypeColonneDetail, ccAbsence, ccSanction> Colonnes;
  // The observation kinds to follow, without 0 or duplicates, in the order they were chosen.
  std::vector<uint32_t> Observations;
};

namespace {

// The causes for which a cancelled lesson is not counted.
constexpr TypeCausesAnnulationCours kCausesNonComptees{cacJourFerie, cacHistorique};

bool DansPlaces(uint32_t APlace, uint32_t APremiere, uint32_t ADerniere) {
  return APlace >= APremiere && APlace <= ADerniere;
}

}  // namespace

// AJour must be a whole day. Both ends of a placement period are cut to their day and included, so
// one ending at 45010.5 still covers 45010, but would miss an AJour of 45010.3.
bool TAffichageListeAppelProf::EstEnStage(uint32_t AEleve, TDateTime AJour) const {
  auto& stages = TableDeBase<TXiStage>(FBase);
  auto& dates = TableDeBase<TXiDatesStage>(FBase);
  for (uint32_t numero : dates) {
    const TypeDatesStage& periode = dates.Donnees(numero);
    if (std::floor(periode.DateDebut) > AJour || std::floor(periode.DateFin) < AJour) continue;
    // A period whose placement row is gone is passed over, as Donnees is read only after the
    // existence test.
    if (stages.ArticleExiste(periode.NumeroStage) &&
        stages.Donnees(periode.NumeroStage).NumeroEleve == AEleve)
      return true;
  }
  return false;
}

// Gives the weight of an event in the period's counters: how many sessions of the roll call's
// subject the pupil had between the two places, both included. A lesson that falls in three weeks
// of that range adds 3, and lessons of other subjects add nothing.
int32_t TAffichageListeAppelProf::CompterCours(uint32_t AEleve, const TypePeriodeAppel& APeriode,
                                               uint32_t APlaceDebut, uint32_t APlaceFin) {
  // Without lessons there is nothing to measure an event against, so each one counts once.
  if (FContexte.SansCours) return 1;
  if (APeriode.Matiere == 0 || !APeriode.CoursDEleve) return 0;
  // An end before the start is raised to it: 12 to 8 is read as 12 to 12. The end is then cut at
  // the roll call's last place, and a start beyond that place gives 0.
  uint32_t fin = std::max(APlaceFin, APlaceDebut);
  fin = std::min(fin, APeriode.DernierePlace);
  if (fin < APlaceDebut) return 0;
  MappingCardinalDomaine cours;
  APeriode.CoursDEleve->CoursDEleveALaPlaceAvecDomaines(AEleve, APlaceDebut, cours, 0,
                                                        kCausesNonComptees, fin);
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  int32_t nombre = 0;
  for (uint32_t numero : cours.Keys())
    if (tableCours.ArticleExiste(numero) &&
        tableCours.Donnees(numero).NumeroMatiere == APeriode.Matiere)
      nombre += cours.GetValue(numero).NombreSemaines();
  return nombre;
}

// Works in a fixed order: context, bounds, visible columns, observation kinds, pupils, then one
// row per pupil. The row writers read FContexte and the period, so both must be complete before
// the loop over the pupils.
void TAffichageListeAppelProf::Remplir(const TypeContexteListeAppel& AContexte,
                                       const TypeDemandeListeAppel& ADemande) {
  // Emptied before anything can fail, so that places without valid bounds leave an empty table and
  // not the rows of an earlier filling.
  Vider();
  FContexte = AContexte;
  TRequetesPlaces places(TableDeBase<TXiJourFerie>(FBase), TableDeBase<TXiLibelleHoraire>(FBase),
                         ParametresDeBase<TParametresGrille>(FBase),
                         ParametresDeBase<TParametresAnnee>(FBase));
  TypePeriodeAppel periode(places);
  periode.CoursDEleve = FBase.Requetes<TRequetesCoursDEleve>();
  periode.PremierePlace = ADemande.PremierePlace;
  periode.DernierePlace = ADemande.DernierePlace;
  if (!BornesDePlaces(places, ADemande.PremierePlace, ADemande.DernierePlace, periode.Debut,
                      periode.Fin))
    return;
  // Without a count date, counting starts with the roll call.
  const TDateTime comptage =
      ADemande.DateComptage > 0 ? std::min(ADemande.DateComptage, periode.Debut) : periode.Debut;
  // Because of the minimum above, counting starts no later than the roll call's first day: for a
  // start at 45000.4, a count date of 45003 gives 45000.
  periode.DateComptage = std::floor(comptage);
  // A negative answer is brought to 0 before the cast, which would otherwise turn it into a huge
  // place.
  periode.PlaceComptage =
      static_cast<uint32_t>(std::max(0, places.PremierePlaceDeDate(periode.DateComptage)));
  auto& cours = TableDeBase<TXiCours>(FBase);
  // An unknown lesson is treated as none: the pupils then come from the group or class asked for,
  // and the counters stay at 0 unless the context is without lessons.
  if (ADemande.Cours != 0 && cours.ArticleExiste(ADemande.Cours)) {
    periode.Cours = ADemande.Cours;
    periode.Matiere = cours.Donnees(ADemande.Cours).NumeroMatiere;
  }

  for (TypeColonneDetail colonne :
       {ccAbsence, ccRetard, ccAbsenceRepas, ccAbsenceInternat, ccInfirmerie, ccPunition,
        ccExclusion, ccObservation, ccSanction})
    if (FContexte.ModesColonnes[colonne] != KModeColonneCachee) periode.Colonnes.Inclure(colonne);
  auto& genres = TableDeBase<TXiObservation>(FBase);
  auto choisir = [&](uint32_t AObservation) {
    if (AObservation != 0 && std::find(periode.Observations.begin(), periode.Observations.end(),
                                       AObservation) == periode.Observations.end())
      periode.Observations.push_back(AObservation);
  };
  // These two kinds depend on their own display modes, not on the ccObservation column, which
  // governs the kinds linked to the author below.
  if (FContexte.ModesObservations[OVS_DefautCarnet] != KModeColonneCachee)
    choisir(genres.ObservationDOrigine(OCO_Pre_DefautDeCarnet));
  if (FContexte.ModesObservations[OVS_ObservationParent] != KModeColonneCachee)
    choisir(genres.ObservationDOrigine(OCO_Pre_ObservationParents));
  if (periode.Colonnes.Contient(ccObservation)) {
    TypeGenreIndividuAuteur genreLie = GIA_Professeur;
    uint32_t individuLie = 0;
    // An administrative author is looked up through the teacher number, like a teacher. For any
    // author genre not handled here individuLie stays 0 and no link is read.
    if (FContexte.GenreAuteur == GIA_Administratif || FContexte.GenreAuteur == GIA_Professeur) {
      individuLie = FContexte.NumeroProfesseur;
    } else if (FContexte.GenreAuteur == GIA_Personnel) {
      genreLie = GIA_Personnel;
      individuLie = FContexte.NumeroAuteur;
    }
    auto& liens = TableDeBase<TXiRelationObservationIndividu>(FBase);
    if (individuLie != 0)
      for (uint32_t numero : liens) {
        const TypeRelationObservationIndividu& lien = liens.Donnees(numero);
        if (lien.GenreIndividu == genreLie && lien.NumeroIndividu == individuLie)
          choisir(lien.NumeroObservation);
      }
  }

  // Stored before the pupils are looked up, so the kinds are known even when no pupil is listed.
  FObservations = periode.Observations;

  const TDateTime premierJour = std::floor(periode.Debut);
  const TDateTime dernierJour = std::floor(periode.Fin);
  TypeEnsembleCardinal eleves;
  // A lesson takes precedence over the resource. Lessons and groups give the pupils of all the
  // days covered, a class those of the first day, and another kind of resource gives none.
  if (periode.Cours != 0) {
    if (periode.CoursDEleve)
      eleves =
          periode.CoursDEleve->ElevesDeCoursEntreDates(periode.Cours, 0, premierJour, dernierJour);
  } else if (TRequetesEleve* requetes = FBase.RequetesEleve()) {
    if (ADemande.GenreRessource == KRessourceGroupe)
      eleves = requetes->ElevesDeRessource(Groupe, ADemande.Ressource, premierJour, dernierJour, 0);
    else if (ADemande.GenreRessource == KRessourceClasse)
      eleves = requetes->ElevesDeClasseALaDate(ADemande.Ressource, premierJour);
  }
  for (uint32_t eleve : eleves) {
    // Tested on the first day only. A pupil on placement is recorded apart and gets no row, so the
    // two sets have no pupil in common.
    if (EstEnStage(eleve, premierJour)) {
      FElevesEnStage.Add({eleve});
      continue;
    }
    FElevesListes.Add({eleve});
    TypeAffLigneEleveAppel ligne;
    ligne.NumeroEleve = eleve;
    RemplirLigne(ligne, periode);
    // The row takes its sort value as it is added.
    AjouterLigne(std::move(ligne));
  }
}

// Expects a new row with NumeroEleve already set, because the writers it calls add to the row's
// counters without resetting them.
void TAffichageListeAppelProf::RemplirLigne(TypeAffLigneEleveAppel& ALigne,
                                            const TypePeriodeAppel& APeriode) {
  const uint32_t eleve = ALigne.NumeroEleve;
  ALigne.NumeroCours = APeriode.Cours;
  ALigne.NumeroProfesseur = FContexte.NumeroProfesseur;
  if (auto* visu = FBase.Requetes<TRequetesVisuEleve>())
    ALigne.NomPrenomEleve = visu->Nom(eleve, MNP_Nom_Prenom);
  if (auto* memos = FBase.Requetes<TRequetesMemoEleve>())
    ALigne.AvecMemoValide =
        !memos->MemosEnAlerte(eleve, FContexte.GenreAuteur == GIA_Professeur, APeriode.Debut)
             .empty();

  const auto& parametres = ParametresDeBase<TParametresAbsenceEleve>(FBase);
  if (parametres.GetConvocationDossierVieScolaire()) {
    auto& convocations = TableDeBase<TXiConvocationVieScolaire>(FBase);
    for (uint32_t numero : convocations) {
      const TypeConvocationVieScolaire& convocation = convocations.Donnees(numero);
      // Compared by day, so a convocation at any hour of the roll call's first day matches. The
      // search stops at the first one found.
      if (convocation.NumeroEleve == eleve &&
          std::floor(convocation.DTConvocation) == std::floor(APeriode.Debut)) {
        ALigne.ConvocationVS = numero;
        ALigne.EstConvoque.Inclure(cvsPersonnel);
        break;
      }
    }
  }
  if (APeriode.Colonnes.Contient(ccAbsence)) RemplirAbsences(ALigne, APeriode);
  if (APeriode.Colonnes.Contient(ccInfirmerie)) RemplirInfirmerie(ALigne, APeriode);
  // One writer serves both columns, so showing either of them fills the data of both. With both
  // hidden, homework to hand in is not looked for either.
  if (APeriode.Colonnes.Contient(ccPunition) || APeriode.Colonnes.Contient(ccExclusion))
    RemplirPunitions(ALigne, APeriode);

  // Looked up whatever the display mode of ccSanction, and over the roll call's own places,
  // without the earlier counting period.
  if (auto* sanctions = FBase.Requetes<TRequetesSanction>())
    ALigne.ExcluSanction = sanctions->PremiereSanctionDEleveEntrePlaces(
        eleve, APeriode.PremierePlace, APeriode.DernierePlace,
        TRequetesSanction::KGenresExclusionCours);

  if (!APeriode.Observations.empty()) RemplirObservations(ALigne, APeriode);
  if (APeriode.Cours != 0)
    if (auto* dispenses = FBase.Requetes<TRequetesDispense>())
      ALigne.Dispense = dispenses->DispenseDuCours(eleve, APeriode.Cours, APeriode.Debut);
}

// Fills the absences, the convocation they may cause, and the late arrivals. It runs only when the
// ccAbsence column is shown, so hiding that column also leaves the late arrivals empty.
void TAffichageListeAppelProf::RemplirAbsences(TypeAffLigneEleveAppel& ALigne,
                                               const TypePeriodeAppel& APeriode) {
  const uint32_t eleve = ALigne.NumeroEleve;
  const auto& parametres = ParametresDeBase<TParametresAbsenceEleve>(FBase);
  ALigne.ModifAbsenceVSAutorisee = parametres.GetAutorisationProfASupprimerAbsenceVS();
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
  // Read once, so that all open absences are given an end from the same moment.
  const TDateTime maintenant = FHorloge.Maintenant();
  for (uint32_t numero : absences.AbsencesDEleve(eleve)) {
    const TypeAbsenceEleve& absence = absences.Donnees(numero);
    if (absence.PlaceDebut > APeriode.DernierePlace) continue;
    const uint32_t fin =
        PlaceFinEffectiveAbsence(APeriode.Places, absence.PlaceDebut, absence.PlaceFin, maintenant);
    if (fin < APeriode.PlaceComptage) continue;
    // The start was checked above, so this absence overlaps the roll call. If several do, the last
    // one read is kept.
    if (fin >= APeriode.PremierePlace) ALigne.Absence = numero;
    // Only the part inside the period is counted: an absence from 5 to 30, with counting from 10
    // and a last place of 25, is measured from 10 to 25.
    ALigne.NbAbsencesPeriodeMatiere +=
        CompterCours(eleve, APeriode, std::max(absence.PlaceDebut, APeriode.PlaceComptage),
                     std::min(fin, APeriode.DernierePlace));
    // From here on only the automatic convocation is at stake. It needs the setting, an absence
    // not yet settled, and an end before the roll call's last place, since a pupil still absent
    // there has not returned.
    if (absence.Reglee || fin >= APeriode.DernierePlace ||
        !parametres.GetConvocationAutomatiqueSurAbsence())
      continue;
    if (fin >= APeriode.PremierePlace) {
      ALigne.EstConvoque.Inclure(cvsAuto);
    } else if (APeriode.PremierePlace != 0) {
      ALigne.EstConvoque.Inclure(cvsAuto);
      // The pupil has come back to a lesson since: the convocation is no longer due.
      const int32_t debutJour = APeriode.Places.PremierePlaceDeDate(std::floor(APeriode.Debut));
      // Looks for lessons strictly between the absence and the roll call's day: with an end at 40
      // and a day starting at 60, places 41 to 59. The test on debutJour comes first because a
      // negative value would become huge once unsigned.
      if (APeriode.CoursDEleve && debutJour > 0 && fin + 1 < static_cast<uint32_t>(debutJour)) {
        MappingCardinalDomaine cours;
        APeriode.CoursDEleve->CoursDEleveALaPlaceAvecDomaines(
            eleve, fin + 1, cours, 0, kCausesNonComptees, static_cast<uint32_t>(debutJour) - 1);
        if (cours.Count() > 0) ALigne.EstConvoque.Exclure(cvsAuto);
      }
    }
  }

  // The comparison with the teacher's previous lesson starts from the current one, so a roll call
  // without lesson leaves the flag as it was.
  if (APeriode.Cours != 0)
    if (auto* requetes = FBase.Requetes<TRequetesAbsenceEleve>()) {
      bool valide = false;
      const int32_t semaine = ParametresDeBase<TParametresAnnee>(FBase).NumeroSemaineDeDate(
          std::floor(APeriode.Debut), valide);
      ALigne.AbsentAuDernierCoursDuProf = requetes->EstAbsentAuCoursPrecedent(
          eleve, FContexte.NumeroProfesseur, APeriode.Cours, semaine);
    }

  auto& retards = TableDeBase<TXiRetard>(FBase);
  for (uint32_t numero : retards.RetardsDEleve(eleve)) {
    const TypeRetard& retard = retards.Donnees(numero);
    if (!DansPlaces(retard.Place, APeriode.PlaceComptage, APeriode.DernierePlace)) continue;
    // A late arrival before the first place is counted below but does not become the one shown for
    // this roll call.
    if (retard.Place >= APeriode.PremierePlace) ALigne.Retard = numero;
    ALigne.NbRetardsPeriodeMatiere += CompterCours(eleve, APeriode, retard.Place, retard.Place);
  }
}

void TAffichageListeAppelProf::RemplirInfirmerie(TypeAffLigneEleveAppel& ALigne,
                                                 const TypePeriodeAppel& APeriode) {
  auto& passages = TableDeBase<TXiPassageInfirmerie>(FBase);
  for (uint32_t numero :
       passages.PassagesDEleveSurPeriode(ALigne.NumeroEleve, APeriode.DateComptage, APeriode.Fin)) {
    const TypePassageInfirmerie& passage = passages.Donnees(numero);
    // Strict on both sides: a passage that ends exactly when the roll call starts, or starts
    // exactly when it ends, is not shown.
    if (passage.HeureDepart < APeriode.Fin && passage.HeureRetour > APeriode.Debut)
      ALigne.PsgInfirmerie = numero;
    const uint32_t depart = APeriode.Places.PlaceDeDateHeure(passage.HeureDepart);
    const uint32_t retour = APeriode.Places.PlaceDeDateHeure(passage.HeureRetour);
    // The return place is left out, and the test on 0 avoids wrapping below zero. When departure
    // and return share place 12, the end passed is 11, which CompterCours raises back to 12.
    ALigne.NbPsgsInfirmeriePeriodeMatiere +=
        CompterCours(ALigne.NumeroEleve, APeriode, depart, retour > 0 ? retour - 1 : 0);
  }
}

// Goes through the pupil's punishments once for three purposes: homework due on the days of the
// roll call, exclusions from lessons, and punishments asked by the teacher of the roll call.
void TAffichageListeAppelProf::RemplirPunitions(TypeAffLigneEleveAppel& ALigne,
                                                const TypePeriodeAppel& APeriode) {
  auto& punitions = TableDeBase<TXiPunition>(FBase);
  auto& natures = TableDeBase<TXiNaturePunition>(FBase);
  auto& seances = TableDeBase<TXiProgrammationPunition>(FBase);
  const TDateTime debutAnnee = ParametresDeBase<TParametresAnnee>(FBase).GetPremiereDate();
  const TDateTime premierJour = std::floor(APeriode.Debut);
  const TDateTime dernierJour = std::floor(APeriode.Fin);
  for (uint32_t numero : punitions) {
    const TypePunition& punition = punitions.Donnees(numero);
    // The lower bound is the start of the school year and not the counting date, because homework
    // given long ago may be due now.
    if (punition.NumeroEleve != ALigne.NumeroEleve || punition.DateDemande < debutAnnee ||
        punition.DateDemande > APeriode.Fin)
      continue;
    // A punishment whose nature no longer exists is kept as GP_Autre, and can be neither scheduled
    // nor an exclusion.
    const bool avecNature = natures.ArticleExiste(punition.NumeroNaturePunition);
    const TypeGenrePunition genre =
        avecNature ? natures.Donnees(punition.NumeroNaturePunition).GenrePunition : GP_Autre;
    // Stays 0 for a nature that cannot be scheduled or a punishment without session; otherwise it
    // is the first session listed.
    uint32_t programmation = 0;
    if (avecNature && natures.EstProgrammable(punition.NumeroNaturePunition)) {
      const std::vector<uint32_t> programmations = seances.NumerosDePunition(numero);
      if (!programmations.empty()) programmation = programmations.front();
    }
    if (genre == GP_Devoir && seances.ArticleExiste(programmation)) {
      const TDateTime execution = std::floor(seances.Donnees(programmation).DateExecution);
      // The due day decides, not the day the homework was given: given on 45000 and due on 45010,
      // it is flagged on a roll call of 45010 even if counting starts on 45005.
      if (execution >= premierJour && execution <= dernierJour) {
        ALigne.DevoirARendre = numero;
        ALigne.ProgDevoirARendre = programmation;
      }
    }
    // Has to stay after the homework step, which also needs punishments older than the counting
    // date.
    if (punition.DateDemande < APeriode.DateComptage ||
        punition.PlaceDemandee > APeriode.DernierePlace)
      continue;
    const bool dansAppel =
        DansPlaces(punition.PlaceDemandee, APeriode.PremierePlace, APeriode.DernierePlace);
    // Exclusions are told apart by the origin of their nature, not by the genre read above, and
    // count whoever asked for them.
    if (avecNature &&
        natures.Donnees(punition.NumeroNaturePunition).OrigineCreation == OCNP_Pre_ExclusionCours) {
      // Place 20 with duration 3 is measured from 20 to 22. A duration of 0 counts as 1, so the
      // end does not fall before the start.
      ALigne.NbExclusionsPeriodeMatiere +=
          CompterCours(ALigne.NumeroEleve, APeriode, punition.PlaceDemandee,
                       punition.PlaceDemandee + std::max<uint32_t>(punition.DureePunition, 1) - 1);
      if (dansAppel) ALigne.Exclusion = numero;
    } else if (punition.NumeroProfesseurDemandeur != 0 &&
               punition.NumeroProfesseurDemandeur == FContexte.NumeroProfesseur) {
      // The test against 0 keeps a roll call without teacher from claiming punishments that name
      // no requester.
      ALigne.NbPunitionsPeriodeMatiere += CompterCours(
          ALigne.NumeroEleve, APeriode, punition.PlaceDemandee, punition.PlaceDemandee);
      if (dansAppel) {
        ALigne.Punition = numero;
        ALigne.GenrePunition = genre;
        ALigne.ProgPunition = programmation;
      }
    }
  }
}

void TAffichageListeAppelProf::RemplirObservations(TypeAffLigneEleveAppel& ALigne,
                                                   const TypePeriodeAppel& APeriode) {
  // Each chosen kind gets an entry at 0, so a pupil without observations still has his counters.
  // The entries also act as the filter below: an observation whose kind has none is skipped.
  for (uint32_t genre : APeriode.Observations)
    ALigne.ListeObservationsObjects[genre] = TObservationObject{0, 0, genre};
  auto& genres = TableDeBase<TXiObservation>(FBase);
  auto& observations = TableDeBase<TXiObservationIndividuEleve>(FBase);
  const TDateTime premierJour = std::floor(APeriode.Debut);
  for (uint32_t numero : observations.ObservationsDEleve(ALigne.NumeroEleve)) {
    const TypeObservationIndividuEleve& observation = observations.Donnees(numero);
    auto compteur = ALigne.ListeObservationsObjects.find(observation.NumeroObservation);
    if (compteur == ALigne.ListeObservationsObjects.end()) continue;
    const TDateTime jour = std::floor(observation.DTObservation);
    const bool defautDeCarnet =
        genres.ArticleExiste(observation.NumeroObservation) &&
        genres.Donnees(observation.NumeroObservation).GenreObservation == OVS_DefautCarnet;
    if (defautDeCarnet) {
      // A missing correspondence book counts once a day, whatever the lessons.
      if (jour < APeriode.DateComptage || jour > std::floor(APeriode.Fin)) continue;
      // CompterCours is not used here, so the count does not depend on the subject. The
      // observation becomes the one shown only if it falls on the roll call's first day.
      ++compteur->second.NbObservationPeriodeMatiere;
      if (jour == premierJour) compteur->second.ObservationIndEleve = numero;
      continue;
    }
    // Unlike the case above, the time matters at the end: an observation made later on the last
    // day than the end of the roll call is left out.
    if (observation.DTObservation < APeriode.DateComptage ||
        observation.DTObservation > APeriode.Fin)
      continue;
    // Such an observation weighs as many sessions of the subject as the pupil has at that single
    // place, so one made outside them adds 0.
    const uint32_t place = APeriode.Places.PlaceDeDateHeure(observation.DTObservation);
    compteur->second.NbObservationPeriodeMatiere +=
        CompterCours(ALigne.NumeroEleve, APeriode, place, place);
    // An observation from before the start of the roll call is counted but not shown. Among those
    // within it, the last one read is kept, even if its count was 0.
    if (observation.DTObservation >= APeriode.Debut && observation.DTObservation <= APeriode.Fin)
      compteur->second.ObservationIndEleve = numero;
  }
}

}  // namespace calvane
