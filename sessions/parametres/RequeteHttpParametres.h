#pragma once

#include <boost/json/object.hpp>
#include <string>

#include "sessions/authentification/I_RequetesEspacesBase.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;
class TParametresHttpSessionMrv;
class TUtilitaireHttpDialogueServeur;
class TXmlDonnee;
struct IBaseControleSecuriteHttp;

// The version texts of the product that the first call gives the page.
struct TVersionProduitEspaces {
  std::string LienSite;
  std::string Version;
  std::string Millesime;
  // The application's version numbers joined by ".", put into the user guides' addresses.
  std::string NumerosVersion;
};

// What the first call reads beyond the base; none of it is owned, each may be missing.
struct TDependancesRequeteParametres {
  // Brings the closed weeks up to date on the data server; nothing is asked without it.
  TUtilitaireHttpDialogueServeur* Dialogue = nullptr;
  // Whether a space's users may have their login details sent by mail; never without it.
  IBaseControleSecuriteHttp* Controle = nullptr;
  // The server's date and today's; the system clock without it.
  const THorlogeSessions* Horloge = nullptr;
};

// The request "FonctionParametres", first of every session: the school, its year, the
// version and, but in the common space, the weekly grid, its time labels and the bank
// holidays that the page draws its calendar with. The common space gets one button per
// published space.
class TRequeteHttpParametres {
 public:
  TRequeteHttpParametres(TBaseXi& ABase, TXmlDonnee& AXmlDonnee, IRequetesEspacesBase& ARequetes,
                         TVersionProduitEspaces AVersion,
                         TDependancesRequeteParametres ADependances = {})
      : FBase(ABase),
        FXmlDonnee(AXmlDonnee),
        FRequetes(ARequetes),
        FVersion(std::move(AVersion)),
        FDependances(ADependances) {}

  // AReponseNonChiffree is the root of the reply's clear part, where the logo's bytes go;
  // without it no logo is sent.
  void ComposerParametres(TParametresHttpSessionMrv& ASession, boost::json::object& AReponse,
                          boost::json::object* AReponseNonChiffree = nullptr);

 private:
  void AjouterVersion(boost::json::object& AObjet) const;
  void ComposerEspace(TypeGenreEspace AEspace, boost::json::object& AReponse);
  void ComposerGeneral(TParametresHttpSessionMrv& ASession, boost::json::object& AGeneral,
                       boost::json::object* AReponseNonChiffree);
  TDateTime Maintenant() const;

  TBaseXi& FBase;
  TXmlDonnee& FXmlDonnee;
  IRequetesEspacesBase& FRequetes;
  TVersionProduitEspaces FVersion;
  TDependancesRequeteParametres FDependances;
};

}  // namespace calvane
