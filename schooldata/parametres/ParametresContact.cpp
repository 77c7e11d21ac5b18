/*
 * Keeps one string setting that can be changed, replayed and streamed. The setter hands Modifier
 * an entry of a numbered table, and AppliquerModification gives Rejouer the same table, so both
 * sides share one numbering.
 */
#include "schooldata/parametres/ParametresContact.h"

namespace calvane {

namespace {

const std::vector<TModificateur<TParametresContact>>& ModificateursContact() {
  static const std::vector<TModificateur<TParametresContact>> table = {
      Modificateur(0, "IndicatifTelephonique", &TParametresContact::SetIndicatifTelephonique),
  };
  return table;
}

// Looks the entry up by number, so the 0 used in the setter must match the number stored in the
// table.
const TModificateur<TParametresContact>& ModContact(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresContact>(ModificateursContact(), ANumero);
}

}  // namespace

void TParametresContact::SetIndicatifTelephonique(const std::string& AIndicatifTelephonique) {
  Modifier(ModContact(0), {}, FIndicatifTelephonique, AIndicatifTelephonique);
}

// Assigns the field directly, without going through Modifier; the value depends on the country
// settings.
void TParametresContact::InitialiserValeursParDefaut() {
  FIndicatifTelephonique = RemplirParametresSelonPays().IndicatifTelephoniqueDef;
}

void TParametresContact::AppliquerModification(int32_t AIndice,
                                               const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresContact>(*this, ModificateursContact(), AIndice, AParametres);
}

void TParametresContact::Champs(TFluxChamps& AFlux) {
  AFlux.Texte(FIndicatifTelephonique);
}

}  // namespace calvane
