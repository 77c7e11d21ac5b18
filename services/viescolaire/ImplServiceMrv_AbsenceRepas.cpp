/*
 * Keeps the pupils' meal absences, where one record for a pupil and a day holds a set of states
 * for lunch and another for dinner. A state change looks up the record of the day, has NouvelEtat
 * compute the new set, then creates, updates or deletes the record. A change of absence over a
 * range of grid places comes down to the same path, meal by meal, through Planifier. The array
 * operations repeat the unit operation on their elements, and plain fields are written one at a
 * time through ModifierChampService. Follow-ups are tied to the record: they are created once it
 * is effective and validated, and removed before it is.
 */
#include "services/viescolaire/ImplServiceMrv_AbsenceRepas.h"

#include <cmath>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "services/viescolaire/ServiceMrv_ControleDemiPension.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

namespace {

// Looks through the sets of all the meals, so a state found on one meal is enough.
bool AUnEtat(const TypeGenreAbsenceRepas& AEtats, TypeEtatAbsenceRepas AEtat) {
  for (const TypeSetEtatAbsenceRepas& etats : AEtats.Elements)
    if (etats.Contient(AEtat)) return true;
  return false;
}

void Basculer(TypeSetEtatAbsenceRepas& AEtats, TypeEtatAbsenceRepas AEtat) {
  if (AEtats.Contient(AEtat))
    AEtats.Exclure(AEtat);
  else
    AEtats.Inclure(AEtat);
}

void Mettre(TypeSetEtatAbsenceRepas& AEtats, TypeEtatAbsenceRepas AEtat, bool AAvec) {
  if (AAvec)
    AEtats.Inclure(AEtat);
  else
    AEtats.Exclure(AEtat);
}

}  // namespace

// Computes the set of one meal without touching the base. The states pull each other along: a
// toggled or added validation brings the effective state with it, and losing the effective state
// loses the validation. AAVenir extends the effect of a validation to the forecast. Returns false
// for an action it does not know.
bool TServiceAbsenceRepas::NouvelEtat(TypeSetEtatAbsenceRepas AAvant, TypeEtatAbsenceRepas AEtat,
                                      TypeGenreActionEtatAbsenceRepas AAction, bool AAVenir,
                                      bool ATjsPermettreEnleverEtatPrevu,
                                      TypeSetEtatAbsenceRepas& AApres) {
  // AApres starts as a copy, so states that no rule below touches are kept, and an unknown action
  // leaves it equal to AAvant.
  AApres = AAvant;
  if (AAction == tGEAR_Change) {
    Basculer(AApres, AEtat);
    // A forecast set by toggling also counts as effective: {} becomes {Prevue, Effective}, and a
    // second toggle gives {} again. Once validated, the effective state outlives the forecast:
    // {Prevue, Effective, Validee} becomes {Effective, Validee}.
    if (AEtat == EAR_Prevue) {
      if (AApres.Contient(EAR_Prevue))
        AApres.Inclure(EAR_Effective);
      else if (!AApres.Contient(EAR_Validee))
        AApres.Exclure(EAR_Effective);
    } else if (AEtat == EAR_Effective) {
      // A validation cannot stand without the effective state. Toggling Effective on adds nothing
      // else.
      if (!AApres.Contient(EAR_Effective)) AApres.Exclure(EAR_Validee);
    } else {
      // The effective state follows the validation both ways, and so does the forecast when
      // AAVenir is true. With AAVenir, {Prevue, Effective} becomes all three states, then {} on
      // the next toggle; without it, toggling the validation off the full set leaves {Prevue}.
      // ATjsPermettreEnleverEtatPrevu plays no part in a toggle.
      const bool validee = AApres.Contient(EAR_Validee);
      Mettre(AApres, EAR_Effective, validee);
      if (AAVenir) Mettre(AApres, EAR_Prevue, validee);
    }
    return true;
  }
  if (AAction != tGEAR_Ajoute && AAction != tGEAR_Enleve) return false;
  const bool ajoute = AAction == tGEAR_Ajoute;
  // Adding a state already there, or removing one already missing, changes nothing, not even the
  // linked states: adding Prevue to {Prevue} does not bring Effective. Unlike a toggle, the same
  // request can thus be repeated without further effect.
  if (AAvant.Contient(AEtat) == ajoute) return true;
  Mettre(AApres, AEtat, ajoute);
  if (AEtat == EAR_Prevue) {
    Mettre(AApres, EAR_Effective, AApres.Contient(EAR_Prevue));
  } else if (AEtat == EAR_Effective) {
    if (!AApres.Contient(EAR_Effective)) AApres.Exclure(EAR_Validee);
  } else if (AApres.Contient(EAR_Validee)) {
    AApres.Inclure(EAR_Effective);
    if (AAVenir) AApres.Inclure(EAR_Prevue);
  } else {
    // Removing the validation takes the effective state away, but the forecast goes only if
    // AAVenir and the caller's permission are both true. From {Prevue, Effective, Validee}, the
    // result is {} with both and {Prevue} otherwise.
    AApres.Exclure(EAR_Effective);
    if (AAVenir && ATjsPermettreEnleverEtatPrevu) AApres.Exclure(EAR_Prevue);
  }
  return true;
}

TXiAbsenceRepas& TServiceAbsenceRepas::Absences() const {
  return TableDeBase<TXiAbsenceRepas>(Base());
}

// Throws rather than returning null, so callers use the result without a test. The cast to a
// reference throws as well if the base is not a TBaseXiMrv.
TRequetesPlaces& TServiceAbsenceRepas::Places() const {
  TRequetesPlaces* places = dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesPlaces>();
  if (!places) throw Exception("Requêtes absentes TRequetesPlaces");
  return *places;
}

TRequetesAbsenceRepas& TServiceAbsenceRepas::Requetes() const {
  TRequetesAbsenceRepas* requetes =
      dynamic_cast<TBaseXiMrv&>(Base()).Requetes<TRequetesAbsenceRepas>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesAbsenceRepas");
  return *requetes;
}

// Creates the follow-up of an absence that is both effective and validated, the two states being
// looked for over all its meals. It reads the stored record, so it must be called after the states
// are written.
void TServiceAbsenceRepas::CreerSuiviSiValide(uint32_t AAbsenceRepas) {
  const TypeGenreAbsenceRepas& etats = Absences().Donnees(AAbsenceRepas).GenreAbsenceRepas;
  if (!AUnEtat(etats, EAR_Effective) || !AUnEtat(etats, EAR_Validee)) return;
  auto& suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base());
  // One follow-up is enough: without this test, each later change of a validated absence would add
  // another.
  if (!suivis.NumerosDeSuivi(AAbsenceRepas, GAR_AbsenceRepas).empty()) return;
  TypeSuiviAbsenceRetard suivi = suivis.NouvelArticle();
  suivi.GenreAbsenceRetard = GAR_AbsenceRepas;
  suivi.NumeroElement = AAbsenceRepas;
  uint32_t cree = 0;
  ServiceDe<IServiceSuiviAbsenceRetard>(*this)->Creer(suivi, cree);
}

void TServiceAbsenceRepas::Creer(uint32_t ANumeroEleve, TDateTime ADateRepas,
                                 TypeGenreRepasEleve AGenreRepas,
                                 TypeSetEtatAbsenceRepas ASetEtatRepas, uint32_t& ANumeroCree) {
  // Cleared first, so that a failure before the record is created leaves 0 and not the caller's
  // old value.
  ANumeroCree = 0;
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceRepas absence = Absences().NouvelArticle();
    absence.NumeroEleve = ANumeroEleve;
    absence.DateRepas = ADateRepas;
    // Only the entered meal is filled; the other one stays as NouvelArticle gives it.
    absence.GenreAbsenceRepas[AGenreRepas] = ASetEtatRepas;
    ANumeroCree = Absences().Creer(absence);
    CreerSuiviSiValide(ANumeroCree);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceRepas::CreerPourTableauEleves(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADateRepas,
    TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas ASetEtatRepas,
    TypeOptionOperationTableau AOption) {
  // The elements are pupils: the result names the failed ones by the pupils' Idents.
  return CreerTableauService(ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()),
                             [&](uint32_t AEleve) {
                               // The number of each created absence is dropped here: the caller
                               // gets only the result of the whole operation.
                               uint32_t cree = 0;
                               Creer(AEleve, ADateRepas, AGenreRepas, ASetEtatRepas, cree);
                             });
}

// An absence always gets a reason: 0 is replaced by the "not yet known" one. The parameter is a
// reference, so the caller's record is changed too.
void TServiceAbsenceRepas::Modifier(uint32_t ANumeroAbsenceRepas, TypeAbsenceRepas& AAbsenceRepas) {
  if (AAbsenceRepas.NumeroMotif == 0)
    AAbsenceRepas.NumeroMotif = TableDeBase<TXiMotifAbsenceEleve>(Base()).MotifNonEncoreConnu();
  ModifierArticleService(*this, Absences(), ANumeroAbsenceRepas, AAbsenceRepas, false);
}

// Replaces the whole set of the meal by this single state. It does not add the state to those
// already there.
void TServiceAbsenceRepas::ModifierGenreRepas(uint32_t ANumeroAbsenceRepas,
                                              TypeGenreRepasEleve AGenreRepas,
                                              TypeEtatAbsenceRepas AEtatRepas) {
  ModifierGenresRepas(ANumeroAbsenceRepas, AGenreRepas, TypeSetEtatAbsenceRepas{AEtatRepas});
}

// Stores the set as given, without the linking rules of NouvelEtat and without creating a
// follow-up. A caller that needs either must do it around this call, as the entry by date does.
void TServiceAbsenceRepas::ModifierGenresRepas(uint32_t ANumeroAbsenceRepas,
                                               TypeGenreRepasEleve AGenreRepas,
                                               TypeSetEtatAbsenceRepas ASetEtatRepas) {
  ModifierChampService(*this, Absences(), ANumeroAbsenceRepas, [&](TypeAbsenceRepas& AAbsence) {
    AAbsence.GenreAbsenceRepas[AGenreRepas] = ASetEtatRepas;
  });
}

TRef<IResultat> TServiceAbsenceRepas::ModifierGenresRepasTableau(
    const std::vector<uint32_t>& ATableauAbsenceRepas, TypeGenreRepasEleve AGenreRepas,
    TypeSetEtatAbsenceRepas ASetEtatRepas, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(ATableauAbsenceRepas, AOption, Absences(), [&](uint32_t AAbsence) {
    ModifierGenresRepas(AAbsence, AGenreRepas, ASetEtatRepas);
  });
}

// Generates the setter of one field. Verification is an expression run before the write, so a
// number that it refuses by throwing never reaches the record; (void)0 means no check. It names
// the parameter directly, so Parametre and the name used in Verification must stay the same.
#define CALVANE_REPAS_SETTER(Nom, Type, Parametre, Champ, Modifiable, Verification)   \
  void TServiceAbsenceRepas::Nom(uint32_t ANumeroAbsenceRepas, Type Parametre) {      \
    Verification;                                                                     \
    ModifierChampService(                                                             \
        *this, Absences(), ANumeroAbsenceRepas,                                       \
        [&](TypeAbsenceRepas& AAbsence) { AAbsence.Champ = Parametre; }, Modifiable); \
  }
// Generates the array form of a setter. It goes through the unit method named by Unitaire, so the
// check of that method is made again for each absence.
#define CALVANE_REPAS_TABLEAU(Nom, Type, Parametre, Unitaire)                                     \
  TRef<IResultat> TServiceAbsenceRepas::Nom(const std::vector<uint32_t>& ATableauAbsenceRepas,    \
                                            Type Parametre, TypeOptionOperationTableau AOption) { \
    return ModifierTableauService(ATableauAbsenceRepas, AOption, Absences(),                      \
                                  [&](uint32_t AAbsence) { Unitaire(AAbsence, Parametre); });     \
  }
CALVANE_REPAS_SETTER(ModifierReglement, bool, ARegle, Reglee, false, (void)0)
CALVANE_REPAS_TABLEAU(ModifierReglementTableau, bool, AReglee, ModifierReglement)
CALVANE_REPAS_SETTER(ModifierLettreType, uint32_t, ANumeroLettreType, NumeroLettreType, false,
                     TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType,
                                                                              true))
CALVANE_REPAS_TABLEAU(ModifierLettreTypeTableau, uint32_t, ANumeroLettreType, ModifierLettreType)
CALVANE_REPAS_SETTER(ModifierSMSType, uint32_t, ANumeroSMSType, NumeroSMSType, false,
                     TableDeBase<TXiSMSType>(Base()).VerifierArticleExiste(ANumeroSMSType, true))
CALVANE_REPAS_TABLEAU(ModifierSMSTypeTableau, uint32_t, ANumeroSMSType, ModifierSMSType)
CALVANE_REPAS_SETTER(ModifierEnvoyerSMS, bool, AEnvoyerSMS, EnvoyerSMS, true, (void)0)
CALVANE_REPAS_TABLEAU(ModifierEnvoyerSMSTableau, bool, AEnvoyerSMS, ModifierEnvoyerSMS)
CALVANE_REPAS_SETTER(ModifierDateEcheance, TDateTime, ADateEcheance, DateEcheance, false, (void)0)
CALVANE_REPAS_TABLEAU(ModifierDateEcheanceTableau, TDateTime, ADateEcheance, ModifierDateEcheance)
CALVANE_REPAS_SETTER(ModifierEnvoyerLettre, bool, AEnvoyerLettre, EnvoyerLettre, true, (void)0)
CALVANE_REPAS_TABLEAU(ModifierEnvoyerLettreTableau, bool, AEnvoyerLettre, ModifierEnvoyerLettre)
CALVANE_REPAS_SETTER(ModifierMotif, uint32_t, ANumeroMotif, NumeroMotif, true,
                     TableDeBase<TXiMotifAbsenceEleve>(Base()).VerifierArticleExiste(ANumeroMotif,
                                                                                     false))
CALVANE_REPAS_TABLEAU(ModifierMotifTableau, uint32_t, ANumeroMotif, ModifierMotif)
#undef CALVANE_REPAS_TABLEAU
#undef CALVANE_REPAS_SETTER

void TServiceAbsenceRepas::ModifierPourPublipostage(uint32_t ANumeroAbsenceRepas,
                                                    uint32_t ANumeroLettreType,
                                                    TDateTime ADateEcheance, bool AEnvoyerLettre) {
  // The check comes before the change, and the three fields are then written in a single
  // modification rather than by three setters.
  TableDeBase<TXiLettreType>(Base()).VerifierArticleExiste(ANumeroLettreType, true);
  ModifierChampService(*this, Absences(), ANumeroAbsenceRepas, [&](TypeAbsenceRepas& AAbsence) {
    AAbsence.NumeroLettreType = ANumeroLettreType;
    AAbsence.DateEcheance = ADateEcheance;
    AAbsence.EnvoyerLettre = AEnvoyerLettre;
  });
}

TRef<IResultat> TServiceAbsenceRepas::CreerSupprimerOuModifierPourTableauElevesALaDate(
    const std::vector<uint32_t>& ATableauEleves, TDateTime ADate, TypeGenreRepasEleve AGenreDuRepas,
    TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu, TypeOptionOperationTableau AOption) {
  // The elements are pupils and not absences, hence the pupils' table: a pupil may have no absence
  // on that date yet.
  return ModifierTableauService(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
        CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, ADate, AGenreDuRepas, AEtatDuRepas,
                                                       AGenreAction, ATjsPermettreEnleverEtatPrevu);
      });
}

// Applies one action to one meal of a pupil's day. The resulting set decides what happens to the
// record: a set with states creates or updates it, an empty one clears the meal or deletes the
// whole record.
void TServiceAbsenceRepas::CreerSupprimerOuModifierPourEleveNumeroALaDate(
    uint32_t ANumeroEleve, TDateTime ADate, TypeGenreRepasEleve AGenreDuRepas,
    TypeEtatAbsenceRepas AEtatDuRepas, TypeGenreActionEtatAbsenceRepas AGenreAction,
    bool ATjsPermettreEnleverEtatPrevu) {
  auto& controles = TableDeBase<TXiControleDemiPension>(Base());
  const auto* configuration = ParametresDeBaseSiPresent<TParametresConfiguration>(Base());
  // A forecast is dropped without an error when the control of that meal is locked, the
  // configuration is missing or the half-board management of the meal is off. The null test must
  // come before the configuration is read. The other states are not held back by these conditions.
  if (AEtatDuRepas == EAR_Prevue &&
      (controles.EstVerrouille(AGenreDuRepas, ADate) || !configuration ||
       !configuration->GetActivationGestionDemiPension(static_cast<int32_t>(AGenreDuRepas))))
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    // The search is by pupil and day, not by meal: if lunch is already recorded, a dinner entered
    // later joins the same record.
    const uint32_t existante = Absences().AbsenceRepasDEleveALaDate(ANumeroEleve, ADate);
    const TypeSetEtatAbsenceRepas x =
        existante ? Absences().Donnees(existante).GenreAbsenceRepas[AGenreDuRepas]
                  : TypeSetEtatAbsenceRepas{};
    TypeSetEtatAbsenceRepas y;
    // SaisieRepasPossible supplies AAVenir, which decides whether a validation also moves the
    // forecast.
    if (!NouvelEtat(x, AEtatDuRepas, AGenreAction,
                    Requetes().SaisieRepasPossible(AGenreDuRepas, ADate),
                    ATjsPermettreEnleverEtatPrevu, y))
      throw EOperationNonApplicable("Action inconnue sur l'état d'un repas");
    if (!y.Vide()) {
      if (existante) {
        ModifierGenresRepas(existante, AGenreDuRepas, y);
        // ModifierGenresRepas only writes the set, so the follow-up is asked for here. Creer,
        // below, does it by itself.
        CreerSuiviSiValide(existante);
      } else if (Places().JourOuvre(true, ADate)) {
        uint32_t cree = 0;
        Creer(ANumeroEleve, ADate, AGenreDuRepas, y, cree);
      }
    } else if (existante) {
      // The record is shared by both meals, so it is deleted only when the other one is empty too.
      // With lunch {Prevue, Effective} and dinner {Effective}, emptying lunch keeps the record for
      // dinner; emptying dinner next deletes it.
      const TypeGenreRepasEleve autre = AGenreDuRepas == RepasMidi ? RepasSoir : RepasMidi;
      if (!Absences().Donnees(existante).GenreAbsenceRepas[autre].Vide())
        ModifierGenresRepas(existante, AGenreDuRepas, {});
      else
        Supprimer(existante);
    }
    return {};
  });
}

// Brings the forecast of one meal to the wanted value, and gives a newly created absence the
// reason of the pupil's absence at APlaceRepas.
void TServiceAbsenceRepas::Planifier(uint32_t AEleve, TDateTime AJour, TypeGenreRepasEleve ARepas,
                                     bool APrevue, uint32_t APlaceRepas) {
  const uint32_t existante = Absences().AbsenceRepasDEleveALaDate(AEleve, AJour);
  const bool prevue =
      existante && Absences().Donnees(existante).GenreAbsenceRepas[ARepas].Contient(EAR_Prevue);
  // The action below is a toggle, so this test is required: without it, asking for a forecast
  // already there would remove it.
  if (prevue == APrevue) return;
  CreerSupprimerOuModifierPourEleveNumeroALaDate(AEleve, AJour, ARepas, EAR_Prevue, tGEAR_Change,
                                                 true);
  // Only a record created by this call takes a reason, so one already stored is not overwritten.
  // When lunch and dinner of the same day are planned in turn, lunch creates the record and dinner
  // finds it, leaving its reason alone.
  if (existante || !APrevue) return;
  const uint32_t creee = Absences().AbsenceRepasDEleveALaDate(AEleve, AJour);
  // The entry may have created nothing: the control is locked, the management is off or the day is
  // not open.
  if (creee == 0) return;
  auto& absences = TableDeBase<TXiAbsenceEleve>(Base());
  const std::vector<uint32_t> dessus =
      absences.AbsencesDEleveSurPlaces(AEleve, APlaceRepas, APlaceRepas);
  if (dessus.empty()) return;
  // If several absences cover the place, the first one gives its reason. No reason, or the "not
  // yet known" one, is not copied.
  const uint32_t motif = absences.NumeroMotif(dessus.front());
  if (motif != 0 && !TableDeBase<TXiMotifAbsenceEleve>(Base()).EstMotifNonEncoreConnu(motif))
    ModifierMotif(creee, motif);
}

// Carries a creation or removal of absence between two places, both included, over to the
// forecasts of the meals that the range covers. It does nothing for an unknown pupil, or for one
// whose regime is missing or has GenreRegime 0.
void TServiceAbsenceRepas::
    CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision(
        uint32_t ANumeroEleve, uint32_t APlaceDebut, uint32_t APlaceFin, bool APourCreation) {
  auto& eleves = TableDeBase<TXiEleve>(Base());
  auto& regimes = TableDeBase<TXiRegimeEleve>(Base());
  if (!eleves.ArticleExiste(ANumeroEleve)) return;
  const TypeEleve& eleve = eleves.Donnees(ANumeroEleve);
  const uint32_t regime = eleve.ScolariteActive.NumeroRegimeEleve;
  if (!regimes.ArticleExiste(regime) || regimes.Donnees(regime).GenreRegime == 0) return;
  TRequetesPlaces& places = Places();
  const auto& grille = ParametresDeBase<TParametresGrille>(Base());
  const uint32_t ppj = places.PlacesParJour();
  // Guards the divisions by ppj below and refuses a reversed range.
  if (ppj == 0 || APlaceFin < APlaceDebut) return;
  auto& controles = TableDeBase<TXiControleDemiPension>(Base());
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t premierJour = APlaceDebut / ppj, dernierJour = APlaceFin / ppj;
    // Taken once, so that all the days are compared with the same moment. It is signed, and the
    // places are widened to int64_t before the comparison, so no unsigned conversion can distort
    // the result.
    const int64_t n = places.PlaceDeDateHeure(Requetes().Maintenant());
    for (uint32_t jour = premierJour; jour <= dernierJour; ++jour) {
      const uint32_t premiere = jour * ppj;
      // lm stands for lunch, the last place before the half-day limit, and ld for dinner, the last
      // place of the day. With 20 places a day and a limit of 10, day 2 starts at 40, with lm 49
      // and ld 59.
      const uint32_t lm = premiere + grille.GetPlaceDemiJourneeAbsence() - 1;
      const uint32_t ld = premiere + ppj - 1;
      // sd and ed are the part of the range that falls on this day. With those numbers, 45 to 75
      // gives 45 to 59 on day 2, so lunch and dinner, then 60 to 75 on day 3, so lunch at 69 but
      // no dinner, as 79 is not reached.
      const uint32_t sd = jour == premierJour ? APlaceDebut : premiere;
      const uint32_t ed =
          jour == premierJour ? std::min(APlaceFin, ld) : (jour == dernierJour ? APlaceFin : ld);
      // The whole part of a TDateTime is the day; the time of the place is dropped because meals
      // are looked up by date.
      const TDateTime date = std::floor(places.DateDePlace(premiere));
      const int32_t indice = grille.IndiceJourDeDate(date);
      // A date outside the seven days of the weekly regime gets an empty mask, so neither meal is
      // planned for it.
      const uint8_t semaine =
          indice >= 0 && indice < 7 ? eleve.RegimeHebdomadaire[indice] : uint8_t{0};
      if (int64_t{lm} > n && sd <= lm && lm <= ed && (semaine & RepasDe(RepasMidi)) != 0 &&
          !controles.EstVerrouille(RepasMidi, date))
        Planifier(ANumeroEleve, date, RepasMidi, APourCreation, lm);
      // Reaching the last place of the day is enough: sd can never be after it, so it needs no
      // test here.
      if (ed == ld && (semaine & RepasDe(RepasSoir)) != 0 &&
          !controles.EstVerrouille(RepasSoir, date) && (!APourCreation || int64_t{ed} > n))
        Planifier(ANumeroEleve, date, RepasSoir, APourCreation, ld);
    }
    return {};
  });
}

// Removes the absence with all that hangs on it, in one transaction. The record is read first,
// because its date and states are still needed for the half-board control, and it is deleted last.
void TServiceAbsenceRepas::Supprimer(uint32_t ANumeroAbsenceRepas) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeAbsenceRepas absence;
    Absences().LireArticle(ANumeroAbsenceRepas, absence);
    const std::vector<uint32_t> suivis = TableDeBase<TXiSuiviAbsenceRetard>(Base()).NumerosDeSuivi(
        ANumeroAbsenceRepas, GAR_AbsenceRepas);
    if (!suivis.empty())
      ServiceDe<IServiceSuiviAbsenceRetard>(*this)->SupprimerTableau(suivis, OOT_AnnulerSiErreur);
    // Each meal is reported to the half-board control as going from its stored states to none, an
    // empty meal included.
    for (const TypeGenreRepasEleve repas : {RepasMidi, RepasSoir})
      ServiceDe<IServiceControleDemiPension>(*this)->GererSurModificationGenreAbsenceRepasALaDate(
          repas, absence.DateRepas, absence.GenreAbsenceRepas[repas], {});
    Absences().Supprimer(ANumeroAbsenceRepas);
    return {};
  });
}

TRef<IResultat> TServiceAbsenceRepas::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAbsenceRepas, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAbsenceRepas, AOption, Absences(),
                                 [&](uint32_t AAbsence) { Supprimer(AAbsence); });
}

void TServiceAbsenceRepas::SupprimerToutesLesAbsencesRepasDePlusDUnAn() {
  // A local list, so the deletions do not alter what is being walked through.
  const std::vector<uint32_t> anciennes = Absences().AbsencesRepasDePlusDUnAn();
  if (!anciennes.empty()) SupprimerTableau(anciennes, OOT_ContinuerSiErreur);
}

void TServiceAbsenceRepas::DeclarerProxies() {
  // Built once, at the first call, and kept for the later ones. It holds only names, so it does
  // not depend on a base; the tables are supplied at each call below. The compiler does not check
  // these names against the interface: a renamed method or parameter must be changed here too.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroEleve", "Eleve"},
        {"Creer", "ANumeroCree", "AbsenceRepas"},
        {"CreerPourTableauEleves", "ATableauEleves.Elements", "Eleve"},
        {"CreerSupprimerOuModifierPourTableauElevesALaDate", "ATableauEleves.Elements", "Eleve"},
        {"CreerSupprimerOuModifierPourEleveNumeroALaDate", "ANumeroEleve", "Eleve"},
        {"CreationOuSuppressionEntreLesPlacesPourEleveNumeroEntraineModificationPrevision",
         "ANumeroEleve", "Eleve"},
        {"ModifierLettreType", "ANumeroLettreType", "LettreType"},
        {"ModifierLettreTypeTableau", "ANumeroLettreType", "LettreType"},
        {"ModifierPourPublipostage", "ANumeroLettreType", "LettreType"},
        {"ModifierSMSType", "ANumeroSMSType", "SMSType"},
        {"ModifierSMSTypeTableau", "ANumeroSMSType", "SMSType"},
        {"ModifierMotif", "ANumeroMotif", "MotifAbsenceEleve"},
        {"ModifierMotifTableau", "ANumeroMotif", "MotifAbsenceEleve"},
    };
    // Methods that take the number of one absence. Some are also in the list above for their other
    // number: ModifierLettreType is declared once for the letter and once for the absence.
    static const char* const kAvecNumero[] = {"Modifier",
                                              "ModifierGenreRepas",
                                              "ModifierGenresRepas",
                                              "ModifierReglement",
                                              "ModifierLettreType",
                                              "ModifierSMSType",
                                              "ModifierEnvoyerSMS",
                                              "ModifierDateEcheance",
                                              "ModifierEnvoyerLettre",
                                              "ModifierPourPublipostage",
                                              "ModifierMotif",
                                              "Supprimer"};
    // The array forms, where the numbers are found in the Elements of the parameter, hence the
    // longer path.
    static const char* const kAvecTableau[] = {
        "ModifierGenresRepasTableau",   "ModifierReglementTableau",  "ModifierLettreTypeTableau",
        "ModifierSMSTypeTableau",       "ModifierEnvoyerSMSTableau", "ModifierDateEcheanceTableau",
        "ModifierEnvoyerLettreTableau", "ModifierMotifTableau",      "SupprimerTableau"};
    for (const char* methode : kAvecNumero)
      liste.push_back({methode, "ANumeroAbsenceRepas", "AbsenceRepas"});
    for (const char* methode : kAvecTableau)
      liste.push_back({methode, "ATableauAbsenceRepas.Elements", "AbsenceRepas"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAbsenceRepas>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys must match the third column of the list. The absence table is required, while the
  // others are asked for only if present in the base.
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"AbsenceRepas", &Absences()},
       {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
       {"LettreType", TableDeBaseSiPresente<TXiLettreType>(Base())},
       {"SMSType", TableDeBaseSiPresente<TXiSMSType>(Base())},
       {"MotifAbsenceEleve", TableDeBaseSiPresente<TXiMotifAbsenceEleve>(Base())}});
  // Modifier receives a whole record besides its number, so that parameter is declared apart from
  // the lists of numbers.
  DeclarerArticleService(description, "Modifier", "AAbsenceRepas", RuzBase(), &Absences());
}

}  // namespace calvane
