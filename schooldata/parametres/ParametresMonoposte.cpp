#include "schooldata/parametres/ParametresMonoposte.h"

#include "foundation/parametres/MethodesString.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {

bool MemeMotDePasse(const TypeMotDePasseChiffre& A, const TypeMotDePasseChiffre& B) {
  return A.FValeurChiffree == B.FValeurChiffree && A.FModeComparaison == B.FModeComparaison;
}

template <class TRecord>
void Record(TFluxChamps& AFlux, TRecord& AValeur) {
  AFlux.Tableau(AValeur.Drapeaux, &TFluxChamps::Booleen);
  AFlux.Cardinal(AValeur.Cardinal1);
  AFlux.Cardinal(AValeur.Cardinal2);
  AFlux.Tableau(AValeur.DrapeauxFinaux, &TFluxChamps::Booleen);
}

}  // namespace

const TypeMotDePasseChiffre& TParametresMonoposte::GetMotDePasseMonoposte(int32_t AGenre) const {
  return ElementVerifie(FMotsDePasse, AGenre - 1);
}

const TypeModeMonoposte& TParametresMonoposte::GetModeMonoposte(int32_t AMode) const {
  return ElementVerifie(FModes, AMode);
}

const TypeModeMonoposteCourt& TParametresMonoposte::GetModeMonoposteCourt(int32_t AMode) const {
  return ElementVerifie(FModesCourts, AMode);
}

void TParametresMonoposte::SetMotDePasseMonoposte(int32_t AGenre,
                                                  const TypeMotDePasseChiffre& AMotDePasse) {
  if (AGenre != 1 && AGenre != 2) return;
  TypeMotDePasseChiffre& stocke = FMotsDePasse[static_cast<size_t>(AGenre - 1)];
  if (MemeMotDePasse(stocke, AMotDePasse)) return;
  SauvegarderPourRollback();
  stocke = AMotDePasse;
  if (!ModificationAutorisee())
    EnregistrerModification(AGenre - 1, {CreerParametreString(AMotDePasse.EnChaine(), "").get()},
                            false);
}

void TParametresMonoposte::SetModeMonoposte(int32_t AMode, const TypeModeMonoposte& AValeur) {
  if (AMode != 0 && AMode != 1) return;
  ModifierDerivee(FModes[static_cast<size_t>(AMode)], AValeur);
}

void TParametresMonoposte::SetModeMonoposteCourt(int32_t AMode,
                                                 const TypeModeMonoposteCourt& AValeur) {
  if (AMode != 0 && AMode != 1) return;
  ModifierDerivee(FModesCourts[static_cast<size_t>(AMode)], AValeur);
}

void TParametresMonoposte::InitialiserValeursParDefaut() {
  constexpr bool V = true;
  constexpr bool F = false;
  FModes[0] = {{V, V, V, V, V, V, V, V, V}, 0, 1, {V, V, V, F, V}};
  FModes[1] = {{}, 0, 1, {}};
  FModesCourts[0] = {{V, V, V, V, V, V, V, F, F}, 0, 1, {V, F}};
  FModesCourts[1] = {{}, 0, 1, {}};
  FCourtCommun = {{V, V, V, V, V, V, V, V, F}, 0, 1, {V, V}};
  for (TypeMotDePasseChiffre& motDePasse : FMotsDePasse) motDePasse.Creer("");
}

void TParametresMonoposte::Champs(TFluxChamps& AFlux) {
  for (size_t i = 0; i < FMotsDePasse.size(); ++i) {
    std::string texte = FMotsDePasse[i].EnChaine();
    AFlux.Texte(texte);
    FMotsDePasse[i].DepuisChaine(texte);
    AFlux.Guid(FGuids[i]);
  }
  for (TypeModeMonoposte& mode : FModes) Record(AFlux, mode);
  for (TypeModeMonoposteCourt& mode : FModesCourts) Record(AFlux, mode);
  Record(AFlux, FCourtCommun);
}

}  // namespace calvane
