#pragma once

// The school's letter-template service: the CP half plus the creation with its file and the
// change of category; deleting a template first clears the references that sent letters and
// school-life rows hold to it, each through its own service. Main thread only.

#include <vector>

#include "schooldata/courriers/TableMrv_LettreType.h"
#include "services/courriers/ImplServiceCP_LettreType.h"
#include "services/messages/NettoyageReferences.h"

namespace calvane {

using TServicePaireEcoleLettreType = TServicePaireEcole<TServiceLettreTypeCP, IServiceLettreType>;

class TServiceLettreType : public TServicePaireEcoleLettreType {
  CALVANE_CLASSE(TServiceLettreType, TServicePaireEcoleLettreType)

 public:
  TServiceLettreType(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase);

#define CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLettreType(CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE)
#undef CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE

      // The cascades of a deletion, one row per field that may name a template.
      static const std::vector<TNettoyageReferences>& Nettoyages();

 protected:
  // The school interface, then the reading of a file for the school clients.
  void DeclarerProxies() override;
  void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;
  void TraiterAvantSuppression(uint32_t ANumero) override;
};

}  // namespace calvane
