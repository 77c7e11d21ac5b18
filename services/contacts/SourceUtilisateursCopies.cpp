/*
 * Looks the live users base up again on each call; the server number is 0 without a base or its
 * server list.
 */
#include "services/contacts/SourceUtilisateursCopies.h"

#include "foundation/utilisateurs/BaseXiUTI.h"

namespace calvane {

TSourceUtilisateursCopies TSourceUtilisateursCopies::ParDefaut() {
  return {[] { return BaseUtilisateurs(); },
          [] {
            TBaseXiUTI* base = BaseUtilisateurs();
            return base && base->ServeursDonnees ? base->ServeursDonnees->NumeroMonoServeur() : 0u;
          }};
}

}  // namespace calvane
