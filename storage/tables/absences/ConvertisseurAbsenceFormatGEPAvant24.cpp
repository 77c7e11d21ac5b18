/*
 * Turns absences and latenesses given by date and time into rows placed on the base's time grid.
 * Executer opens the transaction, lets AjusterGrille shape the grid from the old sequences, and
 * only then has ConvertirAbsences translate the rows, since a place number depends on the grid's
 * final size. Each row goes to ConvertirRetard or ConvertirAbsence by its kind, and both write
 * through the base's service when there is one, straight into the table otherwise. A standard
 * exception in the grid step or in one row is absorbed there; what escapes rolls the transaction
 * back.
 */
#include "storage/tables/absences/ConvertisseurAbsenceFormatGEPAvant24.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/CalculDemiJourneesBulletin.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/absences/ServiceCours.h"
#include "storage/tables/absences/ServiceLibelleHoraire.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"

namespace calvane {

namespace {

// The seconds since midnight of the time of day of ADateHeure.
int64_t SecondesDuJour(TDateTime ADateHeure) {
  // Rounded, not truncated: 8:30 is stored as a binary fraction near 0.354167, and a value a hair
  // below it would otherwise give 30599 seconds and minute 29 instead of 30600 and minute 30.
  const int64_t secondes = std::llround((ADateHeure - std::floor(ADateHeure)) * 86400.0);
  // Rounding can reach 86400 just before midnight; the remainder brings that back to 0, so the
  // hour stays within 0 to 23.
  return secondes % 86400;
}

uint32_t HeureDuJour(TDateTime ADateHeure) {
  return static_cast<uint32_t>(SecondesDuJour(ADateHeure) / 3600);
}

uint32_t MinuteDuJour(TDateTime ADateHeure) {
  return static_cast<uint32_t>(SecondesDuJour(ADateHeure) / 60 % 60);
}

// The hour of ADateHeure, one more when it is not on the hour.
uint32_t HeureEntiereSuivante(TDateTime ADateHeure) {
  // 12:00 gives 12 and 12:10 gives 13; 23:30 gives 24, which is meant as an end bound and not as
  // an hour of the day.
  return HeureDuJour(ADateHeure) + (SecondesDuJour(ADateHeure) % 3600 != 0 ? 1 : 0);
}

template <class X>
X* TableDe(TBaseXi& ABase) {
  // Null when the base has no such table or holds one of another class, so callers test the
  // result.
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// The first place of the day of ADate in the year: the days since the
// first week's start, each of PlacesParJour places.
int64_t PremierePlaceDuJour(TDateTime ADate, TDateTime APremierJour, uint32_t APlacesParJour) {
  // Both dates lose their time of day first, so the difference counts whole days; it is negative
  // for a date before the first week.
  const int64_t jours =
      static_cast<int64_t>(std::trunc(ADate)) - static_cast<int64_t>(std::trunc(APremierJour));
  return jours * static_cast<int64_t>(APlacesParJour);
}

uint32_t PlaceDeDateHeure(const TypeGrillePlacesFormatGEP& AGrille, TDateTime APremierJour,
                          TDateTime ADateHeure) {
  const int64_t place = PremierePlaceDuJour(ADateHeure, APremierJour, AGrille.PlacesParJour) +
                        PlaceDuJourFormatGEP(AGrille, ADateHeure);
  // Checked while still signed and 64 bits wide: a negative place would otherwise wrap to a huge
  // unsigned one. With 20 places a day, place 5 of the day three days after the start is 3 × 20 +
  // 5 = 65.
  if (place < 0 || place > std::numeric_limits<uint32_t>::max())
    throw ERangeError("Place hors de l'année");
  return static_cast<uint32_t>(place);
}

}  // namespace

uint32_t PlaceDuJourFormatGEP(const TypeGrillePlacesFormatGEP& AGrille, TDateTime ADateHeure) {
  const int64_t t = SecondesDuJour(ADateHeure);
  const int64_t debut = SecondesDuJour(AGrille.HeureDebutJournee);
  if (t < debut) return 0;
  // Past the end of the day the result is PlacesParJour, one beyond the last place, which suits an
  // exclusive end. When the grid's end is not later than its start, it is 0.
  if (t > SecondesDuJour(AGrille.HeureFinJournee))
    return AGrille.HeureDebutJournee < AGrille.HeureFinJournee ? AGrille.PlacesParJour : 0;
  if (AGrille.DureePlaceEnMinutes == 0) throw ERangeError("Place sans durée");
  const int64_t minutes = (t - debut) / 60;
  // A sequence counts as 60 minutes. With a day from 8:00, 2 places per sequence and 30 minutes
  // per place, 10:30 is 150 minutes in: 2 × 2 + 30 / 30 = place 5.
  return static_cast<uint32_t>(AGrille.PlacesParSequence * (minutes / 60) +
                               (minutes % 60) / AGrille.DureePlaceEnMinutes);
}

// Only the times of day count, not the dates. 8:00 to 8:12 gives 12; less than a minute, or an end
// before the start, gives 1.
uint32_t DureeRetardFormatGEP(TDateTime ADebut, TDateTime AFin) {
  const int64_t minutes = (SecondesDuJour(AFin) - SecondesDuJour(ADebut)) / 60;
  return static_cast<uint32_t>(std::max<int64_t>(minutes, 1));
}

void TConvertisseurAbsenceFormatGEPAvant24::Executer(TRef<IErreur>& AErreur) {
  AErreur.Reset();
  TRef<ITransactionBase> transaction;
  FBase.CreerTransaction(false, transaction);
  try {
    auto* absences = TableDe<TXiAbsenceEleve>(FBase);
    // Converts only into an empty absence table, so running it again once absences exist adds
    // nothing. The transaction is still committed when there is nothing to convert.
    if (!FAbsences.empty() && absences && absences->NombreArticles() == 0) {
      AjusterGrille();
      ConvertirAbsences();
      try {
        if (const auto service = ServiceDeBase<IServiceAbsenceEleve>(&FBase))
          service->ConvertirSuivantJoursOuvresEtFeries(true);
        if (const auto service = ServiceDeBase<IServiceRetard>(&FBase))
          service->ConvertirSuivantJoursOuvresEtFeries();
      } catch (const std::exception&) {
        // The half-days are refreshed at the next change of the calendar.
      }
    }
    if (transaction) transaction->Commit();
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
}

void TConvertisseurAbsenceFormatGEPAvant24::AjusterGrille() {
  // The grid changes only through its service, which carries the changes
  // over to the time labels and the courses; without it the places follow
  // the grid as it is.
  const TRef<IServiceParametresGrille> service = ServiceDeBase<IServiceParametresGrille>(&FBase);
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(FBase);
  if (!service || !grille) return;
  try {
    bool avecMatin = false;
    TDateTime debutMatin = 0;
    TDateTime finMatin = 0;
    TDateTime finSoir = 0;
    bool avecSoir = false;
    for (const TypeSequenceAbsenceAvant24& sequence : FSequences) {
      if (sequence.GenreSequence == SeqMatin) {
        // The flag makes the first morning sequence set both bounds; compared with the initial 0,
        // no start would ever be earlier.
        if (!avecMatin || sequence.HeureDebutSequence < debutMatin)
          debutMatin = sequence.HeureDebutSequence;
        if (!avecMatin || sequence.HeureFinSequence > finMatin)
          finMatin = sequence.HeureFinSequence;
        avecMatin = true;
      } else if (sequence.GenreSequence == SeqSoir) {
        if (!avecSoir || sequence.HeureFinSequence > finSoir) finSoir = sequence.HeureFinSequence;
        avecSoir = true;
      }
    }
    const uint32_t h0 = HeureDuJour(debutMatin);
    const uint32_t hs = avecSoir ? HeureEntiereSuivante(finSoir) : 0;
    const uint32_t hm = avecMatin ? HeureEntiereSuivante(finMatin) : 0;
    // Kept from before the changes, to tell below whether the courses must be adapted.
    const uint32_t placesParJour = grille->GetPlacesParJour();

    for (const TypeAbsenceFormatGEPAvant24& absence : FAbsences) {
      if (grille->GetPlacesParSequence() > 5) break;
      const uint32_t minute = MinuteDuJour(absence.DateHeureDebut);
      // Refines the grid to fit the start minutes: 8:15 asks for 4 places per sequence, 8:10 for
      // 6. The test above rereads the grid and stops the loop once it has more than 5, so a later
      // quarter hour cannot bring 6 back to 4. End times are not looked at.
      if (minute % 30 != 0) service->ModifierPlacesParSequence(minute % 15 != 0 ? 6 : 4);
    }
    // A morning from 8:00 and an evening ending at 17:40 give 18 - 8 = 10 sequences. Without an
    // evening sequence hs is 0 and the default of 10 applies.
    service->ModifierSequencesParJour(h0 < hs ? hs - h0 : 10);
    if (h0 < hm) {
      // The half-day limit is the number of places before the end of the morning: 4 places per
      // sequence from 8 to 12 give 16. It must stay below the places of a day, hence the cap that
      // follows.
      service->ModifierPlaceDemiJourneeAbsence(grille->GetPlacesParSequence() * (hm - h0));
      if (grille->GetPlaceDemiJourneeAbsence() >= grille->GetPlacesParJour())
        service->ModifierPlaceDemiJourneeAbsence(grille->GetPlacesParJour() - 1);
    } else {
      service->ModifierPlaceDemiJourneeAbsence(grille->GetPlacesParJour() / 2);
    }
    if (grille->GetPlacesParJour() != placesParJour) {
      if (const auto cours = ServiceDeBase<IServiceCours>(&FBase)) {
        // The numbers are copied out first, so the table is not being walked while the service
        // changes the courses.
        std::vector<uint32_t> numeros;
        if (const auto* table = TableDe<TXiCours>(FBase))
          for (uint32_t numero : table->ListeNumeros()) numeros.push_back(numero);
        std::vector<uint32_t> refuses;
        cours->AdapterCoursALaGrille(numeros, refuses, 3);
      }
      service->ModifierGrilleImposeeparZAV(false);
    }
    if (!grille->GetGrilleImposeeparZAV()) {
      if (const auto sequences = ServiceDeBase<IServiceSequenceHoraire>(&FBase)) {
        std::vector<TypeSequenceHoraire> lignes;
        if (const auto* table = TableDe<TXiSequenceHoraire>(FBase))
          for (uint32_t numero : table->ListeNumeros()) lignes.push_back(table->Donnees(numero));
        sequences->InitialiserSequencesDepuis(lignes);
      }
      if (const auto libelles = ServiceDeBase<IServiceLibelleHoraire>(&FBase))
        libelles->InitialiserParDefaut(debutMatin);
    }
  } catch (const std::exception&) {
    // The grid keeps what was changed so far; the places follow it.
  }
}

void TConvertisseurAbsenceFormatGEPAvant24::ConvertirAbsences() {
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(FBase);
  const auto* annee = ParametresDeBaseSiPresent<TParametresAnnee>(FBase);
  auto* libelles = TableDe<TXiLibelleHoraire>(FBase);
  if (!grille || !annee || !libelles) return;
  TypeGrillePlacesFormatGEP places;
  places.PlacesParJour = grille->GetPlacesParJour();
  places.PlacesParSequence = grille->GetPlacesParSequence();
  places.DureePlaceEnMinutes = grille->GetDureePlaceEnMinutes();
  // The day runs from the start of place 0 to the start of place PlacesParJour, one past the last,
  // which is the end of the day.
  places.HeureDebutJournee = libelles->GetHeure(TypePositionPlage::H_Debut, 0);
  places.HeureFinJournee = libelles->GetHeure(TypePositionPlage::H_Debut, places.PlacesParJour);
  const TDateTime premierJour = annee->GetDateDebutPremiereSemaine();
  for (const TypeAbsenceFormatGEPAvant24& absence : FAbsences) {
    // Keeps rows lying within the 364 days, or 52 weeks, from the first week's start; the others
    // are passed over silently.
    if (absence.DateHeureDebut < premierJour || absence.DateHeureFin > premierJour + 364) continue;
    try {
      if (absence.Genre == T_Retard)
        ConvertirRetard(absence, places, premierJour);
      else
        ConvertirAbsence(absence, places, premierJour);
    } catch (const std::exception&) {
      // The row is skipped; the others go on.
    }
  }
}

void TConvertisseurAbsenceFormatGEPAvant24::ConvertirRetard(
    const TypeAbsenceFormatGEPAvant24& AAbsence, const TypeGrillePlacesFormatGEP& AGrille,
    TDateTime APremierJour) {
  auto* retards = TableDe<TXiRetard>(FBase);
  if (!retards) return;
  const uint32_t place = PlaceDeDateHeure(AGrille, APremierJour, AAbsence.DateHeureDebut);
  const uint32_t duree = DureeRetardFormatGEP(AAbsence.DateHeureDebut, AAbsence.DateHeureFin);
  auto* motifs = TableDe<TXiMotifRetard>(FBase);
  const uint32_t nonEncoreConnu = motifs ? motifs->GetMotifNonEncoreConnu() : 0;
  const uint32_t motif = AAbsence.NumeroMotif != 0 ? AAbsence.NumeroMotif : nonEncoreConnu;
  // A pupil has at most one lateness per place: a second row falling on the same place is dropped,
  // whatever its motive or duration.
  for (uint32_t numero : retards->RetardsDEleve(AAbsence.NumeroEleve))
    if (retards->Donnees(numero).Place == place) return;
  if (const auto service = ServiceDeBase<IServiceRetard>(&FBase)) {
    uint32_t numero = 0;
    service->Creer(AAbsence.NumeroEleve, place, motif, duree, 0, numero);
    return;
  }
  TypeRetard retard = retards->NouvelArticle();
  retard.Place = place;
  retard.NumeroEleve = AAbsence.NumeroEleve;
  retard.NumeroMotif = motif;
  retard.Duree = duree;
  retard.NumeroMotifParent = nonEncoreConnu;
  retards->Creer(retard);
}

void TConvertisseurAbsenceFormatGEPAvant24::ConvertirAbsence(
    const TypeAbsenceFormatGEPAvant24& AAbsence, const TypeGrillePlacesFormatGEP& AGrille,
    TDateTime APremierJour) {
  auto* absences = TableDe<TXiAbsenceEleve>(FBase);
  if (!absences) return;
  TypeAbsenceEleve ligne = absences->NouvelArticle();
  ligne.PlaceDebut = PlaceDeDateHeure(AGrille, APremierJour, AAbsence.DateHeureDebut);
  const uint32_t apresFin = PlaceDeDateHeure(AGrille, APremierJour, AAbsence.DateHeureFin);
  // PlaceFin is inclusive, so it is the place before the one holding the end time; the test keeps
  // 0 - 1 from wrapping. With 30-minute places from 8:00, 8:00 to 10:00 on the first day gives
  // places 0 to 3.
  if (apresFin == 0) throw ERangeError("Absence finissant avant l'année");
  ligne.PlaceFin = apresFin - 1;
  ligne.NumeroEleve = AAbsence.NumeroEleve;
  ligne.NumeroMotif = AAbsence.NumeroMotif;
  if (ligne.NumeroMotif == 0)
    if (auto* motifs = TableDe<TXiMotifAbsenceEleve>(FBase))
      ligne.NumeroMotif = motifs->MotifNonEncoreConnu();
  const TRef<IServiceAbsenceEleve> service = ServiceDeBase<IServiceAbsenceEleve>(&FBase);
  uint32_t numero = 0;
  if (service) {
    service->Creer(ligne, true, numero);
  } else {
    // An absence ending before it starts covers no place.
    if (ligne.PlaceFin < ligne.PlaceDebut) throw ERangeError("Absence sans place");
    // The parents have given no motive for an absence of an old base.
    if (auto* motifs = TableDe<TXiMotifAbsenceEleve>(FBase))
      ligne.NumeroMotifParent = motifs->MotifNonEncoreConnu();
    numero = absences->Creer(ligne);
  }
  // The service may have created nothing; without a row there are no half-days to adjust.
  if (!absences->ArticleExiste(numero)) return;
  // Half-days × 100, a half going to the even number.
  const int32_t voulues = static_cast<int32_t>(
      std::nearbyint(std::fabs(static_cast<double>(AAbsence.DjAjustees)) * 100.0));
  // Read back after creation, because the stored row may differ from the one passed in. A wanted
  // value of 1.5 half-days is compared as 150.
  const TypeAbsenceEleve creee = absences->Donnees(numero);
  if (voulues == creee.DemiJourneesBulletin) return;
  if (TCalculDemiJourneesBulletin* calcul = TCalculDemiJourneesBulletin::DeBase(FBase)) {
    const int32_t calculees = calcul->DemiJourneesBulletin(
        numero, creee.ModeCalculDJBulletin == TypeModeCalculDJBulletin::DJBrute);
    // When the calculation already gives the wanted figure, the row keeps its own calculation
    // mode; only a differing figure is stored as a personalised one.
    if (calculees == voulues) return;
  }
  if (service) {
    service->ModifierDJBulletin(numero, static_cast<uint32_t>(voulues),
                                TypeModeCalculDJBulletin::Personnalise);
    return;
  }
  TypeAbsenceEleve modifiee = creee;
  modifiee.DemiJourneesBulletin = voulues;
  modifiee.ModeCalculDJBulletin = TypeModeCalculDJBulletin::Personnalise;
  absences->Modifier(numero, modifiee);
}

}  // namespace calvane
