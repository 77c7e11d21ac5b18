#include "http/espaces/TraitementRequeteConnexionEnt.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/Type_GenreEspace.h"
#include "foundation/formatage/HttpChaine.h"

namespace calvane {

namespace {
uint32_t EspaceMobile(uint32_t AGenreEspace) {
  switch (AGenreEspace) {
    case Espace_Professeur:
      return Mobile_Professeur;
    case Espace_Parent:
      return Mobile_Parent;
    case Espace_Eleve:
      return Mobile_Eleve;
    default:
      return AGenreEspace;
  }
}
}  // namespace

bool TTraitementRequeteConnexionEnt::LireEspace(IConnexionHttp& AConnexion,
                                                uint32_t& AGenreEspace) {
  static constexpr std::pair<const char*, uint32_t> espaces[] = {
      {"professeur", Espace_Professeur}, {"parent", Espace_Parent},
      {"eleve", Espace_Eleve},           {"entreprise", Espace_Entreprise},
      {"academie", Espace_Academie},     {"viescolaire", Espace_Etablissement}};
  std::string espace = AConnexion.GetParametre("espace");
  for (const auto& [nom, genre] : espaces)
    if (espace == nom) {
      AGenreEspace = genre;
      return true;
    }
  return false;
}

bool TTraitementRequeteConnexionEnt::Verifier(IConnexionHttp& AConnexion) {
  uint32_t genre = 0;
  if (!LireEspace(AConnexion, genre)) {
    AConnexion.RepondreNonTrouve();
    return false;
  }
  TRef<IPublicationDesEspaces> publication =
      TSingletonDictionnaireExtensions::Extension<IPublicationDesEspaces>();
  if (!publication || !publication->EspacePublie(genre)) {
    RepondreErreur(AConnexion, kSTitreImpossible, kSMessageNonPublie, true);
    return false;
  }
  return TTraitementRequeteTrelvixHtml::Verifier(AConnexion) &&
         VerifierNavigateur(AConnexion, genre);
}

void TTraitementRequeteConnexionEnt::ComposerReponse(IConnexionHttp& AConnexion) {
  bool mobile = THttpChaine::StringToBoolean(AConnexion.GetParametre("mobile"));
  std::string parametrePage = AConnexion.GetParametre("page");
  uint32_t genre = 0;
  if (!LireEspace(AConnexion, genre)) return AConnexion.RepondreNonTrouve();
  std::string page;
  ComposerPageEspace(AConnexion, true, page, {}, false, nullptr, parametrePage,
                     mobile ? EspaceMobile(genre) : genre);
  AConnexion.SetTexteReponse(page);
}

}  // namespace calvane
