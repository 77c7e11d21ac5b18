/*
 * Stores print options, some single and some held per AGenre, and records their changes through
 * one numbered table. A single option passes an empty selector to Modifier; an option per AGenre
 * passes the index as well, so a replay can find the same element. Defaults and streaming bypass
 * the setters and handle the fields directly.
 */
#include "schooldata/parametres/ParametresImpression.h"

namespace calvane {

namespace {

const std::vector<TModificateur<TParametresImpression>>& ModificateursImpression() {
  // Entries 3 and 5 carry the extra name "Genre" because their setters take an index before the
  // value. The others take the value alone.
  static const std::vector<TModificateur<TParametresImpression>> table = {
      Modificateur(0, "ImprimerMoyenneGenerale",
                   &TParametresImpression::SetImprimerMoyenneGenerale),
      Modificateur(1, "AlarmeSurNombrePages", &TParametresImpression::SetAlarmeSurNombrePages),
      Modificateur(2, "SeuilAlarmeNombrePages", &TParametresImpression::SetSeuilAlarmeNombrePages),
      Modificateur(3, "OptionsImpressionServiceReleve", "Genre",
                   &TParametresImpression::SetOptionsImpressionServiceReleve),
      Modificateur(4, "ImprimerAnnotationServiceReleve",
                   &TParametresImpression::SetImprimerAnnotationServiceReleve),
      Modificateur(5, "OptionsImpressionServiceBulletin", "Genre",
                   &TParametresImpression::SetOptionsImpressionServiceBulletin),
      Modificateur(6, "ImprimerAnnotationServiceBulletin",
                   &TParametresImpression::SetImprimerAnnotationServiceBulletin),
  };
  return table;
}

// Setters call this with a literal number, so a mismatch with the table shows up at run time, not
// when compiling.
const TModificateur<TParametresImpression>& ModImpression(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresImpression>(ModificateursImpression(), ANumero);
}

}  // namespace

void TParametresImpression::SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  Modifier(ModImpression(0), {}, FImprimerMoyenneGenerale, AImprimerMoyenneGenerale);
}

void TParametresImpression::SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages) {
  Modifier(ModImpression(1), {}, FAlarmeSurNombrePages, AAlarmeSurNombrePages);
}

void TParametresImpression::SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages) {
  Modifier(ModImpression(2), {}, FSeuilAlarmeNombrePages, ASeuilAlarmeNombrePages);
}

void TParametresImpression::SetOptionsImpressionServiceReleve(
    int32_t AGenre, const TypeOptionsImpressionServiceReleve& AOptionsImpressionServiceReleve) {
  // Holds the index beside the new value. With AGenre = 1, the selector is {1} and the field
  // passed on is the second element, so the first keeps its options.
  const std::array<int32_t, 1> selecteur{AGenre};
  // ElementVerifie receives the index before Modifier is entered, since arguments are evaluated
  // first.
  Modifier(ModImpression(3), selecteur, ElementVerifie(FOptionsImpressionServiceReleve, AGenre),
           AOptionsImpressionServiceReleve);
}

void TParametresImpression::SetImprimerAnnotationServiceReleve(
    bool AImprimerAnnotationServiceReleve) {
  Modifier(ModImpression(4), {}, FImprimerAnnotationServiceReleve,
           AImprimerAnnotationServiceReleve);
}

void TParametresImpression::SetOptionsImpressionServiceBulletin(
    int32_t AGenre, const TypeOptionsImpressionServiceBulletin& AOptionsImpressionServiceBulletin) {
  const std::array<int32_t, 1> selecteur{AGenre};
  // Same path as entry 3 but with the bulletin array; the two arrays have separate types and are
  // changed independently.
  Modifier(ModImpression(5), selecteur, ElementVerifie(FOptionsImpressionServiceBulletin, AGenre),
           AOptionsImpressionServiceBulletin);
}

void TParametresImpression::SetImprimerAnnotationServiceBulletin(
    bool AImprimerAnnotationServiceBulletin) {
  Modifier(ModImpression(6), {}, FImprimerAnnotationServiceBulletin,
           AImprimerAnnotationServiceBulletin);
}

void TParametresImpression::InitialiserValeursParDefaut() {
  FImprimerMoyenneGenerale = true;
  FAlarmeSurNombrePages = false;
  // Set even though the alarm is off, so turning the alarm on later finds a threshold of 100
  // already in place.
  FSeuilAlarmeNombrePages = 100;
  // Both elements are listed because std::array would value-initialise a missing one instead of
  // giving it the full set of options.
  FOptionsImpressionServiceReleve = {kToutesOptionsReleve, kToutesOptionsReleve};
  FImprimerAnnotationServiceReleve = true;
  FOptionsImpressionServiceBulletin = {kToutesOptionsBulletin, kToutesOptionsBulletin};
  FImprimerAnnotationServiceBulletin = true;
}

void TParametresImpression::AppliquerModification(int32_t AIndice,
                                                  const TDictionnaireParametres& AParametres) {
  // Passes *this so that the setter pointers in the table have an object to act on.
  Rejouer<TParametresImpression>(*this, ModificateursImpression(), AIndice, AParametres);
}

// One run of values with no names or counts between them, so reading relies on the exact same
// sequence as writing.
void TParametresImpression::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FImprimerMoyenneGenerale);
  AFlux.Booleen(FAlarmeSurNombrePages);
  AFlux.Cardinal(FSeuilAlarmeNombrePages);
  // Two sets follow each other, index 0 then 1, with no length written. Changing the array size
  // would shift whatever comes after, starting with the annotation flag.
  for (auto& element : FOptionsImpressionServiceReleve) AFlux.Ensemble(element);
  AFlux.Booleen(FImprimerAnnotationServiceReleve);
  for (auto& element : FOptionsImpressionServiceBulletin) AFlux.Ensemble(element);
  AFlux.Booleen(FImprimerAnnotationServiceBulletin);
}

}  // namespace calvane
