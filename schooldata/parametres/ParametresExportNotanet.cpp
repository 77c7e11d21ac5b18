#include "schooldata/parametres/ParametresExportNotanet.h"

namespace calvane {

namespace {
using B = TParametresExportNotanet;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "OptionExportMMNonCalculees", &B::SetOptionExportMMNonCalculees),
      Modificateur(1, "OptionExportMMFacultative", &B::SetOptionExportMMFacultative),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresExportNotanet::SetOptionExportMMNonCalculees(
    TypeOptionExportMMNonCalculees AOptionExportMMNonCalculees) {
  Modifier(Mod(0), {}, FOptionExportMMNonCalculees, AOptionExportMMNonCalculees);
}

void TParametresExportNotanet::SetOptionExportMMFacultative(bool AOptionExportMMFacultative) {
  Modifier(Mod(1), {}, FOptionExportMMFacultative, AOptionExportMMFacultative);
}

void TParametresExportNotanet::InitialiserValeursParDefaut() {
  FOptionExportMMNonCalculees = PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::AppliquerModification(int32_t AIndice,
                                                     const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresExportNotanet::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FOptionExportMMNonCalculees);
  AFlux.Booleen(FOptionExportMMFacultative);
}

}  // namespace calvane
