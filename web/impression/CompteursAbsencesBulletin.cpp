/*
 * Counts absences, missed courses and lateness for a pupil or a class over a range of dates. Most
 * counts first turn the dates into an inclusive range of places, the numbered slots of the
 * timetable, and give 0 when that range is empty. Half-days are handled as whole hundredths for
 * one absence, added up per pupil and turned into a decimal figure at the end. An absence that
 * lies wholly in the range uses its stored figure, while one cut by the range is recounted or
 * shared out according to its calculation mode.
 */
#include "web/impression/CompteursAbsencesBulletin.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// Bit 1 lets false through and bit 2 lets true through, so 3 accepts both, 2 accepts true alone
// and 0 accepts nothing.
bool PasseFiltre(uint8_t AFiltre, bool AValeur) {
  return (AFiltre & (AValeur ? 2 : 1)) != 0;
}

// Throws rather than returning null, so callers use the reference without a test.
TRequetesAbsenceEleve& RequetesAbsences(TBaseXiMrv& ABase) {
  auto* requetes = ABase.Requetes<TRequetesAbsenceEleve>();
  if (requetes == nullptr) throw Exception("Requêtes d'absences absentes de la base");
  return *requetes;
}

TRequetesPlaces& RequetesPlaces(TBaseXiMrv& ABase) {
  auto* requetes = ABase.Requetes<TRequetesPlaces>();
  if (requetes == nullptr) throw Exception("Requêtes de places absentes de la base");
  return *requetes;
}

// The pupil's absences in their order by pupil (first place).
std::vector<uint32_t> AbsencesDe(TBaseXiMrv& ABase, uint32_t AEleve) {
  return RequetesAbsences(ABase).AbsencesDEleveEntrePlaces(
      AEleve, 0, std::numeric_limits<uint32_t>::max() - 1);
}

// The set lives only in this function, so its numbers are copied into the returned vector.
std::vector<uint32_t> ElevesDeClasse(TBaseXi& ABase, uint32_t AClasse, TDateTime ADebut,
                                     TDateTime AFin) {
  const TypeEnsembleCardinal eleves =
      TableDeBase<TXiRelationRessourceEleve>(ABase).ElevesDeRessource(
          AClasse, TypeGenreRessource::Classe, ADebut, AFin);
  return {eleves.begin(), eleves.end()};
}

}  // namespace

// Turns dates into first and last places, both included. On false the two outputs are left
// untouched, so callers must test the result before using them.
bool TCompteursAbsencesBulletin::PlacesDesDates(TDateTime ADebut, TDateTime AFin,
                                                uint32_t& APremiere, uint32_t& ADerniere) {
  const TRequetesPlaces& places = RequetesPlaces(FBase);
  const int32_t premiere = std::max(0, places.PremierePlaceDeDate(ADebut));
  // The last place is found from the start of the following day, which takes in the whole of the
  // end day whatever its time. If the range starts at place 20 and the day after it starts at
  // place 50, the result is 20 to 49.
  const int32_t suivante = places.PremierePlaceDeDate(std::floor(AFin) + 1);
  // Tested before the subtraction below, which for 0 would give -1 and then a huge unsigned place.
  if (suivante <= 0 || suivante <= premiere) return false;
  APremiere = static_cast<uint32_t>(premiere);
  ADerniere = static_cast<uint32_t>(suivante - 1);
  return true;
}

// Counts the places that PlaceOuverte accepts, both ends included; a reversed range gives 0.
int32_t TCompteursAbsencesBulletin::NombrePlacesComptees(uint32_t APremiere, uint32_t ADerniere) {
  if (ADerniere < APremiere) return 0;
  TRequetesPlaces& places = RequetesPlaces(FBase);
  int32_t nombre = 0;
  for (uint32_t place = APremiere; place <= ADerniere; ++place)
    if (places.PlaceOuverte(place, true)) ++nombre;
  return nombre;
}

// Tells whether this absence starts in the same half-day as the one in which the pupil's previous
// absence ends. The pupil's first absence has nothing before it, and a previous absence with an
// exemption reason does not count as sharing.
bool TCompteursAbsencesBulletin::DemiJourneePartageeAvecPrecedente(uint32_t AAbsence) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
  if (!absences.ArticleExiste(AAbsence)) return false;
  TRequetesAbsenceEleve& requetes = RequetesAbsences(FBase);
  const TRequetesPlaces& places = RequetesPlaces(FBase);
  const TypeAbsenceEleve absence = absences.Donnees(AAbsence);
  const std::vector<uint32_t> ordre = AbsencesDe(FBase, absence.NumeroEleve);
  const auto position = std::find(ordre.begin(), ordre.end(), AAbsence);
  if (position == ordre.end() || position == ordre.begin()) return false;
  // Only the immediate neighbour in the pupil's order is looked at, so the result depends on that
  // order being by place.
  const uint32_t precedente = *(position - 1);
  return places.DebutDemiJournee(requetes.PlaceFinEffective(precedente)) ==
             places.DebutDemiJournee(absence.PlaceDebut) &&
         !requetes.EstMotifDispense(precedente);
}

// Returns hundredths of a half-day: 100 is one half-day and 250 is two and a half. An unknown
// absence gives 0.
int32_t TCompteursAbsencesBulletin::DemiJourneesAbsence(uint32_t AAbsence, uint32_t APremiere,
                                                        uint32_t ADerniere) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
  if (!absences.ArticleExiste(AAbsence)) return 0;
  TRequetesAbsenceEleve& requetes = RequetesAbsences(FBase);
  const TypeAbsenceEleve absence = absences.Donnees(AAbsence);
  const uint32_t fin = requetes.PlaceFinEffective(AAbsence);
  // The later start lies beyond the earlier end when the two ranges do not meet: an absence on 5
  // to 8 against 9 to 20 compares 9 with 8 and gives 0.
  if (std::max(absence.PlaceDebut, APremiere) > std::min(fin, ADerniere)) return 0;
  if (absence.PlaceDebut >= APremiere && fin <= ADerniere) {
    // Wholly inside the range, the stored figure is returned unchanged for the modes other than
    // DJBrute.
    if (absence.ModeCalculDJBulletin != TypeModeCalculDJBulletin::DJBrute)
      return absence.DemiJourneesBulletin;
    // In DJBrute mode, a half-day shared with the previous absence is taken off here so that it is
    // not counted twice: 200 becomes 100, and 50 stops at 0 instead of going negative.
    const int32_t partagee = DemiJourneePartageeAvecPrecedente(AAbsence) ? 100 : 0;
    return std::max(0, absence.DemiJourneesBulletin - partagee);
  }
  // From here on the absence sticks out of the range on at least one side, and an exemption reason
  // then counts for nothing.
  if (requetes.EstMotifDispense(AAbsence)) return 0;
  switch (absence.ModeCalculDJBulletin) {
    case TypeModeCalculDJBulletin::DJBrute:
      // The query counts whole half-days, hence the factor: 3 half-days give 300.
      return requetes.NombreDemiJournees(AAbsence, APremiere, ADerniere) * 100;
    case TypeModeCalculDJBulletin::DJCalculee:
      return requetes.DemiJourneesCalculees(AAbsence, APremiere, ADerniere);
    // A figure entered by hand cannot be recounted from the places, so it is shared out in
    // proportion to the counted places that fall in the range. With 300 stored, 10 places in all
    // and 4 inside, the result is 120.
    case TypeModeCalculDJBulletin::Personnalise: {
      const int32_t toutes = NombrePlacesComptees(absence.PlaceDebut, fin);
      // Guards the division below when none of the absence's places counts.
      if (toutes == 0) return 0;
      const int32_t dedans =
          NombrePlacesComptees(std::max(absence.PlaceDebut, APremiere), std::min(fin, ADerniere));
      // Rounds to the nearest hundredth, with ties going to the even number under the default
      // rounding mode: 37.5 gives 38 and 12.5 gives 12.
      return static_cast<int32_t>(
          std::nearbyint(static_cast<double>(absence.DemiJourneesBulletin) * dedans / toutes));
    }
  }
  return 0;
}

// An absence has to pass both filters to be counted.
float TCompteursAbsencesBulletin::DemiJourneesAbsencesEleve(uint32_t AEleve, uint32_t APremiere,
                                                            uint32_t ADerniere,
                                                            uint8_t AFiltreJustification,
                                                            uint8_t AFiltreReglee) {
  auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
  // The sum stays in integers and is divided once at the end, so no rounding error builds up from
  // one absence to the next: 150 and 200 make 350, returned as 3.5.
  int64_t centiemes = 0;
  for (const uint32_t numero : AbsencesDe(FBase, AEleve)) {
    const TypeAbsenceEleve& absence = absences.Donnees(numero);
    if (!PasseFiltre(AFiltreJustification, absence.MotifRecevable) ||
        !PasseFiltre(AFiltreReglee, absence.Reglee))
      continue;
    centiemes += DemiJourneesAbsence(numero, APremiere, ADerniere);
  }
  return static_cast<float>(centiemes) / 100;
}

float TCompteursAbsencesBulletin::DemiJourneesAbsenceEleve(uint32_t AEleve,
                                                           uint8_t AFiltreJustification,
                                                           uint8_t AFiltreReglee, TDateTime ADebut,
                                                           TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  if (!PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  return DemiJourneesAbsencesEleve(AEleve, premiere, derniere, AFiltreJustification, AFiltreReglee);
}

// Picks the filters that define a justified absence under the school's setting. One filter is
// narrowed to true (2) and the other left open (3): either the reason must be acceptable, or the
// absence must be settled, but never both at once.
void TCompteursAbsencesBulletin::FiltresJustifiees(uint8_t& AJustification,
                                                   uint8_t& AReglee) const {
  const bool selonNonJustifie =
      ParametresDeBase<TParametresAbsenceEleve>(FBase).GetMesureAbsenteismeSelonNonJustifie();
  AJustification = selonNonJustifie ? 2 : 3;
  AReglee = selonNonJustifie ? 3 : 2;
}

float TCompteursAbsencesBulletin::DemiJourneesJustifieesEleve(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) {
  uint8_t justification = 3;
  uint8_t reglee = 3;
  FiltresJustifiees(justification, reglee);
  return DemiJourneesAbsenceEleve(AEleve, justification, reglee, ADebut, AFin);
}

int32_t TCompteursAbsencesBulletin::NombreDemiJourneesEleve(uint32_t AEleve,
                                                            uint8_t AFiltreJustification,
                                                            TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  if (!PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  constexpr uint8_t KToutes = 3;
  // Asks the query for one count over the pupil's whole range instead of adding up absences, so
  // the stored figures used by DemiJourneesAbsencesEleve play no part here. A negative answer is
  // returned as 0.
  return std::max(0, RequetesAbsences(FBase).NombreDemiJourneesDEleve(
                         AEleve, premiere, derniere, true, AFiltreJustification, KToutes));
}

// The places are worked out once and used for every pupil. Each pupil listed for the class over
// the dates is counted over the whole range, and the result is the sum for the class, not an
// average.
float TCompteursAbsencesBulletin::DemiJourneesAbsenceClasse(uint32_t AClasse, bool AJustifiees,
                                                            TDateTime ADebut, TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  if (!PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  uint8_t justification = 3;
  uint8_t reglee = 3;
  // Otherwise both filters stay at 3, which lets through justified and unjustified absences,
  // settled or not.
  if (AJustifiees) FiltresJustifiees(justification, reglee);
  float total = 0;
  for (const uint32_t eleve : ElevesDeClasse(FBase, AClasse, ADebut, AFin))
    total += DemiJourneesAbsencesEleve(eleve, premiere, derniere, justification, reglee);
  return total;
}

int32_t TCompteursAbsencesBulletin::CoursManquesEleve(uint32_t AEleve, TDateTime ADebut,
                                                      TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  if (!PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  return RequetesAbsences(FBase).PlacesManqueesDEleveSurPlaces(AEleve, premiere, derniere, true);
}

int32_t TCompteursAbsencesBulletin::CoursManquesClasse(uint32_t AClasse, TDateTime ADebut,
                                                       TDateTime AFin) {
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  // Here the places only serve to detect an empty range; the query for a class takes the dates
  // themselves.
  if (!PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  return RequetesAbsences(FBase).PlacesManqueesDeRessource(TypeGenreRessource::Classe, AClasse,
                                                           true, ADebut, AFin);
}

int32_t TCompteursAbsencesBulletin::NombreRetardsEleve(uint32_t AEleve, TDateTime ADebut,
                                                       TDateTime AFin) {
  auto* retards = FBase.Requetes<TRequetesRetard>();
  uint32_t premiere = 0;
  uint32_t derniere = 0;
  // Missing lateness queries give 0 instead of an exception. They are tested first, so in that
  // case the places are not looked up at all.
  if (retards == nullptr || !PlacesDesDates(ADebut, AFin, premiere, derniere)) return 0;
  // Every reason, settled or not; lateness for an exemption reason left out.
  constexpr TypeFiltreBooleen KTous = 3;
  return retards->NombreRetardsDEleveFiltres(AEleve, premiere, {}, KTous, KTous, true, derniere);
}

int32_t TCompteursAbsencesBulletin::NombreRetardsClasse(uint32_t AClasse, TDateTime ADebut,
                                                        TDateTime AFin) {
  auto* retards = FBase.Requetes<TRequetesRetard>();
  // This query works on dates, so reversed dates are ruled out directly and no places are needed.
  if (retards == nullptr || AFin < ADebut) return 0;
  return retards->NombreRetardsDeRessource(AClasse, true, ADebut, AFin);
}

}  // namespace calvane
