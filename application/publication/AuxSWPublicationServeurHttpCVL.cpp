#include "application/publication/AuxSWPublicationServeurHttpCVL.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "http/espaces/Type_GenreEspace.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

struct TPageEspace {
  TypeGenreEspace Genre;
  TypeGenreEspace Mobile;  // itself when the kind has no mobile counterpart
};

// The kinds of page in the console's order.
constexpr TPageEspace KPagesEspaces[] = {
    {Espace_Commun, Mobile_Commun},
    {Espace_Professeur, Mobile_Professeur},
    {Espace_Etablissement, Espace_Etablissement},
    {Espace_Parent, Mobile_Parent},
    {Espace_Eleve, Mobile_Eleve},
    {Espace_Entreprise, Espace_Entreprise},
    {Espace_Academie, Espace_Academie},
};

TGestionPublicationServeurHttpEspacesMrv& GestionPublicationAssistant() {
  auto* gestion = dynamic_cast<TGestionPublicationServeurHttpEspacesMrv*>(
      GetGestionPublicationServeurHttpEspacesMrv().get());
  if (!gestion) throw Exception("AuxSWPublication GetGestionPublicationServeurHttpEspaces = NIL");
  return *gestion;
}

std::string NomEspace(TypeGenreEspace AGenre) {
  return boost::describe::enum_to_string(AGenre, "");
}

}  // namespace

TAuxSWPublicationServeurHttpCVL::TAuxSWPublicationServeurHttpCVL(TSourcesAuxSWPublication ASources)
    : FSources(std::move(ASources)) {}

std::vector<TEspaceSvcW> TAuxSWPublicationServeurHttpCVL::ListeEspaces() {
  TGestionPublicationServeurHttpEspacesMrv& gestion = GestionPublicationAssistant();
  auto espace = [&](TypeGenreEspace AGenre, TypeGenreEspace APage, TypeGenreTerminal ATerminal) {
    TEspaceSvcW element;
    element.Identifiant = NomEspace(AGenre);
    element.TypeEspace = NomEspace(APage);
    element.GenreTerminal = ATerminal;
    // A kind that the spaces server does not route has no address yet.
    try {
      element.Url = gestion.UrlPageEspace(AGenre);
    } catch (const Exception&) {
    }
    element.Publie = gestion.EspacePublie(AGenre);
    element.NbUtilisateursConnectes =
        FSources.NombreUtilisateursEspace ? FSources.NombreUtilisateursEspace(AGenre) : 0;
    return element;
  };
  std::vector<TEspaceSvcW> espaces;
  for (const TPageEspace& page : KPagesEspaces) {
    espaces.push_back(espace(page.Genre, page.Genre, GT_StationTravail));
    if (page.Mobile != page.Genre) espaces.push_back(espace(page.Mobile, page.Genre, GT_Mobile));
  }
  return espaces;
}

void TAuxSWPublicationServeurHttpCVL::SetEspacePublie(const std::string& AEspace, bool APublie) {
  TypeGenreEspace genre{};
  if (!boost::describe::enum_from_string(AEspace.c_str(), genre))
    throw Exception("Espace inconnu : " + AEspace);
  GestionPublicationAssistant().SetEspacePublie(genre, APublie);
}

std::string TAuxSWPublicationServeurHttpCVL::AdresseInstallateurClientCalvane() {
  if (!FSources.AdresseInstallateur)
    throw Exception("AuxSWPublication UrlInstallateurClient = NIL");
  return FSources.AdresseInstallateur(PQS_CALVANE);
}

std::string TAuxSWPublicationServeurHttpCVL::AdresseInstallateurClientZav() {
  if (!FSources.AdresseInstallateur)
    throw Exception("AuxSWPublication UrlInstallateurClient = NIL");
  return FSources.AdresseInstallateur(PQS_ZAV);
}

}  // namespace calvane
