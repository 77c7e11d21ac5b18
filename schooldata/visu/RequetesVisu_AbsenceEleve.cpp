/*
 * Builds the display texts of a pupil absence: dates, hours, period and the wording of its
 * justification. Most methods look the row up by number through LigneVisu and return an empty text
 * when there is none. Starts come from the row or the absence query, while ends go through the
 * query, because the stored end may be a marker for an absence still open. PeriodeAbsence
 * assembles the short dates and hours into one phrase, and TextesAbsence puts that phrase beside
 * the pupil and teacher names. The wording methods go through Mot, which picks one of two word
 * families from the absence settings.
 */
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"

#include <array>
#include <cmath>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

namespace {

// The six words measured on unjustified absences, then the six of settled ones.
constexpr std::array kMotsAbsenceVisu{
    TChaineRessource{"RequetesVisu_AbsenceEleve_Justifiee", 99520, "justifiée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_Justifiees", 99521, "justifiées"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_NonJustifiee", 99522, "non justifiée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_NonJustifiees", 99523, "non justifiées"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DetailNonJustifiee", 99524,
                     "dont %d est non justifiée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DetailNonJustifiees", 99525,
                     "dont %d sont non justifiées"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_Reglee", 99526, "réglée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_Reglees", 99527, "réglées"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_NonReglee", 99528, "non réglée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_NonReglees", 99529, "non réglées"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DetailNonReglee", 99530, "dont %d est non réglée"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DetailNonReglees", 99531,
                     "dont %d sont non réglées"}};

// Entries are picked by position, so their order is part of the code: 0 is an open absence, 1 a
// single day, 2 the hours of that day, 3 and 4 the two halves of a period with hours, 5 a period
// without hours, 6 no teacher.
constexpr std::array kTextesAbsenceVisu{
    TChaineRessource{"RequetesVisu_AbsenceEleve_Depuis", 99532, "depuis le %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_Le", 99533, "le %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DeA", 99534, "de %s à %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DuA", 99535, "du %s à %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_AuA", 99536, "au %s à %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_DuAu", 99537, "du %s au %s"},
    TChaineRessource{"RequetesVisu_AbsenceEleve_Aucun", 99538, "aucun"}};

// ARang is a position in the table above and is not range-checked; callers pass constants from 0
// to 6.
std::string TexteAbsenceVisu(size_t ARang) {
  return ChaineRessource(kTextesAbsenceVisu[ARang]);
}

}  // namespace

void EnregistrerRequetesVisu_AbsenceEleve() {
  DeclarerChainesRessources(kMotsAbsenceVisu);
  DeclarerChainesRessources(kTextesAbsenceVisu);
}

// Asks the query instead of reading the row's own PlaceFin, which can hold kPlaceFinOuverte; a
// date or an hour worked out from that marker would be meaningless.
uint32_t TRequetesVisuAbsenceEleve::PlaceFin(uint32_t ANumero) const {
  return FSources.RequetesAbsences.PlaceFinEffective(ANumero);
}

std::string TRequetesVisuAbsenceEleve::DateDebutAbsence(uint32_t ANumero) const {
  const TypeAbsenceEleve* absence = LigneVisu(FSources.Absences, ANumero);
  return absence ? DateLongueVisu(FSources.Places.DateDePlace(absence->PlaceDebut)) : std::string();
}

std::string TRequetesVisuAbsenceEleve::DateFinAbsence(uint32_t ANumero) const {
  // The row is needed only to prove that the absence exists; the end itself comes from PlaceFin.
  if (!LigneVisu(FSources.Absences, ANumero)) return {};
  return DateLongueVisu(FSources.Places.DateDePlace(PlaceFin(ANumero)));
}

std::string TRequetesVisuAbsenceEleve::DateDebutCourte(uint32_t ANumero, bool AAvecAnnee) const {
  if (!LigneVisu(FSources.Absences, ANumero)) return {};
  // The query gives date and time in one number; floor drops the time and leaves the whole day,
  // for example 45000.75 becomes 45000.
  return DateCourteVisu(std::floor(FSources.RequetesAbsences.DateHeureDebut(ANumero)), AAvecAnnee);
}

std::string TRequetesVisuAbsenceEleve::DateFinCourte(uint32_t ANumero, bool AAvecAnnee) const {
  if (!LigneVisu(FSources.Absences, ANumero)) return {};
  return DateCourteVisu(std::floor(FSources.RequetesAbsences.DateHeureFin(ANumero)), AAvecAnnee);
}

std::string TRequetesVisuAbsenceEleve::HeureDebutAbsence(uint32_t ANumero) const {
  const TypeAbsenceEleve* absence = LigneVisu(FSources.Absences, ANumero);
  const uint32_t placesParJour = FSources.Grille.GetPlacesParJour();
  // The grid must have at least one place per day, otherwise the modulo below would divide by
  // zero.
  if (!absence || placesParJour == 0) return {};
  // Places are numbered on through the days, so the remainder is the position within a day: with
  // 20 places per day, place 47 gives 47 % 20 = 7.
  return FSources.LibellesHoraires.LibelleDebutPlace(absence->PlaceDebut % placesParJour);
}

std::string TRequetesVisuAbsenceEleve::HeureFinAbsence(uint32_t ANumero) const {
  const uint32_t placesParJour = FSources.Grille.GetPlacesParJour();
  if (!LigneVisu(FSources.Absences, ANumero) || placesParJour == 0) return {};
  // Takes the end label of the last place, not its start label, so an absence of a single place
  // still spans from the start to the end of that place.
  return FSources.LibellesHoraires.LibelleFinPlace(PlaceFin(ANumero) % placesParJour);
}

std::string TRequetesVisuAbsenceEleve::PeriodeAbsence(uint32_t ANumero, bool AAvecHeures,
                                                      bool AAvecAnnee) const {
  const TypeAbsenceEleve* absence = LigneVisu(FSources.Absences, ANumero);
  if (!absence) return {};
  const std::string debut = DateDebutCourte(ANumero, AAvecAnnee);
  // Tests the stored end, not the effective one, which would make an open absence look finished.
  // This comes before the single-day test, and AAvecHeures has no effect on an open absence.
  if (absence->PlaceFin == TRequetesAbsenceEleve::kPlaceFinOuverte)
    return Formater(TexteAbsenceVisu(0), {debut});
  // On a single day the date is written once and the hours, when asked for, follow it: "le D de H1
  // à H2".
  if (FSources.RequetesAbsences.EstSurUnSeulJour(ANumero)) {
    std::string texte = Formater(TexteAbsenceVisu(1), {debut});
    if (AAvecHeures)
      texte += " " + Formater(TexteAbsenceVisu(2),
                              {HeureDebutAbsence(ANumero), HeureFinAbsence(ANumero)});
    return texte;
  }
  const std::string fin = DateFinCourte(ANumero, AAvecAnnee);
  // Over several days each hour stays with its own date, giving "du D1 à H1 au D2 à H2"; the two
  // formats are joined here by a space.
  if (AAvecHeures)
    return Formater(TexteAbsenceVisu(3), {debut, HeureDebutAbsence(ANumero)}) + " " +
           Formater(TexteAbsenceVisu(4), {fin, HeureFinAbsence(ANumero)});
  return Formater(TexteAbsenceVisu(5), {debut, fin});
}

std::vector<std::string> TRequetesVisuAbsenceEleve::TextesAbsence(uint32_t ANumero) const {
  const TypeAbsenceEleve* absence = LigneVisu(FSources.Absences, ANumero);
  if (!absence) return {};
  // The order of the three texts is fixed: period with hours and year, pupil, teacher. A teacher
  // number of 0 means that none is recorded and gives "aucun" without a lookup.
  return {PeriodeAbsence(ANumero, true, true),
          FSources.VisuEleves.Nom(absence->NumeroEleve, MNP_Nom_Prenom),
          absence->NumeroProfesseur == 0
              ? TexteAbsenceVisu(6)
              : FSources.VisuProfesseurs.NomAvecOptions(absence->NumeroProfesseur, true, true)};
}

std::string TRequetesVisuAbsenceEleve::Mot(uint8_t ARang) const {
  // The offset selects the half of the table: rank 3 reads entry 3, "non justifiées", or entry 6 +
  // 3 = 9, "non réglées". ARang must stay within 0 to 5, and both halves must keep the same order.
  const size_t famille = FSources.ParametresAbsences.GetMesureAbsenteismeSelonNonJustifie() ? 0 : 6;
  return ChaineRessource(kMotsAbsenceVisu[famille + ARang]);
}

std::string TRequetesVisuAbsenceEleve::MotJustifiee() const {
  return Mot(0);
}
std::string TRequetesVisuAbsenceEleve::MotJustifiees() const {
  return Mot(1);
}
std::string TRequetesVisuAbsenceEleve::MotNonJustifiee() const {
  return Mot(2);
}
std::string TRequetesVisuAbsenceEleve::MotNonJustifiees() const {
  return Mot(3);
}
std::string TRequetesVisuAbsenceEleve::DetailNonJustifiee() const {
  return Mot(4);
}
std::string TRequetesVisuAbsenceEleve::DetailNonJustifiees() const {
  return Mot(5);
}

}  // namespace calvane
