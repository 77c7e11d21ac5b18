/*
 * Defines the value types of the timetable engine's settings, a read interface, a write interface
 * that extends it, and the class that implements both. Getters without a selector return their
 * field directly, while those with a selector check it first. The changes pass through the
 * setters, whose numbering in the implementation also drives the replay. Some selectors count from
 * 0 and others from 1, so a caller has to look at which kind it passes. An object is fully set up
 * only after its defaults or stored fields have been applied.
 */
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

enum TypeOptionCalculQuinzaines : uint8_t {
  oqRepartirQuinzaineMemeMatiere,
  oqMaxHoraireMatiereStrictChaqueQuinzaine,
  oqMaxHoraireProfStrictChaqueQuinzaine,
  oqMaxHoraireClasseStrictChaqueQuinzaine
};
// Boost.Describe knows just the enumerators listed here, so one added to the enumeration has to be
// added to this list as well. The same holds for the other descriptions below.
BOOST_DESCRIBE_ENUM(TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere,
                    oqMaxHoraireMatiereStrictChaqueQuinzaine, oqMaxHoraireProfStrictChaqueQuinzaine,
                    oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = TEnsemble<TypeOptionCalculQuinzaines>;

enum TypeGenreRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
BOOST_DESCRIBE_ENUM(TypeGenreRegroupementRencontre, rrProfs, rrResponsables)
using TypeRegroupementRencontre = TEnsemble<TypeGenreRegroupementRencontre>;

// The values 0 and 1 index the first dimension of FChoixOptim. The accessors take the kind as an
// int32_t, so the compiler does not reject another number; the range check does.
enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
BOOST_DESCRIBE_ENUM(TypeTypeOptim, ttoProfs, ttoClasses)
// Orders 1..3.
using TypeOrdreOptim = int32_t;
// These values are streamed as integers, so their order is part of the stored format. Value 0 is
// tcoDJLibres and not tcoAucun, so a zeroed choice means free half-days, not the absence of a
// choice.
enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
BOOST_DESCRIBE_ENUM(TypeChoixOptim, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
enum TypeGenreAssouplissement : uint8_t {
  // The eleven values run from 0 to 10 and match the size kNombreAssouplissements. An addition
  // must raise that constant, and placing it before the end would move the meaning of the elements
  // after it.
  aspMaxHoraireProf,
  aspMaxHoraireClasse,
  aspPlageLibreGarantie,
  aspDemiJourneesTravailleesProf,
  aspDemiJourneesTravailleesClasse,
  aspSuccessionMatiere,
  aspMatieresIncompatiblesJournees,
  aspMaxHoraireMatiereAB,
  aspPoidsPedagogiqueJournee,
  aspJoursEcourtesGarantisProf,
  aspJoursEcourtesGarantisClasse
};
BOOST_DESCRIBE_ENUM(TypeGenreAssouplissement, aspMaxHoraireProf, aspMaxHoraireClasse,
                    aspPlageLibreGarantie, aspDemiJourneesTravailleesProf,
                    aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
                    aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB,
                    aspPoidsPedagogiqueJournee, aspJoursEcourtesGarantisProf,
                    aspJoursEcourtesGarantisClasse)
// Orders 1..9.
using TypeOrdreCriteresMultiCalcul = int32_t;

// The diagnostics not to apply travel as the 64-bit integer of their five carried bits.
template <>
struct TTraitsValeur<TypeDiagnostics> {
  // The declared type, the integer returned by EnValeur and the one extracted by DepuisValeur have
  // to stay the same. The specialisation must also be visible before the trait is first used for
  // this set, or the general template would be chosen.
  static constexpr TypeValeurParametre Type = TypeValeurParametre::Int64;
  static TValeurParametre EnValeur(const TypeDiagnostics& AValeur) {
    // The conversion loses what is not carried: a set holding DiagOccupe alone becomes 0, the same
    // value as an empty set.
    return TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(AValeur);
  }
  static TypeDiagnostics DepuisValeur(const TValeurParametre& AValeur) {
    // std::get throws when the value holds another alternative than int64_t; no conversion from
    // the 32-bit Cardinal is attempted.
    return TMethodesDiagnosticsANePasAppliquer::Int64EnEnsemble(std::get<int64_t>(AValeur));
  }
};

// The settings of the automatic placement of courses as the system reads them.
struct IParametresCalculateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{C4CECEF0-3E21-47FB-8C92-C289A1380115}");
  virtual bool GetRegrouperAutourDemiPension() const = 0;
  virtual TypeOptionsCalculQuinzaines GetOptionsCalculQuinzaines() const = 0;
  virtual bool GetRepartitionServicesDP() const = 0;
  virtual TypeRegroupementRencontre GetRegroupementRencontres() const = 0;
  virtual TypeJoursSemaine GetJourneesAIgnorer() const = 0;
  virtual uint32_t GetMaxContraintesParRessource() const = 0;
  virtual TypeDiagnostics GetIndispANePasAppliquer() const = 0;
  virtual bool GetViolationsActives() const = 0;
  virtual bool GetEtalerCoursSurSemaineOptim() const = 0;
  virtual bool GetAutoriserDepassementSeuils() const = 0;
  // ATypeOptim is 0 or 1, but AOrdre runs from 1 to 3.
  virtual TypeChoixOptim GetChoixOptim(int32_t ATypeOptim, TypeOrdreOptim AOrdre) const = 0;
  virtual int32_t GetInfosPoidsLimiteMatin() const = 0;
  virtual int32_t GetInfosPoidsLimiteJournee() const = 0;
  virtual int32_t GetInfosPoidsLimiteApMidi() const = 0;
  // AGenre runs from 0 to 10 here and in the three relaxation getters that follow.
  virtual bool GetAssouplissementActif(int32_t AGenre) const = 0;
  virtual int32_t GetAssouplissementNbViolations(int32_t AGenre) const = 0;
  virtual int32_t GetAssouplissementSeuil1(int32_t AGenre) const = 0;
  virtual int32_t GetAssouplissementSeuil2(int32_t AGenre) const = 0;
  // Here AGenre selects one of the weights held in TypeOptions, and not a relaxation.
  virtual int32_t GetOptionsCalcul(int32_t AGenre) const = 0;
  // AGenre is an order from 1 to 9 in the three bounds getters, despite sharing its name with the
  // selectors that count from 0.
  virtual int32_t GetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual int32_t GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual int32_t GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual bool GetIncompatibiliteMatiere2jours() const = 0;
};

// The same settings as the services that change them (and the replay) see them.
// A selector outside its range raises ERangeError.
struct IParametresCalculateurRW : virtual IParametresCalculateur {
  // Hides the identifier inherited from the read interface, so each interface name gives its own.
  // The inheritance is virtual so that the implementing class holds a single read interface, and
  // one override of each getter serves both.
  static constexpr TGUID IID = TGUID::Depuis("{F64E91F2-DAF4-42CB-A17A-1D5CC3640110}");
  virtual void SetRegrouperAutourDemiPension(bool ARegrouperAutourDemiPension) = 0;
  virtual void SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AOptionsCalculQuinzaines) = 0;
  virtual void SetRepartitionServicesDP(bool ARepartitionServicesDP) = 0;
  virtual void SetRegroupementRencontres(TypeRegroupementRencontre ARegroupementRencontres) = 0;
  // Giving the days already in force has no effect: neither a save nor a notification follows.
  virtual void SetJourneesAIgnorer(TypeJoursSemaine AJourneesAIgnorer) = 0;
  virtual void SetMaxContraintesParRessource(uint32_t AMaxContraintesParRessource) = 0;
  virtual void SetIndispANePasAppliquer(TypeDiagnostics AIndispANePasAppliquer) = 0;
  virtual void SetViolationsActives(bool AViolationsActives) = 0;
  virtual void SetEtalerCoursSurSemaineOptim(bool AEtalerCoursSurSemaineOptim) = 0;
  virtual void SetAutoriserDepassementSeuils(bool AAutoriserDepassementSeuils) = 0;
  // The selectors have the same ranges as in GetChoixOptim. A change touches one order; the other
  // two keep their choices, and nothing prevents the same choice from appearing at two orders.
  virtual void SetChoixOptim(int32_t ATypeOptim, TypeOrdreOptim AOrdre,
                             TypeChoixOptim AChoixOptim) = 0;
  virtual void SetInfosPoidsLimiteMatin(int32_t AInfosPoidsLimiteMatin) = 0;
  virtual void SetInfosPoidsLimiteJournee(int32_t AInfosPoidsLimiteJournee) = 0;
  virtual void SetInfosPoidsLimiteApMidi(int32_t AInfosPoidsLimiteApMidi) = 0;
  virtual void SetAssouplissementActif(int32_t AGenre, bool AAssouplissementActif) = 0;
  virtual void SetAssouplissementNbViolations(int32_t AGenre,
                                              int32_t AAssouplissementNbViolations) = 0;
  virtual void SetAssouplissementSeuil1(int32_t AGenre, int32_t AAssouplissementSeuil1) = 0;
  virtual void SetAssouplissementSeuil2(int32_t AGenre, int32_t AAssouplissementSeuil2) = 0;
  virtual void SetOptionsCalcul(int32_t AGenre, int32_t AOptionsCalcul) = 0;
  virtual void SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre,
                                         int32_t ABornesMultiCalculDebut) = 0;
  virtual void SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre,
                                       int32_t ABornesMultiCalculFin) = 0;
  virtual void SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre,
                                       int32_t ABornesMultiCalculPas) = 0;
  virtual void SetIncompatibiliteMatiere2jours(bool AIncompatibiliteMatiere2jours) = 0;
};

// The settings of the timetable engine of a base: grouping, fortnights,
// meetings, days to ignore, diagnostics not to apply, optimisation choices,
// relaxations, weights of the criteria and the bounds of multi-calculation.
class TParametresCalculateur : public TParametresMrv, public virtual IParametresCalculateurRW {
  CALVANE_CLASSE(TParametresCalculateur, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresCalculateur, IParametresCalculateurRW)

 public:
  // Sizes the four relaxation arrays and has to equal the number of enumerators of
  // TypeGenreAssouplissement.
  static constexpr size_t kNombreAssouplissements = 11;
  // Sizes the three bounds arrays; the valid criteria are 1 to 9, held at indices 0 to 8.
  static constexpr size_t kNombreCriteresMultiCalcul = 9;

  // Binds the grid and nothing more. The other fields keep their initial values below until
  // InitialiserValeursParDefaut, the stream or a setter changes them.
  explicit TParametresCalculateur(TParametresGrille& AGrille) : FGrille(AGrille) {}

  bool GetRegrouperAutourDemiPension() const override { return FRegrouperAutourDemiPension; }
  TypeOptionsCalculQuinzaines GetOptionsCalculQuinzaines() const override {
    return FOptionsCalculQuinzaines;
  }
  bool GetRepartitionServicesDP() const override { return FRepartitionServicesDP; }
  TypeRegroupementRencontre GetRegroupementRencontres() const override {
    return FRegroupementRencontres;
  }
  TypeJoursSemaine GetJourneesAIgnorer() const override { return FJourneesAIgnorer; }
  uint32_t GetMaxContraintesParRessource() const override { return FMaxContraintesParRessource; }
  TypeDiagnostics GetIndispANePasAppliquer() const override { return FIndispANePasAppliquer; }
  bool GetViolationsActives() const override { return FViolationsActives; }
  bool GetEtalerCoursSurSemaineOptim() const override { return FEtalerCoursSurSemaineOptim; }
  bool GetAutoriserDepassementSeuils() const override { return FAutoriserDepassementSeuils; }
  // Defined out of line, like the other getters with a selector, because it uses the checking
  // helpers of the implementation file.
  TypeChoixOptim GetChoixOptim(int32_t ATypeOptim, TypeOrdreOptim AOrdre) const override;
  int32_t GetInfosPoidsLimiteMatin() const override { return FInfosPoidsLimiteMatin; }
  int32_t GetInfosPoidsLimiteJournee() const override { return FInfosPoidsLimiteJournee; }
  int32_t GetInfosPoidsLimiteApMidi() const override { return FInfosPoidsLimiteApMidi; }
  bool GetAssouplissementActif(int32_t AGenre) const override;
  int32_t GetAssouplissementNbViolations(int32_t AGenre) const override;
  int32_t GetAssouplissementSeuil1(int32_t AGenre) const override;
  int32_t GetAssouplissementSeuil2(int32_t AGenre) const override;
  int32_t GetOptionsCalcul(int32_t AGenre) const override;
  int32_t GetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre) const override;
  int32_t GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const override;
  int32_t GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const override;
  bool GetIncompatibiliteMatiere2jours() const override { return FIncompatibiliteMatiere2jours; }

  void SetRegrouperAutourDemiPension(bool ARegrouperAutourDemiPension) override;
  void SetOptionsCalculQuinzaines(TypeOptionsCalculQuinzaines AOptionsCalculQuinzaines) override;
  void SetRepartitionServicesDP(bool ARepartitionServicesDP) override;
  void SetRegroupementRencontres(TypeRegroupementRencontre ARegroupementRencontres) override;
  void SetJourneesAIgnorer(TypeJoursSemaine AJourneesAIgnorer) override;
  void SetMaxContraintesParRessource(uint32_t AMaxContraintesParRessource) override;
  void SetIndispANePasAppliquer(TypeDiagnostics AIndispANePasAppliquer) override;
  void SetViolationsActives(bool AViolationsActives) override;
  void SetEtalerCoursSurSemaineOptim(bool AEtalerCoursSurSemaineOptim) override;
  void SetAutoriserDepassementSeuils(bool AAutoriserDepassementSeuils) override;
  void SetChoixOptim(int32_t ATypeOptim, TypeOrdreOptim AOrdre,
                     TypeChoixOptim AChoixOptim) override;
  void SetInfosPoidsLimiteMatin(int32_t AInfosPoidsLimiteMatin) override;
  void SetInfosPoidsLimiteJournee(int32_t AInfosPoidsLimiteJournee) override;
  void SetInfosPoidsLimiteApMidi(int32_t AInfosPoidsLimiteApMidi) override;
  void SetAssouplissementActif(int32_t AGenre, bool AAssouplissementActif) override;
  void SetAssouplissementNbViolations(int32_t AGenre,
                                      int32_t AAssouplissementNbViolations) override;
  void SetAssouplissementSeuil1(int32_t AGenre, int32_t AAssouplissementSeuil1) override;
  void SetAssouplissementSeuil2(int32_t AGenre, int32_t AAssouplissementSeuil2) override;
  void SetOptionsCalcul(int32_t AGenre, int32_t AOptionsCalcul) override;
  void SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre,
                                 int32_t ABornesMultiCalculDebut) override;
  void SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre,
                               int32_t ABornesMultiCalculFin) override;
  void SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre,
                               int32_t ABornesMultiCalculPas) override;
  void SetIncompatibiliteMatiere2jours(bool AIncompatibiliteMatiere2jours) override;

  // The country's defaults, without recording.
  void InitialiserValeursParDefaut() override;
  // AIndice is the number of the setting in the table of modifiers, 0 to 22, and not a selector;
  // the selectors and the value come from AParametres.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;
  // Copies the eleven weights of the criteria.
  void LireOptionsCalcul(TypeOptions& AOptions) const { AOptions = FOptionsCalcul; }
  // Gives read access alone, although the class itself holds a reference through which the grid
  // could be changed.
  const TParametresGrille& Grille() const { return FGrille; }

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  // Not owned: the grid must outlive this object. As a reference member it cannot be bound to
  // another grid later, which also rules out a generated copy assignment.
  TParametresGrille& FGrille;
  bool FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  // False on construction but true after InitialiserValeursParDefaut, so the initial values in
  // this class are not the settings' defaults.
  bool FRepartitionServicesDP = false;
  TypeRegroupementRencontre FRegroupementRencontres;
  // Zero stands for no day to ignore.
  TypeJoursSemaine FJourneesAIgnorer = 0;
  uint32_t FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  bool FViolationsActives = false;
  bool FEtalerCoursSurSemaineOptim = false;
  bool FAutoriserDepassementSeuils = false;
  // Per kind of optimisation, orders 1..3.
  std::array<std::array<TypeChoixOptim, 3>, 2> FChoixOptim{};
  int32_t FInfosPoidsLimiteMatin = 0;
  int32_t FInfosPoidsLimiteJournee = 0;
  int32_t FInfosPoidsLimiteApMidi = 0;
  // The four relaxation arrays are parallel: one index describes one relaxation in each of them.
  // For aspSuccessionMatiere, value 5, element 5 holds the active flag here, then the number of
  // violations and the two thresholds in the next arrays.
  std::array<bool, kNombreAssouplissements> FAssouplissementActif{};
  std::array<int32_t, kNombreAssouplissements> FAssouplissementNbViolations{};
  std::array<int32_t, kNombreAssouplissements> FAssouplissementSeuil1{};
  std::array<int32_t, kNombreAssouplissements> FAssouplissementSeuil2{};
  // Its size comes from TypeOptions and not from the constants of this class; LireOptionsCalcul
  // copies it whole.
  TypeOptions FOptionsCalcul{};
  // Orders 1..9.
  std::array<int32_t, kNombreCriteresMultiCalcul> FBornesMultiCalculDebut{};
  // Parallel to the starts above and the steps below: criterion 4 has its start, end and step at
  // index 3 of the three arrays. The setters change one bound at a time and do not compare it with
  // the others, so a start above its end can be stored.
  std::array<int32_t, kNombreCriteresMultiCalcul> FBornesMultiCalculFin{};
  std::array<int32_t, kNombreCriteresMultiCalcul> FBornesMultiCalculPas{};
  bool FIncompatibiliteMatiere2jours = false;
};

}  // namespace calvane
