#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "platform/crypto/ChiffreurRC4.h"

namespace calvane {

// A row identifier of a request did not decipher: "DeChiffrementIdent".
class EExceptionCryptageDechiffrement : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionCryptageDechiffrement, EExceptionSerialisable)
 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Declares the exception to the meta-information registry, so that one read from the data
// server is raised again as its own class.
void EnregistrerCryptageXml();

// The cipher of the row numbers that a session's replies carry.
struct ICryptageXml : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5C1E7A93-2B64-4F08-9D3A-E6B1F48C2A75}");
  virtual std::string ChiffrerNumero(uint32_t ANumero, std::string_view ANomTable) = 0;
  virtual uint32_t DechiffrerNumero(std::string_view ATexte, std::string_view ANomTable) = 0;
  virtual boost::json::object GetJSONParametres() = 0;

 protected:
  ~ICryptageXml() = default;
};

// "0" for row 0; otherwise 4 digits of MD5 (salt + number [+ table]) and the 8 digits of
// the number's 4 little-endian bytes under RC4, keyed by the session's random key or, per
// table, by MD5 (table + the key's digits).
class TCryptageXml : public TObjetInterfacable, public virtual ICryptageXml {
  CALVANE_CLASSE(TCryptageXml, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ICryptageXml)

 public:
  TCryptageXml(uint32_t ANumeroSession, bool AParTable);
  TCryptageXml(uint32_t ANumeroSession, bool AParTable, const TChiffreurRC4::TypeCle& ACle,
               std::string AAlea);
  // The cipher that GetJSONParametres describes, as the receiver of an entry rebuilds it to read
  // its rows; null when the parameters do not hold together.
  static TRef<TCryptageXml> DepuisJSONParametres(const boost::json::object& AParametres);

  std::string ChiffrerNumero(uint32_t ANumero, std::string_view ANomTable) override;
  // 0 for a text holding "-" or equal to "0"; raises EExceptionCryptageDechiffrement for
  // any other text that does not decipher.
  uint32_t DechiffrerNumero(std::string_view ATexte, std::string_view ANomTable) override;
  boost::json::object GetJSONParametres() override;

 private:
  const TChiffreurRC4& Chiffreur(std::string_view ANomTable) const;
  std::string Controle(uint32_t ANumero, std::string_view ANomTable) const;

  uint32_t FNumeroSession;
  bool FParTable;
  TChiffreurRC4 FChiffreurRC4;
  std::string FAlea;
  // Each table's cipher, its key derived and scheduled once: a reply enciphers a number of rows
  // of the same few tables.
  mutable std::map<std::string, TChiffreurRC4, std::less<>> FClesTables;
};

}  // namespace calvane
