/*
 * Rebuilds the external-file kinds of a base from the server's folders and the base's identifier,
 * and makes such configurations on request.
 */
#include "application/bases/ConfigurationFichierExterneServeurHttp.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresPropriete.h"

namespace calvane {

void TConfigurationFichierExterneServeurHttp::Initialiser(const std::string&) {
  // Emptied first, so that a repeated initialisation does not add to the kinds of the previous
  // one.
  FGenres.clear();
  uint32_t identificateur = 0;
  // The identifier stays 0 when the base is of another class or has no property block.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(FBase))
    if (const TParametresPropriete* propriete = base->Blocs().Propriete)
      identificateur = propriete->GetIdentificateurBase();
  DeclarerRacinesFichiersExternes(*this, FDossiers, identificateur);
}

TRef<IConfigurationFichierExterne>
TInstanciateurConfigurationFichierExterneServeurHttp::CreerConfiguration() {
  return TRef<IConfigurationFichierExterne>(
      Creer<TConfigurationFichierExterneServeurHttp>(FBase, FDossiers));
}

}  // namespace calvane
