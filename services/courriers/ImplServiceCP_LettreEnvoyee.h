#pragma once

// The CP half of the sent-letter service, over the tables handed to it: the changes of one row,
// the deletions with the letter's external file, the purge by date, and the switch that keeps
// the physical files on disk while a caller deletes a series of letters. Main thread only.

#include <cstdint>

#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/messages/ServicePaireCP.h"

namespace calvane {

class TXiFichierExterne;

// The external-file kind of the letters sent.
inline constexpr uint32_t kGenreFichierLettreEnvoyee = 3;

class TServiceLettreEnvoyeeCP : public TServicePaireCP<IServiceLettreEnvoyeeCP>,
                                public virtual IServiceLettreEnvoyeeServeur {
  CALVANE_CLASSE(TServiceLettreEnvoyeeCP, TServicePaireCP<IServiceLettreEnvoyeeCP>)
  CALVANE_INTERFACES(TServicePaireCP<IServiceLettreEnvoyeeCP>, IServiceLettreEnvoyeeServeur)

 public:
  TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                          TXiLettreTypeCP& ALettresTypes, TXiFichierExterne& AFichiers,
                          TXiLettreEnvoyee& ALettresEnvoyees, TRuzBase* ARuzBase)
      : TServicePaireCP(AListe, ABase, ARuzBase),
        FLettresTypes(ALettresTypes),
        FFichiers(AFichiers),
        FLettresEnvoyees(ALettresEnvoyees) {}

  TXiLettreEnvoyee& LettresEnvoyees() const { return FLettresEnvoyees; }
  TXiLettreTypeCP& LettresTypes() const { return FLettresTypes; }
  TXiFichierExterne& Fichiers() const { return FFichiers; }

#define CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE_CP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLettreEnvoyeeCP(CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE_CP)
      CALVANE_METHODES_IServiceLettreEnvoyeeServeur(CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE_CP)
#undef CALVANE_PP_DECLARER_OPERATION_LETTRE_ENVOYEE_CP

          protected : void DeclarerParametresCP(IInfoServiceInvocable& ADescription) override;

 private:
  TXiLettreTypeCP& FLettresTypes;
  TXiFichierExterne& FFichiers;
  TXiLettreEnvoyee& FLettresEnvoyees;
  // Whether a deletion takes the physical file too; kept by this object only, untouched by a
  // rolled-back transaction.
  bool FModeSuppressionFichierExterne = true;
};

}  // namespace calvane
