#pragma once

// The export of exam results.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

class TParametresExportNotanet : public TParametresMrv {
  CALVANE_CLASSE(TParametresExportNotanet, TParametresMrv)

 public:
  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const {
    return FOptionExportMMNonCalculees;
  }
  bool GetOptionExportMMFacultative() const { return FOptionExportMMFacultative; }

  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOptionExportMMNonCalculees);
  void SetOptionExportMMFacultative(bool AOptionExportMMFacultative);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees{};
  bool FOptionExportMMFacultative{};
};

}  // namespace calvane
