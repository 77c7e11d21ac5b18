#pragma once

// Which alternation is used in which period of which calendar.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

enum TypeOrigineCreationRAPCC : uint8_t {
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide,
                    OCRAPCC_Pre_AltVidePeAnnuelle, OCRAPCC_Pre_AltVidePeriode,
                    OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
                    OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = OCRAPCC_Utilisateur;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t NumeroCalendrier = 0;  // 0: no calendar
};
BOOST_DESCRIBE_STRUCT(TypeRelationAlternancePeriodeCalendrierCalendrier, (),
                      (Ident, OrigineCreation, NumeroAlternance, NumeroPeriodeCalendrier,
                       NumeroCalendrier))
TReferences<
    TReference<&TypeRelationAlternancePeriodeCalendrierCalendrier::NumeroAlternance, TXiAlternance>,
    TReference<&TypeRelationAlternancePeriodeCalendrierCalendrier::NumeroPeriodeCalendrier,
               TXiPeriodeCalendrier>,
    TReference<&TypeRelationAlternancePeriodeCalendrierCalendrier::NumeroCalendrier, TXiCalendrier,
               false>>
ReferencesArticle(const TypeRelationAlternancePeriodeCalendrierCalendrier*);

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiMrv<TypeRelationAlternancePeriodeCalendrierCalendrier> {
  CALVANE_CLASSE(TXiRelationAlternancePeriodeCalendrierCalendrier,
                 TXiMrv<TypeRelationAlternancePeriodeCalendrierCalendrier>)

 public:
  static std::unique_ptr<TXiRelationAlternancePeriodeCalendrierCalendrier> CreerDansBase(
      TBaseXi& ABase);
  using TypeRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;
  // AlternanceDePeriode's answer when the period has no single alternation.
  static constexpr uint32_t kSansAlternanceUnique = 2147483647;

  // Keeps the three tables for its whole life.
  TXiRelationAlternancePeriodeCalendrierCalendrier(TXiAlternance& AAlternances,
                                                   TXiCalendrier& ACalendriers,
                                                   TXiPeriodeCalendrier& APeriodes);

  void DeclarerReferencements() override;
  // The empty alternation over the whole year, without calendar.
  void InitialiserNouvelArticle(TypeRelation& AArticle) const override;
  int32_t PredicatIndexOrigine(const TypeRelation& ARelation) const;
  bool ArticleSupprimable(uint32_t ANumero) override {
    return ANumero == 0 || ANumero != FRelationVide;
  }
  void Vider() override;
  void Assigner(const TXiRelationAlternancePeriodeCalendrierCalendrier& AAutre) {
    FRelationVide = AAutre.FRelationVide;
  }
  void DefinirRelationVide(uint32_t ANumero) { FRelationVide = ANumero; }
  uint32_t RelationVide() const { return FRelationVide; }

  uint32_t RelationDe(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode);
  uint32_t ArticleDe(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) {
    return RelationDe(AAlternance, ACalendrier, APeriode);
  }
  std::vector<uint32_t> RelationsDAlternance(uint32_t AAlternance);
  std::vector<uint32_t> RelationsDeCalendrier(uint32_t ACalendrier);
  std::vector<uint32_t> RelationsDePeriode(uint32_t APeriode);
  std::vector<uint32_t> RelationsDAlternanceEtCalendrier(uint32_t AAlternance,
                                                         uint32_t ACalendrier);
  int32_t NombreRelationsDAlternanceEtCalendrier(uint32_t AAlternance, uint32_t ACalendrier) {
    return static_cast<int32_t>(RelationsDAlternanceEtCalendrier(AAlternance, ACalendrier).size());
  }
  std::vector<uint32_t> RelationsDePeriodeEtCalendrier(uint32_t APeriode, uint32_t ACalendrier);
  bool ExistePourPeriodeEtCalendrier(uint32_t APeriode, uint32_t ACalendrier) {
    return !RelationsDePeriodeEtCalendrier(APeriode, ACalendrier).empty();
  }
  uint32_t RelationDOrigine(TypeOrigineCreationRAPCC AOrigine);
  // Raises EExceptionArticleInexistant when a relation names a missing period.
  TypeDomaine DomaineDAlternance(uint32_t AAlternance);
  // Ascending periods of the calendar's relations. Mode 0 leaves the whole
  // year out when another period remains, mode 1 always, mode 2 never.
  std::vector<uint32_t> PeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode);
  int32_t NombrePeriodesDeCalendrier(uint32_t ACalendrier, int32_t AMode) {
    return static_cast<int32_t>(PeriodesDeCalendrier(ACalendrier, AMode).size());
  }
  // Ascending; 0 for a relation without calendar.
  std::vector<uint32_t> CalendriersDePeriode(uint32_t APeriode);
  // The calendar's periods that no other calendar uses.
  std::vector<uint32_t> PeriodesExclusivesDeCalendrier(uint32_t ACalendrier);
  // The alternations of the period in that calendar that have no other
  // relation in the calendar.
  std::vector<uint32_t> AlternancesPropresDePeriode(uint32_t APeriode, uint32_t ACalendrier);
  // The one alternation of the period; the predefined H when its alternations
  // are the whole year's; kSansAlternanceUnique otherwise.
  uint32_t AlternanceDePeriode(uint32_t APeriode, uint32_t ACalendrier);

 private:
  TXiAlternance& FAlternances;
  TXiCalendrier& FCalendriers;
  TXiPeriodeCalendrier& FPeriodes;
  TIndex* FIndexAlternance;
  TIndex* FIndexCalendrierPeriode;
  TIndex* FIndexPeriodeCalendrier;
  TIndex* FIndexOrigine;
  uint32_t FRelationVide = 0;
};

}  // namespace calvane
