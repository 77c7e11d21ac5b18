#include "schooldata/parametres/ParametresLibelle.h"

namespace calvane {

namespace {
using B = TParametresLibelle;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "LibelleSemaineA", &B::SetLibelleSemaineA),
      Modificateur(1, "LibelleSemaineB", &B::SetLibelleSemaineB),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresLibelle::SetLibelleSemaineA(const std::string& ALibelleSemaineA) {
  Modifier(Mod(0), {}, FLibelleSemaineA, ALibelleSemaineA);
}

void TParametresLibelle::SetLibelleSemaineB(const std::string& ALibelleSemaineB) {
  Modifier(Mod(1), {}, FLibelleSemaineB, ALibelleSemaineB);
}

void TParametresLibelle::InitialiserValeursParDefaut() {
  FLibelleSemaineA = "Q1";
  FLibelleSemaineB = "Q2";
}

void TParametresLibelle::AppliquerModification(int32_t AIndice,
                                               const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresLibelle::Champs(TFluxChamps& AFlux) {
  AFlux.Texte(FLibelleSemaineA);
  AFlux.Texte(FLibelleSemaineB);
}

}  // namespace calvane
