#include "schooldata/parametres/ParametresMonoposte.h"

#include "foundation/parametres/MethodesString.h"
#include "schooldata/parametres/IndicesBlocs.h"

namespace calvane {

namespace {

bool MemeMotDePasse(const TypeMotDePasseChiffre& AValeur1, const TypeMotDePasseChiffre& AValeur2) {
  return AValeur1.FValeurChiffree == AValeur2.FValeurChiffree &&
         AValeur1.FModeComparaison == AValeur2.FModeComparaison;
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

const TGUID& TParametresMonoposte::GetGuidMotDePasse(int32_t AGenre) const {
  static const TGUID nul{};
  return AGenre == 1 || AGenre == 2 ? FGuids[static_cast<size_t>(AGenre - 1)] : nul;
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
  constexpr bool v = true;
  constexpr bool f = false;
  FModes[0] = {{v, v, v, v, v, v, v, v, v}, 0, 1, {v, v, v, f, v}};
  FModes[1] = {{}, 0, 1, {}};
  FModesCourts[0] = {{v, v, v, v, v, v, v, f, f}, 0, 1, {v, f}};
  FModesCourts[1] = {{}, 0, 1, {}};
  FCourtCommun = {{v, v, v, v, v, v, v, v, f}, 0, 1, {v, v}};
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
