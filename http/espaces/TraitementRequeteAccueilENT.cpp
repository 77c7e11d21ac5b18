#include "http/espaces/TraitementRequeteAccueilENT.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/FichierDansDossier.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/espaces/I_OptionsProduitEspaces.h"

namespace calvane {

namespace {
std::string MinusculesCheminAccueil(std::string ATexte) {
  for (char& c : ATexte)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return ATexte;
}
bool AdresseAutoriseeAccueilENT(const std::string& AAdresse) {
  TRef<IGestionParametresENT> parametres =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  if (!parametres || AAdresse.empty()) return false;
  const std::string liste = parametres->GetIPEntranteENT();
  std::string_view reste = liste;
  while (!reste.empty()) {
    const size_t fin = reste.find(';');
    if (reste.substr(0, fin) == AAdresse) return true;
    if (fin == std::string_view::npos) break;
    reste.remove_prefix(fin + 1);
  }
  return false;
}

}  // namespace

bool TFiltreRequeteAccueilENT::EstConcernePar(const std::string& AChemin) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  if (!options || !options->Option("AccueilENT")) return false;
  return MinusculesCheminAccueil(AChemin).starts_with("/accueilent/");
}

TTraitementRequeteAccueilENT::TTraitementRequeteAccueilENT(
    TRef<IPublicationPagesEspaces> ADeclarationFichiers, std::string ADossierProgramme)
    : FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FDossierProgramme(ADossierProgramme.empty() ? DossierProgramme()
                                                  : std::move(ADossierProgramme)) {}

void TTraitementRequeteAccueilENT::ComposerReponse(IConnexionHttp& AConnexion) {
  if (!AdresseAutoriseeAccueilENT(AConnexion.GetAdresseIP())) return AConnexion.RepondreInterdit();
  TTraitementRequeteHttpFichier::ComposerReponse(AConnexion);
}

std::string TTraitementRequeteAccueilENT::GetNomFichier(IConnexionHttp& AConnexion) {
  std::string chemin = AConnexion.GetCheminTraitement();
  std::string nom = FDeclarationFichiers ? FDeclarationFichiers->NomFichierDeBase(chemin) : chemin;
  return FichierDansDossier(FDossierProgramme + "/wwwroot", nom);
}

}  // namespace calvane
