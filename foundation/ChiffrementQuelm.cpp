#include "foundation/ChiffrementQuelm.h"

#include <cstring>

#include "foundation/Chaine.h"
#include "foundation/Exception.h"
#include "foundation/ReglagesChiffrementQuelm.h"
#include "foundation/Utf16.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/chiffrement/Aes128.h"

namespace calvane {

namespace {

constexpr size_t kTailleCle = 4;
constexpr size_t kTailleBloc = 16;

}  // namespace

void ChiffrerBuffer(const void* entree, void* sortie, size_t taille, const uint8_t* cle,
                    size_t tailleCle) {
  if (taille % 2 != 0)
    throw ERangeError("La mémoire tampon de chiffrement doit être de taille paire");
  const TReglagesChiffrementQuelm& reglages = ReglagesChiffrementQuelm();
  // The key goes into the high-order bytes of the counter block, so the counters
  // of two keys never meet.
  TBlocAes128 compteur = reglages.Vecteur;
  for (size_t i = 0; i < tailleCle; ++i) compteur[i % kTailleBloc] ^= cle[i];
  Aes128Ctr(reglages.Cle, compteur, static_cast<const uint8_t*>(entree),
            static_cast<uint8_t*>(sortie), taille);
}

std::vector<uint8_t> Chiffrer(const uint8_t* donnees, size_t taille) {
  const size_t remplissage = kTailleBloc - taille % kTailleBloc;  // 1 to 16
  std::vector<uint8_t> enveloppe(kTailleCle + taille + remplissage,
                                 static_cast<uint8_t>(remplissage));
  RemplirOctetsAleatoires(enveloppe.data(), kTailleCle);
  if (taille > 0) std::memcpy(enveloppe.data() + kTailleCle, donnees, taille);
  uint8_t* corps = enveloppe.data() + kTailleCle;
  ChiffrerBuffer(corps, corps, enveloppe.size() - kTailleCle, enveloppe.data(), kTailleCle);
  return enveloppe;
}

std::vector<uint8_t> ChiffrerChaine(std::string_view texte) {
  return Chiffrer(reinterpret_cast<const uint8_t*>(texte.data()), texte.size());
}

bool Dechiffrer(const std::vector<uint8_t>& enveloppe, std::vector<uint8_t>& donnees) {
  donnees.clear();
  if (enveloppe.size() <= kTailleCle || (enveloppe.size() - kTailleCle) % kTailleBloc != 0)
    return false;
  std::vector<uint8_t> clair(enveloppe.begin() + kTailleCle, enveloppe.end());
  ChiffrerBuffer(clair.data(), clair.data(), clair.size(), enveloppe.data(), kTailleCle);
  const size_t remplissage = clair.back();
  if (remplissage < 1 || remplissage > kTailleBloc || remplissage > clair.size()) return false;
  // Every padding byte must hold the padding length, the first one included.
  for (size_t i = clair.size() - remplissage; i < clair.size(); ++i)
    if (clair[i] != remplissage) return false;
  clair.resize(clair.size() - remplissage);
  donnees = std::move(clair);
  return true;
}

bool DechiffrerChaine(const std::vector<uint8_t>& enveloppe, std::string& texte) {
  std::vector<uint8_t> donnees;
  const bool ok = Dechiffrer(enveloppe, donnees);
  texte.assign(donnees.begin(), donnees.end());
  return ok;
}

std::vector<uint8_t> DechiffrerOuErreur(const std::vector<uint8_t>& enveloppe) {
  std::vector<uint8_t> donnees;
  if (!Dechiffrer(enveloppe, donnees)) throw Exception("Erreur de déchiffrement.");
  return donnees;
}

std::string DechiffrerChaineOuErreur(const std::vector<uint8_t>& enveloppe) {
  std::string texte;
  if (!DechiffrerChaine(enveloppe, texte)) throw Exception("Erreur de déchiffrement.");
  return texte;
}

int ComparerChiffres(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                     uint32_t drapeaux) {
  return ComparerChainesSelon(DechiffrerChaineOuErreur(a), DechiffrerChaineOuErreur(b), drapeaux);
}

std::string DechiffrerV1(const uint8_t* valeur, size_t taille) {
  if (taille <= kTailleCle) return {};
  const size_t tailleTexte = (taille - kTailleCle) & ~size_t{1};
  std::vector<uint8_t> clair(valeur + kTailleCle, valeur + kTailleCle + tailleTexte);
  ChiffrerBuffer(clair.data(), clair.data(), clair.size(), valeur, kTailleCle);
  std::u16string texte;
  for (size_t i = 0; i + 1 < clair.size(); i += 2) {
    const char16_t c = static_cast<char16_t>(clair[i] | clair[i + 1] << 8);
    if (c == 0) break;
    texte += c;
  }
  return Utf16VersUtf8(texte);
}

}  // namespace calvane
