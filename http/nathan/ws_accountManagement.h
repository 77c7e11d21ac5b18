#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/erreurs/Exception.h"

namespace calvane {

// Client types of the digital-textbook publisher's account service (document style, literal
// use: the parameter object is the message body). Only createAccount is called here.
enum class marqueParam : uint8_t { NATH, BORD, RETZ };

struct item {
  std::string key;
  std::string value;
};
using ArrayOfItem = std::vector<item>;

struct createAccountParameters {
  std::string login;
  std::string password;
  marqueParam marque = marqueParam::NATH;
  std::optional<std::string> site;
  std::optional<std::string> profil;
  std::optional<std::string> provenance;
  std::string origine;
  std::string urlProxy;
  ArrayOfItem post;
};

struct createAccountResponse {
  std::string display;
  std::optional<int32_t> idUser;
};

// A SOAP fault answered by the service: the message is its fault string.
class EFauteSoap : public Exception {
  CALVANE_CLASSE(EFauteSoap, Exception)

 public:
  EFauteSoap(std::string AMessage, std::string ACodeFaute)
      : Exception(std::move(AMessage)), CodeFaute(std::move(ACodeFaute)) {}
  std::string CodeFaute;
};

// Envelopes of the account service; kept apart so that a general SOAP codec can take their
// place.
class TEnveloppesAccountManagement {
 public:
  TEnveloppesAccountManagement() = delete;
  // The SOAP 1.1 request of createAccount, members in their order, optional ones when set.
  static std::string CreateAccount(const createAccountParameters& AParametres,
                                   const std::string& AEspaceNoms);
  // The answer; raises EFauteSoap for a fault and Exception for what is no answer.
  static createAccountResponse LireCreateAccount(const std::string& AReponse);
  // "WSAccountManagement#createAccount".
  static std::string Action(const std::string& AOperation);
};

}  // namespace calvane
