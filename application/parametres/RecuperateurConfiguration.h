#pragma once

// Configuration models: the parameter document saved under the program's
// version, so that a later version starts from the best earlier model.

#include <string>

#include "shared/application/I_RecuperateurConfiguration.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

class TRecuperateurConfiguration : public TObjetInterfacable,
                                   public virtual IRecuperateurConfiguration {
  CALVANE_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IRecuperateurConfiguration)

 public:
  static constexpr const char* kExtension = ".mxcfg";
  // Moves the models of AAncienDossier (when not empty) into ADossierModeles.
  TRecuperateurConfiguration(std::string ADossierModeles, const TypeVersion& AVersion,
                             const std::string& AAncienDossier = {});

  // "A- B.mxcfg" for the version A.B (B padded with spaces to two characters).
  static std::string NomModele(const TypeVersion& AVersion);

  void ApresSauvegarde(const TDocumentXml& ADocument) override;
  // The model of the highest version below the program's (first two numbers);
  // false when none, when it cannot be read or its root is not ROOT.
  bool GetDocumentDefauts(TDocumentXml& ADocument) override;

 private:
  std::string FDossier;
  TypeVersion FVersion;
};

}  // namespace calvane
