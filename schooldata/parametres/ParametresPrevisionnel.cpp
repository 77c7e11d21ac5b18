#include "schooldata/parametres/ParametresPrevisionnel.h"

namespace calvane {

namespace {
using B = TParametresPrevisionnel;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "CalculParClassePrev", &B::SetCalculParClassePrev),
      Modificateur(1, "ColsMasquees", &B::SetColsMasquees),
      Modificateur(2, "DateDerniereRecup", &B::SetDateDerniereRecup),
      Modificateur(3, "AffecterServicesSansDiscipline", &B::SetAffecterServicesSansDiscipline),
      Modificateur(4, "TenirCompteIndisposRepartition", &B::SetTenirCompteIndisposRepartition),
      ModificateurReel(5, "ValeurTotalDGH", &B::SetValeurTotalDGH),
      ModificateurReel(6, "ValeurTotalHS", &B::SetValeurTotalHS),
      Modificateur(7, "NombreElevesParClasseParDefaut", &B::SetNombreElevesParClasseParDefaut),
      Modificateur(8, "NombreElevesParGroupeParDefaut", &B::SetNombreElevesParGroupeParDefaut),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresPrevisionnel::SetCalculParClassePrev(bool ACalculParClassePrev) {
  Modifier(Mod(0), {}, FCalculParClassePrev, ACalculParClassePrev);
}

void TParametresPrevisionnel::SetColsMasquees(const TypeOptionsColService& AColsMasquees) {
  Modifier(Mod(1), {}, FColsMasquees, AColsMasquees);
}

void TParametresPrevisionnel::SetDateDerniereRecup(TDateTime ADateDerniereRecup) {
  Modifier(Mod(2), {}, FDateDerniereRecup, ADateDerniereRecup);
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(
    bool AAffecterServicesSansDiscipline) {
  Modifier(Mod(3), {}, FAffecterServicesSansDiscipline, AAffecterServicesSansDiscipline);
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(
    bool ATenirCompteIndisposRepartition) {
  Modifier(Mod(4), {}, FTenirCompteIndisposRepartition, ATenirCompteIndisposRepartition);
}

void TParametresPrevisionnel::SetValeurTotalDGH(double AValeurTotalDGH) {
  Modifier(Mod(5), {}, FValeurTotalDGH, AValeurTotalDGH);
}

void TParametresPrevisionnel::SetValeurTotalHS(double AValeurTotalHS) {
  Modifier(Mod(6), {}, FValeurTotalHS, AValeurTotalHS);
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(
    uint32_t ANombreElevesParClasseParDefaut) {
  Modifier(Mod(7), {}, FNombreElevesParClasseParDefaut, ANombreElevesParClasseParDefaut);
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(
    uint32_t ANombreElevesParGroupeParDefaut) {
  Modifier(Mod(8), {}, FNombreElevesParGroupeParDefaut, ANombreElevesParGroupeParDefaut);
}

void TParametresPrevisionnel::InitialiserValeursParDefaut() {
  FCalculParClassePrev = false;
  FColsMasquees = {};
  FDateDerniereRecup = 0;
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FValeurTotalDGH = 0;
  FValeurTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresPrevisionnel::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FCalculParClassePrev);
  AFlux.Ensemble(FColsMasquees);
  AFlux.DateTime(FDateDerniereRecup);
  AFlux.Booleen(FAffecterServicesSansDiscipline);
  AFlux.Booleen(FTenirCompteIndisposRepartition);
  AFlux.Reel(FValeurTotalDGH);
  AFlux.Reel(FValeurTotalHS);
  AFlux.Cardinal(FNombreElevesParClasseParDefaut);
  AFlux.Cardinal(FNombreElevesParGroupeParDefaut);
}

}  // namespace calvane
