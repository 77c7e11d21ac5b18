#pragma once

// The stored form of the table "STAGE". Before 22 an internship had no
// texts but its subject, no past session, a state that tells whether the
// interruption date counts, and a required company and subject.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/stages/TableMrv_Stage.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStage {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSessionDeStage = 0;
  uint32_t IdentOffreDeStage = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentSujetDeStage = 0;
  std::string SujetDetaille;
  std::string ModalitesConcertation;
  std::string Objectifs;
  std::string ActivitesPrevues;
  std::string CompetencesVisees;
  std::string ModalitesEvaluation;
  std::string Commentaire;
  bool SignatureConvention = false;
  TDateTime DateInterruption = 0;
  uint32_t IdentSessionStageHistorique = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStage, (),
                      (Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
                       IdentSujetDeStage, SujetDetaille, ModalitesConcertation, Objectifs,
                       ActivitesPrevues, CompetencesVisees, ModalitesEvaluation, Commentaire,
                       SignatureConvention, DateInterruption, IdentSessionStageHistorique))

class TRuzStage : public TRuzXiMrvGenerique<TXiStage, TypeRuzStage> {
  CALVANE_CLASSE(TRuzStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzStageMrvAvant22_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentSessionDeStage = 0;
  uint32_t IdentOffreDeStage = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentSujetDeStage = 0;
  std::string SujetDetaille;
  uint32_t Etat = 0;
  bool SignatureConvention = false;
  TDateTime DateInterruption = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStageMrvAvant22_0_0, (),
                      (Ident, IdentEleve, IdentSessionDeStage, IdentOffreDeStage, IdentEntreprise,
                       IdentSujetDeStage, SujetDetaille, Etat, SignatureConvention,
                       DateInterruption))

class TRuzStageMrvAvant22_0_0 : public TRuzXiMrvTypeAncien<TXiStage, TypeRuzStageMrvAvant22_0_0> {
  CALVANE_CLASSE(TRuzStageMrvAvant22_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;
  // The state of an internship that was broken off.
  static constexpr uint8_t kEtatInterrompu = 2;

 protected:
  void RuzVersArticle(const TypeRuzStageMrvAvant22_0_0& ARuz, TypeStage& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiStage*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
