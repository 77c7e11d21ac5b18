#pragma once

#include <cstdint>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/Interface.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {

// The server's components that the console services act on, declared here so that the HTTP
// layer reaches them through the interface registry; the server registers them. Each may be
// absent. Main thread.

// Where the rich clients are told to connect.
struct IParametresConnexionClientRiche : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8E41C0B7-2D5A-4F93-B6E8-1A7C3D90F264}");
  virtual std::string GetDesignation() = 0;
  virtual void SetDesignation(const std::string& AValeur) = 0;
  virtual std::string GetAdresseExterne() = 0;
  virtual void SetAdresseExterne(const std::string& AValeur) = 0;
  virtual std::string GetPortExterne() = 0;
  virtual void SetPortExterne(const std::string& AValeur) = 0;
};

// The connection of the service's own client to the data server.
struct IParametresConnexionServiceNTClient : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2F7D9B31-6C48-4E05-A9D2-58B1E7C34A90}");
  virtual std::string GetAdresse() = 0;
  virtual void SetAdresse(const std::string& AAdresse) = 0;
  virtual std::string GetPort() = 0;
  virtual void SetPort(const std::string& APort) = 0;
  virtual TypeLoginChiffre GetLogin() = 0;
  virtual void SetLogin(const TypeLoginChiffre& ALogin) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasse() = 0;
  virtual void SetMotDePasse(const TypeMotDePasseChiffre& AMotDePasse) = 0;
};

// The state the console shows.
struct IEtatServeurConsole : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4D18A7E3-95B0-4C62-BE7F-03A6C8D2591E}");
  virtual bool ConnecteAuServeur() = 0;
  virtual bool EspacesPublies() = 0;
  // The loaded base's file name without its folder; empty when none.
  virtual std::string NomBaseChargee() = 0;
  virtual bool ModeExclusif() = 0;
  virtual uint32_t NbrSaisiesEnAttente() = 0;
};

// Fills the supervision document's root with the server's figures.
struct IInfosSurveillanceServeur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{E07B35C1-48D2-4A96-8C1F-6B3E92A05D78}");
  virtual void Remplir(const TNoeudXml& ARacine) = 0;
};

}  // namespace calvane
