#include "http/espaces/TraitementRequeteAccueilENT.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/I_OptionsProduitEspaces.h"

namespace calvane {

namespace {
std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ATexte;
}
}  // namespace

bool TFiltreRequeteAccueilENT::EstConcernePar(const std::string& AChemin) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  if (!options || !options->Option("AccueilENT")) return false;
  return Minuscules(AChemin).starts_with("/accueilent/");
}

TTraitementRequeteAccueilENT::TTraitementRequeteAccueilENT(
    TRef<IPublicationPagesEspaces> ADeclarationFichiers, std::string ADossierProgramme)
    : FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FDossierProgramme(ADossierProgramme.empty() ? DossierProgramme()
                                                  : std::move(ADossierProgramme)) {}

std::string TTraitementRequeteAccueilENT::GetNomFichier(IConnexionHttp& AConnexion) {
  std::string chemin = AConnexion.GetCheminTraitement();
  std::string nom = FDeclarationFichiers ? FDeclarationFichiers->NomFichierDeBase(chemin) : chemin;
  return FichierDansDossier(FDossierProgramme + "/wwwroot", nom);
}

}  // namespace calvane
