#include "foundation/texte/Hachage.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "foundation/erreurs/Exception.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace {

constexpr int64_t kTailleMorceau = 16384;

// Runs one computation, turning the library's refusals into the system's error.
void Calculer(TypeAlgorithmeHachage aAlgorithme, size_t aTailleAttendue, uint8_t* aEmpreinte,
              const std::function<void(THacheurCrypto&)>& aAjouterDonnees) {
  std::vector<uint8_t> empreinte;
  try {
    THacheurCrypto hacheur(aAlgorithme);
    aAjouterDonnees(hacheur);
    empreinte = hacheur.Empreinte();
  } catch (const ErreurCrypto& e) {
    throw Exception(Formater("Échec de l'opération de hachage (0x%0:.8x) : %1:s",
                             {static_cast<uint32_t>(e.Code()), e.what()}));
  }
  if (empreinte.size() != aTailleAttendue)
    throw Exception("La valeur de hachage n'a pas la taille attendue");
  std::memcpy(aEmpreinte, empreinte.data(), empreinte.size());
}

}  // namespace

void HacherBuffer(TypeAlgorithmeHachage aAlgorithme, const void* aDonnees, size_t aTaille,
                  size_t aTailleAttendue, uint8_t* aEmpreinte) {
  Calculer(aAlgorithme, aTailleAttendue, aEmpreinte,
           [&](THacheurCrypto& h) { h.Ajouter(aDonnees, aTaille); });
}

void HacherOctets(TypeAlgorithmeHachage aAlgorithme, const std::vector<uint8_t>& aOctets,
                  size_t aTailleAttendue, uint8_t* aEmpreinte) {
  HacherBuffer(aAlgorithme, aOctets.data(), aOctets.size(), aTailleAttendue, aEmpreinte);
}

void HacherChaine(TypeAlgorithmeHachage aAlgorithme, std::string_view aTexte,
                  size_t aTailleAttendue, uint8_t* aEmpreinte) {
  HacherBuffer(aAlgorithme, aTexte.data(), aTexte.size(), aTailleAttendue, aEmpreinte);
}

void HacherFlux(TypeAlgorithmeHachage aAlgorithme, TStream& aFlux, size_t aTailleAttendue,
                uint8_t* aEmpreinte) {
  if (auto* memoire = dynamic_cast<TMemoryStream*>(&aFlux)) {
    HacherBuffer(aAlgorithme, memoire->Memory(), memoire->Octets().size(), aTailleAttendue,
                 aEmpreinte);
    return;
  }
  if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(&aFlux)) {
    HacherBuffer(aAlgorithme, memoire->Memory(), memoire->Octets().size(), aTailleAttendue,
                 aEmpreinte);
    return;
  }
  const int64_t positionInitiale = aFlux.Position();
  try {
    Calculer(aAlgorithme, aTailleAttendue, aEmpreinte, [&](THacheurCrypto& h) {
      const int64_t taille = aFlux.Size();
      aFlux.SetPosition(0);
      std::vector<char> morceau(static_cast<size_t>(std::min(taille, kTailleMorceau)));
      for (int64_t lu = 0; lu < taille;) {
        int64_t n = std::min(taille - lu, kTailleMorceau);
        aFlux.ReadBuffer(morceau.data(), n);
        h.Ajouter(morceau.data(), static_cast<size_t>(n));
        lu += n;
      }
    });
  } catch (...) {
    aFlux.SetPosition(positionInitiale);
    throw;
  }
  aFlux.SetPosition(positionInitiale);
}

TypeEmpreinteMD5 HacherBufferMD5(const void* aDonnees, size_t aTaille) {
  TypeEmpreinteMD5 e;
  HacherBuffer(TypeAlgorithmeHachage::MD5, aDonnees, aTaille, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteMD5 HacherOctetsMD5(const std::vector<uint8_t>& aOctets) {
  return HacherBufferMD5(aOctets.data(), aOctets.size());
}

TypeEmpreinteMD5 HacherMD5(std::string_view aTexte) {
  return HacherBufferMD5(aTexte.data(), aTexte.size());
}

TypeEmpreinteMD5 HacherFluxMD5(TStream& aFlux) {
  TypeEmpreinteMD5 e;
  HacherFlux(TypeAlgorithmeHachage::MD5, aFlux, e.Valeur.size(), e.Valeur.data());
  return e;
}

TypeEmpreinteSha256 HacherBufferSHA256(const void* aDonnees, size_t aTaille) {
  TypeEmpreinteSha256 e{};
  HacherBuffer(TypeAlgorithmeHachage::SHA256, aDonnees, aTaille, e.size(), e.data());
  return e;
}

TypeEmpreinteSha256 HacherChaineSHA256(std::string_view aTexte) {
  return HacherBufferSHA256(aTexte.data(), aTexte.size());
}

}  // namespace calvane
