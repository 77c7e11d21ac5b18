/*
 * Stores an enumerated option and a flag, each changed through a numbered entry of a shared table.
 * The setters pass that entry to Modifier, while AppliquerModification passes the whole table to
 * Rejouer with the index to replay.
 */
#include "schooldata/parametres/ParametresExportNotanet.h"

namespace calvane {

namespace {

const std::vector<TModificateur<TParametresExportNotanet>>& ModificateursExportNotanet() {
  // Built once, on the first call, and kept until the program ends, so the reference returned
  // stays valid.
  static const std::vector<TModificateur<TParametresExportNotanet>> table = {
      Modificateur(0, "OptionExportMMNonCalculees",
                   &TParametresExportNotanet::SetOptionExportMMNonCalculees),
      Modificateur(1, "OptionExportMMFacultative",
                   &TParametresExportNotanet::SetOptionExportMMFacultative),
  };
  return table;
}

const TModificateur<TParametresExportNotanet>& ModExportNotanet(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresExportNotanet>(ModificateursExportNotanet(), ANumero);
}

}  // namespace

void TParametresExportNotanet::SetOptionExportMMNonCalculees(
    TypeOptionExportMMNonCalculees AOptionExportMMNonCalculees) {
  Modifier(ModExportNotanet(0), {}, FOptionExportMMNonCalculees, AOptionExportMMNonCalculees);
}

void TParametresExportNotanet::SetOptionExportMMFacultative(bool AOptionExportMMFacultative) {
  Modifier(ModExportNotanet(1), {}, FOptionExportMMFacultative, AOptionExportMMFacultative);
}

// Writes both fields directly, so resetting to defaults does not pass through Modifier.
void TParametresExportNotanet::InitialiserValeursParDefaut() {
  FOptionExportMMNonCalculees = PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::AppliquerModification(int32_t AIndice,
                                                     const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresExportNotanet>(*this, ModificateursExportNotanet(), AIndice, AParametres);
}

// The order is the stream layout: swapping these two calls would misread data already written.
void TParametresExportNotanet::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FOptionExportMMNonCalculees);
  AFlux.Booleen(FOptionExportMMFacultative);
}

}  // namespace calvane
