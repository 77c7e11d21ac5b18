#pragma once

// The reasons given for a pupil's lateness; fourteen are predefined, the
// reason not yet known being the one new lateness rows receive.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/xi/NumeroRetenu.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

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
  static std::unique_ptr<TXiMotifRetard> CreerDansBase(TBaseXi& ABase);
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

  // The row of that predefined origin; 0 for a user origin or when missing.
  uint32_t MotifPredefini(TypeOrigineCreationMotifRetard AOrigine);
  // Kept while the table does not change: every new lateness's defaults ask it.
  uint32_t GetMotifNonEncoreConnu() {
    return FNonEncoreConnu.Lire(*this, [this] {
      return MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
    });
  }
  bool EstMotifNonEncoreConnu(uint32_t AMotif) const {
    return ArticleExiste(AMotif) &&
           Donnees(AMotif).OrigineCreation ==
               TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  }
  // The new row of that origin; a predefined reason is offered to parents
  // when it is one a family gives.
  void InitialiserMotifPredefini(TypeOrigineCreationMotifRetard AOrigine,
                                 TypeMotifRetard& AMotif) const;
  // The row of that exact label; 0 when none.
  uint32_t MotifDeLibelle(const std::string& ALibelle);
  std::vector<uint32_t> MotifsDeLettreType(uint32_t ALettreType);
  std::vector<uint32_t> MotifsDeSMSType(uint32_t ASMSType);
  // By label.
  std::vector<uint32_t> MotifsADispositionParents();
  // The reason not yet known first, then by label, case ignored.
  TIndexComparaison_* IndexAffichage() const { return FIndexAffichage; }

  // False, $FFFFFF, 0 or empty when the reason is missing.
  bool EstMotifDispense(uint32_t AMotif) const {
    return ArticleExiste(AMotif) && Donnees(AMotif).Dispense;
  }
  bool ADispositionParents(uint32_t AMotif) const {
    return ArticleExiste(AMotif) && Donnees(AMotif).ADispositionParents;
  }
  TColor Couleur(uint32_t AMotif) const {
    return ArticleExiste(AMotif) ? Donnees(AMotif).Couleur : 0x00FFFFFF;
  }
  uint32_t NumeroLettreType(uint32_t AMotif) const {
    return ArticleExiste(AMotif) ? Donnees(AMotif).NumeroLettreType : 0;
  }
  uint32_t NumeroSMSType(uint32_t AMotif) const {
    return ArticleExiste(AMotif) ? Donnees(AMotif).NumeroSMSType : 0;
  }
  // The reason not yet known reads empty unless its label is asked for.
  std::string Libelle(uint32_t AMotif, bool ALibelleMotifNonEncoreConnu = false) const;

 private:
  TXiLettreType& FLettresTypes;
  TXiSMSType& FSMSTypes;
  TIndex* FIndexLibelle;
  TIndex* FIndexOrigine;
  TIndex* FIndexLettreType;
  TIndex* FIndexSMSType;
  TIndexComparaison_* FIndexAffichage;
  TNumeroRetenu FNonEncoreConnu;
};

}  // namespace calvane
