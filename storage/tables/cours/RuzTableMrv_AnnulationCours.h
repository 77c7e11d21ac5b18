#pragma once

// The stored form of the table "ANNULATIONCOURS": the cancellations of a
// course in some weeks. Bases 23.x knew an eleventh cause, an ignored
// overlap, read today as an overlap.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

enum TypeCauseAnnulationCours23 : uint8_t {
  cac23Absence,
  cac23Manuelle,
  cac23PourFairePlace,
  cac23Temporaire,
  cac23Substitut,
  cac23SessionConseil,
  cac23ConseilDeClasse,
  cac23JourFerie,
  cac23Historique,
  cac23CalvaneSuperposition,
  cac23CalvaneSuperpositionIgnoree
};
BOOST_DESCRIBE_ENUM(TypeCauseAnnulationCours23, cac23Absence, cac23Manuelle, cac23PourFairePlace,
                    cac23Temporaire, cac23Substitut, cac23SessionConseil, cac23ConseilDeClasse,
                    cac23JourFerie, cac23Historique, cac23CalvaneSuperposition,
                    cac23CalvaneSuperpositionIgnoree)

struct TypeRuzAnnulationCours {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation = cacAbsence;
  uint32_t IdentCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAnnulationCours, (),
                      (Ident, IdentCours, GenreCauseAnnulation, IdentCauseAnnulation,
                       DomaineAnnulation))

struct TypeRuzAnnulationCours23 {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  TypeCauseAnnulationCours23 GenreCauseAnnulation = cac23Absence;
  uint32_t IdentCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAnnulationCours23, (),
                      (Ident, IdentCours, GenreCauseAnnulation, IdentCauseAnnulation,
                       DomaineAnnulation))

// Only an absence names its cause, a resource absence.
class TRuzAnnulationCours : public TRuzXiMrvType<TXiAnnulationCours, TypeRuzAnnulationCours> {
  CALVANE_CLASSE(TRuzAnnulationCours, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAnnulationCours& ARuz, TypeAnnulationCours& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAnnulationCours& AArticle, TypeRuzAnnulationCours& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzAnnulationCours23
    : public TRuzXiMrvTypeAncien<TXiAnnulationCours, TypeRuzAnnulationCours23> {
  CALVANE_CLASSE(TRuzAnnulationCours23, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  void RuzVersArticle(const TypeRuzAnnulationCours23& ARuz, TypeAnnulationCours& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
};

// The cause of a 23.x cancellation in today's numbering.
TypeCauseAnnulationCours CauseAnnulationCoursDe23(TypeCauseAnnulationCours23 ACause);

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiAnnulationCours*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
