#pragma once

#include <boost/json/object.hpp>
#include <string>

#include "sessions/authentification/I_RequetesEspacesBase.h"

namespace calvane {

class TBaseXi;
class TParametresHttpSessionMrv;
class TXmlDonnee;

// The version texts of the product that the first call gives the page.
struct TVersionProduitEspaces {
  std::string LienSite;
  std::string Version;
  std::string Millesime;
};

// The request "FonctionParametres", first of every session: the school, its year, the
// version and, but in the common space, the weekly grid, its time labels and the bank
// holidays that the page draws its calendar with. The common space gets one button per
// published space.
class TRequeteHttpParametres {
 public:
  TRequeteHttpParametres(TBaseXi& ABase, TXmlDonnee& AXmlDonnee, IRequetesEspacesBase& ARequetes,
                         TVersionProduitEspaces AVersion)
      : FBase(ABase), FXmlDonnee(AXmlDonnee), FRequetes(ARequetes), FVersion(std::move(AVersion)) {}

  void ComposerParametres(TParametresHttpSessionMrv& ASession, boost::json::object& AReponse);

 private:
  void AjouterVersion(boost::json::object& AObjet) const;
  void ComposerGeneral(TParametresHttpSessionMrv& ASession, boost::json::object& AGeneral);

  TBaseXi& FBase;
  TXmlDonnee& FXmlDonnee;
  IRequetesEspacesBase& FRequetes;
  TVersionProduitEspaces FVersion;
};

}  // namespace calvane
