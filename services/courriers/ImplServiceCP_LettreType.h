#pragma once

// The CP half of the letter-template service, over the tables handed to it: the changes of a
// template and of its file, kept as an external file of the base through the base's external-file
// service, the restoring of a delivered model, and the reading of the file that keeps
// FichierPresent up to date. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "schooldata/courriers/TableCP_LettreType.h"
#include "services/messages/ServicePaireCP.h"
#include "storage/tables/courriers/ServiceLettreType.h"

namespace calvane {

class TXiEntete;
class TXiFichierExterne;

// Raised when the delivered-models folder, or the template's model in it, is missing.
class TResultatRepertoireLettresOriginalesInexistant : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase)

 public:
  std::string GetMessage() override {
    return "Le répertoire contenant les lettres types originales n'existe pas.";
  }
};
class TResultatLettreOriginaleInexistante : public TResultatBase {
  CALVANE_OBJET_SERIALISABLE(TResultatLettreOriginaleInexistante, TResultatBase)

 public:
  std::string GetMessage() override {
    return "Le modèle original de la lettre type est introuvable sur le disque.";
  }
};

class TServiceLettreTypeCP : public TServicePaireCP<IServiceLettreTypeCP>,
                             public virtual IServiceLettreTypeServeur {
  CALVANE_CLASSE(TServiceLettreTypeCP, TServicePaireCP<IServiceLettreTypeCP>)
  CALVANE_INTERFACES(TServicePaireCP<IServiceLettreTypeCP>, IServiceLettreTypeServeur)

 public:
  TServiceLettreTypeCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                       TXiFichierExterne& AFichiers, TXiLettreTypeCP& ALettresTypes,
                       TXiEntete& AEntetes, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase),
        FFichiers(AFichiers),
        FLettresTypes(ALettresTypes),
        FEntetes(AEntetes) {}

  TXiLettreTypeCP& LettresTypes() const { return FLettresTypes; }
  TXiFichierExterne& Fichiers() const { return FFichiers; }

#define CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLettreTypeCP(CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE_CP)
      CALVANE_METHODES_IServiceLettreTypeServeur(CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_LETTRE_TYPE_CP

          protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;
  // No template keeps the deleted one as its follow-up.
  void TraiterAvantSuppression(uint32_t ANumero) override;

 private:
  TXiFichierExterne& FFichiers;
  TXiLettreTypeCP& FLettresTypes;
  TXiEntete& FEntetes;
};

// Registers the result classes of the restoring; called at start-up.
void EnregistrerResultatsLettreType();

}  // namespace calvane
