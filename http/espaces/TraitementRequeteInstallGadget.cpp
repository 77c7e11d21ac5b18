#include "http/espaces/TraitementRequeteInstallGadget.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/cryptage/HttpCryptage.h"
#include "http/espaces/I_GestionnaireGadgets.h"
#include "http/mime/MIME.h"
#include "foundation/formatage/HttpChaine.h"

namespace calvane {

namespace {

constexpr uint32_t KEspaceEleve = 3;

}  // namespace

bool TFiltreRequeteInstallGadget::EstConcernePar(const std::string& AChemin) {
  size_t point = AChemin.find_last_of(".\\:");
  if (point == std::string::npos || AChemin[point] != '.') return false;
  std::string extension = AChemin.substr(point);
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return extension == ".gadget";
}

void TTraitementRequeteInstallGadget::ComposerReponse(IConnexionHttp& AConnexion) {
  uint32_t genreEspace = THttpChaine::StringToCardinal(AConnexion.GetParametre("espace"));
  int64_t utilisateur =
      THttpCryptage::DecrypterParametreGadget(AConnexion.GetParametre("utilisateur"));
  uint32_t genreGadget = THttpChaine::StringToCardinal(AConnexion.GetParametre("genreGadget"));
  uint32_t eleve = 0;
  if (genreEspace == KEspaceEleve) {
    TRef<IElevesBaseCouranteGadgets> eleves =
        TSingletonDictionnaireExtensions::Extension<IElevesBaseCouranteGadgets>();
    if (eleves) eleve = eleves->NumeroEleveDeCle(utilisateur);
  }
  TRef<IGestionnaireGadgets> gadgets =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireGadgets>();
  if (gadgets) {
    std::string nom = gadgets->NomFichierGadget(eleve, genreEspace, genreGadget);
    if (!nom.empty())
      AConnexion.SetFluxReponse(
          gadgets->FluxGadget(AConnexion, eleve, nom + ".zip", genreGadget, genreEspace));
  }
  AConnexion.SetContentType(TTypesMIME::C_ApplicationGadget());
  AConnexion.GetSuivi().NomAppel = "install gadget";
}

}  // namespace calvane
