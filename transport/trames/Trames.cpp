/*
 * Builds and decodes the frames that carry orders. For sending, the order header and parts are
 * joined, compressed and given a 6-byte frame header; AppliquerFormatEmission may then encipher
 * that whole frame and put it inside a second one. For receiving, TraiterReception calls
 * DecoderTrame for one frame after another, and a frame leaves the buffer for decoding only once
 * all its bytes are there. Wrong lengths are thrown as exceptions, which DecoderTrame turns into a
 * message for the caller's callback.
 */
#include "transport/trames/Trames.h"

#include <new>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Format.h"
#include "platform/compression/ZlibFlux.h"
#include "transport/chiffrement/ChiffreurClientServeur.h"

namespace calvane {

namespace {

// An order inflates to no more than a frame may carry.
constexpr size_t kTailleMaxOrdre = kTailleMaxTrame;

std::vector<uint8_t> OctetsDuFluxTrame(const TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return std::vector<uint8_t>(octets.begin(), octets.end());
}

std::vector<uint8_t> EnteteTrame(uint8_t AFormat, size_t ALongueur) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireByte(kVersionProtocole);
  formateur.EcrireByte(AFormat);
  formateur.EcrireInteger(static_cast<int32_t>(ALongueur));
  return OctetsDuFluxTrame(flux);
}

std::vector<uint8_t> Encadrer(uint8_t AFormat, const std::vector<uint8_t>& ACharge) {
  // Bounds the length before EnteteTrame narrows it to a signed 32-bit value, and refuses here
  // what DecoderTrame would refuse at the other end.
  if (ACharge.size() > static_cast<size_t>(kTailleMaxTrame)) throw Exception("Taille erronée !");
  std::vector<uint8_t> trame = EnteteTrame(AFormat, ACharge.size());
  trame.insert(trame.end(), ACharge.begin(), ACharge.end());
  return trame;
}

// The order held by an inflated payload.
void LireOrdre(const std::vector<uint8_t>& ACharge, TypeOrdreRecu& AOrdre) {
  const std::vector<uint8_t> octets =
      DecompresserZlib(ACharge.data(), ACharge.size(), kTailleMaxOrdre);
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()));
  TBinaryFormatter formateur(flux);
  uint8_t version = 0, reserve = 0, genre = 0;
  uint32_t ident = 0;
  int32_t connexion = 0, longueur = 0;
  formateur.LireByte(version);
  formateur.LireByte(reserve);
  formateur.LireCardinal(ident);
  formateur.LireInteger(connexion);
  formateur.LireByte(genre);
  formateur.LireInteger(longueur);
  // The reads above used 15 bytes, and a shorter payload has already thrown, so the subtraction
  // cannot wrap. Bytes beyond longueur are dropped: 20 inflated bytes with a length of 2 give 2
  // bytes of content.
  if (longueur < 0 || static_cast<size_t>(longueur) > octets.size() - kTailleEnteteOrdre)
    throw Exception("Taille erronée !");
  AOrdre.Version = version;
  AOrdre.IdentOrdre = ident;
  AOrdre.InfosEchange = {connexion, static_cast<TypeGenreEchange>(genre)};
  AOrdre.Octets.assign(octets.begin() + kTailleEnteteOrdre,
                       octets.begin() + kTailleEnteteOrdre + longueur);
}

// The plain frame carried by an enciphered payload; false when it does not
// decipher.
bool Dechiffrer(const std::vector<uint8_t>& ACharge, const std::string& ACle,
                std::vector<uint8_t>& ACompresse) {
  const uint32_t taille =
      TChiffreurClientServeur::TailleApresDechiffrement(ACharge.data(), ACharge.size());
  std::vector<uint8_t> clair(taille);
  // A failure here is an answer, not an exception: DecoderTrame then skips the frame without a
  // message, whereas a bad inner length further down throws and is reported.
  if (!TChiffreurClientServeur(ACle).TryDechiffrer(ACharge.data(), ACharge.size(), taille,
                                                   clair.data()))
    return false;
  TMemoryStream flux(std::string_view(reinterpret_cast<const char*>(clair.data()), clair.size()));
  TBinaryFormatter formateur(flux);
  uint8_t version = 0, format = 0;
  int32_t longueur = 0;
  formateur.LireByte(version);
  formateur.LireByte(format);
  formateur.LireInteger(longueur);
  if (longueur < 0 || static_cast<size_t>(longueur) > clair.size() - kTailleEnteteTrame)
    throw Exception("Taille erronée !");
  ACompresse.assign(clair.begin() + kTailleEnteteTrame,
                    clair.begin() + kTailleEnteteTrame + longueur);
  return true;
}

}  // namespace

std::vector<uint8_t> EnteteOrdre(uint8_t AVersion, uint32_t AOrdreID,
                                 const TypeInfosEchange& AInfosEchange, int32_t ALongueur) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Version 0 stands for the current protocol version; another value is written as given.
  formateur.EcrireByte(AVersion == 0 ? kVersionProtocole : AVersion);
  formateur.EcrireByte(0);
  formateur.EcrireCardinal(AOrdreID);
  formateur.EcrireInteger(AInfosEchange.IdentConnexion);
  formateur.EcrireByte(static_cast<uint8_t>(AInfosEchange.Genre));
  formateur.EcrireInteger(ALongueur);
  return OctetsDuFluxTrame(flux);
}

std::vector<uint8_t> AssemblerTampons(const std::vector<std::vector<uint8_t>>& AParties) {
  std::vector<uint8_t> resultat;
  // Walks backwards so that a caller can append an outer layer at the end, as ConstruireTrameOrdre
  // does with the header: parts P1, P2 and header H come out as H, P2, P1.
  for (auto partie = AParties.rbegin(); partie != AParties.rend(); ++partie)
    resultat.insert(resultat.end(), partie->begin(), partie->end());
  return resultat;
}

std::vector<uint8_t> ConstruireTrame(const std::vector<std::vector<uint8_t>>& AParties) {
  const std::vector<uint8_t> ordre = AssemblerTampons(AParties);
  return Encadrer(kFormatTrameClair, CompresserZlib(ordre.data(), ordre.size()));
}

std::vector<uint8_t> ConstruireTrameOrdre(uint32_t AOrdreID, const TypeInfosEchange& AInfosEchange,
                                          std::vector<std::vector<uint8_t>> AParties,
                                          uint8_t AVersion) {
  // The length written in the header covers the parts alone, so it is summed before the header
  // joins them. The limit also keeps the cast to int32_t from overflowing.
  size_t longueur = 0;
  for (const auto& partie : AParties) longueur += partie.size();
  if (longueur > static_cast<size_t>(kTailleMaxTrame)) throw Exception("Taille erronée !");
  AParties.push_back(
      EnteteOrdre(AVersion, AOrdreID, AInfosEchange, static_cast<int32_t>(longueur)));
  return ConstruireTrame(AParties);
}

std::vector<uint8_t> AppliquerFormatEmission(const TypeInfosFluxDonnees& AInfosFlux,
                                             std::vector<uint8_t> ATrame) {
  // Format[0] governs sending and Format[1], which DecoderTrame reads, governs receiving, so the
  // two directions can differ.
  const TypeFormatFluxDonnees& emission = AInfosFlux.Format[0];
  if (emission.Format != kFormatTrameChiffre) {
    if (ATrame.size() > 1) ATrame[1] = kFormatTrameClair;
    return ATrame;
  }
  // The whole plain frame goes in, header included, because Dechiffrer reads that inner header to
  // find the compressed data.
  return Encadrer(kFormatTrameChiffre, TChiffreurClientServeur(emission.Cle).Chiffrer(ATrame));
}

TypeOrdreRecu DecoderTrame(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AInfosFlux,
                           const TSurMauvaisFormat& ASurMauvaisFormat) {
  TypeOrdreRecu ordre;
  // Marks the first byte of the frame. The exits for lack of bytes restore to it, so the next call
  // starts again from the version.
  ABuffer.Sauver();
  uint8_t version = 0, format = 0;
  if (!ABuffer.Get(&version, 1)) {
    ABuffer.Restaurer();
    return ordre;
  }
  if (version != kVersionProtocole) {
    ABuffer.Clear();
    ASurMauvaisFormat(Formater("Version %d non supportée", {static_cast<int32_t>(version)}));
    return ordre;
  }
  if (!ABuffer.Get(&format, 1)) {
    ABuffer.Restaurer();
    return ordre;
  }
  // Refuses 3 and above; 0 passes and is then decoded as a plain frame, like 1.
  if (format > kFormatTrameChiffre) {
    ABuffer.Clear();
    ASurMauvaisFormat(Formater("Format %d inconnu", {static_cast<int32_t>(format)}));
    return ordre;
  }
  try {
    uint8_t longueurOctets[4];
    if (!ABuffer.Get(longueurOctets, 4)) {
      ABuffer.Restaurer();
      return ordre;
    }
    const int32_t longueur = static_cast<int32_t>(static_cast<uint32_t>(longueurOctets[0]) |
                                                  static_cast<uint32_t>(longueurOctets[1]) << 8 |
                                                  static_cast<uint32_t>(longueurOctets[2]) << 16 |
                                                  static_cast<uint32_t>(longueurOctets[3]) << 24);
    // A sound sender never sends an empty payload: refused like a wrong length.
    if (longueur <= 0 || longueur > kTailleMaxTrame) throw Exception("Taille erronée !");
    if (ABuffer.GetSize() < static_cast<size_t>(longueur)) {
      ABuffer.Restaurer();
      return ordre;
    }
    // Allocated only now that the whole payload is buffered: an announced length alone reserves
    // nothing.
    std::vector<uint8_t> charge(static_cast<size_t>(longueur));
    ABuffer.Get(charge.data(), charge.size());
    ABuffer.ReInitSauvegarde();
    // Set before deciphering, with the frame already committed: a frame that cannot be deciphered
    // returns as a complete but empty order, and TraiterReception can go on to the next one.
    ordre.Complet = true;
    if (format == kFormatTrameChiffre) {
      const TypeFormatFluxDonnees& reception = AInfosFlux.Format[1];
      std::vector<uint8_t> compresse;
      if (reception.Format != kFormatTrameChiffre || !Dechiffrer(charge, reception.Cle, compresse))
        return ordre;
      charge = std::move(compresse);
    }
    LireOrdre(charge, ordre);
    return ordre;
  } catch (const std::bad_alloc&) {
    // This handler must stand before the std::exception one, which would also match bad_alloc and
    // report a memory shortage as a bad frame.
    ABuffer.Clear();
    throw;
  } catch (const std::exception& erreur) {
    ABuffer.Clear();
    ASurMauvaisFormat(Formater("Exception (%s) pendant le décodége de l'ordre", {erreur.what()}));
    // Returns a fresh order because ordre may already be marked complete, and TraiterReception
    // would then hand a broken order to the handler.
    return TypeOrdreRecu{};
  }
}

void TraiterReception(TBufferDynamique& ABuffer, const TypeInfosFluxDonnees& AInfosFlux,
                      const std::function<bool()>& AActif,
                      const std::function<bool(const TypeOrdreRecu&)>& ATraiterOrdre,
                      const TSurMauvaisFormat& ASurMauvaisFormat) {
  // AActif is asked before every frame, so the pass can be stopped through it between two orders
  // as well as by a false from the handler. A rejected frame also ends the pass, since its order
  // is not complete.
  while (AActif()) {
    const TypeOrdreRecu ordre = DecoderTrame(ABuffer, AInfosFlux, ASurMauvaisFormat);
    if (!ordre.Complet || !ATraiterOrdre(ordre)) return;
  }
}

}  // namespace calvane
