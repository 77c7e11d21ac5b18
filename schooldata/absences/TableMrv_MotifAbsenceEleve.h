#pragma once

// The motives that explain a pupil's absence, with what the absence rules
// read of them; nineteen are predefined, the not-yet-known motive first.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/xi/NumeroRetenu.h"
#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TBaseXi;

class TIndexComparaison_;
class TXiLettreType;
class TXiSMSType;

enum TypeOrigineCreationMotifAbsenceEleve : uint8_t {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise,
  OCMAE_Expl_MotifNonEncoreConnu
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
                    OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
                    OCMAE_Expl_RDVMedicalExterieur, OCMAE_Expl_VisiteMedicale,
                    OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
                    OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport,
                    OCMAE_Expl_RaisonFamilliale, OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP,
                    OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues, OCMAE_Expl_ReunionFSE,
                    OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise,
                    OCMAE_Expl_MotifNonEncoreConnu)

// A new motive is yellow; a missing one reads white.
inline constexpr TColor kCouleurNouveauMotifAbsence = 0x0000FFFF;
inline constexpr TColor kCouleurMotifAbsenceInexistant = 0x00FFFFFF;

struct TypeMotifAbsenceEleve {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceEleve OrigineCreation = OCMAE_Utilisateur;
  std::string Code;
  std::string Libelle;
  TColor Couleur = 0;
  bool Sante = false;
  bool Recevable = false;
  bool HorsEtablissement = false;
  uint32_t NumeroLettreType = 0;
  bool Dispense = false;
  uint32_t NumeroSMSType = 0;
  bool ADispositionParents = false;
};
BOOST_DESCRIBE_STRUCT(TypeMotifAbsenceEleve, (),
                      (Ident, OrigineCreation, Code, Libelle, Couleur, Sante, Recevable,
                       HorsEtablissement, NumeroLettreType, Dispense, NumeroSMSType,
                       ADispositionParents))

using TXiMotifAbsenceEleve_Base = TXiMrv<TypeMotifAbsenceEleve>;

class TXiMotifAbsenceEleve : public TXiMotifAbsenceEleve_Base {
  CALVANE_CLASSE(TXiMotifAbsenceEleve, TXiMotifAbsenceEleve_Base)

 public:
  static std::unique_ptr<TXiMotifAbsenceEleve> CreerDansBase(TBaseXi& ABase);
  // Keeps both template tables for its whole life.
  TXiMotifAbsenceEleve(TXiLettreType& ALettresTypes, TXiSMSType& ASMSTypes);

  int32_t PredicatIndexOrigine(const TypeMotifAbsenceEleve& AMotif) const;
  void DeclarerReferencements() override;
  void InitialiserNouvelArticle(TypeMotifAbsenceEleve& AArticle) const override;
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleExiste(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return ArticleExiste(ANumero) && !EstMotifNonEncoreConnu(ANumero);
  }

  uint32_t MotifDOrigine(TypeOrigineCreationMotifAbsenceEleve AOrigine);
  // The row of an exact label; 0 when none.
  uint32_t MotifDeLibelle(const std::string& ALibelle);
  // Kept while the table does not change: every new absence's defaults ask it.
  uint32_t MotifNonEncoreConnu() {
    return FNonEncoreConnu.Lire(*this,
                                [this] { return MotifDOrigine(OCMAE_Expl_MotifNonEncoreConnu); });
  }
  bool EstMotifNonEncoreConnu(uint32_t ANumero) const;
  std::vector<uint32_t> MotifsDeLettreType(uint32_t ANumeroLettreType);
  std::vector<uint32_t> MotifsDeSMSType(uint32_t ANumeroSMSType);
  // In label order.
  std::vector<uint32_t> MotifsADispositionParents();
  // Empty for the not-yet-known motive unless asked for.
  std::string LibelleMotif(uint32_t ANumero, bool AAvecNonEncoreConnu) const;
  TColor Couleur(uint32_t ANumero) const;
  bool Dispense(uint32_t ANumero) const;
  bool ADispositionParents(uint32_t ANumero) const;
  // The new-row defaults, then the fixed properties of a predefined motive.
  void InitialiserMotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                                 TypeMotifAbsenceEleve& AMotif) const;

  // The display order: the not-yet-known motive, then by label ignoring case.
  TIndexComparaison_* IndexAffichage() const { return FIndexAffichage; }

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
