#include "application/tests/fuzz/EntreesFuzzApplication.h"

#include "application/programme/Type_ParamInstallationHebergee.h"

namespace calvane::fuzz {

namespace {

// A hosted-installation parameter: read, then written back and read again unchanged.
void InstallationHebergee(std::span<const uint8_t> AOctets) {
  Essayer([&] {
    const TypeParamInstallationHebergee param =
        TypeParamInstallationHebergeeH::DepuisTexte(Vue(AOctets));
    const std::string texte = TypeParamInstallationHebergeeH::EnTexte(param);
    if (!(TypeParamInstallationHebergeeH::DepuisTexte(texte) == param)) __builtin_trap();
  });
}

constexpr TEntreeFuzz KEntrees[] = {
    {"application_installation_hebergee", InstallationHebergee},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzApplication() {
  return KEntrees;
}

const TEntreeFuzz* EntreeFuzzApplication(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntrees, ANom);
}

}  // namespace calvane::fuzz
