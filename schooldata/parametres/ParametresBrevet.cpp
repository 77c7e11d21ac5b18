/*
 * Implements the exam settings on the numbered-modifier scheme: setters look up their table entry
 * and call Modifier, and replay goes through the same table. Three settings are plain values; the
 * mastery threshold is an array, so its change also carries the index as a selector named "Genre".
 */
#include "schooldata/parametres/ParametresBrevet.h"

namespace calvane {

namespace {

const std::vector<TModificateur<TParametresBrevet>>& ModificateursBrevet() {
  static const std::vector<TModificateur<TParametresBrevet>> table = {
      Modificateur(0, "ArrondiGeneral", &TParametresBrevet::SetArrondiGeneral),
      Modificateur(1, "SeuilAffectationMaitrise", "Genre",
                   &TParametresBrevet::SetSeuilAffectationMaitrise),
      Modificateur(2, "MasquerMatiereHistoireDesArts",
                   &TParametresBrevet::SetMasquerMatiereHistoireDesArts),
      Modificateur(3, "ModeCalculEPSBrevet", &TParametresBrevet::SetModeCalculEPSBrevet),
  };
  return table;
}

const TModificateur<TParametresBrevet>& ModBrevet(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresBrevet>(ModificateursBrevet(), ANumero);
}

}  // namespace

void TParametresBrevet::SetArrondiGeneral(TypeArrondiNote AArrondiGeneral) {
  Modifier(ModBrevet(0), {}, FArrondiGeneral, AArrondiGeneral);
}

// The index travels with the change so that a replay reaches the same element. ElementVerifie runs
// before Modifier is entered, so an index other than 0 or 1 raises ERangeError and nothing is
// modified.
void TParametresBrevet::SetSeuilAffectationMaitrise(int32_t AGenre,
                                                    uint32_t ASeuilAffectationMaitrise) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(ModBrevet(1), selecteur, ElementVerifie(FSeuilAffectationMaitrise, AGenre),
           ASeuilAffectationMaitrise);
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
  Modifier(ModBrevet(2), {}, FMasquerMatiereHistoireDesArts, AMasquerMatiereHistoireDesArts);
}

void TParametresBrevet::SetModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet) {
  Modifier(ModBrevet(3), {}, FModeCalculEPSBrevet, AModeCalculEPSBrevet);
}

void TParametresBrevet::InitialiserValeursParDefaut() {
  FArrondiGeneral = TypeArrondiNote::DemiPointSuperieur;
  // Positional: index 0 takes 2560 and index 1 takes 28160, the same indices that AGenre selects.
  FSeuilAffectationMaitrise = {2560, 28160};
  FMasquerMatiereHistoireDesArts = false;
  FModeCalculEPSBrevet = MCEPS_BrevetMoyenne;
}

void TParametresBrevet::AppliquerModification(int32_t AIndice,
                                              const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresBrevet>(*this, ModificateursBrevet(), AIndice, AParametres);
}

void TParametresBrevet::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FArrondiGeneral);
  // Both elements go through Cardinal in index order; changing the array's size would change the
  // record's layout.
  AFlux.Tableau(FSeuilAffectationMaitrise, &TFluxChamps::Cardinal);
  AFlux.Booleen(FMasquerMatiereHistoireDesArts);
  AFlux.Enumere(FModeCalculEPSBrevet);
}

}  // namespace calvane
