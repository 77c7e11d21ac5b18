/*
 * Holds the weekly timetable grid of a base: stored settings that shape the week, and sizes
 * derived from them and kept in fields of their own. Readers use IParametresGrille, code that
 * changes the grid uses IParametresGrilleRW, and TParametresGrille implements both over a single
 * set of fields. Values come in from a default grid, through the setters, by copy from another
 * grid or from a field stream. Because the derived sizes are cached, they must be brought up to
 * date whenever a stored value they depend on changes; RecalculerValeursDerivees is the hook for
 * that. Small value records carry the sizes and the lunch settings out to other code.
 */
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/ParametresSelonPays.h"

namespace calvane {

enum TypeDemiJournee : uint8_t { Matin, ApresMidi };
// The enumerators are repeated by hand: one added to the enum but not here compiles, yet stays
// invisible to code that walks the Boost description.
BOOST_DESCRIBE_ENUM(TypeDemiJournee, Matin, ApresMidi)

// The default weekly grid of a new base.
struct TypeGrilleParDefaut {
  // With 10 sequences of 2 places a day has 20 places, and a one-hour sequence makes each place
  // half an hour.
  uint32_t SequencesParJour = 10;
  uint32_t PlacesParSequence = 2;
  TypeDuree DureeSequence = TypeDuree::Heures(1);
  // Platform weekday numbering, where 1 is Sunday, so 2 is the day after it.
  uint32_t PremierJourSemaine = 2;  // Monday
  // Indexed by grid day, counted from 0 at the first day of the week, and not by platform weekday.
  // With a week that starts on Monday, index 5 is Saturday and the closed index 6 is Sunday.
  std::array<bool, 7> JoursOuvres = {true, true, true, true, true, true, false};
  TypeDemiJoursLibres JoursLibres{};
};

// Monday to Saturday, sequences of one hour, sizes and free half-days of the country.
TypeGrilleParDefaut DefinirGrilleParDefaut(const TypeParametresSelonPays& APays);

// The sizes of the grid that the timetable computations take.
struct TypeInfoGrilleCalcul {
  uint32_t JoursParSemaine = 0;
  // In a record that has not been filled, this and the size above are both 0, so the relation
  // "size minus one" holds only once real sizes are in place.
  uint32_t JoursParSemaineMoins1 = 0;
  uint32_t SequencesParJour = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParJourMoins1 = 0;
  uint32_t PlacesParSemaine = 0;
  uint32_t PlacesParSemaineMoins1 = 0;
  uint32_t BitsetsParSemaineMoins1 = 0;
  uint32_t BitsetsParSemaine = 0;
};

// One lunch service: its first and end places, its head count, whether it is used.
struct TypeServiceDemiPension {
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  uint32_t Effectif = 0;
  bool Actif = false;

  // Compares the four members, Actif included: two unused services with different places or head
  // counts are still unequal.
  bool operator==(const TypeServiceDemiPension&) const = default;
};

// The lunch settings of the grid in one record.
struct TypeParametresDemiPension {
  bool ActivationDemiPension = false;
  bool ActivationRepartitionDemiPension = false;
  uint32_t DebutDemiPension = 0;
  uint32_t FinDemiPension = 0;
  // The literal 4 repeats TParametresGrille::kNombreServicesDP, which is declared further down.
  // The two must change together, along with the index range 0..3 of Service().
  std::array<TypeServiceDemiPension, 4> Services{};

  // The services are compared slot by slot, so the same services stored in another order make the
  // records unequal.
  bool operator==(const TypeParametresDemiPension&) const = default;

  // An index outside 0..3 raises ERangeError.
  const TypeServiceDemiPension& Service(int32_t AIndiceServiceDP) const;
  // Both shortcuts go through Service() and so inherit its index check; reading the array directly
  // here would lose it.
  uint32_t DebutService(int32_t AIndiceServiceDP) const { return Service(AIndiceServiceDP).Debut; }
  uint32_t FinService(int32_t AIndiceServiceDP) const { return Service(AIndiceServiceDP).Fin; }
};

// The weekly grid as the whole system reads it.
struct IParametresGrille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5BB5F92E-16E2-4E34-BD6C-B09E43A45235}");
  virtual uint32_t GetPlacesParSequence() const = 0;
  virtual uint32_t GetSequencesParJour() const = 0;
  virtual TypeDuree GetDureeSequence() const = 0;
  virtual uint32_t GetPremierJourSemaine() const = 0;
  virtual bool GetJoursOuvres(int32_t AIndiceJoursOuvres) const = 0;
  virtual bool GetActivationDemiPension() const = 0;
  virtual bool GetActivationRepartitionDemiPension() const = 0;
  virtual uint32_t GetDebutDemiPension() const = 0;
  virtual uint32_t GetFinDemiPension() const = 0;
  virtual uint32_t GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual uint32_t GetFinServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual uint32_t GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual bool GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const = 0;
  virtual bool GetJoursConcernesDemiPension(int32_t AJourSemaine) const = 0;
  virtual bool GetJourneeContinue() const = 0;
  // The half-day comes first and the day second. Both are plain int32_t, so swapped arguments
  // compile without complaint.
  virtual bool GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const = 0;
  virtual bool GetAvecHeuresPleinesApresMidi() const = 0;
  virtual bool GetGrilleImposeeparZAV() const = 0;
  virtual uint32_t GetPlaceDemiJourneeAbsence() const = 0;
  // From here to the end of the interface the values are derived: IParametresGrilleRW has no
  // setter for them, and they change only as a result of the stored ones.
  virtual uint32_t GetJoursParSemaine() const = 0;
  virtual uint32_t GetPlacesParJour() const = 0;
  virtual uint32_t GetPlacesParJourMoins1() const = 0;
  virtual TypeDuree GetDureePlace() const = 0;
  virtual uint32_t GetJoursParSemaineMoins1() const = 0;
  virtual uint32_t GetPlacesParSemaine() const = 0;
  virtual uint32_t GetPlacesParSemaineMoins1() const = 0;
  virtual uint32_t GetBitsetsParSemaineMoins1() const = 0;
  virtual uint32_t GetBitsetsParSemaine() const = 0;
  virtual uint32_t GetDureeSequenceEnMinutes() const = 0;
  virtual uint32_t GetDureePlaceEnMinutes() const = 0;
  virtual uint32_t GetPlacesParSemaineComplete() const = 0;
};

// The grid as the services that change it (and the replay) see it.
struct IParametresGrilleRW : virtual IParametresGrille {
  // Hides the IID inherited from IParametresGrille. Without this line IParametresGrilleRW::IID
  // would still compile but would name the read interface.
  static constexpr TGUID IID = TGUID::Depuis("{690FAE61-9401-4763-96DB-64763B3E0EFA}");
  // The declaration order matches the numbering used in the class below: this setter is 0 and
  // SetPlaceDemiJourneeAbsence, the last, is 18.
  virtual void SetPlacesParSequence(uint32_t APlacesParSequence) = 0;
  virtual void SetSequencesParJour(uint32_t ASequencesParJour) = 0;
  virtual void SetDureeSequence(TypeDuree ADureeSequence) = 0;
  virtual void SetPremierJourSemaine(uint32_t APremierJourSemaine) = 0;
  virtual void SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres) = 0;
  virtual void SetActivationDemiPension(bool AActivationDemiPension) = 0;
  virtual void SetActivationRepartitionDemiPension(bool AActivationRepartitionDemiPension) = 0;
  virtual void SetDebutDemiPension(uint32_t ADebutDemiPension) = 0;
  virtual void SetFinDemiPension(uint32_t AFinDemiPension) = 0;
  // The service index comes before the value. The integer types convert into each other
  // implicitly, so an exchanged pair is not rejected at compile time.
  virtual void SetDebutServiceDemiPension(int32_t AIndiceServiceDP,
                                          uint32_t ADebutServiceDemiPension) = 0;
  virtual void SetFinServiceDemiPension(int32_t AIndiceServiceDP,
                                        uint32_t AFinServiceDemiPension) = 0;
  virtual void SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                             uint32_t AEffectifServiceDemiPension) = 0;
  virtual void SetServiceDemiPensionActif(int32_t AIndiceServiceDP,
                                          bool AServiceDemiPensionActif) = 0;
  virtual void SetJoursConcernesDemiPension(int32_t AJourSemaine,
                                            bool AJoursConcernesDemiPension) = 0;
  virtual void SetJourneeContinue(bool AJourneeContinue) = 0;
  virtual void SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine, bool AJoursLibres) = 0;
  virtual void SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) = 0;
  virtual void SetGrilleImposeeparZAV(bool AGrilleImposeeparZAV) = 0;
  virtual void SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence) = 0;
};

// The weekly grid of a base: how a day is cut into sequences and places,
// which days are worked, the lunch break, the free half-days; and the sizes
// derived from them.
class TParametresGrille : public TParametresMrv, public virtual IParametresGrilleRW {
  // The interfaces are virtual bases, so the object has one IParametresGrille part, shared by the
  // read and the write view. C++ does not allow a static_cast from a virtual base down to this
  // class; going from an interface back to the object needs a dynamic_cast or an interface query.
  CALVANE_CLASSE(TParametresGrille, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresGrille, IParametresGrilleRW)

 public:
  // Sizes the four service arrays below, so valid service indexes run from 0 to 3.
  static constexpr int32_t kNombreServicesDP = 4;

  // Stored values.
  uint32_t GetPlacesParSequence() const override { return FPlacesParSequence; }
  uint32_t GetSequencesParJour() const override { return FSequencesParJour; }
  TypeDuree GetDureeSequence() const override { return FDureeSequence; }
  uint32_t GetPremierJourSemaine() const override { return FPremierJourSemaine; }
  bool GetJoursOuvres(int32_t AIndiceJoursOuvres) const override;
  bool GetActivationDemiPension() const override { return FActivationDemiPension; }
  bool GetActivationRepartitionDemiPension() const override {
    return FActivationRepartitionDemiPension;
  }
  uint32_t GetDebutDemiPension() const override { return FDebutDemiPension; }
  uint32_t GetFinDemiPension() const override { return FFinDemiPension; }
  uint32_t GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const override;
  uint32_t GetFinServiceDemiPension(int32_t AIndiceServiceDP) const override;
  uint32_t GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const override;
  bool GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const override;
  bool GetJoursConcernesDemiPension(int32_t AJourSemaine) const override;
  bool GetJourneeContinue() const override { return FJourneeContinue; }
  bool GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const override;
  bool GetAvecHeuresPleinesApresMidi() const override { return FAvecHeuresPleinesApresMidi; }
  bool GetGrilleImposeeparZAV() const override { return FGrilleImposeeparZAV; }
  uint32_t GetPlaceDemiJourneeAbsence() const override { return FPlaceDemiJourneeAbsence; }
  // Derived values.
  uint32_t GetJoursParSemaine() const override { return FJoursParSemaine; }
  // Returns a cached field, as its neighbours do, so the result is as recent as the last write of
  // the derived fields and not computed on the call.
  uint32_t GetPlacesParJour() const override { return FPlacesParJour; }
  uint32_t GetPlacesParJourMoins1() const override { return FPlacesParJourMoins1; }
  TypeDuree GetDureePlace() const override { return FDureePlace; }
  uint32_t GetJoursParSemaineMoins1() const override { return FJoursParSemaineMoins1; }
  uint32_t GetPlacesParSemaine() const override { return FPlacesParSemaine; }
  uint32_t GetPlacesParSemaineMoins1() const override { return FPlacesParSemaineMoins1; }
  uint32_t GetBitsetsParSemaineMoins1() const override { return FBitsetsParSemaineMoins1; }
  uint32_t GetBitsetsParSemaine() const override { return FBitsetsParSemaine; }
  uint32_t GetDureeSequenceEnMinutes() const override { return FDureeSequenceEnMinutes; }
  uint32_t GetDureePlaceEnMinutes() const override { return FDureePlaceEnMinutes; }
  uint32_t GetPlacesParSemaineComplete() const override { return FPlacesParSemaineComplete; }

  // Setters 0 to 18. The first day of the week must be a weekday (1..7) and
  // at least one day must stay worked: anything else raises ERangeError.
  void SetPlacesParSequence(uint32_t APlacesParSequence) override;
  void SetSequencesParJour(uint32_t ASequencesParJour) override;
  void SetDureeSequence(TypeDuree ADureeSequence) override;
  void SetPremierJourSemaine(uint32_t APremierJourSemaine) override;
  // Since one day must stay worked, order matters when the worked days are replaced. To go from a
  // week with only grid day 0 to one with only grid day 1, open day 1 first and then close day 0;
  // the reverse order raises at the first step.
  void SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres) override;
  void SetActivationDemiPension(bool AActivationDemiPension) override;
  void SetActivationRepartitionDemiPension(bool AActivationRepartitionDemiPension) override;
  void SetDebutDemiPension(uint32_t ADebutDemiPension) override;
  void SetFinDemiPension(uint32_t AFinDemiPension) override;
  void SetDebutServiceDemiPension(int32_t AIndiceServiceDP,
                                  uint32_t ADebutServiceDemiPension) override;
  void SetFinServiceDemiPension(int32_t AIndiceServiceDP, uint32_t AFinServiceDemiPension) override;
  void SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                     uint32_t AEffectifServiceDemiPension) override;
  void SetServiceDemiPensionActif(int32_t AIndiceServiceDP, bool AServiceDemiPensionActif) override;
  void SetJoursConcernesDemiPension(int32_t AJourSemaine, bool AJoursConcernesDemiPension) override;
  void SetJourneeContinue(bool AJourneeContinue) override;
  void SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine, bool AJoursLibres) override;
  void SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) override;
  void SetGrilleImposeeparZAV(bool AGrilleImposeeparZAV) override;
  void SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence) override;

  // Chains three steps: read the country's parameters, build the default grid from them, apply it.
  // As the last step is InitialiserDepuis, the defaults are not recorded as a modification. A
  // caller that already has a default grid can call InitialiserDepuis directly.
  void InitialiserValeursParDefaut() override {
    InitialiserDepuis(DefinirGrilleParDefaut(RemplirParametresSelonPays()));
  }
  // Applies a default grid without recording anything.
  void InitialiserDepuis(const TypeGrilleParDefaut& ADefaut);
  // Takes a change as a number and a dictionary of values, where the setters take typed arguments.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;
  void RecalculerValeursDerivees() override;
  void PauseDejeunerParDefaut(bool AAutoriserJourneeContinue);

  // Every stored and derived value of another grid, without recording.
  void CopierDe(const TParametresGrille& AAutre);

  // Returned by value: the record is a snapshot and does not follow later changes to the grid, so
  // take a new one after a change.
  TypeInfoGrilleCalcul GetInfoGrilleCalcul() const;
  // Gathers lunch settings that the class keeps in separate fields and parallel arrays. Two such
  // snapshots can be compared with == to find out whether the lunch settings differ.
  TypeParametresDemiPension GetParametresDemiPension() const;
  // Compiles only while TypeDemiJoursLibres can be built from the type of FJoursLibres, so the two
  // must be changed together.
  TypeDemiJoursLibres GetJoursLibresEnRecord() const { return FJoursLibres; }
  // The days d < JoursParSemaine with a lunch service, as a set of grid days.
  uint8_t JoursConcernesDemiPensionEnEnsemble() const;

  // Grid day (0..6) of a platform weekday (1 = Sunday), and back.
  int32_t IndiceJourSemaine(int32_t AJourSemaine) const;
  // The conversion wraps at the end of the week. With 2 as first weekday, grid day 0 is weekday 2,
  // grid day 5 is weekday 7, and grid day 6 is weekday 1, since 2 + 6 = 8 goes back to 1.
  int32_t JourSemaineDIndice(int32_t AIndice) const;
  int32_t IndiceJourDeDate(TDateTime ADate) const;
  bool EstJourOuvreDeDate(TDateTime ADate) const;
  TDateTime AjouterJoursOuvres(int32_t ANombre, TDateTime ADate) const;
  TDateTime DebutSemaineDeDate(TDateTime ADate) const;
  TDateTime FinSemaineDeDate(TDateTime ADate) const;
  // The highest worked grid day, -1 when none.
  int32_t DernierJourOuvre() const;
  int32_t NombreJoursOuvresEntre(TDateTime ADebut, TDateTime AFin) const;
  // The grid day of the n-th working day (from 0); JoursParSemaine when fewer.
  int32_t IndiceJourOuvre(int32_t ANumero) const;
  int32_t JourSemaineDuJourOuvre(int32_t ANumero) const;
  // ANumero minus the closed days among grid days 1..ANumero.
  int32_t NombreJoursOuvres(int32_t ANumero) const;
  // -1 (and false) for a closed day, else its rank among the working days.
  int32_t RangJourOuvre(int32_t AJour, bool& AOuvre) const;
  int32_t NombreJoursOuvresAvantDate(TDateTime ADate) const;
  std::string NomJourGrille(int32_t AJour, bool ALong) const;
  // Whether a place of the week falls in a free half-day.
  bool PlaceDansDemiJourneeLibre(int32_t APlace) const;
  bool PlaceLibreAutourPause(int32_t APlace) const;
  // Its counterpart NombrePlacesDeDuree can return the largest int32_t, so test for that value
  // before adding to the count: one more would be a signed overflow.
  TypeDuree DureeDePlaces(int32_t ANombre) const;
  // 2147483647 when a place lasts nothing.
  int32_t NombrePlacesDeDuree(TypeDuree ADuree) const;

 protected:
  // Stored fields and derived fields are handled by two separate overrides. A field added to the
  // class has to be placed in the right one, and CopierDe must take it over too, as it promises a
  // complete copy.
  void Champs(TFluxChamps& AFlux) override;
  void ChampsDerives(TFluxChamps& AFlux) override;
  // A first weekday outside 1..7, a week without working day or a sequence
  // longer than a day (or not a number) is refused.
  void VerifierValeursLues() override;

 private:
  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  // May hold a value that is not a number. Every ordered comparison with such a value is false, so
  // a bare "longer than a day" test would let it through; a range check on this field has to cover
  // that case as well.
  TypeDuree FDureeSequence;
  // Starts at a valid weekday, unlike the zero sizes around it, because 0 lies outside 1..7.
  uint32_t FPremierJourSemaine = 2;
  // Starts with every day closed, which breaks the rule that one day stays worked. The
  // initialisers alone therefore do not make a usable grid; it must be filled from defaults, a
  // copy or a stream.
  std::array<bool, 7> FJoursOuvres{};
  bool FActivationDemiPension = false;
  bool FActivationRepartitionDemiPension = false;
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  // This array and the next three are parallel: the same index in each describes the same service,
  // so a service must be moved or copied in all four.
  std::array<uint32_t, kNombreServicesDP> FDebutServiceDemiPension{};
  std::array<uint32_t, kNombreServicesDP> FFinServiceDemiPension{};
  std::array<uint32_t, kNombreServicesDP> FEffectifServiceDemiPension{};
  std::array<bool, kNombreServicesDP> FServiceDemiPensionActif{};
  std::array<bool, 7> FJoursConcernesDemiPension{};
  bool FJourneeContinue = false;
  // The half-day is the outer index, 0 for Matin and 1 for ApresMidi, and the day is the inner
  // one, 0..6.
  std::array<std::array<bool, 7>, 2> FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparZAV = false;
  uint32_t FPlaceDemiJourneeAbsence = 0;

  // Derived values start here. For six worked days of 10 sequences with 2 places, a day has 20
  // places (minus one: 19) and the week 6 x 20 = 120 (minus one: 119).
  uint32_t FJoursParSemaine = 0;
  uint32_t FPlacesParJour = 0;
  // Unsigned, so subtracting one from a size of 0 would give 4294967295 and not -1.
  uint32_t FPlacesParJourMoins1 = 0;
  TypeDuree FDureePlace;
  uint32_t FJoursParSemaineMoins1 = 0;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FPlacesParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaine = 0;
  uint32_t FDureeSequenceEnMinutes = 0;
  // Holds whole minutes only. A 55-minute sequence cut in 2 gives places of 27.5 minutes, which
  // does not fit here; use FDureePlace where the fraction matters.
  uint32_t FDureePlaceEnMinutes = 0;
  uint32_t FPlacesParSemaineComplete = 0;
};

}  // namespace calvane
