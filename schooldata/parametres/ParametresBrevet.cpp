#include "schooldata/parametres/ParametresBrevet.h"

namespace calvane {

namespace {
using B = TParametresBrevet;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "ArrondiGeneral", &B::SetArrondiGeneral),
      Modificateur(1, "SeuilAffectationMaitrise", "Genre", &B::SetSeuilAffectationMaitrise),
      Modificateur(2, "MasquerMatiereHistoireDesArts", &B::SetMasquerMatiereHistoireDesArts),
      Modificateur(3, "ModeCalculEPSBrevet", &B::SetModeCalculEPSBrevet),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresBrevet::SetArrondiGeneral(TypeArrondiNote AArrondiGeneral) {
  Modifier(Mod(0), {}, FArrondiGeneral, AArrondiGeneral);
}

void TParametresBrevet::SetSeuilAffectationMaitrise(int32_t AGenre,
                                                    uint32_t ASeuilAffectationMaitrise) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(Mod(1), selecteur, ElementVerifie(FSeuilAffectationMaitrise, AGenre),
           ASeuilAffectationMaitrise);
}

void TParametresBrevet::SetMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
  Modifier(Mod(2), {}, FMasquerMatiereHistoireDesArts, AMasquerMatiereHistoireDesArts);
}

void TParametresBrevet::SetModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet) {
  Modifier(Mod(3), {}, FModeCalculEPSBrevet, AModeCalculEPSBrevet);
}

void TParametresBrevet::InitialiserValeursParDefaut() {
  FArrondiGeneral = TypeArrondiNote::DemiPointSuperieur;
  FSeuilAffectationMaitrise = {2560, 28160};
  FMasquerMatiereHistoireDesArts = false;
  FModeCalculEPSBrevet = MCEPS_BrevetMoyenne;
}

void TParametresBrevet::AppliquerModification(int32_t AIndice,
                                              const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresBrevet::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FArrondiGeneral);
  AFlux.Tableau(FSeuilAffectationMaitrise, &TFluxChamps::Cardinal);
  AFlux.Booleen(FMasquerMatiereHistoireDesArts);
  AFlux.Enumere(FModeCalculEPSBrevet);
}

}  // namespace calvane
