/*
 * Stores two flags and an unsigned number, with one table entry per setting. A setter picks its
 * entry by number and passes it to Modifier with the field and the new value; replay starts from
 * an index and the same table.
 */
#include "schooldata/parametres/ParametresGEP.h"

namespace calvane {

namespace {

// A new setting needs an unused number here, the same number in its setter, and a line in both
// InitialiserValeursParDefaut and Champs.
const std::vector<TModificateur<TParametresGEP>>& ModificateursGEP() {
  static const std::vector<TModificateur<TParametresGEP>> table = {
      Modificateur(0, "ConformiteMEFSDepuisGEP", &TParametresGEP::SetConformiteMEFSDepuisGEP),
      Modificateur(1, "NumeroServiceGEPAGenerer", &TParametresGEP::SetNumeroServiceGEPAGenerer),
      Modificateur(2, "BaseCreeeAPartirDePROECO", &TParametresGEP::SetBaseCreeeAPartirDePROECO),
  };
  return table;
}

const TModificateur<TParametresGEP>& ModGEP(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresGEP>(ModificateursGEP(), ANumero);
}

}  // namespace

void TParametresGEP::SetConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
  Modifier(ModGEP(0), {}, FConformiteMEFSDepuisGEP, AConformiteMEFSDepuisGEP);
}

// Number 1 ties this setter to the second entry; another number would pair this field with the
// wrong entry.
void TParametresGEP::SetNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) {
  Modifier(ModGEP(1), {}, FNumeroServiceGEPAGenerer, ANumeroServiceGEPAGenerer);
}

void TParametresGEP::SetBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
  Modifier(ModGEP(2), {}, FBaseCreeeAPartirDePROECO, ABaseCreeeAPartirDePROECO);
}

void TParametresGEP::InitialiserValeursParDefaut() {
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
}

void TParametresGEP::AppliquerModification(int32_t AIndice,
                                           const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresGEP>(*this, ModificateursGEP(), AIndice, AParametres);
}

// Flag, number, flag: reading takes the values back in the order they were written.
void TParametresGEP::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FConformiteMEFSDepuisGEP);
  AFlux.Cardinal(FNumeroServiceGEPAGenerer);
  AFlux.Booleen(FBaseCreeeAPartirDePROECO);
}

}  // namespace calvane
