/*
 * Ties each DEP setting to a named modifier, so that a setter and the replay of a recorded change
 * go through the same table. The setters pick their entry by position, and the replay ends in the
 * entry's setter.
 */
#include "schooldata/dep/ParametresDEP.h"

#include <vector>

namespace calvane {

namespace {
using D = TParametresDEP;

// The threshold is a duration: it travels as a Real, not as a date.
TModificateur<D> ModificateurSeuil() {
  // Written out by hand to force the Real type. The value must hold a double, or std::get throws.
  return {0,
          "SeuilDEP",
          {},
          TypeValeurParametre::Real,
          false,
          {},
          [](D& ABloc, std::span<const int32_t>, const TValeurParametre& AValeur) {
            ABloc.SetSeuilDEP(std::get<double>(AValeur));
          }};
}

const std::vector<TModificateur<D>>& ModificateursDEP() {
  // The order matters: the setters below use positions 0 and 1. The second entry carries the
  // number 2 but sits at position 1.
  static const std::vector<TModificateur<D>> table = {
      ModificateurSeuil(),
      Modificateur(2, "NombreDemiJourneesOuvrees", &D::SetNombreDemiJourneesOuvrees),
  };
  return table;
}

}  // namespace

void TParametresDEP::SetSeuilDEP(double ASeuilDEP) {
  Modifier(ModificateursDEP()[0], {}, FSeuilDEP, ASeuilDEP);
}

void TParametresDEP::SetNombreDemiJourneesOuvrees(int32_t ANombreDemiJourneesOuvrees) {
  Modifier(ModificateursDEP()[1], {}, FNombreDemiJourneesOuvrees, ANombreDemiJourneesOuvrees);
}

void TParametresDEP::InitialiserValeursParDefaut() {
  FSeuilDEP = kSeuilDEPParDefaut;
  FNombreDemiJourneesOuvrees = 0;
}

void TParametresDEP::AppliquerModification(int32_t AIndice,
                                           const TDictionnaireParametres& AParametres) {
  Rejouer<D>(*this, ModificateursDEP(), AIndice, AParametres);
}

void TParametresDEP::Champs(TFluxChamps& AFlux) {
  // The field is a plain double, so it passes through a TypeDuree; copying it back keeps a value
  // that the stream has put there.
  TypeDuree seuil(FSeuilDEP);
  AFlux.Duree(seuil);
  FSeuilDEP = static_cast<double>(seuil);
  AFlux.Integer(FNombreDemiJourneesOuvrees);
}

}  // namespace calvane
