#pragma once

// The reasons given for a pupil's lateness; fourteen are predefined, the
// reason not yet known being the one new lateness rows receive.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/Couleurs.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiLettreType;
class TXiSMSType;

// Scoped: report-card models use the same prefix.
enum class TypeOrigineCreationMotifRetard : uint8_t {
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses,
  OCMR_Expl_MotifNonEncoreConnu
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur,
                    OCMR_Expl_ConvocationAdministrative, OCMR_Expl_Divers,
                    OCMR_Expl_ProblemeDeReveil, OCMR_Expl_ProblemeDeTransport,
                    OCMR_Expl_RaisonFamilliale, OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP,
                    OCMR_Expl_RDVMedecinScolaire, OCMR_Expl_RDVMedicalExterieur,
                    OCMR_Expl_ReunionAutre, OCMR_Expl_ReunionDelegues, OCMR_Expl_ReunionFSE,
                    OCMR_Expl_SansExcuses, OCMR_Expl_MotifNonEncoreConnu)

struct TypeMotifRetard {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifRetard OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  uint32_t NumeroLettreType = 0;
  uint32_t NumeroSMSType = 0;
  bool Dispense = false;
  bool ADispositionParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeMotifRetard, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, NumeroLettreType,
                       NumeroSMSType, Dispense, ADispositionParents))

using TXiMotifRetard_Base = TXiMrv<TypeMotifRetard>;

class TXiMotifRetard : public TXiMotifRetard_Base {
  CALVANE_CLASSE(TXiMotifRetard, TXiMotifRetard_Base)

 public:
  // Keeps both template tables for its whole life.
  TXiMotifRetard(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes);

  int32_t PredicatIndexOrigine(const TypeMotifRetard& AMotif) const;
  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeMotifRetard& AArticle) const override;
  bool ArticleSupprimable(uint32_t ANumero) override {
    return ArticleExiste(ANumero) &&
           Donnees(ANumero).OrigineCreation !=
               TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  }

  // 0 when no row has that predefined origin.
  uint32_t MotifDOrigine(TypeOrigineCreationMotifRetard AOrigine);
  uint32_t GetMotifNonEncoreConnu() {
    return MotifDOrigine(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
  }
  // The row of that exact label; 0 when none.
  uint32_t MotifDeLibelle(const std::string& ALibelle);

 private:
  TXiLettreType& FLettresTypes;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
};

void EnregistrerTableMrv_MotifRetard(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
