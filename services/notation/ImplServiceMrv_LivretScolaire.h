#pragma once

// The school booklet's structure over the base: teachings and items from "Livrets.xml" (in the
// program's folder, or in the folder the setting gives), and the other teachings every course
// of study shows. Main thread only.

#include <string>

#include "schooldata/notation/ServiceLivretScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLivretScolaire : public TServiceMorvex, public virtual IServiceLivretScolaire {
  CALVANE_CLASSE(TServiceLivretScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLivretScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

  void SynchroniserBaseDepuisXml() override;
  void AjouterAutresEnseignements() override;

  // The folder of the booklet file; empty: the program's folder.
  void SetDossierLivrets(std::string ADossier) { FDossierLivrets = std::move(ADossier); }

 protected:
  void DeclarerProxies() override;

 private:
  // The meta-subject of the label, searched ignoring case and accents then exactly, created
  // when none.
  uint32_t MetaMatiereDeLibelle(const std::string& ALibelle) const;

  std::string FDossierLivrets;
};

}  // namespace calvane
