#pragma once

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The predefined articles of one table: those the base refers to, the
// mandatory ones (created or corrected unless only verifying) and the default
// set of an empty table.
struct IGestionnaireArticlesInitiaux : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
  virtual void InitialiserArticlesReference(bool AVerificationSeulement) = 0;
  virtual void InitialiserArticlesObligatoires(bool AVerificationSeulement) = 0;
  // ANombreArticlesAvant: the table's count before the first two steps.
  virtual void InitialiserArticlesParDefaut(uint32_t ANombreArticlesAvant) = 0;
};

// Does nothing; tables with predefined articles derive from it. Create it counted.
class TGestionnaireArticlesInitiaux : public TObjetInterfacable,
                                      public virtual IGestionnaireArticlesInitiaux {
  CALVANE_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionnaireArticlesInitiaux)

 public:
  void InitialiserArticlesReference(bool) override {}
  void InitialiserArticlesObligatoires(bool) override {}
  void InitialiserArticlesParDefaut(uint32_t) override {}
};

}  // namespace calvane
