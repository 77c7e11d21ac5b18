/*
 * Loads the calendar key from its file, or draws and stores a new one when the file can't be read.
 * Both paths end in the same 16 bytes, so a key read back later equals the one returned when it
 * was created.
 */
#include "web/ical/CleCalendrier.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

constexpr size_t kOctetsCle = 16;
constexpr char kChiffres[] = "0123456789ABCDEF";

// Returns -1 for anything but 0-9 and A-F. Lower case is refused too, since the writing side uses
// kChiffres, which has capitals only.
int Chiffre(char ACaractere) {
  if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0';
  if (ACaractere >= 'A' && ACaractere <= 'F') return ACaractere - 'A' + 10;
  return -1;
}

}  // namespace

TGUID ChargerOuCreerCleCalendrier(const std::string& ANomFichier) {
  std::array<uint8_t, kOctetsCle> octets{};
  std::string contenu;
  if (LireFichier(ANomFichier, contenu)) {
    // The file is written with a final newline, which must go before the length test.
    while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r'))
      contenu.pop_back();
    if (contenu.size() != 2 * kOctetsCle)
      throw Exception("Clé des liens de calendrier illisible : " + ANomFichier);
    // Two digits make one byte, high half first: "3F" gives 3 * 16 + 15 = 63.
    for (size_t i = 0; i < kOctetsCle; ++i) {
      const int haut = Chiffre(contenu[2 * i]);
      const int bas = Chiffre(contenu[2 * i + 1]);
      if (haut < 0 || bas < 0)
        throw Exception("Clé des liens de calendrier illisible : " + ANomFichier);
      octets[i] = static_cast<uint8_t>(haut * 16 + bas);
    }
    return TGUID::DepuisOctets(octets.data());
  }
  RemplirOctetsAleatoires(octets.data(), octets.size());
  std::string texte;
  for (const uint8_t octet : octets) {
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 0x0F];
  }
  std::error_code erreur;
  // The error code only keeps this call from raising; a directory that is still absent shows up as
  // a failed write just below.
  std::filesystem::create_directories(std::filesystem::path(ANomFichier).parent_path(), erreur);
  if (!EcrireFichierPrive(ANomFichier, texte + "\n"))
    throw Exception("Clé des liens de calendrier impossible à écrire : " + ANomFichier);
  return TGUID::DepuisOctets(octets.data());
}

}  // namespace calvane
