#pragma once

// The school's sent-letter service: the CP half plus the creation of a letter with its file or
// with an external-file row and no file, and the forgetting of a person about to be deleted
// (the names stay in the letters). Deleting a letter first clears what names it. Main thread
// only.

#include <string>
#include <vector>

#include "services/courriers/ImplServiceCP_LettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/messages/NettoyageReferences.h"

namespace calvane {

using TServicePaireEcoleLettreEnvoyee =
    TServicePaireEcole<TServiceLettreEnvoyeeCP, IServiceLettreEnvoyee>;

class TServiceLettreEnvoyee : public TServicePaireEcoleLettreEnvoyee,
                              public virtual IServiceLettreEnvoyeeLocal {
  CALVANE_CLASSE(TServiceLettreEnvoyee, TServicePaireEcoleLettreEnvoyee)
  CALVANE_INTERFACES(TServicePaireEcoleLettreEnvoyee, IServiceLettreEnvoyeeLocal)

 public:
  TServiceLettreEnvoyee(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                        TBaseXi& ABase);

#define CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLettreEnvoyee(CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE)
      CALVANE_METHODES_IServiceLettreEnvoyeeLocal(CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE)
#undef CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE

      // The cascades of a deletion, one row per kind of row that may name a letter.
      static const std::vector<TNettoyageReferences>& Nettoyages();

 protected:
  // The school interface, the reading of a file, and the creation without file for callers of
  // this process only.
  void DeclarerProxies() override;
  void DeclarerParametresEcole(IInfoServiceInvocable& ADescription) override;
  void TraiterAvantSuppression(uint32_t ANumero) override;

 private:
  // The new row from the arguments that both creations share.
  TypeLettreEnvoyeeCP Ligne(TypeGenreIndividu AGenreDestinataire,
                            const std::string& ANomDestinataire, uint32_t ANumeroDestinataire,
                            TypeGenreIndividu AGenreCible, const std::string& ANomCible,
                            const std::string& ANomClasseCible, uint32_t ANumeroCible,
                            TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                            const std::string& ALibelleLettreType, uint32_t ANumeroLettreType,
                            TypeMediaLettreEnvoyee AMedia,
                            TypeProduitQuelmSorbalint AProduitEnvoyeur);
};

}  // namespace calvane
