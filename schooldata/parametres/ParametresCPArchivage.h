#pragma once

// How a school base is archived; the final classes give the sub-folder and the hour.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
using TypeOptionsArchivage =
    TEnsemble<TypeOptionArchivage, oaAChaqueOuverture, oaAPremiereOuverture>;

class TParametresCPArchivage : public TParametresMrv {
  CALVANE_CLASSE(TParametresCPArchivage, TParametresMrv)

 public:
  TParametresCPArchivage(std::string ASousDossier, TDateTime AHeure)
      : FSousDossier(std::move(ASousDossier)), FHeure(AHeure) {}

  bool GetArchivageActif() const { return FArchivageActif; }
  const TypeOptionsArchivage& GetOptionsArchivage() const { return FOptionsArchivage; }
  TDateTime GetHeureArchivage() const { return FHeureArchivage; }
  int32_t GetNombreArchivesMax() const { return FNombreArchivesMax; }
  const std::string& GetRepertoireArchivage() const { return FRepertoireArchivage; }
  TDateTime GetDateProchainArchivage() const { return FDateProchainArchivage; }
  bool GetAvecPhoto() const { return FAvecPhoto; }
  bool GetAvecDocJoint() const { return FAvecDocJoint; }
  bool GetAvecLettreType() const { return FAvecLettreType; }

  void SetArchivageActif(bool AArchivageActif);
  void SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage);
  void SetHeureArchivage(TDateTime AHeureArchivage);
  void SetNombreArchivesMax(int32_t ANombreArchivesMax);
  void SetRepertoireArchivage(const std::string& ARepertoireArchivage);
  void SetDateProchainArchivage(TDateTime ADateProchainArchivage);
  void SetAvecPhoto(bool AAvecPhoto);
  void SetAvecDocJoint(bool AAvecDocJoint);
  void SetAvecLettreType(bool AAvecLettreType);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  bool FArchivageActif{};
  TypeOptionsArchivage FOptionsArchivage{};
  TDateTime FHeureArchivage{};
  int32_t FNombreArchivesMax{};
  std::string FRepertoireArchivage{};
  TDateTime FDateProchainArchivage{};
  bool FAvecPhoto{};
  bool FAvecDocJoint{};
  bool FAvecLettreType{};
  std::string FSousDossier;
  TDateTime FHeure;
};

// The archive of the server base: daily at 08:00 into "Archives".
class TParametresArchivage : public TParametresCPArchivage {
  CALVANE_CLASSE(TParametresArchivage, TParametresCPArchivage)

 public:
  TParametresArchivage();
};

// The archive of the single-workstation use: daily at 13:00 into "ArchivesMonoposte".
class TParametresArchivageMonoposte : public TParametresCPArchivage {
  CALVANE_CLASSE(TParametresArchivageMonoposte, TParametresCPArchivage)

 public:
  TParametresArchivageMonoposte();
};

}  // namespace calvane
