#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/soap/InvocationSoapDistante.h"

namespace calvane {

// Client types of the digital-textbook publisher's account service. An optional member is
// sent only when set.
enum class marqueParam : uint8_t { NATH, BORD, RETZ };
BOOST_DESCRIBE_ENUM(marqueParam, NATH, BORD, RETZ)
template <class T>
struct TNomSoap;
template <>
struct TNomSoap<marqueParam> {
  static std::string Nom() { return "marqueParam"; }
};

struct item {
  static constexpr const char* NomSoap = "item";
  std::string key;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(item, (), (key, value))
using ArrayOfItem = std::vector<item>;

struct child {
  static constexpr const char* NomSoap = "child";
  int32_t id = 0;
  std::string firstname;
  std::string sex;
  // An XML-schema date, as the service writes it.
  std::string dateOfBirth;
};
BOOST_DESCRIBE_STRUCT(child, (), (id, firstname, sex, dateOfBirth))
using ArrayOfChild = std::vector<child>;

struct school {
  static constexpr const char* NomSoap = "school";
  std::optional<std::string> numEtab;
  std::optional<std::string> nameEtab;
};
BOOST_DESCRIBE_STRUCT(school, (), (numEtab, nameEtab))

struct infosUser {
  static constexpr const char* NomSoap = "infosUser";
  int32_t id = 0;
  std::optional<std::string> customerNumber;
  std::string profil;
  std::string login;
  std::string password;
  std::string civility;
  std::string firstname;
  std::string lastname;
  std::string email;
  std::string etab;
  school etablissement;
  std::optional<ArrayOfChild> children;
  int32_t authEns = 0;
};
BOOST_DESCRIBE_STRUCT(infosUser, (),
                      (id, customerNumber, profil, login, password, civility, firstname, lastname,
                       email, etab, etablissement, children, authEns))

struct createAccountParameters {
  static constexpr const char* NomSoap = "createAccountParameters";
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
BOOST_DESCRIBE_STRUCT(createAccountParameters, (),
                      (login, password, marque, site, profil, provenance, origine, urlProxy, post))

struct createAccountResponse {
  static constexpr const char* NomSoap = "createAccountResponse";
  std::string display;
  std::optional<int32_t> idUser;
};
BOOST_DESCRIBE_STRUCT(createAccountResponse, (), (display, idUser))

struct editAccountParameters {
  static constexpr const char* NomSoap = "editAccountParameters";
  std::string login;
  std::string password;
  marqueParam marque = marqueParam::NATH;
  std::optional<std::string> provenance;
  int32_t idUser = 0;
  std::string urlProxy;
  ArrayOfItem post;
};
BOOST_DESCRIBE_STRUCT(editAccountParameters, (),
                      (login, password, marque, provenance, idUser, urlProxy, post))

struct editAccountResponse {
  static constexpr const char* NomSoap = "editAccountResponse";
  std::string display;
  std::optional<int32_t> isUpdated;
};
BOOST_DESCRIBE_STRUCT(editAccountResponse, (), (display, isUpdated))

struct authentificateAccountParameters {
  static constexpr const char* NomSoap = "authentificateAccountParameters";
  std::string login;
  std::string password;
  marqueParam marque = marqueParam::NATH;
  std::string userLogin;
  std::string userPassword;
};
BOOST_DESCRIBE_STRUCT(authentificateAccountParameters, (),
                      (login, password, marque, userLogin, userPassword))

struct authentificateAccountResponse {
  static constexpr const char* NomSoap = "authentificateAccountResponse";
  std::optional<infosUser> user;
};
BOOST_DESCRIBE_STRUCT(authentificateAccountResponse, (), (user))

struct getInfosAccountByIdParameters {
  static constexpr const char* NomSoap = "getInfosAccountByIdParameters";
  std::string login;
  std::string password;
  marqueParam marque = marqueParam::NATH;
  int32_t idUser = 0;
};
BOOST_DESCRIBE_STRUCT(getInfosAccountByIdParameters, (), (login, password, marque, idUser))

struct getInfosAccountByIdResponse {
  static constexpr const char* NomSoap = "getInfosAccountByIdResponse";
  std::optional<infosUser> user;
};
BOOST_DESCRIBE_STRUCT(getInfosAccountByIdResponse, (), (user))

// The account service's port. A call raises EFauteSoap for a fault of the service and the
// transport's exceptions for the rest.
struct WSAccountManagementPortType : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4E0C8B3A-71D6-4F29-B5A4-2D9E6C17F083}");
  virtual createAccountResponse createAccount(const createAccountParameters& AParametres) = 0;
  virtual editAccountResponse editAccount(const editAccountParameters& AParametres) = 0;
  virtual authentificateAccountResponse authentificateAccount(
      const authentificateAccountParameters& AParametres) = 0;
  virtual getInfosAccountByIdResponse getInfosAccountById(
      const getInfosAccountByIdParameters& AParametres) = 0;

 protected:
  ~WSAccountManagementPortType() = default;
};

// Registers the port with the registry of invokable ports, its types and interface in
// AEspaceNoms (the publisher service's namespace, a setting); again to change it.
void EnregistrerWs_accountManagement(const std::string& AEspaceNoms);
// The description of the port: operations in order and their types.
TInterfaceSoap DescriptionWs_accountManagement();

}  // namespace calvane
