#include "platform/texte/CleTriLatine.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>

#include "platform/texte/ComparaisonLocale.h"

namespace calvane {

namespace {

constexpr uint8_t kSeparateurNiveaux = 0x01;
constexpr uint8_t kPoidsCommun = 0x05;

// How the collation library writes a run of common weights on a level: one byte for up to
// FMax of them, counted up from FBas when what follows weighs less (the level's end), down
// from FHaut when it weighs more, FMilieu for each full FMax before. Every other weight of the
// level lies above FHaut.
struct TCompressionCommuns {
  uint8_t FBas;
  uint8_t FMilieu;
  uint8_t FHaut;
  size_t FMax;
};
constexpr TCompressionCommuns kSecondaires{kPoidsCommun, 0x25, 0x45, 0x21};
// The tertiary level without case bits.
constexpr TCompressionCommuns kTertiaires{kPoidsCommun, 0x65, 0xC5, 0x61};

uint8_t* EcrireCommuns(uint8_t* ASortie, size_t ANombre, const TCompressionCommuns& ACompression,
                       bool APlusLourdSuit) {
  if (ANombre == 0) return ASortie;
  size_t reste = ANombre - 1;
  while (reste >= ACompression.FMax) {
    *ASortie++ = ACompression.FMilieu;
    reste -= ACompression.FMax;
  }
  *ASortie++ =
      static_cast<uint8_t>(APlusLourdSuit ? ACompression.FHaut - reste : ACompression.FBas + reste);
  return ASortie;
}

// A level's weights of the characters in turn, common ones as runs of counts.
template <class TPoids>
uint8_t* EcrireNiveau(uint8_t* ASortie, std::span<const TPoids* const> ACaracteres, size_t ANiveau,
                      const TCompressionCommuns& ACompression) {
  size_t communs = 0;
  for (const TPoids* caractere : ACaracteres) {
    if (caractere->CommunSeul[ANiveau]) {
      ++communs;
      continue;
    }
    for (size_t k = 0; k < caractere->NbNiveau[ANiveau]; ++k) {
      const uint8_t poids = caractere->Niveau[ANiveau][k];
      if (poids == kPoidsCommun) {
        ++communs;
        continue;
      }
      ASortie = EcrireCommuns(ASortie, communs, ACompression, true);
      communs = 0;
      *ASortie++ = poids;
    }
  }
  return EcrireCommuns(ASortie, communs, ACompression, false);
}

// Reads a level's bytes up to its end (a separator or the final zero) back into its weights:
// a count's byte gives as many common weights; false when they are more than AMax or a byte
// is neither a count nor above them.
bool LireNiveau(const std::vector<uint8_t>& ACle, size_t& APosition, uint8_t AFin,
                const TCompressionCommuns& ACompression, uint8_t* APoids, uint8_t& ANombre,
                size_t AMax) {
  ANombre = 0;
  for (; APosition < ACle.size() && ACle[APosition] != AFin; ++APosition) {
    const uint8_t octet = ACle[APosition];
    size_t nombre = 1;
    uint8_t poids = octet;
    if (octet < ACompression.FBas) return false;
    if (octet <= ACompression.FHaut) {
      nombre = octet <= ACompression.FMilieu ? octet - ACompression.FBas + 1u
                                             : ACompression.FHaut - octet + 1u;
      poids = kPoidsCommun;
    }
    if (ANombre + nombre > AMax) return false;
    for (size_t k = 0; k < nombre; ++k) APoids[ANombre++] = poids;
  }
  return APosition < ACle.size();
}

// The library's key, with its final zero, of a text of code points below U+0180.
std::vector<uint8_t> CleDeLaBibliotheque(UCollator* ACollateur, const std::u16string& ATexte) {
  std::vector<uint8_t> cle(64);
  int32_t taille = ucol_getSortKey(ACollateur, ATexte.data(), static_cast<int32_t>(ATexte.size()),
                                   cle.data(), static_cast<int32_t>(cle.size()));
  if (static_cast<size_t>(std::max(taille, 0)) > cle.size()) {
    cle.resize(static_cast<size_t>(taille));
    ucol_getSortKey(ACollateur, ATexte.data(), static_cast<int32_t>(ATexte.size()), cle.data(),
                    taille);
  }
  cle.resize(static_cast<size_t>(std::max(taille, 0)));
  return cle;
}

std::string EnUtf8(char16_t ACode) {
  if (ACode < 0x80) return std::string(1, static_cast<char>(ACode));
  return {static_cast<char>(0xC0 | ACode >> 6), static_cast<char>(0x80 | (ACode & 0x3F))};
}

}  // namespace

bool TCleTriLatine::LirePoids(const std::vector<uint8_t>& ACle, TPoids& APoids) const {
  size_t i = 0;
  while (i < ACle.size() && ACle[i] > kSeparateurNiveaux + 1) {
    if (APoids.NbPrimaire == kPrimairesMax) return false;
    APoids.Primaire[APoids.NbPrimaire++] = ACle[i++];
  }
  if (APoids.NbPrimaire == 0) return false;
  if (FNiveaux >= 1) {
    if (i >= ACle.size() || ACle[i++] != kSeparateurNiveaux) return false;
    if (!LireNiveau(ACle, i, FNiveaux == 1 ? 0 : kSeparateurNiveaux, kSecondaires,
                    APoids.Niveau[0].data(), APoids.NbNiveau[0], APoids.Niveau[0].size()))
      return false;
  }
  if (FNiveaux >= 2) {
    ++i;
    if (!LireNiveau(ACle, i, 0, kTertiaires, APoids.Niveau[1].data(), APoids.NbNiveau[1],
                    APoids.Niveau[1].size()))
      return false;
  }
  for (size_t niveau = 0; niveau < 2; ++niveau)
    APoids.CommunSeul[niveau] =
        APoids.NbNiveau[niveau] == 1 && APoids.Niveau[niveau][0] == kPoidsCommun;
  return i + 1 == ACle.size() && ACle[i] == 0;
}

TCleTriLatine::TCleTriLatine(UCollator* ACollateur, uint32_t AMode) {
  const bool casse = AMode & kComparaisonIgnorerCasse;
  const bool accents = AMode & kComparaisonIgnorerAccents;
  // Accents ignored with case counted adds a case level, which this layout does not write.
  if (accents && !casse) return;
  FNiveaux = accents ? 0 : (casse ? 1 : 2);
  for (char16_t code = 1; code < kFin; ++code) {
    TPoids poids;
    if (!LirePoids(CleDeLaBibliotheque(ACollateur, std::u16string(1, code)), poids)) continue;
    FPoids[code] = poids;
    // A lead byte that the library compresses between neighbours shows in the character
    // twice: such a character stays with the library.
    const std::string deux = EnUtf8(code) + EnUtf8(code);
    std::vector<uint8_t> composee;
    int32_t taille = 0;
    Ecrire(deux, composee, taille);
    composee.resize(static_cast<size_t>(taille));
    if (composee != CleDeLaBibliotheque(ACollateur, std::u16string(2, code))) FPoids[code] = {};
  }
}

bool TCleTriLatine::Ecrire(std::string_view ATexte, std::vector<uint8_t>& ACle,
                           int32_t& ATaille) const {
  if (FNiveaux < 0) return false;
  // The text's characters, as places in the table; a text of more than a few hundred is left
  // to the library rather than given a buffer of its own.
  constexpr size_t kCaracteresMax = 512;
  std::array<const TPoids*, kCaracteresMax> caracteres;
  size_t n = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const auto octet = static_cast<unsigned char>(ATexte[i]);
    char32_t code = octet;
    if (octet >= 0x80) {
      // Two bytes, not an overlong form: U+0080 to U+07FF, of which the table keeps the first.
      if ((octet & 0xE0) != 0xC0 || i + 1 >= ATexte.size() ||
          (static_cast<unsigned char>(ATexte[i + 1]) & 0xC0) != 0x80)
        return false;
      code = (octet & 0x1Fu) << 6 | (static_cast<unsigned char>(ATexte[++i]) & 0x3Fu);
      if (code < 0x80) return false;
    }
    if (code >= kFin || FPoids[code].NbPrimaire == 0 || n == kCaracteresMax) return false;
    caracteres[n++] = &FPoids[code];
  }
  // Six primary bytes a character at most (eight written), three weights on each other level,
  // their separators and the final zero.
  ACle.assign(std::max<size_t>(64, 12 * n + 8), 0);
  uint8_t* sortie = ACle.data();
  for (size_t i = 0; i < n; ++i) {
    std::memcpy(sortie, caracteres[i]->Primaire.data(), caracteres[i]->Primaire.size());
    sortie += caracteres[i]->NbPrimaire;
  }
  const std::span<const TPoids* const> lus(caracteres.data(), n);
  for (int32_t niveau = 0; niveau < FNiveaux; ++niveau) {
    *sortie++ = kSeparateurNiveaux;
    sortie = EcrireNiveau(sortie, lus, static_cast<size_t>(niveau),
                          niveau == 0 ? kSecondaires : kTertiaires);
  }
  *sortie++ = 0;
  ATaille = static_cast<int32_t>(sortie - ACle.data());
  return true;
}

}  // namespace calvane
