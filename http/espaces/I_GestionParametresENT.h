#pragma once

#include <cstdint>
#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/objet/Interface.h"
#include "shared/administration/Type_ParamAuthCas.h"

namespace calvane {

// The server's ENT settings component as the console reaches it: the single sign-on settings
// of the spaces and the publication of the school's data to a digital workspace. Every write
// is saved at once. Main thread.
struct IGestionParametresENT : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7C8F3080-79C3-43DA-A23E-F374E845A0A6}");
  // The stored settings completed by Corriger.
  virtual TypeParamAuthCas GetParamAuthCas() = 0;
  virtual void SetParamAuthCas(const TypeParamAuthCas& AParametres) = 0;

  virtual bool GetPublicationENT() = 0;
  virtual void SetPublicationENT(bool AValeur) = 0;
  virtual std::string GetPortPriveWSENT() = 0;
  virtual void SetPortPriveWSENT(const std::string& APort) = 0;
  virtual std::string GetAdressePubliqueWSENT() = 0;
  virtual void SetAdressePubliqueWSENT(const std::string& AAdresse) = 0;
  virtual std::string GetPortPublicWSENT() = 0;
  virtual void SetPortPublicWSENT(const std::string& APort) = 0;
  virtual std::string GetIPEntranteENT() = 0;
  virtual void SetIPEntranteENT(const std::string& AAdresse) = 0;
  virtual bool GetLogTotalENT() = 0;
  virtual void SetLogTotalENT(bool AValeur) = 0;
  virtual std::string GetNomIdentifiantENT() = 0;
  virtual void SetNomIdentifiantENT(const std::string& ANom) = 0;
  virtual TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() = 0;
  virtual void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AMotDePasse) = 0;
  // Resource kinds: 0 teachers, 1 parents, 2 pupils.
  virtual bool GetRessourceENTPubliee(int32_t AGenre) = 0;
  virtual void SetRessourceENTPubliee(int32_t AGenre, bool AValeur) = 0;
  virtual uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) = 0;
  virtual void SetTypeIdentifiantRessourceENT(int32_t AGenre, uint32_t AType) = 0;
};

}  // namespace calvane
