#include "schooldata/parametres/ParametresGEP.h"

namespace calvane {

namespace {
using B = TParametresGEP;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "ConformiteMEFSDepuisGEP", &B::SetConformiteMEFSDepuisGEP),
      Modificateur(1, "NumeroServiceGEPAGenerer", &B::SetNumeroServiceGEPAGenerer),
      Modificateur(2, "BaseCreeeAPartirDePROECO", &B::SetBaseCreeeAPartirDePROECO),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresGEP::SetConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
  Modifier(Mod(0), {}, FConformiteMEFSDepuisGEP, AConformiteMEFSDepuisGEP);
}

void TParametresGEP::SetNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) {
  Modifier(Mod(1), {}, FNumeroServiceGEPAGenerer, ANumeroServiceGEPAGenerer);
}

void TParametresGEP::SetBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
  Modifier(Mod(2), {}, FBaseCreeeAPartirDePROECO, ABaseCreeeAPartirDePROECO);
}

void TParametresGEP::InitialiserValeursParDefaut() {
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
}

void TParametresGEP::AppliquerModification(int32_t AIndice,
                                           const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresGEP::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FConformiteMEFSDepuisGEP);
  AFlux.Cardinal(FNumeroServiceGEPAGenerer);
  AFlux.Booleen(FBaseCreeeAPartirDePROECO);
}

}  // namespace calvane
