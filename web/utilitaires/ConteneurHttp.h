#pragma once

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXiMrv;
class TXmlDonnee;

// Base of the web helpers: the loaded school base and its reply element builder, both kept
// by reference (they outlive the helpers of the base). Main thread only.
class TConteneurHttp : public TObjetInterfacable {
  CALVANE_CLASSE(TConteneurHttp, TObjetInterfacable)

 public:
  TConteneurHttp(TBaseXiMrv& ABaseXi, TXmlDonnee& AXmlDonnee)
      : FBaseXi(ABaseXi), FXmlDonnee(AXmlDonnee) {}

  TBaseXiMrv& BaseXi() const { return FBaseXi; }
  TXmlDonnee& XmlDonnee() const { return FXmlDonnee; }

 protected:
  TBaseXiMrv& FBaseXi;
  TXmlDonnee& FXmlDonnee;
};

}  // namespace calvane
