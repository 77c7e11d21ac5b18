#include "schooldata/parametres/ParametresContact.h"

namespace calvane {

namespace {
using B = TParametresContact;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "IndicatifTelephonique", &B::SetIndicatifTelephonique),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresContact::SetIndicatifTelephonique(const std::string& AIndicatifTelephonique) {
  Modifier(Mod(0), {}, FIndicatifTelephonique, AIndicatifTelephonique);
}

void TParametresContact::InitialiserValeursParDefaut() {
  FIndicatifTelephonique = RemplirParametresSelonPays().IndicatifTelephoniqueDef;
}

void TParametresContact::AppliquerModification(int32_t AIndice,
                                               const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresContact::Champs(TFluxChamps& AFlux) {
  AFlux.Texte(FIndicatifTelephonique);
}

}  // namespace calvane
