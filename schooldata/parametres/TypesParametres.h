#pragma once

// The enumerations and sets of the smaller parameter blocks of a school base.

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"
#include "schooldata/notes/Note.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"
#include "schooldata/valeurs/TypeOptionGenerationMotDePasse.h"

namespace calvane {

enum TypeOptionExportMMNonCalculees : uint8_t { PasDExport, ExportObligatoire, ExportSouple };
BOOST_DESCRIBE_ENUM(TypeOptionExportMMNonCalculees, PasDExport, ExportObligatoire, ExportSouple)

enum TypeOptionColService : uint8_t { ColServicePond, ColServiceME, ColServiceHeuresGEP };
using TypeOptionsColService = TEnsemble<TypeOptionColService, ColServicePond, ColServiceHeuresGEP>;

enum class TypeGenreActivation : uint8_t { Aucune, ToutMoment, SurPauses };
BOOST_DESCRIBE_ENUM(TypeGenreActivation, Aucune, ToutMoment, SurPauses)
enum TypeGenrePauseSite : uint8_t { gpsPause1, gpsPause2, gpsPause3 };
BOOST_DESCRIBE_ENUM(TypeGenrePauseSite, gpsPause1, gpsPause2, gpsPause3)
enum TypeGenreRessourceSite : uint8_t { grsProfesseur, grsEleve };
BOOST_DESCRIBE_ENUM(TypeGenreRessourceSite, grsProfesseur, grsEleve)

enum TypeGenreHyperNote : uint8_t { SansHyperNote, SurUnNiveau, SurLEtablissement };
BOOST_DESCRIBE_ENUM(TypeGenreHyperNote, SansHyperNote, SurUnNiveau, SurLEtablissement)
enum TypeGenreAppreciation : uint8_t {
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
BOOST_DESCRIBE_ENUM(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale,
                    GA_Bulletin_CPE, GA_Releve_Professeur, GA_Releve_Generale,
                    GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)
enum TypeGenreAffectationAuto : uint8_t { Aff_Auto_MaitriseA2, Aff_Auto_Avis };
BOOST_DESCRIBE_ENUM(TypeGenreAffectationAuto, Aff_Auto_MaitriseA2, Aff_Auto_Avis)
enum TypeModeCalculEPSBrevet : uint8_t {
  MCEPS_BrevetMoyenne,
  MCEPS_BrevetMeilleureNote,
  MCEPSBrevet_3MeilleuresNotes
};
BOOST_DESCRIBE_ENUM(TypeModeCalculEPSBrevet, MCEPS_BrevetMoyenne, MCEPS_BrevetMeilleureNote,
                    MCEPSBrevet_3MeilleuresNotes)

enum TypeGenreServiceReleve : uint8_t { ServiceReleve, SousServiceReleve };
enum TypeGenreServiceBulletin : uint8_t { Service, SousService };
enum TypeOptionImpressionServiceReleve : uint8_t {
  OISR_Absent,
  OISR_NonNote,
  OISR_Dispense,
  OISR_Inapte,
  OISR_NonRendu,
  OISR_AucuneNotation,
  OISR_SansDevoir,
  OISR_CoeffNul
};
using TypeOptionsImpressionServiceReleve =
    TEnsemble<TypeOptionImpressionServiceReleve, OISR_Absent, OISR_CoeffNul>;
enum TypeOptionImpressionServiceBulletin : uint8_t {
  OISB_Absent,
  OISB_NonNote,
  OISB_Dispense,
  OISB_Inapte,
  OISB_NonRendu,
  OISB_AucuneNotation,
  OISB_SansDevoir,
  OISB_CoeffNul,
  OISB_SansAppreciation
};
using TypeOptionsImpressionServiceBulletin =
    TEnsemble<TypeOptionImpressionServiceBulletin, OISB_Absent, OISB_SansAppreciation>;
inline constexpr TypeOptionsImpressionServiceReleve kToutesOptionsReleve = {
    OISR_Absent,   OISR_NonNote,        OISR_Dispense,   OISR_Inapte,
    OISR_NonRendu, OISR_AucuneNotation, OISR_SansDevoir, OISR_CoeffNul};
inline constexpr TypeOptionsImpressionServiceBulletin kToutesOptionsBulletin = {
    OISB_Absent,         OISB_NonNote,    OISB_Dispense, OISB_Inapte,          OISB_NonRendu,
    OISB_AucuneNotation, OISB_SansDevoir, OISB_CoeffNul, OISB_SansAppreciation};

enum TypeVoeuRencontre : uint8_t { Facultatif, Souhaite, Indispensable, PasRencontre };
BOOST_DESCRIBE_ENUM(TypeVoeuRencontre, Facultatif, Souhaite, Indispensable, PasRencontre)

enum TypeNomPartiePredefini : uint8_t { partieFille, partieGarcon, partie1Tiers, partie2Tiers };
BOOST_DESCRIBE_ENUM(TypeNomPartiePredefini, partieFille, partieGarcon, partie1Tiers, partie2Tiers)
enum TypeNomPartitionPredefini : uint8_t {
  partitionDedoublement,
  partitionUnTiersDeuxTiers,
  partitionGarconsFilles,
  partitionArbitraire
};
BOOST_DESCRIBE_ENUM(TypeNomPartitionPredefini, partitionDedoublement, partitionUnTiersDeuxTiers,
                    partitionGarconsFilles, partitionArbitraire)
enum TEnumOptionsNomGroupe : uint8_t {
  eongVide,
  eongNiveau,
  eongClasse,
  eongCodeMatiere,
  eongSuff,
  eongNumABC,
  eongNum123,
  eongNumParClasse
};
BOOST_DESCRIBE_ENUM(TEnumOptionsNomGroupe, eongVide, eongNiveau, eongClasse, eongCodeMatiere,
                    eongSuff, eongNumABC, eongNum123, eongNumParClasse)
// The rank of a group naming pattern, 0 to 3 (a one-byte subrange on the wire).
using TypeRangNommageGroupe = uint8_t;

}  // namespace calvane

namespace calvane {

enum TypeGenreServiceParDefaut : uint8_t {
  gsdAvecSousServices,
  gsdAvecMoyennesSousServices,
  gsdAvecMoyenneMatiere,
  gsdAppreciationParSousService,
  gsdProfResponsable,
  gsdAfficherProfServiceSansSousServices,
  gsdAfficherProfServiceMonoEnseignant,
  gsdToutProfSurLigneResponsable,
  gsdProfSousMatiere,
  gsdMatiereSousService,
  gsdMatiereProfSurMemeLigne
};
enum TypeModeCalculECTS : uint8_t { ECTSRatio, ECTSSeuil };
BOOST_DESCRIBE_ENUM(TypeModeCalculECTS, ECTSRatio, ECTSSeuil)
enum TypeOptionMaquetteLivretScolaireStandard : uint8_t {
  OMLST_AvecMoyenneAnnuelle,
  OMLST_AvecAppreciationsParPeriode,
  OMLST_AvecMoyenneGenerale
};
using TypeOptionsMaquetteLivretScolaireStandard =
    TEnsemble<TypeOptionMaquetteLivretScolaireStandard, OMLST_AvecMoyenneAnnuelle,
              OMLST_AvecMoyenneGenerale>;
enum TypeOptionMaquetteLivretScolaireOfficiel : uint8_t { OMLSO_AvecAutresDisciplines };
using TypeOptionsMaquetteLivretScolaireOfficiel =
    TEnsemble<TypeOptionMaquetteLivretScolaireOfficiel, OMLSO_AvecAutresDisciplines,
              OMLSO_AvecAutresDisciplines>;

}  // namespace calvane
