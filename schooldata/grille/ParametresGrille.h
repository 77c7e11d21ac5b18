#pragma once

#include <array>
#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

enum TypeDemiJournee : uint8_t { Matin, ApresMidi };

// The default weekly grid of a new base.
struct TypeGrilleParDefaut {
  uint32_t SequencesParJour = 10;
  uint32_t PlacesParSequence = 2;
  TypeDuree DureeSequence = TypeDuree::Heures(1);
  uint32_t PremierJourSemaine = 2;  // Monday
  std::array<bool, 7> JoursOuvres = {true, true, true, true, true, true, false};
  TypeDemiJoursLibres JoursLibres{};
};

// Monday to Saturday, sequences of one hour, sizes and free half-days of the country.
TypeGrilleParDefaut DefinirGrilleParDefaut(const TypeParametresSelonPays& APays);

// The weekly grid of a base: how a day is cut into sequences and places,
// which days are worked, the lunch break, the free half-days; and the sizes
// derived from them.
class TParametresGrille : public TParametresMrv {
  CALVANE_CLASSE(TParametresGrille, TParametresMrv)

 public:
  static constexpr int32_t kNombreServicesDP = 4;

  // Stored values.
  uint32_t GetPlacesParSequence() const { return FPlacesParSequence; }
  uint32_t GetSequencesParJour() const { return FSequencesParJour; }
  TypeDuree GetDureeSequence() const { return FDureeSequence; }
  uint32_t GetPremierJourSemaine() const { return FPremierJourSemaine; }
  bool GetJoursOuvres(int32_t AIndiceJoursOuvres) const;
  bool GetActivationDemiPension() const { return FActivationDemiPension; }
  bool GetActivationRepartitionDemiPension() const { return FActivationRepartitionDemiPension; }
  uint32_t GetDebutDemiPension() const { return FDebutDemiPension; }
  uint32_t GetFinDemiPension() const { return FFinDemiPension; }
  uint32_t GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const;
  uint32_t GetFinServiceDemiPension(int32_t AIndiceServiceDP) const;
  uint32_t GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const;
  bool GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const;
  bool GetJoursConcernesDemiPension(int32_t AJourSemaine) const;
  bool GetJourneeContinue() const { return FJourneeContinue; }
  bool GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const;
  bool GetAvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GetGrilleImposeeparZAV() const { return FGrilleImposeeparZAV; }
  uint32_t GetPlaceDemiJourneeAbsence() const { return FPlaceDemiJourneeAbsence; }
  // Derived values.
  uint32_t GetJoursParSemaine() const { return FJoursParSemaine; }
  uint32_t GetPlacesParJour() const { return FPlacesParJour; }
  uint32_t GetPlacesParJourMoins1() const { return FPlacesParJourMoins1; }
  TypeDuree GetDureePlace() const { return FDureePlace; }
  uint32_t GetJoursParSemaineMoins1() const { return FJoursParSemaineMoins1; }
  uint32_t GetPlacesParSemaine() const { return FPlacesParSemaine; }
  uint32_t GetPlacesParSemaineMoins1() const { return FPlacesParSemaineMoins1; }
  uint32_t GetBitsetsParSemaineMoins1() const { return FBitsetsParSemaineMoins1; }
  uint32_t GetBitsetsParSemaine() const { return FBitsetsParSemaine; }
  uint32_t GetDureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  uint32_t GetDureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  uint32_t GetPlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }

  // Setters 0 to 18. The first day of the week must be a weekday (1..7) and
  // at least one day must stay worked: anything else raises ERangeError.
  void SetPlacesParSequence(uint32_t APlacesParSequence);
  void SetSequencesParJour(uint32_t ASequencesParJour);
  void SetDureeSequence(TypeDuree ADureeSequence);
  void SetPremierJourSemaine(uint32_t APremierJourSemaine);
  void SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres);
  void SetActivationDemiPension(bool AActivationDemiPension);
  void SetActivationRepartitionDemiPension(bool AActivationRepartitionDemiPension);
  void SetDebutDemiPension(uint32_t ADebutDemiPension);
  void SetFinDemiPension(uint32_t AFinDemiPension);
  void SetDebutServiceDemiPension(int32_t AIndiceServiceDP, uint32_t ADebutServiceDemiPension);
  void SetFinServiceDemiPension(int32_t AIndiceServiceDP, uint32_t AFinServiceDemiPension);
  void SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                     uint32_t AEffectifServiceDemiPension);
  void SetServiceDemiPensionActif(int32_t AIndiceServiceDP, bool AServiceDemiPensionActif);
  void SetJoursConcernesDemiPension(int32_t AJourSemaine, bool AJoursConcernesDemiPension);
  void SetJourneeContinue(bool AJourneeContinue);
  void SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine, bool AJoursLibres);
  void SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi);
  void SetGrilleImposeeparZAV(bool AGrilleImposeeparZAV);
  void SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence);

  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // Stored values, then derived ones.
  void SerialiserRollback(IFormatter& AFormateur,
                          const TCustomFormatSerialisation& AFormat) override;
  void DeserialiserRollback(IFormatter& AFormateur,
                            const TCustomFormatSerialisation& AFormat) override;
  void DeserialiserPersistance(IFormatter& AFormateur,
                               const TCustomFormatSerialisation& AFormat) override;

  void InitialiserValeursParDefaut() override {
    InitialiserDepuis(DefinirGrilleParDefaut(RemplirParametresSelonPays()));
  }
  // Applies a default grid without recording anything.
  void InitialiserDepuis(const TypeGrilleParDefaut& ADefaut);
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;
  void RecalculerValeursDerivees() override;
  void PauseDejeunerParDefaut(bool AAutoriserJourneeContinue);

  // Grid day (0..6) of a platform weekday (1 = Sunday), and back.
  int32_t IndiceJourSemaine(int32_t AJourSemaine) const;
  int32_t JourSemaineDIndice(int32_t AIndice) const;
  int32_t IndiceJourDeDate(TDateTime ADate) const;
  bool EstJourOuvreDeDate(TDateTime ADate) const;
  TDateTime AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const;
  TDateTime DebutSemaineDeDate(TDateTime ADate) const;
  TDateTime FinSemaineDeDate(TDateTime ADate) const;
  // The highest worked grid day, -1 when none.
  int32_t DernierJourOuvre() const;
  int32_t NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;
  TypeDuree DureeDePlaces(int32_t ANombre) const;
  // 2147483647 when a place lasts nothing.
  int32_t NombrePlacesDeDuree(TypeDuree ADuree) const;

 private:
  void SerialiserDerivees(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);
  void DeserialiserDerivees(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat);

  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  uint32_t FPremierJourSemaine = 2;
  std::array<bool, 7> FJoursOuvres{};
  bool FActivationDemiPension = false;
  bool FActivationRepartitionDemiPension = false;
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  std::array<uint32_t, kNombreServicesDP> FDebutServiceDemiPension{};
  std::array<uint32_t, kNombreServicesDP> FFinServiceDemiPension{};
  std::array<uint32_t, kNombreServicesDP> FEffectifServiceDemiPension{};
  std::array<bool, kNombreServicesDP> FServiceDemiPensionActif{};
  std::array<bool, 7> FJoursConcernesDemiPension{};
  bool FJourneeContinue = false;
  std::array<std::array<bool, 7>, 2> FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparZAV = false;
  uint32_t FPlaceDemiJourneeAbsence = 0;

  uint32_t FJoursParSemaine = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FPlacesParJourMoins1 = 0;
  TypeDuree FDureePlace;
  uint32_t FJoursParSemaineMoins1 = 0;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FPlacesParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaine = 0;
  uint32_t FDureeSequenceEnMinutes = 0;
  uint32_t FDureePlaceEnMinutes = 0;
  uint32_t FPlacesParSemaineComplete = 0;
};

}  // namespace calvane
