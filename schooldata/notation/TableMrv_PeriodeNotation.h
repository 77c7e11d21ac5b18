/*
 * Declares the period row, the averaging context and the table that builds one from the other.
 * Loading registers rows through AjouterArticleParDefaut, AjouterPeriodeOfficielle and
 * DefinirPeriodePredefinie, which fill three independent records: being in one does not put a row
 * in another. Protection, the official period and the slot lookups each read their own record, so
 * a predefined period has to be registered in all three to be treated as such everywhere.
 */
#pragma once

// Grading periods: the six predefined periods of the official calendar, the
// three exam periods and the periods users make; their dates, and the context
// the averages are computed over.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypePeriodeDeNotation.h"

namespace calvane {

class TBaseXi;

// The order carries meaning: 1 to 6 are turned into official periods by subtracting 1, and values
// from OCPN_Expl_BacBlanc up count as non-official. A new value put in the middle would break
// both.
enum TypeOrigineCreationPeriodeNotation : uint8_t {
  OCPN_Utilisateur,
  OCPN_Pre_Trimestre1,
  OCPN_Pre_Trimestre2,
  OCPN_Pre_Trimestre3,
  OCPN_Pre_Semestre1,
  OCPN_Pre_Semestre2,
  OCPN_Pre_Annuelle,
  OCPN_Expl_BacBlanc,
  OCPN_Expl_BrevetBlanc,
  OCPN_Expl_HorsPeriode
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPeriodeNotation, OCPN_Utilisateur, OCPN_Pre_Trimestre1,
                    OCPN_Pre_Trimestre2, OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1,
                    OCPN_Pre_Semestre2, OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc,
                    OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode)

enum TypeChoixNotation : uint8_t {
  TousLesDevoirs,
  AnneeComplete,
  // The context's choice for a protected row, whose bounds follow from its kind and term.
  NotationParDefaut,
  EntreDates,
  // The context's choice for a row that users may modify, whose own dates replace those of the
  // year when set.
  ParPeriode
};
BOOST_DESCRIBE_ENUM(TypeChoixNotation, TousLesDevoirs, AnneeComplete, NotationParDefaut, EntreDates,
                    ParPeriode)

struct TypePeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeNotation OrigineCreation = OCPN_Utilisateur;
  std::string Libelle;
  std::string Abreviation;
  TypePeriodeDeNotation InfosPeriodeNotation;
  // Sort key of two indexes. ArticleModifiable does not read it: protection comes from
  // FArticlesParDefaut.
  bool Modifiable = false;
  // 0 means not set. Both dates are passed over for the six predefined origins, whose dates come
  // from the year parameters.
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeNotation, (),
                      (Ident, OrigineCreation, Libelle, Abreviation, InfosPeriodeNotation,
                       Modifiable, DateDebut, DateFin))

// The span of grades an average is computed over.
struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation = TousLesDevoirs;
  // Stays 0 when the span is not that of an existing period: the whole year, or dates given by the
  // caller.
  uint32_t NumeroPeriodeNotation = 0;
  TypePeriodeDeNotation InfosPeriodeNotation;
  TDateTime DateDebutNotation = 0;
  TDateTime DateFinNotation = 0;
};

class TXiPeriodeNotation : public TXiMrv<TypePeriodeNotation> {
  CALVANE_CLASSE(TXiPeriodeNotation, TXiMrv<TypePeriodeNotation>)

 public:
  static std::unique_ptr<TXiPeriodeNotation> CreerDansBase(TBaseXi& ABase);
  // Index of an official period that has no registered row.
  static constexpr int32_t kAucunePeriodePredefinie = 6;

  explicit TXiPeriodeNotation(const IParametresAnnee& AAnnee);

  // At most one row per predefined or exam origin.
  int32_t PredicatIndexOrigine(const TypePeriodeNotation& APeriode) const;
  // A row not registered as default is modifiable, and so is a number that has no row: existence
  // must be tested apart.
  bool ArticleModifiable(uint32_t ANumero) override {
    return !FArticlesParDefaut.Contains(ANumero);
  }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return !FArticlesParDefaut.Contains(ANumero);
  }
  void Vider() override;

  uint32_t ChercherParOrigine(TypeOrigineCreationPeriodeNotation AOrigine);
  uint32_t ChercherParLibelle(const std::string& ALibelle);
  // Gives a row its origin through the table's own modification.
  void ModifierOrigine(uint32_t APeriode, TypeOrigineCreationPeriodeNotation AOrigine);

  // Registration of the predefined periods while a base is loaded.
  void AjouterArticleParDefaut(uint32_t APeriode) { FArticlesParDefaut.Add(APeriode); }
  // Membership decides whether PeriodeOfficielleDeLaPeriode reads the row's term or falls back on
  // PeriodeContinue.
  void AjouterPeriodeOfficielle(uint32_t APeriode) { FPeriodesOfficielles.Add(APeriode); }
  void DefinirPeriodePredefinie(uint32_t APeriode, TypePeriodeNotationOfficielle AOfficielle);
  bool EstArticleParDefaut(uint32_t APeriode) const {
    return FArticlesParDefaut.Contains(APeriode);
  }
  bool EstPeriodeOfficielle(uint32_t APeriode) const {
    return FPeriodesOfficielles.Contains(APeriode);
  }
  const TypeEnsembleCardinal& PeriodesOfficielles() const { return FPeriodesOfficielles; }

  uint32_t GetPeriodePredefinie(TypePeriodeNotationOfficielle AOfficielle) const;
  std::vector<uint32_t> ListerPeriodesPredefinies(
      const std::vector<TypePeriodeNotationOfficielle>& AOfficielles) const;
  int32_t IndicePeriodePredefinie(uint32_t APeriode) const;
  // Found indexes run from 0 to 5 and "none" is 6, so the comparison is false for period 0, a
  // missing row or a row in no slot.
  bool EstUnePeriodePredefinie(uint32_t APeriode) const {
    return IndicePeriodePredefinie(APeriode) < kAucunePeriodePredefinie;
  }
  TypePeriodeNotationOfficielle PeriodeOfficielleDeLaPeriode(uint32_t APeriode) const;
  std::vector<uint32_t> ListerPeriodesNonOfficielles() const;
  std::vector<uint32_t> ListerPeriodesPredefiniesDuGenre(TypeGenreNotation AGenre) const;
  TypeGenreNotation GenreNotation(uint32_t APeriode) const;
  std::string Libelle(uint32_t APeriode) const;
  uint32_t PremierePeriodeDuGenre(TypeGenreNotation AGenre) const;
  uint32_t DernierePeriodeDuGenre(TypeGenreNotation AGenre) const;
  // 0 and every predefined period become the first term; other periods stay.
  void PeriodeDeReference(uint32_t& APeriode) const;

  TDateTime GetDateDebut(uint32_t APeriode) const;
  TDateTime GetDateFin(uint32_t APeriode) const;
  TDateTime DateDebutPeriodePredefinie(TypePeriodeNotationOfficielle AOfficielle) const;
  TDateTime DateFinPeriodePredefinie(TypePeriodeNotationOfficielle AOfficielle) const;
  TDateTime DateLimitePeriode(uint32_t APeriode) const;

  void RemplirPeriodeNotationCalcul(TypeChoixNotation AChoix, uint32_t APeriode,
                                    TDateTime ADateDebut, TDateTime ADateFin,
                                    TypePeriodeNotationCalcul& AContexte);
  // Not const because it calls ArticleModifiable, which is not. Whatever AContexte held before is
  // discarded.
  void PeriodeNotationCalculDePeriode(uint32_t APeriode, TypePeriodeNotationCalcul& AContexte);
  bool EstPeriodeDOrientation(uint32_t APeriode, TypeGenreOrientation AGenreOrientation) const;

  TIndex* IndexLibelle() const { return FIndexLibelle; }
  TIndex* IndexModifiablesDAbord() const { return FIndexModifiablesDAbord; }
  TIndex* IndexInfosPeriode() const { return FIndexInfosPeriode; }
  TIndex* IndexNonModifiablesDAbord() const { return FIndexNonModifiablesDAbord; }

 private:
  // Held by reference: the year parameters must outlive the table, and their dates are read again
  // at each question, so no date is cached here.
  const IParametresAnnee& FAnnee;
  TIndex* FIndexLibelle;
  TIndex* FIndexModifiablesDAbord;
  TIndex* FIndexInfosPeriode;
  TIndex* FIndexOrigine;
  TIndex* FIndexNonModifiablesDAbord;
  // Rows that may be neither modified nor deleted.
  TypeEnsembleCardinal FArticlesParDefaut;
  TypeEnsembleCardinal FPeriodesOfficielles;
  // Row number by official period, indexed by the enumerator's value. 0 marks a slot not
  // registered, hence the zero initialisation.
  std::array<uint32_t, 6> FPeriodesPredefinies{};
};

}  // namespace calvane
