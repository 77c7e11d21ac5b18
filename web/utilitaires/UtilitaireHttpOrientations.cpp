#include "web/utilitaires/UtilitaireHttpOrientations.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The decision option of a level's set and the bit the client reads it on.
struct TBitDecisionOrientation {
  TypeOptionDecisionOrientation Option;
  uint32_t Bit;
};

constexpr TBitDecisionOrientation KBitsDecision[] = {
    {ODO_AvecSpecialite, 0},
    {ODO_AvecOptions, 1},
    {ODO_AvecEtablissementDAcceuil, 2},
    {ODO_AvecCommentaireConseil, 3},
    {ODO_AvecReponseParents, 6},
};

uint32_t OptionsDecision(TypeOptionsDecisionOrientation AOptions) {
  uint32_t options = 0;
  for (const TBitDecisionOrientation& bit : KBitsDecision)
    if (AOptions & (1u << bit.Option)) options |= 1u << bit.Bit;
  return options;
}

}  // namespace

bool TUtilitaireHttpOrientations::GetOptionsOrientation(uint32_t ANiveau,
                                                        TypeGenreOrientation AEtape,
                                                        int32_t& ANombreMaxChoix,
                                                        uint32_t& AOptions) const {
  ANombreMaxChoix = 0;
  AOptions = 0;
  auto* niveaux = TableDeBaseSiPresente<TXiNiveau>(FBaseXi);
  if (!niveaux || ANiveau == 0 || !niveaux->ArticleExiste(ANiveau)) return false;
  const TypeNiveau& niveau = niveaux->Donnees(ANiveau);
  switch (AEtape) {
    case CO_DemandeFamilleT2:
    case CO_DemandeFamilleT3: {
      const int demande = AEtape == CO_DemandeFamilleT2 ? 0 : 1;
      ANombreMaxChoix = niveau.NombreMaxDemandeFamille[demande];
      // ODF_AvecSpecialite .. ODF_AvecCommentaireCE, bit for bit.
      AOptions = niveau.OptionsDemandeFamille[demande] & 0x3Fu;
      break;
    }
    case CO_AvisConseil:
      ANombreMaxChoix = 1;
      AOptions = OptionsDecision(niveau.OptionsDecisionOrientation[0]);
      break;
    case CO_DecisionConseil:
    case CO_DecisionDefinitive:
    case CO_OrientationEffective:
      ANombreMaxChoix = 1;
      AOptions = OptionsDecision(niveau.OptionsDecisionOrientation[1]);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace calvane
