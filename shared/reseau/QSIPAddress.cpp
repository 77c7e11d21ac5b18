/*
 * Converts IPv4 addresses between text, octets and a 32-bit value, reads the machine's own name
 * and addresses, and turns a port text into a number and a class. Text goes through the
 * one-argument Parse, on which the octet form and both TryParse forms rest, so they accept the
 * same input. The value keeps the first octet in its lowest byte, and the octet constructor,
 * GetAddressBytes and EnChaine all depend on that order. Nothing here keeps state between calls.
 */
#include "shared/reseau/QSIPAddress.h"

#include <charconv>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/texte/Format.h"
#include "platform/reseau/Resolution.h"

namespace calvane {

namespace {
std::string SansAucunBlanc(std::string_view ATexte) {
  std::string texte;
  for (char c : ATexte)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') texte += c;
  return texte;
}
}  // namespace

TIPAddress::TIPAddress(const TypeAddressIPV4InBytes& AAdresse)
    : FAddress(uint32_t{AAdresse[0]} | uint32_t{AAdresse[1]} << 8 | uint32_t{AAdresse[2]} << 16 |
               uint32_t{AAdresse[3]} << 24) {}

TIPAddress TIPAddress::Loopback() {
  return TIPAddress(TypeAddressIPV4InBytes{127, 0, 0, 1});
}

std::optional<TIPAddress> TIPAddress::Parse(std::string_view AChaine) {
  const std::string texte = SansAucunBlanc(AChaine);
  if (texte == "255.255.255.255") return Broadcast();
  const auto adresse = AnalyserAdresseIPv4(texte);
  if (!adresse) return std::nullopt;
  return TIPAddress(*adresse);
}

bool TIPAddress::Parse(std::string_view AChaine, uint32_t& AIp1, uint32_t& AIp2, uint32_t& AIp3,
                       uint32_t& AIp4) {
  AIp1 = AIp2 = AIp3 = AIp4 = 0;
  const auto adresse = Parse(AChaine);
  if (!adresse) return false;
  const auto octets = adresse->GetAddressBytes();
  AIp1 = octets[0];
  AIp2 = octets[1];
  AIp3 = octets[2];
  AIp4 = octets[3];
  return true;
}

TRef<IErreur> TIPAddress::TryParse(std::string_view AChaine) {
  std::string formattee;
  return TryParse(AChaine, formattee);
}

TRef<IErreur> TIPAddress::TryParse(std::string_view AChaine, std::string& AIPFormattee) {
  const auto adresse = Parse(AChaine);
  if (adresse) {
    AIPFormattee = adresse->ToString();
    return nullptr;
  }
  AIPFormattee.clear();
  return Creer<TErreur>(Formater("la chaîne %s n'est pas une adresse valide", {AChaine}));
}

// A null pointer equals nothing, not even another null.
bool TIPAddress::Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2) {
  return AAdresse1 && AAdresse2 && AAdresse1->FAddress == AAdresse2->FAddress &&
         AAdresse1->FAddressFamily == AAdresse2->FAddressFamily;
}

TypeAddressIPV4InBytes TIPAddress::GetAddressBytes() const {
  return {static_cast<uint8_t>(FAddress), static_cast<uint8_t>(FAddress >> 8),
          static_cast<uint8_t>(FAddress >> 16), static_cast<uint8_t>(FAddress >> 24)};
}

// The three forms swap the bytes unconditionally, which suits a little-endian host: 0x1F90 becomes
// 0x901F. A second swap restores the value, so the NetworkToHostOrder forms can simply call these.
uint16_t TIPAddress::HostToNetworkOrder(uint16_t ANombre) {
  return static_cast<uint16_t>(ANombre << 8 | ANombre >> 8);
}
int32_t TIPAddress::HostToNetworkOrder(uint32_t ANombre) {
  return static_cast<int32_t>(__builtin_bswap32(ANombre));
}
int64_t TIPAddress::HostToNetworkOrder(int64_t ANombre) {
  return static_cast<int64_t>(__builtin_bswap64(static_cast<uint64_t>(ANombre)));
}

std::string TIPAddress::EnChaine(uint32_t AAdresse) {
  const auto octets = TIPAddress(AAdresse).GetAddressBytes();
  return std::to_string(octets[0]) + "." + std::to_string(octets[1]) + "." +
         std::to_string(octets[2]) + "." + std::to_string(octets[3]);
}

std::string NomCompletMachine() {
  int code = 0;
  std::string nom = NomHoteMachine(code);
  if (code != 0)
    throw ExceptionErreurSysteme("Impossible d'accéder aux paramètres réseau (0x%0:.8x) : %1:s",
                                 static_cast<uint32_t>(code));
  const std::string domaine = DomaineHote(nom);
  // A name that already holds a dot counts as qualified and does not get the domain a second time.
  if (!domaine.empty() && nom.find('.') == std::string::npos) nom += "." + domaine;
  return nom;
}

std::vector<uint32_t> AdressesIPLocalesValeurs() {
  int code = 0;
  const std::string nom = NomHoteMachine(code);
  if (code != 0 || nom.empty()) return {};
  return AdressesIPv4(nom);
}

std::vector<std::string> AdressesIPLocales() {
  std::vector<std::string> adresses;
  for (uint32_t valeur : AdressesIPLocalesValeurs())
    adresses.push_back(TIPAddress::EnChaine(valeur));
  return adresses;
}

uint8_t ResoudrePort(std::string_view APort, uint8_t AProtocole, int32_t& ANumero) {
  int64_t numero = 0;
  const auto [fin, erreur] = std::from_chars(APort.data(), APort.data() + APort.size(), numero);
  // The whole text must be a number: "80x" is looked up as a service name instead. The range is
  // checked in 64 bits before narrowing, and ANumero stays unchanged when the number does not fit.
  if (!APort.empty() && erreur == std::errc() && fin == APort.data() + APort.size()) {
    if (numero < INT32_MIN || numero > INT32_MAX) return 2;
    ANumero = static_cast<int32_t>(numero);
  } else {
    const std::string nom(APort);
    const std::string protocole = AProtocole == 0 ? "udp" : AProtocole == 1 ? "tcp" : "";
    auto port = PortDeService(nom, protocole);
    // Second try with the protocol given by its number, 17 for UDP and 6 for TCP, instead of its
    // name.
    if (!port && !protocole.empty()) port = PortDeService(nom, AProtocole == 0 ? "17" : "6");
    if (!port) return 1;
    ANumero = *port;
  }
  // "8080" gives 3, "50000" gives 0, "0" and "70000" give 2; ANumero holds the number in all four
  // cases.
  if (ANumero >= 1 && ANumero <= 49151) return 3;
  if (ANumero >= 49152 && ANumero <= 65535) return 0;
  return 2;
}

}  // namespace calvane
