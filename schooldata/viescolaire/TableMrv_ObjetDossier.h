#pragma once

// The file subjects: the motives of school-life files, punishments,
// sanctions and convocations, each in a category. Three subjects are made by
// the software and cannot be changed; the examples can.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "shared/images/Couleurs.h"

namespace calvane {

enum TypeGenreCategorieDossier : uint8_t {
  CD_Comportement,
  CD_Absenteisme,
  CD_Sante,
  CD_Social,
  CD_Divers,
  CD_Stage,
  CD_Aucun
};
BOOST_DESCRIBE_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Absenteisme, CD_Sante, CD_Social,
                    CD_Divers, CD_Stage, CD_Aucun)

enum TypeOrigineCreationObjetDossier : uint8_t {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation,
  OCOD_Pre_Absenteisme_SignalementALaFamille,
  OCOD_Pre_Absenteisme_SignalementAcademique,
  OCOD_Expl_AbsencesNonJustifieesMultiples
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur,
                    OCOD_Pre_Stage_EnvoieCourrier, OCOD_Expl_Stage_EnvoiFax,
                    OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel,
                    OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent,
                    OCOD_Expl_Social_DecesFratrie, OCOD_Expl_Social_DecesPArent,
                    OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
                    OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident,
                    OCOD_Expl_Sante_Maladie, OCOD_Expl_Sante_Hospitalisation,
                    OCOD_Expl_Comportement_ViolencePhysique, OCOD_Expl_Comportement_Insulte,
                    OCOD_Expl_Comportement_Degradation, OCOD_Expl_Comportement_Incivisme,
                    OCOD_Expl_Comportement_Dissipation, OCOD_Pre_Absenteisme_SignalementALaFamille,
                    OCOD_Pre_Absenteisme_SignalementAcademique,
                    OCOD_Expl_AbsencesNonJustifieesMultiples)

inline constexpr TColor kCouleurObjetDossierParDefaut = 0x00FFFFFF;

struct TypeObjetDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = OCOD_Utilisateur;
  TypeGenreCategorieDossier GenreCategorieDossier = CD_Comportement;
  std::string Libelle;
  bool DossierObligatoire = false;
  TColor Couleur = 0;
  bool PublicationWeb = false;
};
BOOST_DESCRIBE_STRUCT(TypeObjetDossier, (),
                      (Ident, OrigineCreation, GenreCategorieDossier, Libelle, DossierObligatoire,
                       Couleur, PublicationWeb))

class TXiObjetDossier : public TXiMrv<TypeObjetDossier> {
  CALVANE_CLASSE(TXiObjetDossier, TXiMrv<TypeObjetDossier>)

 public:
  TXiObjetDossier();

  void InitialiserNouvelArticle(TypeObjetDossier& AArticle) const override;
  // The three predefined subjects can be neither modified nor deleted; a
  // missing row raises.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // The row made by the software with that origin (1 to 22); 0 when none.
  uint32_t ObjetDOrigine(TypeOrigineCreationObjetDossier AOrigine);
  // 0 when no subject of that category bears that label.
  uint32_t ObjetDeCategorieEtLibelle(TypeGenreCategorieDossier ACategorie,
                                     const std::string& ALibelle);
  // By label.
  std::vector<uint32_t> ObjetsDeCategorie(TypeGenreCategorieDossier ACategorie);
  bool DossierObligatoire(uint32_t AObjet) const;
  bool PublicationWeb(uint32_t AObjet) const;
  // White for a missing row.
  TColor Couleur(uint32_t AObjet) const;
  // For a missing row, the motive-not-known text when asked for, else empty.
  std::string Libelle(uint32_t AObjet, bool AMotifNonConnu) const;

  // The subject of the letters sent to internship companies; 0 when none.
  uint32_t ObjetEnvoiCourrier() const { return FObjetEnvoiCourrier; }
  void SetObjetEnvoiCourrier(uint32_t ANumero) { FObjetEnvoiCourrier = ANumero; }

 private:
  int32_t PredicatOrigine(const TypeObjetDossier& AObjet) const;

  TIndex* FIndexCategorieLibelle;
  TIndex* FIndexOrigine;
  uint32_t FObjetEnvoiCourrier = 0;
};

// Declares the resource texts of the file subjects.
void EnregistrerChainesObjetDossier();

}  // namespace calvane
