#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

enum TypeFrequencePlace : uint8_t { H, QZ1, QZ2 };
BOOST_DESCRIBE_ENUM(TypeFrequencePlace, H, QZ1, QZ2)
enum TypePeriodeNotationOfficielle : uint8_t {
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};

using TypeDomainesFrequences = std::array<TypeDomaine, 3>;

// H: the full set minus the excluded weeks; its weeks alternate QZ1, QZ2, ...
void DomainesFrequencesParDefaut(TypeDomainesFrequences& ADomaines,
                                 const TypeDomaine& ASemainesExclues);

// QZ1 and QZ2 swap; H gives QZ1.
TypeFrequencePlace AutreFrequence(TypeFrequencePlace AFrequence);
// Puts a week in QZ1 or QZ2 (and H) unless excluded; with ARealterner, the
// weeks after it alternate again up to week 52.
void AffecterFrequenceSemaine(TypeDomainesFrequences& ADomaines, int32_t ASemaine,
                              TypeFrequencePlace AFrequence, const TypeDomaine& ASemainesExclues,
                              bool ARealterner);
// From the frequency of the nearest alternating week at or before ADebut, the
// weeks after it up to AFin alternate, excluded weeks left alone.
void RealternerFrequences(TypeDomainesFrequences& ADomaines, int32_t ADebut, int32_t AFin,
                          const TypeDomaine& ASemainesExclues);
// Each new week takes the other frequency of the nearest earlier week of H;
// they join H only once all are placed.
void AjouterSemainesAuxFrequences(TypeDomainesFrequences& ADomaines, const TypeDomaine& ANouvelles);

// The school year as the whole system reads it.
struct IParametresAnnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{92085FE7-1175-407C-84C7-75572DD6A426}");
  virtual TypeDomaine GetDomaineFrequence(int32_t AFrequencePlace) const = 0;
  virtual int32_t GetCouleurFrequence(int32_t AFrequencePlace) const = 0;
  virtual bool GetFrequencesActives() const = 0;
  virtual TDateTime GetPremiereDate() const = 0;
  virtual TDateTime GetDerniereDate() const = 0;
  virtual uint32_t GetNombreSemaines() const = 0;
  virtual TDateTime GetDateFinPeriodeNotation(int32_t APeriode) const = 0;
  virtual TDateTime GetDateNotationDebut() const = 0;
  virtual TDateTime GetDateNotationFin() const = 0;
  virtual const std::string& GetAnneeScolaire() const = 0;
  virtual TypeDomaine GetDomaineAnneeScolaire() const = 0;
  virtual TDateTime GetDateDebutPremiereSemaine() const = 0;
  virtual TDateTime GetDateFinDerniereSemaine() const = 0;
  virtual uint32_t GetNumeroDerniereSemaine() const = 0;
};

// The year as the services that change it (and the replay) see it.
struct IParametresAnneeRW : virtual IParametresAnnee {
  static constexpr TGUID IID = TGUID::Depuis("{88328AF0-DAF0-487D-9335-5FEDA0BD2924}");
  virtual void SetDomaineFrequence(int32_t AFrequencePlace,
                                   const TypeDomaine& ADomaineFrequence) = 0;
  virtual void SetCouleurFrequence(int32_t AFrequencePlace, int32_t ACouleurFrequence) = 0;
  virtual void SetFrequencesActives(bool AFrequencesActives) = 0;
  virtual void SetPremiereDate(TDateTime APremiereDate) = 0;
  virtual void SetDerniereDate(TDateTime ADerniereDate) = 0;
  virtual void SetNombreSemaines(uint32_t ANombreSemaines) = 0;
  virtual void SetDateFinPeriodeNotation(int32_t APeriode, TDateTime ADateFinPeriodeNotation) = 0;
  virtual void SetDateNotationDebut(TDateTime ADateNotationDebut) = 0;
  virtual void SetDateNotationFin(TDateTime ADateNotationFin) = 0;
  virtual void SetAnneeScolaire(const std::string& AAnneeScolaire) = 0;
};

// The school year of a base: its first and last dates, the week alternation,
// the ends of the grading periods; and the first day of week 1, taken from
// the grid's first weekday.
class TParametresAnnee : public TParametresMrv, public virtual IParametresAnneeRW {
  CALVANE_CLASSE(TParametresAnnee, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresAnnee, IParametresAnneeRW)

 public:
  // Follows the grid's first weekday while the block lives.
  explicit TParametresAnnee(TParametresGrille& AGrille);
  ~TParametresAnnee() override;

  TypeDomaine GetDomaineFrequence(int32_t AFrequencePlace) const override;
  int32_t GetCouleurFrequence(int32_t AFrequencePlace) const override;
  bool GetFrequencesActives() const override { return FFrequencesActives; }
  TDateTime GetPremiereDate() const override { return FPremiereDate; }
  TDateTime GetDerniereDate() const override { return FDerniereDate; }
  uint32_t GetNombreSemaines() const override { return FNombreSemaines; }
  TDateTime GetDateFinPeriodeNotation(int32_t APeriode) const override;
  TDateTime GetDateNotationDebut() const override { return FDateNotationDebut; }
  TDateTime GetDateNotationFin() const override { return FDateNotationFin; }
  const std::string& GetAnneeScolaire() const override { return FAnneeScolaire; }
  TypeDomaine GetDomaineAnneeScolaire() const override { return FDomaineAnneeScolaire; }
  TDateTime GetDateDebutPremiereSemaine() const override { return FDateDebutPremiereSemaine; }
  TDateTime GetDateFinDerniereSemaine() const override { return FDateFinDerniereSemaine; }
  uint32_t GetNumeroDerniereSemaine() const override { return FNumeroDerniereSemaine; }

  void SetDomaineFrequence(int32_t AFrequencePlace, const TypeDomaine& ADomaineFrequence) override;
  void SetCouleurFrequence(int32_t AFrequencePlace, int32_t ACouleurFrequence) override;
  void SetFrequencesActives(bool AFrequencesActives) override;
  void SetPremiereDate(TDateTime APremiereDate) override;
  void SetDerniereDate(TDateTime ADerniereDate) override;
  void SetNombreSemaines(uint32_t ANombreSemaines) override;
  void SetDateFinPeriodeNotation(int32_t APeriode, TDateTime ADateFinPeriodeNotation) override;
  void SetDateNotationDebut(TDateTime ADateNotationDebut) override;
  void SetDateNotationFin(TDateTime ADateNotationFin) override;
  void SetAnneeScolaire(const std::string& AAnneeScolaire) override;

  // Dates of a new base from the holidays file beside the program, else 1
  // September of today's year for 364 days moved to the grid's first weekday.
  void InitialiserValeursParDefaut() override;
  // The same for a given year and holidays file; a file that cannot be read
  // leaves its name and error in AErreur, for the caller's journal.
  void InitialiserParDefautPourAnnee(int32_t AAnnee, bool AFrance, const std::string& AFichier,
                                     std::string& AErreur);
  const std::string& ErreurVacances() const { return FErreurVacances; }
  // The same from given dates; AFixees when they come from the holidays and stay as given.
  void InitialiserDepuisDates(TDateTime APremiereDate, TDateTime ADerniereDate, bool AFixees,
                              uint32_t ANombreSemaines = 36);
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;
  void RecalculerValeursDerivees() override;

  // Every stored and derived value of another year, without recording; the
  // grid stays this block's own.
  void CopierDe(const TParametresAnnee& AAutre);
  TypeDomainesFrequences GetDomainesFrequences() const { return FDomaineFrequence; }

  // Dates given as 0 stand for today (read from the clock where said).
  bool DateDansAnnee(TDateTime ADate) const;
  TDateTime DateBorneeDansAnnee(TDateTime ADate) const;
  int32_t NumeroSemaineAujourdhui(TDateTime AAujourdhui = 0) const;
  // The last working day of the grid in week ANumero; 0 when ANumero <= 0.
  TDateTime DateDernierJourOuvreSemaine(int32_t ANumero) const;
  TDateTime DebutSemaineCourante(TDateTime AAujourdhui = 0) const;
  TDateTime FinSemaineCourante(TDateTime AAujourdhui = 0) const;
  TDateTime DebutSemainePrecedente(TDateTime AAujourdhui = 0) const;
  TDateTime FinSemainePrecedente(TDateTime AAujourdhui = 0) const;
  TDateTime DebutMoisCourant(TDateTime AAujourdhui = 0) const;
  TDateTime FinMoisCourant(TDateTime AAujourdhui = 0) const;
  TDateTime DebutMoisDeDate(TDateTime ADate) const;
  // A trimester starts on the end date of the one before it.
  TDateTime DebutTrimestreDeDate(TDateTime ADate) const;
  TDateTime DebutSemestreDeDate(TDateTime ADate) const;
  // "2014-2015", or "2015" for a year within one calendar year, after APrefixe and a space.
  std::string TexteAnneesCiviles(const std::string& APrefixe) const;
  int32_t AnneeDeRentreeDeDate(TDateTime ADate) const;
  TypeDateEffet DateEffetDomaine(const TypeDomaine& ADomaine) const;
  // One interval per run of weeks, bounded by the year.
  TTableauIntervalDateTime IntervallesDatesDomaine(const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineEntreDates(TDateTime ADebut, TDateTime AFin) const;
  TypeDomaine DomaineDIntervalles(const TTableauIntervalDateTime& AIntervalles) const;
  // 1 before the first week and the last week after it, with AValide false.
  int32_t NumeroSemaineDeDate(TDateTime ADate, bool& AValide) const;
  TDateTime DateDebutSemaine(int32_t ANumero) const;
  TDateTime DateFinSemaine(int32_t ANumero) const;
  // The empty set gives DerniereDate twice.
  void BornesDomaine(const TypeDomaine& ADomaine, TDateTime& ADebut, TDateTime& AFin) const;
  int32_t FrequenceDeSemaine(int32_t ASemaine) const;

 protected:
  void Champs(TFluxChamps& AFlux) override;
  void ChampsDerives(TFluxChamps& AFlux) override;
  // First and last dates must be dates of the years 1 to 9999.
  void VerifierValeursLues() override;

 private:
  void PremierJourSemaineModifie(TPublisher&, const TypeSegments&, std::any&);
  TypeCallbackNotification Abonnement();

  TParametresGrille& FGrille;
  TPublisherParametresBase* FPublisherGrille;
  TypeSegments FCheminGrille;
  TypeDomainesFrequences FDomaineFrequence{};
  std::array<int32_t, 3> FCouleurFrequence{};
  bool FFrequencesActives = false;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  uint32_t FNombreSemaines = 0;
  std::array<TDateTime, 6> FDateFinPeriodeNotation{};
  TDateTime FDateNotationDebut = 0;
  TDateTime FDateNotationFin = 0;
  std::string FAnneeScolaire;
  std::string FErreurVacances;

  TypeDomaine FDomaineAnneeScolaire;
  TDateTime FDateDebutPremiereSemaine = 0;
  TDateTime FDateFinDerniereSemaine = 0;
  uint32_t FNumeroDerniereSemaine = 0;
};

}  // namespace calvane
