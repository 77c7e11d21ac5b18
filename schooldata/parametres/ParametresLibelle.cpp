#include "schooldata/parametres/ParametresLibelle.h"

namespace calvane {

namespace {

const std::vector<TModificateur<TParametresLibelle>>& ModificateursLibelle() {
  static const std::vector<TModificateur<TParametresLibelle>> table = {
      Modificateur(0, "LibelleSemaineA", &TParametresLibelle::SetLibelleSemaineA),
      Modificateur(1, "LibelleSemaineB", &TParametresLibelle::SetLibelleSemaineB),
  };
  return table;
}

const TModificateur<TParametresLibelle>& ModLibelle(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresLibelle>(ModificateursLibelle(), ANumero);
}

}  // namespace

void TParametresLibelle::SetLibelleSemaineA(const std::string& ALibelleSemaineA) {
  Modifier(ModLibelle(0), {}, FLibelleSemaineA, ALibelleSemaineA);
}

void TParametresLibelle::SetLibelleSemaineB(const std::string& ALibelleSemaineB) {
  Modifier(ModLibelle(1), {}, FLibelleSemaineB, ALibelleSemaineB);
}

void TParametresLibelle::InitialiserValeursParDefaut() {
  FLibelleSemaineA = "Q1";
  FLibelleSemaineB = "Q2";
}

void TParametresLibelle::AppliquerModification(int32_t AIndice,
                                               const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresLibelle>(*this, ModificateursLibelle(), AIndice, AParametres);
}

void TParametresLibelle::Champs(TFluxChamps& AFlux) {
  AFlux.Texte(FLibelleSemaineA);
  AFlux.Texte(FLibelleSemaineB);
}

}  // namespace calvane
