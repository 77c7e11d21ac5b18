#include "schooldata/parametres/ParametresStatistiques.h"

namespace calvane {

namespace {
using B = TParametresStatistiques;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "CompterTrousAutourDPProf", &B::SetCompterTrousAutourDPProf),
      Modificateur(1, "CompterTrousAutourDPClasse", &B::SetCompterTrousAutourDPClasse),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresStatistiques::SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf) {
  Modifier(Mod(0), {}, FCompterTrousAutourDPProf, ACompterTrousAutourDPProf);
}

void TParametresStatistiques::SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse) {
  Modifier(Mod(1), {}, FCompterTrousAutourDPClasse, ACompterTrousAutourDPClasse);
}

void TParametresStatistiques::InitialiserValeursParDefaut() {
  FCompterTrousAutourDPProf = RemplirParametresSelonPays().CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = RemplirParametresSelonPays().CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresStatistiques::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FCompterTrousAutourDPProf);
  AFlux.Booleen(FCompterTrousAutourDPClasse);
}

}  // namespace calvane
