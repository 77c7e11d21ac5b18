#include "web/tests/fuzz/EntreesFuzzWeb.h"

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "web/saisie/DictionnaireFlux.h"

namespace calvane::fuzz {
namespace {

// The attachments of an entry as the data server sends them back after a call.
void DictionnaireFlux(std::span<const uint8_t> AOctets) {
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter formateur(flux);
  Essayer([&] {
    TDictionnaireFlux dictionnaire;
    dictionnaire.Deserialiser(formateur, TFSTout::Format());
  });
}

constexpr TEntreeFuzz KEntreesWeb[] = {
    {"web_dictionnaire_flux", &DictionnaireFlux},
};

}  // namespace

std::span<const TEntreeFuzz> EntreesFuzzWeb() {
  return KEntreesWeb;
}

const TEntreeFuzz* EntreeFuzzWeb(std::string_view ANom) {
  return TrouverEntreeFuzz(KEntreesWeb, ANom);
}

}  // namespace calvane::fuzz
