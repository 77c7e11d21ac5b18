/*
 * Keeps the rows of a roll call in pupil order, finds them again by position or by pupil, and
 * decides which cells are locked. A lock test starts from the mode that FContexte gives the
 * column, then looks at the caller's rights, and last at who entered the event the row points to.
 * The context must therefore be in place before EstVerrouillee is called. The row supplies only
 * event numbers and flags, and the events themselves are read from their tables at each test.
 */
#include "web/viescolaire/AffichageListeAppelProf.h"

#include <algorithm>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"

namespace calvane {

// Whatever ChampTri the caller set is overwritten here. Without the index every rank is 0, so rows
// simply keep their order of arrival. The insertion may move the rows, so references and pointers
// obtained earlier from GetLigne or LigneDEleve must not be used after it.
void TAffichageListeAppelProf::AjouterLigne(TypeAffLigneEleveAppel ALigne) {
  auto* tri = TableDeBase<TXiEleve>(FBase).IndexNomPrenomNaissance();
  ALigne.ChampTri = tri ? tri->RangDeNumero(ALigne.NumeroEleve) : 0;
  // Equal ranks keep the order in which the rows came.
  auto place = std::upper_bound(FLignes.begin(), FLignes.end(), ALigne.ChampTri,
                                [](int32_t ATri, const TypeAffLigneEleveAppel& ALigneTriee) {
                                  return ATri < ALigneTriee.ChampTri;
                                });
  // With ranks 3, 5 and 8 in place, a new row of rank 5 goes in at position 2, just before the 8.
  FLignes.insert(place, std::move(ALigne));
}

// Past the end, the reference is to one static row shared by all callers, so a caller cannot tell
// by null that the position was wrong.
const TypeAffLigneEleveAppel& TAffichageListeAppelProf::GetLigne(size_t APosition) const {
  static const TypeAffLigneEleveAppel vide;
  return APosition < FLignes.size() ? FLignes[APosition] : vide;
}

// A linear search, because the rows are sorted by rank and not by pupil number.
const TypeAffLigneEleveAppel* TAffichageListeAppelProf::LigneDEleve(uint32_t AEleve) const {
  for (const TypeAffLigneEleveAppel& ligne : FLignes)
    if (ligne.NumeroEleve == AEleve) return &ligne;
  return nullptr;
}

// A column or genre beyond its mode array counts as hidden, which EstVerrouillee then treats as
// locked. Observation cells take their mode from the genre of their kind, and a kind with no row
// is handled as OVS_Autres.
uint8_t TAffichageListeAppelProf::ModeColonne(TypeColonneDetail AColonne,
                                              uint32_t AObservation) const {
  if (AColonne != ccObservation)
    return AColonne < FContexte.ModesColonnes.size() ? FContexte.ModesColonnes[AColonne]
                                                     : KModeColonneCachee;
  auto& observations = TableDeBase<TXiObservation>(FBase);
  const TypeGenreObservationVS genre = observations.ArticleExiste(AObservation)
                                           ? observations.Donnees(AObservation).GenreObservation
                                           : OVS_Autres;
  return genre < FContexte.ModesObservations.size() ? FContexte.ModesObservations[genre]
                                                    : KModeColonneCachee;
}

// Protects an event that someone else entered. A teacher number of 0 never counts as the caller's
// own, even when the context's number is 0 too. For example, an event entered by teacher 12 is
// open to 12, but locked for teacher 15 unless the row's ModifAbsenceVSAutorisee is set.
bool TAffichageListeAppelProf::EstVerrouilleeSaisieAutre(
    uint32_t ANumeroProfesseurSaisie, const TypeAffLigneEleveAppel& ALigne) const {
  if (ANumeroProfesseurSaisie != 0 && ANumeroProfesseurSaisie == FContexte.NumeroProfesseur)
    return false;
  return !ALigne.ModifAbsenceVSAutorisee && FContexte.GenreAuteur != GIA_Administratif;
}

bool TAffichageListeAppelProf::EstVerrouillee(const TypeAffLigneEleveAppel& ALigne,
                                              TypeColonneDetail AColonne,
                                              uint32_t AObservation) const {
  // The mode comes first, so the cases below can only restrict an editable column further and
  // never reopen another.
  if (ModeColonne(AColonne, AObservation) != KModeColonneEditable) return true;
  switch (AColonne) {
    case ccAbsence:
    case ccRetard: {
      // The school life's sheet grants its absences and lateness by its own entry states, which
      // the column's mode holds: the teachers' rights are not theirs to lack, and they change
      // what a teacher entered as they may delete it.
      if (FContexte.GenreAuteur == GIA_Personnel) return false;
      TRequetesAutorisation autorisations(TableDeBase<TXiAutorisationProfesseur>(FBase),
                                          TableDeBase<TXiProfesseur>(FBase));
      const bool droit = AColonne == ccAbsence
                             ? TService::AutoriseAppelAbsences(FContexte.Utilisateur, autorisations)
                             : TService::AutoriseAppelRetards(FContexte.Utilisateur, autorisations);
      // Tested before the event is looked up, so without the right even an empty cell is locked.
      if (!droit) return true;
      if (AColonne == ccAbsence) {
        auto& absences = TableDeBase<TXiAbsenceEleve>(FBase);
        // With no event, or a number whose row is gone, there is no other person's entry to
        // protect and the right alone is enough.
        if (ALigne.Absence == 0 || !absences.ArticleExiste(ALigne.Absence)) return false;
        return EstVerrouilleeSaisieAutre(absences.Donnees(ALigne.Absence).NumeroProfesseur, ALigne);
      }
      auto& retards = TableDeBase<TXiRetard>(FBase);
      if (ALigne.Retard == 0 || !retards.ArticleExiste(ALigne.Retard)) return false;
      return EstVerrouilleeSaisieAutre(retards.Donnees(ALigne.Retard).NumeroProfesseur, ALigne);
    }
    case ccPunition:
      // A punishment whose session is dated is no longer the teacher's to change; homework
      // stays his.
      return ALigne.Punition != 0 && ALigne.GenrePunition != GP_Devoir &&
             TableDeBase<TXiProgrammationPunition>(FBase).EstDatee(ALigne.ProgPunition);
    case ccObservation: {
      if (FContexte.GenreAuteur == GIA_Administratif) return false;
      auto compteur = ALigne.ListeObservationsObjects.find(AObservation);
      // A kind for which the row holds no counter cannot be entered for this pupil.
      if (compteur == ALigne.ListeObservationsObjects.end()) return true;
      auto& individuelles = TableDeBase<TXiObservationIndividuEleve>(FBase);
      const uint32_t individuelle = compteur->second.ObservationIndEleve;
      if (individuelle == 0 || !individuelles.ArticleExiste(individuelle)) return false;
      const TypeObservationIndividuEleve& observation = individuelles.Donnees(individuelle);
      auto& genres = TableDeBase<TXiObservation>(FBase);
      // The kind of origin OCO_Pre_ObservationParents stays open whoever wrote the observation.
      // The test against 0 keeps an observation without kind from matching a failed lookup.
      if (observation.NumeroObservation != 0 &&
          observation.NumeroObservation == genres.ObservationDOrigine(OCO_Pre_ObservationParents))
        return false;
      // Genre and number must both match, since a number alone does not say which sort of
      // individual it belongs to. Even the author loses the cell once DTVisuWeb is above 0.
      const bool deLAuteur = observation.GenreIndividu == FContexte.GenreAuteur &&
                             observation.NumeroIndividu == FContexte.NumeroAuteur;
      return !(deLAuteur && observation.DTVisuWeb <= 0);
    }
    default:
      return false;
  }
}

}  // namespace calvane
