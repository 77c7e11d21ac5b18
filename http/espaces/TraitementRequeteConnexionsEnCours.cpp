#include "http/espaces/TraitementRequeteConnexionsEnCours.h"

#include "http/espaces/I_AnalyseRequetePagesEspaces.h"

namespace calvane {

void TTraitementRequeteConnexionsEnCours::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<IAnalyseRequetePagesEspaces> analyse =
      Interroger<IAnalyseRequetePagesEspaces>(FAnalyseRequeteXML);
  AConnexion.SetContentType("text/xml");
  AConnexion.SetTexteReponse(analyse ? analyse->GetXMLConnexions() : std::string());
}

}  // namespace calvane
