#include "foundation/chiffrement/ChiffrementQuelm.h"

#include <array>
#include <cstring>

#include "foundation/chiffrement/ReglagesChiffrementQuelm.h"
#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Utf16.h"
#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

constexpr size_t kTailleCle = 4;
constexpr size_t kTailleBloc = 16;

// The keystream generator: four state words, a step counter, a second counter
// and a table of words drawn from the first pair of state words.
class TGenerateur {
 public:
  TGenerateur(const uint8_t* ACle, size_t ATailleCle) : FReglages(ReglagesChiffrementQuelm()) {
    FMots = FReglages.ValeursInitiales;
    for (size_t i = 0; i < ATailleCle; ++i) {
      const uint16_t b = ACle[i];
      FMots[0] = static_cast<uint16_t>(Pas(FMots[0], FMots[1], FPas) + b);
      FMots[2] = static_cast<uint16_t>(b + Pas(FMots[0], FMots[3], FPas));
      FMots[1] = static_cast<uint16_t>(b + Pas(FMots[2], FMots[1], FPas));
      FMots[3] = static_cast<uint16_t>(b + Pas(FMots[2], FMots[3], FPas));
    }
    FTable.resize(FReglages.TailleTable);
    for (uint16_t& mot : FTable) mot = Pas(FMots[0], FMots[1], FPas);
  }

  uint16_t Suivant() {
    const size_t i = Pas(FMots[2], FMots[3], FSecond) % FTable.size();
    const uint16_t sortie = FTable[i];
    FTable[i] = Pas(FMots[0], FMots[1], FPas);
    return sortie;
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

  const TReglagesChiffrementQuelm& FReglages;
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
  const auto* source = static_cast<const uint8_t*>(AEntree);
  auto* destination = static_cast<uint8_t*>(ASortie);
  for (size_t i = 0; i < ATaille; i += 2) {
    const uint16_t mot = static_cast<uint16_t>(source[i] | source[i + 1] << 8);
    const uint16_t chiffre = mot ^ generateur.Suivant();
    destination[i] = static_cast<uint8_t>(chiffre);
    destination[i + 1] = static_cast<uint8_t>(chiffre >> 8);
  }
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
