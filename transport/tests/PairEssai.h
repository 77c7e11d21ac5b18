#pragma once

// The data server's side of a connection, for the tests: orders written and
// read straight on the wire with the independent codec, over a connection of
// a TServeurEssai (a real socket on a port of the system's choice).

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/essai/ServeurEssai.h"
#include "transport/tests/CodecIndependant.h"

namespace calvane::essai {

struct TOrdrePair {
  uint32_t Ident = 0;
  int32_t Connexion = 0;
  uint8_t Genre = 0;
  Octets Donnees;
};

// A plain frame holding one order addressed to one connection.
inline Octets OrdreClair(uint32_t AIdent, int32_t AConnexion, const Octets& ADonnees) {
  Octets ordre = {1, 0};
  Ecrire32(ordre, AIdent);
  Ecrire32(ordre, static_cast<uint32_t>(AConnexion));
  ordre.push_back(2);  // one addressee
  Ecrire32(ordre, static_cast<uint32_t>(ADonnees.size()));
  ordre.insert(ordre.end(), ADonnees.begin(), ADonnees.end());
  return Trame(1, Deflater(ordre));
}

inline Octets OrdreChiffre(const std::string& ACle, uint32_t AIdent, int32_t AConnexion,
                           const Octets& ADonnees) {
  return Trame(2, ChiffrerBloc(ACle, OrdreClair(AIdent, AConnexion, ADonnees)));
}

// A TypeChaineCourte128 of an ASCII name: its length, then 128 UTF-16 units.
inline Octets ChaineCourte128(const std::string& ANom) {
  Octets octets = {static_cast<uint8_t>(ANom.size()), 0};
  for (size_t i = 0; i < 128; ++i) {
    octets.push_back(i < ANom.size() ? static_cast<uint8_t>(ANom[i]) : 0);
    octets.push_back(0);
  }
  return octets;
}

// The envelope of a network order: version 1, a reserved byte, the exchange
// record, the order's class name, authorisations, interlocutor, then the bytes.
inline Octets EnveloppeOrdre(int32_t AConnexion, uint8_t AGenre, const std::string& ANom,
                             uint32_t AAutorisations, uint32_t AInterlocuteur,
                             const Octets& AOctets) {
  Octets enveloppe = {1, 0};
  Ecrire32(enveloppe, static_cast<uint32_t>(AConnexion));
  enveloppe.push_back(AGenre);
  const Octets nom = ChaineCourte128(ANom);
  enveloppe.insert(enveloppe.end(), nom.begin(), nom.end());
  Ecrire32(enveloppe, AAutorisations);
  Ecrire32(enveloppe, AInterlocuteur);
  Ecrire32(enveloppe, static_cast<uint32_t>(AOctets.size()));
  enveloppe.insert(enveloppe.end(), AOctets.begin(), AOctets.end());
  return enveloppe;
}

// The envelope of a reply: the order's class name, then the bytes.
inline Octets EnveloppeReponse(const std::string& ANom, const Octets& AOctets) {
  Octets enveloppe = ChaineCourte128(ANom);
  Ecrire32(enveloppe, static_cast<uint32_t>(AOctets.size()));
  enveloppe.insert(enveloppe.end(), AOctets.begin(), AOctets.end());
  return enveloppe;
}

// The class name an order envelope carries (ASCII names only).
inline std::string NomOrdreEnveloppe(const Octets& AEnveloppe) {
  if (AEnveloppe.size() < 277) return {};
  std::string nom;
  for (size_t i = 0; i < AEnveloppe[7] && i < 128; ++i)
    nom.push_back(static_cast<char>(AEnveloppe[9 + 2 * i]));
  return nom;
}

inline void Ecrire(TConnexionEssai& AConnexion, const Octets& AOctets) {
  AConnexion.Ecrire(std::string(AOctets.begin(), AOctets.end()));
}

// One whole frame as it came; nothing when the connection closed first.
inline std::optional<Octets> LireTrame(TConnexionEssai& AConnexion) {
  const std::string entete = AConnexion.Lire(6);
  if (entete.size() != 6) return std::nullopt;
  const uint32_t longueur = Lire32(reinterpret_cast<const uint8_t*>(entete.data()) + 2);
  if (longueur > (1u << 24)) return std::nullopt;
  const std::string charge = AConnexion.Lire(longueur);
  if (charge.size() != longueur) return std::nullopt;
  Octets trame(entete.begin(), entete.end());
  trame.insert(trame.end(), charge.begin(), charge.end());
  return trame;
}

// The order of a frame, plain or enciphered under the key text.
inline std::optional<TOrdrePair> DecoderTrame(const Octets& ATrame, const std::string& ACle = {}) {
  Octets charge(ATrame.begin() + 6, ATrame.end());
  if (ATrame[1] == 2) {
    const auto clair = DechiffrerBloc(ACle, charge);
    if (!clair || clair->size() < 6 || (*clair)[1] != 1) return std::nullopt;
    charge.assign(clair->begin() + 6, clair->end());
  }
  const Octets ordre = Inflater(charge);
  if (ordre.size() < 15 || Lire32(&ordre[11]) != ordre.size() - 15) return std::nullopt;
  return TOrdrePair{Lire32(&ordre[2]), static_cast<int32_t>(Lire32(&ordre[6])), ordre[10],
                    Octets(ordre.begin() + 15, ordre.end())};
}

inline std::optional<TOrdrePair> LireOrdre(TConnexionEssai& AConnexion,
                                           const std::string& ACle = {}) {
  const auto trame = LireTrame(AConnexion);
  if (!trame) return std::nullopt;
  return DecoderTrame(*trame, ACle);
}

// What the peer's thread found wrong, read by the test once the peer is gone.
struct TFautesPair {
  void Ajouter(const std::string& AFaute) {
    std::lock_guard verrou(FMutex);
    FFautes.push_back(AFaute);
  }
  std::vector<std::string> Lister() {
    std::lock_guard verrou(FMutex);
    return FFautes;
  }

 private:
  std::mutex FMutex;
  std::vector<std::string> FFautes;
};

}  // namespace calvane::essai
