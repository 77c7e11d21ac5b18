/*
 * Describes a period row and protects the whole-year period from being changed or deleted.
 * DefinirPeriodeAnneeComplete names that period by its row number, and both guards compare against
 * this number, not against the row's OrigineCreation. Until it is called, no period is protected
 * and PeriodeAnneeComplete gives 0.
 */
#pragma once

// Periods of calendars: named sets of weeks, one of them the whole year.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

// The origin decides how PredicatIndexOrigine indexes the row; a value added here without a case
// there is left out of that index.
enum TypeOrigineCreationPeriodeCalendrier : uint8_t {
  OCPC_Utilisateur,
  OCPC_Pre_AnneeComplete,
  OCPC_Expl_Trimestriel,
  OCPC_Expl_Semestriel,
  OCPC_Expl_Hebdo
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPeriodeCalendrier, OCPC_Utilisateur, OCPC_Pre_AnneeComplete,
                    OCPC_Expl_Trimestriel, OCPC_Expl_Semestriel, OCPC_Expl_Hebdo)

struct TypePeriodeCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = OCPC_Utilisateur;
  std::string Libelle;
  TypeDomaine DomainePeriode;
  std::string Abreviation;
  std::string LibelleRacine;
  uint32_t Couleur = 0;  // $00BBGGRR
  bool EstCloturee = false;
};
BOOST_DESCRIBE_STRUCT(TypePeriodeCalendrier, (),
                      (Ident, OrigineCreation, Libelle, DomainePeriode, Abreviation, LibelleRacine,
                       Couleur, EstCloturee))

class TXiPeriodeCalendrier : public TXiMrv<TypePeriodeCalendrier> {
  CALVANE_CLASSE(TXiPeriodeCalendrier, TXiMrv<TypePeriodeCalendrier>)

 public:
  // In the byte order of Couleur this is blue 00, green 66, red CC.
  static constexpr uint32_t kCouleurParDefaut = 0x0066CC;

  TXiPeriodeCalendrier();

  // One whole-year period; any number made by calendar models; no user period.
  int32_t PredicatIndexOrigine(const TypePeriodeCalendrier& APeriode) const;
  void InitialiserNouvelArticle(TypePeriodeCalendrier& AArticle) const override;
  bool ArticleModifiable(uint32_t ANumero) override { return !EstAnneeComplete(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstAnneeComplete(ANumero); }
  void Vider() override;
  // Copies the whole-year number and no row, so the rows must carry the same numbers as in AAutre
  // for it to name the right period.
  void Assigner(const TXiPeriodeCalendrier& AAutre) {
    FPeriodeAnneeComplete = AAutre.FPeriodeAnneeComplete;
  }

  void DefinirPeriodeAnneeComplete(uint32_t ANumero) { FPeriodeAnneeComplete = ANumero; }
  uint32_t PeriodeAnneeComplete() const { return FPeriodeAnneeComplete; }

  uint32_t PeriodeDeDomaineEtLibelle(const TypeDomaine& ADomaine, const std::string& ALibelle);
  // The union of the weeks of the live periods listed.
  TypeDomaine DomaineDesPeriodes(const std::vector<uint32_t>& APeriodes) const;

  TIndex* IndexDomaineLibelle() const { return FIndexDomaineLibelle; }

 private:
  // The test against 0 matters before the whole year is defined: both numbers would be 0 and
  // match.
  bool EstAnneeComplete(uint32_t ANumero) const {
    return ANumero != 0 && ANumero == FPeriodeAnneeComplete;
  }

  TIndex* FIndexDomaineLibelle;
  TIndex* FIndexDomaine;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  // Row number of the whole-year period, 0 when not defined; Vider resets it.
  uint32_t FPeriodeAnneeComplete = 0;
};

}  // namespace calvane
