/*
 * Gives the school's meaning to the integers of the common template table: kinds of person,
 * categories and creation origins. Rows hold the ordinals, so the order of the enumerators is part
 * of the stored data, and a new one belongs at the end. TXiLettreType adds no field or index; it
 * inherits the common constructor and supplies conversions from the enumerations to recipients,
 * file names and checked integers. The kinds of person also serve the letters and SMS sent, to
 * select the table a person's number points into.
 */
#pragma once

// The school's letter templates: the common table with the school's
// categories, recipients and predefined templates.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "schooldata/courriers/TableCP_LettreType.h"

namespace calvane {

class TBaseXi;

// Besides being stored, the ordinal picks the file name code in PrefixeGenreDestinataire. A kind
// added here needs a code there too, or its files are prefixed with "_" alone.
enum TypeGenreIndividu : uint8_t {
  // Ordinal 0 is also the default of the kind fields, so a kind left unset reads as a professor.
  // In a sent letter, it is the person's number at 0 that means nobody.
  GI_Professeur,
  GI_Responsable,
  GI_Eleve,
  GI_Personnel,
  GI_MaitreDeStage,
  GI_IPR,
  // No predefined origin leads to this kind: GenreDestinataireDOrigine does not return it.
  GI_ResponsableEntreprise,
  GI_PersonnelEntreprise,
  // Ordinal 8, matching the last of the nine file name codes.
  GI_Academie
};
// Repeats the whole enumeration for Boost.Describe, which sees only what is listed here; a new
// kind must be added in both places.
BOOST_DESCRIBE_ENUM(TypeGenreIndividu, GI_Professeur, GI_Responsable, GI_Eleve, GI_Personnel,
                    GI_MaitreDeStage, GI_IPR, GI_ResponsableEntreprise, GI_PersonnelEntreprise,
                    GI_Academie)

enum TypeCategorieMessage : uint8_t {
  // Ordinal 0, which _Categorie also holds by default, so a row whose category was not set reads
  // as this one.
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse,
  CM_StageReferent,
  CM_Alerte,
  // Ordinal 25, the last. Inserting a category before it would shift the meaning of the rows
  // already stored.
  CM_Cours
};
// Must stay in step with the enumeration: a category missing here is invisible to code that works
// from the description.
BOOST_DESCRIBE_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir,
                    CM_Retenue, CM_Exclusion, CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction,
                    CM_Divers, CM_AbsenceRepas, CM_AbsenceInternat, CM_Stage, CM_Infirmerie,
                    CM_DemandePourRemplacement, CM_Remplacement, CM_Conseil, CM_SessionConseil,
                    CM_Rencontre, CM_ResponsableSansEleve, CM_MaitreDeStageSansEleve, CM_MotDePasse,
                    CM_StageReferent, CM_Alerte, CM_Cours)

enum TypeOrigineCreationLettreType : uint8_t {
  // Ordinal 0 and default of _OrigineCreation: a template counts as the user's own unless it is
  // given a predefined origin.
  OCLT_Utilisateur,
  // Opens the guardian range, 1 to 21, which GenreDestinataireDOrigine tests by its two ends. An
  // origin placed inside would be sent to guardians, whatever its name says.
  OCLT_Pre_RespAbsenceEleve1erEnvoi,
  OCLT_Pre_RespAbsenceEleve1erRappel,
  OCLT_Pre_RespAbsenceEleve2emeRappel,
  OCLT_Pre_RespRetardEleve1erEnvoi,
  OCLT_Pre_RespPunitionDevoirSup,
  OCLT_Pre_RespPunitionExclusionCours,
  OCLT_Pre_RespPunitionRetenue,
  OCLT_Pre_RespPunitionTIG,
  OCLT_Pre_RespSanctionAvertissement,
  OCLT_Pre_RespSanctionBlame,
  OCLT_Pre_RespSanctionExclusionDefinitive,
  OCLT_Pre_RespSanctionExclusionTemporaire,
  OCLT_Pre_RespSanctionExclusionInternat,
  OCLT_Pre_RespSanctionExclusionDP,
  OCLT_Pre_RespCertifScoSimple,
  OCLT_Pre_RespCertifScoDouble,
  OCLT_Pre_RespDecharge,
  OCLT_Pre_RespASSR,
  OCLT_Pre_RespSiteInternet,
  OCLT_Pre_RespVisiteMedicale,
  // Closes the first guardian range; moving it changes who receives the neighbouring templates.
  OCLT_Pre_RespConvocationsConseils,
  // From here to OCLT_Pre_ProfAbsencesProf, ordinals 22 to 26, no case names these origins: they
  // reach GI_Professeur by the default.
  OCLT_Pre_ProfMotDePasse,
  OCLT_Pre_ProfDemandeDeRemplacement,
  OCLT_Pre_ProfRemplacement,
  OCLT_Pre_ProfConvocationsConseils,
  OCLT_Pre_ProfAbsencesProf,
  // Opens the range 27 to 29, whose recipient is GI_MaitreDeStage.
  OCLT_Pre_MDSAbsencesStagiaire,
  OCLT_Pre_MDSConventionStageCLG,
  OCLT_Pre_MDSConventionStageLP,
  OCLT_Pre_IPREspaceAcademie,
  OCLT_Pre_EleveConvocationConseils,
  OCLT_Pre_EleveCertifScoDouble,
  OCLT_Pre_PersonnelConvocationConseils,
  OCLT_Pre_MDSEspaceEntreprise,
  OCLT_Pre_ProfStage,
  // Ordinal 36 goes to GI_Personnel, which its name does not show.
  OCLT_Pre_ModeVS,
  OCLT_Pre_PrsENT_TaxeApprentissage,
  // Opens the second guardian range, 38 to 41, also tested by its ends.
  OCLT_Pre_RespSanctionMesureResponsabilisation,
  OCLT_Pre_RespSanctionExclusionClasse,
  OCLT_Pre_RespAlerteParent,
  OCLT_Pre_RespInfoSignalementAcad,
  OCLT_Pre_AcadSignalementAcademie,
  OCLT_Pre_AcadDossierIndividuel,
  // Ordinal 44 gets GI_Professeur by default. An origin added after it would too, until
  // GenreDestinataireDOrigine is given a case for it.
  OCLT_Pre_ProfMotDePasseZAV
};
// An origin added above must be listed here as well, since the description does not follow the
// enumeration by itself.
BOOST_DESCRIBE_ENUM(
    TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
    OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel,
    OCLT_Pre_RespRetardEleve1erEnvoi, OCLT_Pre_RespPunitionDevoirSup,
    OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue, OCLT_Pre_RespPunitionTIG,
    OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
    OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
    OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP,
    OCLT_Pre_RespCertifScoSimple, OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge,
    OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet, OCLT_Pre_RespVisiteMedicale,
    OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse, OCLT_Pre_ProfDemandeDeRemplacement,
    OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils, OCLT_Pre_ProfAbsencesProf,
    OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG, OCLT_Pre_MDSConventionStageLP,
    OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils, OCLT_Pre_EleveCertifScoDouble,
    OCLT_Pre_PersonnelConvocationConseils, OCLT_Pre_MDSEspaceEntreprise, OCLT_Pre_ProfStage,
    OCLT_Pre_ModeVS, OCLT_Pre_PrsENT_TaxeApprentissage,
    OCLT_Pre_RespSanctionMesureResponsabilisation, OCLT_Pre_RespSanctionExclusionClasse,
    OCLT_Pre_RespAlerteParent, OCLT_Pre_RespInfoSignalementAcad, OCLT_Pre_AcadSignalementAcademie,
    OCLT_Pre_AcadDossierIndividuel, OCLT_Pre_ProfMotDePasseZAV)

class TXiLettreType : public TXiLettreTypeCP {
  CALVANE_CLASSE(TXiLettreType, TXiLettreTypeCP)

 public:
  // The caller owns the result, which keeps references to the letterhead and external file tables
  // of ABase and must not outlive them.
  static std::unique_ptr<TXiLettreType> CreerDansBase(TBaseXi& ABase);
  using TXiLettreTypeCP::TXiLettreTypeCP;

  // Who receives a predefined template.
  static TypeGenreIndividu GenreDestinataireDOrigine(TypeOrigineCreationLettreType AOrigine);
  // The recipients' code and "_" ("RESP_").
  static std::string PrefixeGenreDestinataire(TypeGenreIndividu AGenre);
  // The file of a predefined template: product prefix, recipients' prefix,
  // label without the blanks and control characters around it, ".COU".
  static std::string NomFichierLettreType(std::string_view ALibelle, TypeGenreIndividu AGenre);
  // Both directories are asked of the external files table at each call; nothing is kept here.
  std::string RepertoireFichiersGenre2() const;
  std::string RepertoireFichiersGenre11() const;

  // The integers stored in the kind fields; a value beyond its enumeration
  // raises ERangeError "Valeur hors limites".
  static int32_t OrdinalCategorie(TypeCategorieMessage AValeur);
  // GI_Responsable gives 1, the value to put in _GenreDestinataire or _GenreCible.
  static int32_t OrdinalGenreIndividu(TypeGenreIndividu AValeur);
  // OCLT_Pre_ProfStage gives 35, the value to put in _OrigineCreation.
  static int32_t OrdinalOrigine(TypeOrigineCreationLettreType AValeur);
};

}  // namespace calvane
