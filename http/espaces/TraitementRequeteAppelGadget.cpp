#include "http/espaces/TraitementRequeteAppelGadget.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_GestionnaireGadgets.h"

namespace calvane {

bool TFiltreRequeteAppelGadget::EstConcernePar(const std::string& AChemin) {
  std::string chemin = AChemin;
  for (char& c : chemin)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return chemin.starts_with("/appelgadget");
}

void TTraitementRequeteAppelGadget::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string parametres = AConnexion.GetParametre("ParametresGadget");
  TRef<IGestionnaireGadgets> gadgets =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireGadgets>();
  AConnexion.SetTexteReponse(gadgets ? gadgets->ReponseAppelGadget(AConnexion, parametres) : "");
  AConnexion.GetSuivi().NomAppel = "appel gadget";
}

}  // namespace calvane
