/*
 * Describes the archiving settings of a school base through a read interface, a writable one
 * derived from it, and one class that implements both. Callers read settings through getters that
 * return the stored fields, and change them through setters or, by number and named parameters,
 * through AppliquerModification. InitialiserValeursParDefaut resets the object and Champs passes
 * its fields to a stream. The two final classes add nothing but a constructor without arguments,
 * so what separates them is the sub-folder and hour they give the shared base.
 */
#pragma once

// How a school base is archived; the final classes give the sub-folder and the hour.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

// The enumerators take the values 0, 1 and 2 in this order. TEnsemble below is given the first and
// the last of them as bounds, so a value added after oaAPremiereOuverture also needs the upper
// bound moved.
enum TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
using TypeOptionsArchivage =
    TEnsemble<TypeOptionArchivage, oaAChaqueOuverture, oaAPremiereOuverture>;

struct IParametresArchivage : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4BA9247E-B4AB-4520-A8A1-31EF281C1581}");
  virtual bool GetArchivageActif() const = 0;
  virtual const TypeOptionsArchivage& GetOptionsArchivage() const = 0;
  virtual TDateTime GetHeureArchivage() const = 0;
  virtual int32_t GetNombreArchivesMax() const = 0;
  virtual const std::string& GetRepertoireArchivage() const = 0;
  virtual TDateTime GetDateProchainArchivage() const = 0;
  virtual bool GetAvecPhoto() const = 0;
  virtual bool GetAvecDocJoint() const = 0;
  virtual bool GetAvecLettreType() const = 0;
};

// Derives virtually so that a class reaching the read interface by several paths still holds a
// single copy of it. Its IID hides the inherited one: IParametresArchivage::IID and
// IParametresArchivageRW::IID name two different interfaces.
struct IParametresArchivageRW : virtual IParametresArchivage {
  static constexpr TGUID IID = TGUID::Depuis("{F86027F3-19AD-41BE-8F85-A5EBFFC204D3}");
  virtual void SetArchivageActif(bool AArchivageActif) = 0;
  virtual void SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage) = 0;
  virtual void SetHeureArchivage(TDateTime AHeureArchivage) = 0;
  virtual void SetNombreArchivesMax(int32_t ANombreArchivesMax) = 0;
  virtual void SetRepertoireArchivage(const std::string& ARepertoireArchivage) = 0;
  virtual void SetDateProchainArchivage(TDateTime ADateProchainArchivage) = 0;
  virtual void SetAvecPhoto(bool AAvecPhoto) = 0;
  virtual void SetAvecDocJoint(bool AAvecDocJoint) = 0;
  virtual void SetAvecLettreType(bool AAvecLettreType) = 0;
};

// Because the interface is a virtual base, C++ refuses a static_cast from it down to this class;
// going that way takes a run-time conversion.
class TParametresCPArchivage : public TParametresMrv, public virtual IParametresArchivageRW {
  CALVANE_CLASSE(TParametresCPArchivage, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresArchivage, IParametresArchivageRW)

 public:
  // Stores the two values that differ between the final classes and leaves the settings zeroed; it
  // does not load the defaults itself.
  TParametresCPArchivage(std::string ASousDossier, TDateTime AHeure)
      : FSousDossier(std::move(ASousDossier)), FHeure(AHeure) {}

  bool GetArchivageActif() const override { return FArchivageActif; }
  // Returns a reference to the field, so a holder sees later changes and must not outlive this
  // object; copy the set to keep a snapshot. GetRepertoireArchivage works the same way.
  const TypeOptionsArchivage& GetOptionsArchivage() const override { return FOptionsArchivage; }
  TDateTime GetHeureArchivage() const override { return FHeureArchivage; }
  int32_t GetNombreArchivesMax() const override { return FNombreArchivesMax; }
  const std::string& GetRepertoireArchivage() const override { return FRepertoireArchivage; }
  TDateTime GetDateProchainArchivage() const override { return FDateProchainArchivage; }
  bool GetAvecPhoto() const override { return FAvecPhoto; }
  bool GetAvecDocJoint() const override { return FAvecDocJoint; }
  bool GetAvecLettreType() const override { return FAvecLettreType; }

  void SetArchivageActif(bool AArchivageActif) override;
  void SetOptionsArchivage(const TypeOptionsArchivage& AOptionsArchivage) override;
  void SetHeureArchivage(TDateTime AHeureArchivage) override;
  void SetNombreArchivesMax(int32_t ANombreArchivesMax) override;
  void SetRepertoireArchivage(const std::string& ARepertoireArchivage) override;
  void SetDateProchainArchivage(TDateTime ADateProchainArchivage) override;
  void SetAvecPhoto(bool AAvecPhoto) override;
  void SetAvecDocJoint(bool AAvecDocJoint) override;
  void SetAvecLettreType(bool AAvecLettreType) override;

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
  // Fixed at construction: this class declares no getter or setter for FSousDossier or FHeure.
  // FHeure is distinct from FHeureArchivage, the setting that SetHeureArchivage changes.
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
