/*
 * Declares a two-value settings block with a read interface and a read-write one derived from it.
 * Code given the first can query the options, while changes need the second or the class itself.
 */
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

struct IParametresExportNotanet : virtual IInterface {
  // Differs from the IID of the read-write interface, so the two can be told apart when an object
  // is asked for one of them.
  static constexpr TGUID IID = TGUID::Depuis("{605AFA03-970A-4455-BE86-C42CB70D35E1}");
  virtual TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const = 0;
  virtual bool GetOptionExportMMFacultative() const = 0;
};

struct IParametresExportNotanetRW : virtual IParametresExportNotanet {
  static constexpr TGUID IID = TGUID::Depuis("{19DBEAFF-7091-4C24-84C7-6582EB27DEA2}");
  virtual void SetOptionExportMMNonCalculees(
      TypeOptionExportMMNonCalculees AOptionExportMMNonCalculees) = 0;
  virtual void SetOptionExportMMFacultative(bool AOptionExportMMFacultative) = 0;
};

// Inherits only the read-write interface, which brings the read one with it; the interface list
// below still names both.
class TParametresExportNotanet : public TParametresMrv, public virtual IParametresExportNotanetRW {
  CALVANE_CLASSE(TParametresExportNotanet, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresExportNotanet, IParametresExportNotanetRW)

 public:
  TypeOptionExportMMNonCalculees GetOptionExportMMNonCalculees() const override {
    return FOptionExportMMNonCalculees;
  }
  bool GetOptionExportMMFacultative() const override { return FOptionExportMMFacultative; }

  void SetOptionExportMMNonCalculees(
      TypeOptionExportMMNonCalculees AOptionExportMMNonCalculees) override;
  void SetOptionExportMMFacultative(bool AOptionExportMMFacultative) override;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // The braces give the zero value of the enumeration; PasDExport comes from
  // InitialiserValeursParDefaut.
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees{};
  bool FOptionExportMMFacultative{};
};

}  // namespace calvane
