#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesEtablissementBase;
class TXiEtablissementBase;

// Two texts of the establishment rows of the base.
class TRequetesVisuEtablissementBase : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuEtablissementBase, TRequetesVisu)

 public:
  TRequetesVisuEtablissementBase(TXiEtablissementBase& AEtablissementsBase,
                                 const TRequetesEtablissementBase& ARequetes)
      : FEtablissementsBase(AEtablissementsBase), FRequetes(ARequetes) {}

  // The name of the establishment the row points to; empty when either row
  // is missing.
  std::string NomEtablissement(uint32_t AEtablissementBase) const;
  // The date of the national files in the display format; empty for a
  // missing row or a date of 0.
  std::string DateFichiersSconet(uint32_t AEtablissementBase, std::string_view AFormat) const;

 private:
  TXiEtablissementBase& FEtablissementsBase;
  const TRequetesEtablissementBase& FRequetes;
};

}  // namespace calvane
