#pragma once

#include <string>

#include "application/administration/I_ServicesAdministrationApplicatif.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "platform/xml/DocumentXml.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {

// Raises the error-report test exception when the deferred-processing manager runs it.
class TTraitementDiffereException : public TTraitementDiffere {
 public:
  bool Executer() override;
};

// The server's name and description, stop, journal, outgoing HTTP settings, error-report
// policy and test exception, for the administration program. GetLibelles and
// ReinitParamWinhttp may be called before the channel's key is agreed. Main thread.
class TServiceAdministrationApplicatifServeurAS
    : public TServiceInvocable,
      public virtual IServiceAdministrationApplicatifServeur {
  CALVANE_CLASSE(TServiceAdministrationApplicatifServeurAS, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceAdministrationApplicatifServeur)

 public:
  // ALibelles is the remote-administration manager, which outlives the service (not counted).
  TServiceAdministrationApplicatifServeurAS(TListeProxiesServicesInvocables& AListe,
                                            TRef<IGestionTraitementDiffere> ATraitementsDifferes,
                                            TRef<IStockagePolitiqueRapportErreur> APolitique,
                                            ILibellesServeurAdministre* ALibelles,
                                            TypeLectureJournalAdmin ALectureJournal);

  void StopperApplication() override;
  void GetLibelles(std::string& ANom, std::string& ADescriptif) override;
  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override;
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override;
  void ReinitParamWinhttp() override;
  bool GetConfigRapportErreur() override;
  void SetConfigRapportErreur(bool AActiveAuto) override;
  void GenererException() override;

 protected:
  void DeclarerProxies() override;

 private:
  TRef<IGestionTraitementDiffere> FTraitementsDifferes;
  TRef<IStockagePolitiqueRapportErreur> FPolitique;
  ILibellesServeurAdministre* FLibelles;
  TypeLectureJournalAdmin FLectureJournal;
};

// The super-user's password. A change that does not happen is journalled as a failure and
// raised, never reported as done.
class TServiceASGestionUtilisateurs : public TServiceInvocable,
                                      public virtual IServiceASGestionUtilisateurs {
  CALVANE_CLASSE(TServiceASGestionUtilisateurs, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceASGestionUtilisateurs)

 public:
  TServiceASGestionUtilisateurs(TListeProxiesServicesInvocables& AListe,
                                TRef<IUtilisateursAdministration> AUtilisateurs,
                                TypeJournalAdmin AJournal);

  void AffecterMotDePasseSPR(const std::string& AMotDePasseHexa) override;

 protected:
  void DeclarerProxies() override;

 private:
  TRef<IUtilisateursAdministration> FUtilisateurs;
  TypeJournalAdmin FJournal;
};

// The password change of a users-table row: false when the row does not exist, when its
// password may not be changed and the change is not forced, or when the users service
// refused it. A row that cannot be read raises.
bool ChangerMotDePasseUtilisateur(IUtilisateursAdministration& AUtilisateurs, uint32_t ANumero,
                                  const TypeMotDePasseChiffre& AMotDePasse, bool AForcer);

// The error-report policy as the element TypeParamRapportErreur (attribute ActiveAuto,
// "True"/"False") under a parent element. Reading answers false and leaves the value when the
// element is missing; a text that is not a Boolean raises EConvertError.
void EcrirePolitiqueRapportErreur(const TNoeudXml& AParent, bool AActiveAuto);
bool LirePolitiqueRapportErreur(const TNoeudXml& AParent, bool& AActiveAuto);

void EnregistrerServicesAdministrationApplicatif();

}  // namespace calvane
