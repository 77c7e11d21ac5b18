#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "http/cryptage/HttpCryptage.h"
#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {

// A session's cipher of the web dialogue, prepared for the key and vector texts it was last
// asked for: their digests and the cipher's contexts are made once, and again only when the
// texts change (the login gives the session its key). One owner, one thread.
class TChiffreurSessionInternet {
 public:
  const TChiffreurAES128Prepare& Chiffreur(std::string_view ACle, std::string_view AVecteur);

 private:
  std::string FCle;
  std::string FVecteur;
  std::optional<TChiffreurAES128Prepare> FChiffreur;
};

// The ciphers of the web dialogue, shared byte for byte with the scripts of the spaces.
//
// An enciphered text is 32 hexadecimal digits of MD5 (plain text + key text) followed by
// the hexadecimal AES-128-CBC ciphertext (PKCS#7) of the UTF-8 bytes, the key being
// MD5 (key text) and the vector MD5 (vector text), or zeros for an empty vector text.
// Hexadecimal is written upper case and read in either case.
class TCryptageInternet {
 public:
  TCryptageInternet() = delete;

  // What a compressed payload may inflate to when no setting says otherwise.
  static constexpr size_t KTailleMaxDecompression = 16u * 1024 * 1024;

  // Random characters of THttpCryptage::KAlphabetAleas, from the cryptographic generator.
  static std::string GenererAleas(size_t ANbrCar);
  // Each character followed by one random character.
  static std::string AjouterTexteAleatoire(std::string_view ADonnees);
  // The characters at the second, fourth, ... positions.
  static std::string EnleverTexteAleatoire(std::string_view ADonnees);
  // The text whose UTF-8 bytes the hexadecimal text gives; EConvertError otherwise.
  static std::string CodageHexadecimalToString(std::string_view ATexte);

  // With compression the UTF-8 bytes are raw-deflated before they are enciphered.
  static std::string FluxCrypteString(std::string_view AFluxACrypter, std::string_view ACle,
                                      std::string_view AVecteurInitialisation,
                                      bool AAvecCompressionFlux);
  // The same bytes through a session's prepared cipher.
  static std::string FluxCrypteString(std::string_view AFluxACrypter, std::string_view ACle,
                                      std::string_view AVecteurInitialisation,
                                      bool AAvecCompressionFlux,
                                      TChiffreurSessionInternet& AChiffreur);
  // The same bytes through a cipher prepared for the key and vector texts (a copy of a
  // session's, to encipher a reply on another thread).
  static std::string FluxCrypteString(std::string_view AFluxACrypter, std::string_view ACle,
                                      bool AAvecCompressionFlux,
                                      const TChiffreurAES128Prepare& AChiffreur);
  // The check value that leads an enciphered text of these bytes under this key text. It needs
  // no deflate: a thread that must not deflate makes it before another enciphers the bytes.
  static std::string EmpreinteFlux(std::string_view AFluxACrypter, std::string_view ACle);
  // FluxCrypteString through a prepared cipher, its check value given (EmpreinteFlux of the
  // same bytes and key text).
  static std::string FluxCrypteStringEmpreinte(std::string_view AFluxACrypter,
                                               std::string_view AEmpreinte,
                                               bool AAvecCompressionFlux,
                                               const TChiffreurAES128Prepare& AChiffreur);
  // Raises EExceptionChiffrement for a bad cipher or check value, EConvertError
  // "Valeur héxadécimale incorrecte" for a non-hexadecimal character, ECompressionHttp
  // "Erreur de Decompression." for a stream that does not inflate within ATailleMax.
  // With decompression the inflated text is itself hexadecimal, as the browser sends it.
  static std::string FluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                        std::string_view AVecteurInitialisation,
                                        bool AAvecDecompression,
                                        size_t ATailleMax = KTailleMaxDecompression);
  // The empty text instead of a cipher exception; the other errors pass.
  static std::string TryFluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                           std::string_view AVecteurInitialisation,
                                           bool AAvecDecompression,
                                           size_t ATailleMax = KTailleMaxDecompression);
  // The same through a session's prepared cipher.
  static std::string TryFluxDecrypteString(std::string_view AFluxADecrypter, std::string_view ACle,
                                           std::string_view AVecteurInitialisation,
                                           bool AAvecDecompression, size_t ATailleMax,
                                           TChiffreurSessionInternet& AChiffreur);

  // The web-service form: 32 lower-case digits of MD5 (text), the length in characters on
  // ten digits, then base64 of the ciphertext of the bytes padded with zeros to 16.
  static std::string FluxCrypteStringWebService(std::string_view AFluxACrypter,
                                                const TChiffreurAES128& AChiffreur);
  static std::string FluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                  const TChiffreurAES128& AChiffreur);
  static std::string TryFluxDecrypteStringWebService(std::string_view AFluxADecrypter,
                                                     const TChiffreurAES128& AChiffreur);
};

// The web cipher lent to the handlers of the gadgets (no vector, no compression).
class TCryptageInternetEspaces : public TCryptageInternetAbstrait {
 public:
  std::string FluxCrypteString(const std::string& ATexte, const std::string& ACle) const override;
  std::string TryFluxDecrypteString(const std::string& ATexte,
                                    const std::string& ACle) const override;
};

}  // namespace calvane
