#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Guid.h"

namespace calvane {

// The web cipher of texts under a key text, shared with the browsers and the desktop gadgets;
// supplied by the session layer.
class TCryptageInternetAbstrait {
 public:
  virtual ~TCryptageInternetAbstrait() = default;
  virtual std::string FluxCrypteString(const std::string& ATexte,
                                       const std::string& ACle) const = 0;
  // An empty text when the text cannot be deciphered.
  virtual std::string TryFluxDecrypteString(const std::string& ATexte,
                                            const std::string& ACle) const = 0;
};

// The short enciphered texts of the desktop gadgets, the calendar links and the public web
// service. Class operations; the only state is the parameter cipher, whose key is drawn at
// the first use, so gadget parameters are valid only while this process runs.
class THttpCryptage {
 public:
  THttpCryptage() = delete;

  static constexpr std::string_view KAlphabetAleas =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

  // After each character, one random letter of the alphabet; then the web cipher.
  static std::string EncrypterDonneesGadget(const std::string& ADonnees, const std::string& ACle,
                                            const TCryptageInternetAbstrait& ACryptage);
  // Empty unless longer than 32 characters with a multiple of 16 beyond them, or when it
  // cannot be deciphered.
  static std::string DecrypterDonneesGadget(const std::string& ADonnees, const std::string& ACle,
                                            const TCryptageInternetAbstrait& ACryptage);

  // Each character followed by the next character of AAleas, round and round.
  static std::string AjouterAleas(const std::string& AChaineEntree, const std::string& AAleas);
  // Takes the padding off: learned into AAleas from the first ALongeurAleas even positions
  // when AAleas is shorter, checked afterwards. False at the first mismatch (the output is
  // what was gathered before it) and for a length that is not positive.
  static bool SupprimerAleas(const std::string& AChaineEntree, int32_t ALongeurAleas,
                             std::string& AAleas, std::string& AChaineSortie);

  // The token of a calendar link under the calendar key (a setting): 32 hexadecimal digits.
  static std::string ChiffrementIcal(int64_t ANumeroRessource, uint8_t AGenreRessource,
                                     const TGUID& ACleCalendrier);
  // Raises "Erreur de déchiffrement ICAL" for a wrong length, EConvertError for bad digits or
  // a clear text that is not a number and kind.
  static void DeChiffrementICal(const std::string& AChiffre, const TGUID& ACleCalendrier,
                                int64_t& ANumeroRessource, uint8_t& AGenreRessource);

  static std::string EncrypterParametreGadget(int64_t ANumeroRessource);
  // Raises "Erreur de déchiffrement" for a wrong length, EConvertError otherwise.
  static int64_t DecrypterParametreGadget(const std::string& AParametre);
};

}  // namespace calvane
