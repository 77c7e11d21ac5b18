/*
 * Answers with an XML document describing the running server's product, year label and version.
 * VersionEnCours gathers the values and ComposerDocument only formats what it is given, so it
 * works on any values.
 */
#include "http/espaces/TraitementRequeteVersion.h"

#include "shared/application/InformationApplication.h"

namespace calvane {

TypeVersionServeur TTraitementRequeteVersion::VersionEnCours() {
  TypeVersionServeur version;
  TRef<IInformationApplication> information = InformationApplication();
  // The default value has empty texts and four zeros, so the document is still complete and reads
  // 0.0.0.0.
  if (!information) return version;
  version.Produit = information->MotProduit();
  version.Millesime = information->LibelleAnnee();
  // Four parts are requested to match the four numbers copied below.
  TypeVersion numeros(information->Version(), 4);
  for (size_t i = 0; i < 4; ++i) version.Numeros[i] = numeros.Numeros[i];
  return version;
}

std::string TTraitementRequeteVersion::ComposerDocument(const TypeVersionServeur& AVersion) {
  const auto& n = AVersion.Numeros;
  std::string complete = std::to_string(n[0]) + "." + std::to_string(n[1]) + "." +
                         std::to_string(n[2]) + "." + std::to_string(n[3]);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><version><versionComplete>" + complete +
         "</versionComplete><produit>" + AVersion.Produit + "</produit><millesime>" +
         AVersion.Millesime + "</millesime><version>" + std::to_string(n[0]) +
         "</version><sousVersion>" + std::to_string(n[1]) + "</sousVersion><release>" +
         std::to_string(n[2]) + "</release><sousRelease>" + std::to_string(n[3]) +
         "</sousRelease></version>";
}

void TTraitementRequeteVersion::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetTexteReponse(ComposerDocument(VersionEnCours()));
}

}  // namespace calvane
