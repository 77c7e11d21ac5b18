/*
 * Turns row numbers into short checked identifiers and back. Both directions obtain the RC4 cipher
 * from Chiffreur and the four check digits from Controle, so they agree as long as session key,
 * salt, mode and table name are the same. The parameters written by GetJSONParametres carry that
 * state to a receiver, which rebuilds an equivalent object with DepuisJSONParametres.
 */
#include "sessions/cryptage/CryptageXml.h"

#include <cstdint>
#include <utility>

#include "foundation/texte/Hachage.h"
#include "foundation/texte/Hexa.h"
#include "sessions/cryptage/CryptageInternet.h"

namespace calvane {

void EnregistrerCryptageXml() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionCryptageDechiffrement>();
}

TCryptageXml::TCryptageXml(uint32_t ANumeroSession, bool AParTable)
    : FNumeroSession(ANumeroSession),
      FParTable(AParTable),
      FAlea(TCryptageInternet::GenererAleas(16)) {}

TCryptageXml::TCryptageXml(uint32_t ANumeroSession, bool AParTable,
                           const TChiffreurRC4::TypeCle& ACle, std::string AAlea)
    : FNumeroSession(ANumeroSession),
      FParTable(AParTable),
      FChiffreurRC4(ACle),
      FAlea(std::move(AAlea)) {}

TRef<TCryptageXml> TCryptageXml::DepuisJSONParametres(const boost::json::object& AParametres) {
  const boost::json::value* session = AParametres.if_contains("NumeroSession");
  const boost::json::value* alea = AParametres.if_contains("Alea");
  const boost::json::value* cle = AParametres.if_contains("Cle");
  TChiffreurRC4::TypeCle octets{};
  // The range is tested before the cast to 32 bits, which would otherwise wrap silently, and the
  // key's length before its digits are converted into the fixed-size array.
  if (!session || !session->is_int64() || session->as_int64() < 0 ||
      session->as_int64() > UINT32_MAX || !alea || !alea->is_string() || !cle ||
      !cle->is_string() || cle->as_string().size() != 2 * octets.size() ||
      !HexaVersOctetsSansErreur(cle->as_string(), octets.data(), octets.size()))
    return {};
  const boost::json::value* commun = AParametres.if_contains("ChiffCom");
  // A missing ChiffCom means one key per table, matching GetJSONParametres, which writes the field
  // for the common key alone.
  const bool parTable = !(commun && commun->is_bool() && commun->as_bool());
  return Creer<TCryptageXml>(static_cast<uint32_t>(session->as_int64()), parTable, octets,
                             std::string(alea->as_string()));
}

// In per-table mode this const method fills a cache without a lock, so calls on one object must
// not overlap. The returned reference survives later insertions, as std::map does not move its
// elements.
const TChiffreurRC4& TCryptageXml::Chiffreur(std::string_view ANomTable) const {
  if (!FParTable) return FChiffreurRC4;
  auto cle = FClesTables.find(ANomTable);
  if (cle == FClesTables.end())
    cle = FClesTables
              .emplace(std::string(ANomTable),
                       TChiffreurRC4(HacherMD5(std::string(ANomTable) +
                                               HexaDepuisOctets16(FChiffreurRC4.GetCle()))
                                         .Valeur))
              .first;
  return cle->second;
}

std::string TCryptageXml::Controle(uint32_t ANumero, std::string_view ANomTable) const {
  std::string texte = FAlea + std::to_string(ANumero);
  // The table name enters the check value in per-table mode: salt "S", row 12 and table "T" hash
  // "S12T", against "S12" with the common key.
  if (FParTable) texte += ANomTable;
  return HexaDepuisOctets16(HacherMD5(texte).Valeur).substr(0, 4);
}

std::string TCryptageXml::ChiffrerNumero(uint32_t ANumero, std::string_view ANomTable) {
  if (ANumero == 0) return "0";
  // The byte order is fixed by hand so that it does not depend on the machine: 258 gives 02 01 00
  // 00.
  std::vector<uint8_t> octets = {static_cast<uint8_t>(ANumero), static_cast<uint8_t>(ANumero >> 8),
                                 static_cast<uint8_t>(ANumero >> 16),
                                 static_cast<uint8_t>(ANumero >> 24)};
  std::vector<uint8_t> chiffre = Chiffreur(ANomTable).Chiffrer(octets);
  return Controle(ANumero, ANomTable) + HexaDepuisOctets(chiffre.data(), chiffre.size());
}

uint32_t TCryptageXml::DechiffrerNumero(std::string_view ATexte, std::string_view ANomTable) {
  if (ATexte.find('-') != std::string_view::npos || ATexte == "0") return 0;
  std::vector<uint8_t> chiffre(4);
  // 4 check digits and 8 digits for the 4 enciphered bytes make 12 characters.
  if (ATexte.size() != 12 || !HexaVersOctetsSansErreur(ATexte.substr(4), chiffre.data(), 4))
    throw EExceptionCryptageDechiffrement("DeChiffrementIdent");
  std::vector<uint8_t> clair = Chiffreur(ANomTable).Dechiffrer(chiffre);
  uint32_t numero = static_cast<uint32_t>(clair[0]) | static_cast<uint32_t>(clair[1]) << 8 |
                    static_cast<uint32_t>(clair[2]) << 16 | static_cast<uint32_t>(clair[3]) << 24;
  std::string controle = Controle(numero, ANomTable);
  std::string recu(ATexte.substr(0, 4));
  // Controle yields upper-case digits, so received lower-case ones are raised first; subtracting
  // 32 does this in ASCII.
  for (char& c : recu)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
  // RC4 deciphers any 4 bytes to some number, so this comparison is what reveals a wrong key,
  // table or altered text.
  if (recu != controle) throw EExceptionCryptageDechiffrement("DeChiffrementIdent");
  return numero;
}

boost::json::object TCryptageXml::GetJSONParametres() {
  boost::json::object objet;
  objet["NumeroSession"] = static_cast<int64_t>(FNumeroSession);
  objet["Alea"] = FAlea;
  objet["Cle"] = HexaDepuisOctets16(FChiffreurRC4.GetCle());
  if (!FParTable) objet["ChiffCom"] = true;
  return objet;
}

}  // namespace calvane
