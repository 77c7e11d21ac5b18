#include "application/tests/fuzz/EntreesFuzzApplication.h"

#include <cstdint>
#include <vector>

#include "application/administration/Type_ParamInstallationHebergee.h"
#include "application/telechargement/SqueletteRuzFichier.h"
#include "platform/erreurs/Exception.h"

namespace calvane::fuzz {

namespace {

// The minimal answer, rebuilt over a cache of 100 bytes in two elements of
// 32-byte blocks; a refusal is an Exception.
void FluxMinimal(std::span<const uint8_t> AOctets) {
  std::vector<uint8_t> cache(100);
  for (size_t i = 0; i < cache.size(); ++i) cache[i] = static_cast<uint8_t>(i);
  TRef<TDecoupeurDonneesBrutesStandard> decoupeur = Creer<TDecoupeurDonneesBrutesStandard>(32);
  TSqueletteRuzFichier squelette;
  const std::span<const uint8_t> octets(cache);
  squelette.AjouterElement("PARAMETRES", TypeGenreElementSquelette::GES_ParametresBase, 10,
                           octets.subspan(10, 40), decoupeur.get());
  squelette.AjouterElement("TABLE", TypeGenreElementSquelette::GES_RuzDonnee, 50,
                           octets.subspan(50, 50), decoupeur.get());
  try {
    TUtilitairesSqueletteRuzFichier::ReconstituerFluxComplet(AOctets, cache, squelette);
  } catch (const Exception&) {
  }
}

// A hosted-installation parameter: read, then written back and read again unchanged.
void InstallationHebergee(std::span<const uint8_t> AOctets) {
  const std::string_view texte(reinterpret_cast<const char*>(AOctets.data()), AOctets.size());
  try {
    const TypeParamInstallationHebergee param = TypeParamInstallationHebergee::DepuisChaine(texte);
    if (!(TypeParamInstallationHebergee::DepuisChaine(param.EnChaine()) == param)) __builtin_trap();
  } catch (const Exception&) {
  }
}

constexpr TEntreeFuzz KEntrees[] = {
    {"application_flux_minimal", &FluxMinimal},
    {"application_installation_hebergee", &InstallationHebergee},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzApplication() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzApplication(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
