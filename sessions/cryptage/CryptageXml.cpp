#include "sessions/cryptage/CryptageXml.h"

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

TChiffreurRC4 TCryptageXml::Chiffreur(std::string_view ANomTable) const {
  if (!FParTable) return FChiffreurRC4;
  return TChiffreurRC4(
      HacherMD5(std::string(ANomTable) + HexaDepuisOctets16(FChiffreurRC4.GetCle())).Valeur);
}

std::string TCryptageXml::Controle(uint32_t ANumero, std::string_view ANomTable) const {
  std::string texte = FAlea + std::to_string(ANumero);
  if (FParTable) texte += ANomTable;
  return HexaDepuisOctets16(HacherMD5(texte).Valeur).substr(0, 4);
}

std::string TCryptageXml::ChiffrerNumero(uint32_t ANumero, std::string_view ANomTable) {
  if (ANumero == 0) return "0";
  std::vector<uint8_t> octets = {static_cast<uint8_t>(ANumero), static_cast<uint8_t>(ANumero >> 8),
                                 static_cast<uint8_t>(ANumero >> 16),
                                 static_cast<uint8_t>(ANumero >> 24)};
  std::vector<uint8_t> chiffre = Chiffreur(ANomTable).Chiffrer(octets);
  return Controle(ANumero, ANomTable) + HexaDepuisOctets(chiffre.data(), chiffre.size());
}

uint32_t TCryptageXml::DechiffrerNumero(std::string_view ATexte, std::string_view ANomTable) {
  if (ATexte.find('-') != std::string_view::npos || ATexte == "0") return 0;
  std::vector<uint8_t> chiffre(4);
  if (ATexte.size() != 12 || !HexaVersOctetsSansErreur(ATexte.substr(4), chiffre.data(), 4))
    throw EExceptionCryptageDechiffrement("DeChiffrementIdent");
  std::vector<uint8_t> clair = Chiffreur(ANomTable).Dechiffrer(chiffre);
  uint32_t numero = static_cast<uint32_t>(clair[0]) | static_cast<uint32_t>(clair[1]) << 8 |
                    static_cast<uint32_t>(clair[2]) << 16 | static_cast<uint32_t>(clair[3]) << 24;
  std::string controle = Controle(numero, ANomTable);
  std::string recu(ATexte.substr(0, 4));
  for (char& c : recu)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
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
