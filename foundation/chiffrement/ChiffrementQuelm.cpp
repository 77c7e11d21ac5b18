#include "foundation/chiffrement/ChiffrementQuelm.h"

#include <array>
#include <cstring>

#include "foundation/chiffrement/ReglagesChiffrementQuelm.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Utf16.h"
#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

constexpr size_t kTailleCle = 4;
constexpr size_t kTailleBloc = 16;

// The keystream generator: four state words, a step counter, a second counter
// and a table of words drawn from the first pair of state words. The state is
// held in locals while it steps: kept in the object, every store to the table
// could alias it and each step would wait on memory.
class TGenerateur {
 public:
  TGenerateur(const uint8_t* ACle, size_t ATailleCle) {
    const TReglagesChiffrementQuelm& reglages = ReglagesChiffrementQuelm();
    std::array<uint16_t, 4> mots = reglages.ValeursInitiales;
    uint16_t pas = 0;
    for (size_t i = 0; i < ATailleCle; ++i) {
      const uint16_t b = ACle[i];
      mots[0] = static_cast<uint16_t>(Pas(mots[0], mots[1], pas) + b);
      mots[2] = static_cast<uint16_t>(b + Pas(mots[0], mots[3], pas));
      mots[1] = static_cast<uint16_t>(b + Pas(mots[2], mots[1], pas));
      mots[3] = static_cast<uint16_t>(b + Pas(mots[2], mots[3], pas));
    }
    FTable.resize(reglages.TailleTable);
    uint16_t m0 = mots[0];
    uint16_t m1 = mots[1];
    for (uint16_t& mot : FTable) mot = Pas(m0, m1, pas);
    mots[0] = m0;
    mots[1] = m1;
    FMots = mots;
    FPas = pas;
  }

  // Exchanges each little-endian word of the source with the next keystream word.
  void Appliquer(const uint8_t* ASource, uint8_t* ADestination, size_t ATaille) {
    uint16_t m0 = FMots[0];
    uint16_t m1 = FMots[1];
    uint16_t m2 = FMots[2];
    uint16_t m3 = FMots[3];
    uint16_t pas = FPas;
    uint16_t second = FSecond;
    uint16_t* table = FTable.data();
    const size_t taille = FTable.size();
    for (size_t i = 0; i < ATaille; i += 2) {
      const size_t rang = Pas(m2, m3, second) % taille;
      const uint16_t flux = table[rang];
      table[rang] = Pas(m0, m1, pas);
      const uint16_t mot = static_cast<uint16_t>(ASource[i] | ASource[i + 1] << 8);
      const uint16_t chiffre = mot ^ flux;
      ADestination[i] = static_cast<uint8_t>(chiffre);
      ADestination[i + 1] = static_cast<uint8_t>(chiffre >> 8);
    }
    FMots = {m0, m1, m2, m3};
    FPas = pas;
    FSecond = second;
  }

 private:
  // APrecedent + ACourant + ACompteur with its two bytes exchanged; APrecedent takes the
  // old ACourant, ACourant the new value.
  static uint16_t Pas(uint16_t& APrecedent, uint16_t& ACourant, uint16_t& ACompteur) {
    const uint16_t somme = static_cast<uint16_t>(APrecedent + ACourant + ACompteur);
    const uint16_t valeur = static_cast<uint16_t>((somme << 8) | (somme >> 8));
    ++ACompteur;
    APrecedent = ACourant;
    ACourant = valeur;
    return valeur;
  }

  std::array<uint16_t, 4> FMots{};
  uint16_t FPas = 0;
  uint16_t FSecond = 1;
  std::vector<uint16_t> FTable;
};

}  // namespace

void ChiffrerBuffer(const void* AEntree, void* ASortie, size_t ATaille, const uint8_t* ACle,
                    size_t ATailleCle) {
  if (ATaille % 2 != 0)
    throw ERangeError("La mémoire tampon de chiffrement doit être de taille paire");
  TGenerateur generateur(ACle, ATailleCle);
  generateur.Appliquer(static_cast<const uint8_t*>(AEntree), static_cast<uint8_t*>(ASortie),
                       ATaille);
}

std::vector<uint8_t> Chiffrer(const uint8_t* ADonnees, size_t ATaille) {
  const size_t remplissage = kTailleBloc - ATaille % kTailleBloc;  // 1 to 16
  std::vector<uint8_t> enveloppe(kTailleCle + ATaille + remplissage,
                                 static_cast<uint8_t>(remplissage));
  RemplirOctetsAleatoires(enveloppe.data(), kTailleCle);
  if (ATaille > 0) std::memcpy(enveloppe.data() + kTailleCle, ADonnees, ATaille);
  uint8_t* corps = enveloppe.data() + kTailleCle;
  ChiffrerBuffer(corps, corps, enveloppe.size() - kTailleCle, enveloppe.data(), kTailleCle);
  return enveloppe;
}

std::vector<uint8_t> ChiffrerChaine(std::string_view ATexte) {
  return Chiffrer(reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size());
}

bool Dechiffrer(const std::vector<uint8_t>& AEnveloppe, std::vector<uint8_t>& ADonnees) {
  ADonnees.clear();
  if (AEnveloppe.size() <= kTailleCle || (AEnveloppe.size() - kTailleCle) % kTailleBloc != 0)
    return false;
  std::vector<uint8_t> clair(AEnveloppe.begin() + kTailleCle, AEnveloppe.end());
  ChiffrerBuffer(clair.data(), clair.data(), clair.size(), AEnveloppe.data(), kTailleCle);
  const size_t remplissage = clair.back();
  if (remplissage < 1 || remplissage > kTailleBloc || remplissage > clair.size()) return false;
  // The last byte is the count; from three padding bytes on, those between the
  // first and the last must repeat it (the first is not checked, as every
  // reader of stored values does).
  if (remplissage >= 3)
    for (size_t i = clair.size() - remplissage + 1; i + 1 < clair.size(); ++i)
      if (clair[i] != remplissage) return false;
  clair.resize(clair.size() - remplissage);
  ADonnees = std::move(clair);
  return true;
}

bool DechiffrerChaine(const std::vector<uint8_t>& AEnveloppe, std::string& ATexte) {
  std::vector<uint8_t> donnees;
  const bool ok = Dechiffrer(AEnveloppe, donnees);
  ATexte.assign(donnees.begin(), donnees.end());
  // The bytes come from outside: ill-formed UTF-8 is replaced as in every other
  // text read, before it reaches the locale comparison or anything else.
  RendreUtf8Valide(ATexte);
  return ok;
}

std::vector<uint8_t> DechiffrerOuErreur(const std::vector<uint8_t>& AEnveloppe) {
  std::vector<uint8_t> donnees;
  if (!Dechiffrer(AEnveloppe, donnees)) throw Exception("Erreur de déchiffrement.");
  return donnees;
}

std::string DechiffrerChaineOuErreur(const std::vector<uint8_t>& AEnveloppe) {
  std::string texte;
  if (!DechiffrerChaine(AEnveloppe, texte)) throw Exception("Erreur de déchiffrement.");
  return texte;
}

int ComparerChiffres(const std::vector<uint8_t>& AChiffre1, const std::vector<uint8_t>& AChiffre2,
                     uint32_t ADrapeaux) {
  return ComparerChainesSelon(DechiffrerChaineOuErreur(AChiffre1),
                              DechiffrerChaineOuErreur(AChiffre2), ADrapeaux);
}

std::string DechiffrerV1(const uint8_t* AValeur, size_t ATaille) {
  if (ATaille <= kTailleCle) return {};
  const size_t tailleTexte = (ATaille - kTailleCle) & ~size_t{1};
  std::vector<uint8_t> clair(AValeur + kTailleCle, AValeur + kTailleCle + tailleTexte);
  ChiffrerBuffer(clair.data(), clair.data(), clair.size(), AValeur, kTailleCle);
  std::u16string texte;
  for (size_t i = 0; i + 1 < clair.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(clair[i] | clair[i + 1] << 8);
    if (c == 0) break;
    texte += c;
  }
  return Utf16VersUtf8(texte);
}

}  // namespace calvane
