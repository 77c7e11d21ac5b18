#include "web/documents/UtilitaireHttpFichiersExternes.h"

#include <algorithm>
#include <cstdint>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "sessions/reponses/XmlUtilitaireProduit.h"

namespace calvane {

void TUtilitaireHttpFichiersExternes::AjouterTailleMaxDocJoint(boost::json::object& AParent) const {
  const TParametresConfiguration* configuration = FBaseXi.Blocs().Configuration;
  const int64_t taille = configuration ? configuration->GetTailleMaxDocJointEtablissement() : 0;
  // Computed wide so that a large setting cannot wrap round.
  const int64_t octets = std::clamp<int64_t>(taille * 1000, 0, UINT32_MAX);
  TXmlUtilitaireProduit::CreerCardinal(AParent, "TailleMaxDocJoint", static_cast<uint32_t>(octets));
}

}  // namespace calvane
