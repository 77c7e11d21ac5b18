/*
 * Implements the changes, replay, streaming and defaults of two statistics flags, one for teachers
 * and one for classes. Setters and replay share a single numbered table.
 */
#include "schooldata/parametres/ParametresStatistiques.h"

namespace calvane {

namespace {

// Entry 0 is the teacher flag and entry 1 the class flag. The setters use these same numbers, so
// swapping two entries' numbers would describe a change of one flag as a change of the other.
const std::vector<TModificateur<TParametresStatistiques>>& ModificateursStatistiques() {
  static const std::vector<TModificateur<TParametresStatistiques>> table = {
      Modificateur(0, "CompterTrousAutourDPProf",
                   &TParametresStatistiques::SetCompterTrousAutourDPProf),
      Modificateur(1, "CompterTrousAutourDPClasse",
                   &TParametresStatistiques::SetCompterTrousAutourDPClasse),
  };
  return table;
}

const TModificateur<TParametresStatistiques>& ModStatistiques(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresStatistiques>(ModificateursStatistiques(), ANumero);
}

}  // namespace

void TParametresStatistiques::SetCompterTrousAutourDPProf(bool ACompterTrousAutourDPProf) {
  Modifier(ModStatistiques(0), {}, FCompterTrousAutourDPProf, ACompterTrousAutourDPProf);
}

void TParametresStatistiques::SetCompterTrousAutourDPClasse(bool ACompterTrousAutourDPClasse) {
  Modifier(ModStatistiques(1), {}, FCompterTrousAutourDPClasse, ACompterTrousAutourDPClasse);
}

// Both defaults come from the country settings, where they are true. The fields are assigned
// directly, without going through Modifier.
void TParametresStatistiques::InitialiserValeursParDefaut() {
  FCompterTrousAutourDPProf = RemplirParametresSelonPays().CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = RemplirParametresSelonPays().CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresStatistiques>(*this, ModificateursStatistiques(), AIndice, AParametres);
}

// Both fields are plain booleans, so swapping these two lines would still compile but would
// exchange the teacher and class values in existing data.
void TParametresStatistiques::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FCompterTrousAutourDPProf);
  AFlux.Booleen(FCompterTrousAutourDPClasse);
}

}  // namespace calvane
