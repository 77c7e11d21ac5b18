/*
 * Gives each web tab a fixed one-byte number, describes the enumerators to Boost.Describe so that
 * code can walk names and values, and declares the tests that sort tabs into groups. The numbers
 * run from 0 to 97 without a gap, and the set type and NumeroOnglet both rely on them fitting a
 * byte. A new tab touches several places together: the enumerator, its describe entry, the
 * constant for the last number and, where it belongs to a group, the lists in the source file that
 * implements the tests. An existing number must not be moved or reused, since the client receives
 * it.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// The tabs of the web spaces; the numbers travel to the web client. The retired values
// (suffix _Inutilise) keep the numbering.
enum class TypeGenreOngletInternet : uint8_t {
  // Zero is also what a value-initialised variable of this type holds. The root is not a heading
  // for EstUnOngletGeneral, in spite of its prefix.
  Onglet_General_Racine = 0,
  // Retired numbers are 1, 24, 26, 31, 33, 54, 63 and 80. They are still enumerators with describe
  // entries, but none belongs to a group that the tests recognise.
  Onglet_General_Accueil_Inutilise = 1,
  // Headings start here and run to 6, then continue at 39, 40, 43, 52, 55, 57, 58, 59, 61, 82, 84
  // and 90. They are scattered, so a range comparison cannot replace EstUnOngletGeneral.
  Onglet_General_VieEtablissement = 2,
  Onglet_General_Notes = 3,
  Onglet_General_Bulletins = 4,
  // Both a heading and a school-life tab, like 43 and 61: EstUnOngletGeneral and EstUnOngletVS
  // each answer true, so the order in which a caller asks them matters.
  Onglet_General_VieScolaire = 5,
  Onglet_General_MesDonnees = 6,
  // From here to 15 no test of TTypeGenresOngletInternet answers true.
  Onglet_Accueil = 7,
  Onglet_Actualites = 8,
  Onglet_Agenda = 9,
  Onglet_Menus = 10,
  Onglet_Vacances = 11,
  Onglet_Releve = 12,
  Onglet_Bulletin = 13,
  Onglet_Orientation = 14,
  Onglet_Saisie_Orientation = 15,
  // 16 to 20 are all school-life tabs. This is the tab itself; the heading with the similar name
  // is 59, and 60, 81 and 97 are further timetable tabs with their own numbers.
  Onglet_EmploiDuTemps = 16,
  Onglet_CahierDeTexte = 17,
  Onglet_Remplacements = 18,
  Onglet_Absences = 19,
  Onglet_Dossier = 20,
  // 21 to 27 belong to no group, although they stand between two runs of school-life tabs.
  Onglet_Compte = 21,
  Onglet_CompteEleve = 22,
  Onglet_Saisie_Notes = 23,
  Onglet_Saisie_Notes_Groupe_Inutilise = 24,
  Onglet_Saisie_AppreciationsBulletin = 25,
  Onglet_Saisie_AppreciationsBulletin_Groupe_Inutilise = 26,
  Onglet_Saisie_AppreciationsGenerales = 27,
  // Among the values named Onglet_Saisie_, only this one, 29 and 78 are school-life tabs; the
  // other entry tabs answer false.
  Onglet_Saisie_CahierDeTextes = 28,
  Onglet_Saisie_Absences = 29,
  Onglet_Saisie_AppreciationsReleve = 30,
  Onglet_Saisie_AppreciationsReleve_Groupe_Inutilise = 31,
  // The one value for which EstUnOngletDeParametrage is true. It is not in the list of headings,
  // so EstUnOngletGeneral answers false for it.
  Onglet_General_Options_Generales = 32,
  Onglet_Telecharger_Calvane_Client_Inutilise = 33,
  Onglet_FicheBrevet = 34,
  // This tab and 36 are school-life tabs; their neighbours 34 and 37 are not.
  Onglet_CompteGadget = 35,
  Onglet_InfoMedicale = 36,
  Onglet_EquipePedagogique = 37,
  Onglet_GraphiqueResultat = 38,
  Onglet_General_Resultats = 39,
  Onglet_General_Orientations = 40,
  Onglet_ConseilDeClasse = 41,
  Onglet_Saisie_AppreciationDeFinDeStage = 42,
  // Counts as a heading and as a school-life tab.
  Onglet_General_DansLaClasse = 43,
  Onglet_SuiviPluriannuel = 44,
  Onglet_Competences_Releve = 45,
  Onglet_InfoScolarite = 46,
  // 47 and 48 are distinct from 88 and 89, whose names are close. None of the four is a
  // school-life tab, whereas 17, 28, 62 and 71 are.
  Onglet_CahierDeTextes_Contenu = 47,
  Onglet_CahierDeTextes_TravailAFaire = 48,
  Onglet_InfosPerso = 49,
  Onglet_B2I_ParEleve = 50,
  Onglet_B2I_ParPilier = 51,
  Onglet_General_Stage = 52,
  Onglet_Saisie_AppreciationsBrevet_ParDiscipline = 53,
  Onglet_Envoi_Email_Etablissement_Inutilise = 54,
  Onglet_General_Competences = 55,
  Onglet_Evaluation = 56,
  Onglet_General_Brevet = 57,
  Onglet_General_EquipePedagogique = 58,
  // A heading only: unlike the timetable tabs 16, 60, 81 and 97, it is not in the school-life
  // list.
  Onglet_General_EmploiDuTemps = 59,
  Onglet_EmploiDuTempsClasse = 60,
  // The third value, after 5 and 43, that is in both lists.
  Onglet_General_CahierDeTextes = 61,
  Onglet_CahierDeTextesClasse = 62,
  Onglet_FicheScolaire_Inutilise = 63,
  Onglet_ResultatClasses = 64,
  Onglet_ListeEvaluation = 65,
  Onglet_ListePersonnelEtablissement = 66,
  Onglet_ListeEvaluationHistorique = 67,
  // A school-life tab, as are 71 to 75; 69 and 70 in between are not.
  Onglet_Punitions = 68,
  Onglet_Entreprise = 69,
  Onglet_Competences_Grille = 70,
  Onglet_CahierDeTexte_Progression = 71,
  Onglet_Dispenses = 72,
  Onglet_AbsencesEtRetards = 73,
  Onglet_SuivisAbsenceRetard = 74,
  Onglet_Affectation_Progression = 75,
  // Not in the school-life list, while the absence tabs 19, 29, 73 and 74 are.
  Onglet_Recapitulatif_Absences = 76,
  Onglet_TrombinoscopeClasse = 77,
  Onglet_Saisie_CarnetCorrespondance = 78,
  // The live value of the pair: 80 has the same name with the retired suffix, and the two must not
  // be exchanged.
  Onglet_IManuels = 79,
  Onglet_IManuels_Inutilise = 80,
  Onglet_EmploiDuTempsSalle = 81,
  Onglet_General_Trombinoscope = 82,
  Onglet_LivretScolaire = 83,
  Onglet_General_QCM = 84,
  Onglet_QCM_Saisie = 85,
  Onglet_QCM_Bibliotheque = 86,
  Onglet_QCM_Reponse = 87,
  Onglet_CDT_TAF = 88,
  Onglet_CDT_Contenu = 89,
  // The highest heading. The constant set of headings ends at 95, so a heading numbered 96 or more
  // would need a larger bound there.
  Onglet_General_Rencontre = 90,
  Onglet_Rencontre_Indisponibilites = 91,
  Onglet_Rencontre_Desiderata = 92,
  Onglet_CreneauxLibres = 93,
  Onglet_Rencontre_Planning = 94,
  Onglet_CDT_QCM = 95,
  Onglet_QCM_BibliothequeNathan = 96,
  // The last number, repeated by KDernierOngletInternet below, which has to follow when a tab is
  // added. Sets of tabs have room up to 103, that is six more values; beyond that their bound, and
  // so their size in bytes, would have to grow.
  Onglet_EmploiDuTempsProfesseur = 97,
};
// Past the 52 enumerators that one macro describes, one entry each.
BOOST_DESCRIBE_ENUM_BEGIN(TypeGenreOngletInternet)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Racine)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Accueil_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_VieEtablissement)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Notes)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Bulletins)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_VieScolaire)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_MesDonnees)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Accueil)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Actualites)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Agenda)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Menus)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Vacances)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Releve)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Bulletin)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Orientation)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_Orientation)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_EmploiDuTemps)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CahierDeTexte)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Remplacements)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Absences)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Dossier)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Compte)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CompteEleve)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_Notes)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_Notes_Groupe_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_AppreciationsBulletin)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet,
                          Onglet_Saisie_AppreciationsBulletin_Groupe_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_AppreciationsGenerales)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_CahierDeTextes)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_Absences)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_AppreciationsReleve)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet,
                          Onglet_Saisie_AppreciationsReleve_Groupe_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Options_Generales)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Telecharger_Calvane_Client_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_FicheBrevet)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CompteGadget)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_InfoMedicale)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_EquipePedagogique)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_GraphiqueResultat)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Resultats)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Orientations)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_ConseilDeClasse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_AppreciationDeFinDeStage)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_DansLaClasse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_SuiviPluriannuel)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Competences_Releve)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_InfoScolarite)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CahierDeTextes_Contenu)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CahierDeTextes_TravailAFaire)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_InfosPerso)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_B2I_ParEleve)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_B2I_ParPilier)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Stage)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_AppreciationsBrevet_ParDiscipline)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Envoi_Email_Etablissement_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Competences)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Evaluation)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Brevet)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_EquipePedagogique)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_EmploiDuTemps)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_EmploiDuTempsClasse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_CahierDeTextes)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CahierDeTextesClasse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_FicheScolaire_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_ResultatClasses)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_ListeEvaluation)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_ListePersonnelEtablissement)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_ListeEvaluationHistorique)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Punitions)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Entreprise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Competences_Grille)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CahierDeTexte_Progression)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Dispenses)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_AbsencesEtRetards)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_SuivisAbsenceRetard)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Affectation_Progression)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Recapitulatif_Absences)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_TrombinoscopeClasse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Saisie_CarnetCorrespondance)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_IManuels)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_IManuels_Inutilise)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_EmploiDuTempsSalle)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Trombinoscope)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_LivretScolaire)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_QCM)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_QCM_Saisie)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_QCM_Bibliotheque)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_QCM_Reponse)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CDT_TAF)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CDT_Contenu)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_General_Rencontre)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Rencontre_Indisponibilites)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Rencontre_Desiderata)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CreneauxLibres)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_Rencontre_Planning)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_CDT_QCM)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_QCM_BibliothequeNathan)
BOOST_DESCRIBE_ENUM_ENTRY(TypeGenreOngletInternet, Onglet_EmploiDuTempsProfesseur)
BOOST_DESCRIBE_ENUM_END(TypeGenreOngletInternet)

inline constexpr uint32_t KDernierOngletInternet = 97;

// The number of a tab, as sets of tabs and the web client hold it.
constexpr uint8_t NumeroOnglet(TypeGenreOngletInternet AGenreOnglet) {
  // An enum class does not convert to a number by itself. The cast loses nothing because the
  // underlying type is already uint8_t: Onglet_General_Options_Generales gives 32.
  return static_cast<uint8_t>(AGenreOnglet);
}

// A set of tabs: 13 bytes, one bit per value 0..103; bits above 97 are never set.
using TypeEnsembleOngletsInternet = TEnsemble<uint8_t, 0, 103>;

// Classifies the tabs: headings of the menu, school-life tabs, the settings tab. Pure
// functions, callable from any thread.
class TTypeGenresOngletInternet {
 public:
  // The class only groups static functions, so no object of it can be created.
  TTypeGenresOngletInternet() = delete;

  // True for the 17 values of a fixed list. The enum can also hold a number with no enumerator,
  // for instance one cast from a received byte; such a value is in no list.
  static bool EstUnOngletGeneral(TypeGenreOngletInternet AGenreOnglet);
  // Looks up a separate list of 23 values, independent of the headings: tab 5 is true for both
  // tests, tab 16 only for this one.
  static bool EstUnOngletVS(TypeGenreOngletInternet AGenreOnglet);
  // Compares with the single value 32, without a set.
  static bool EstUnOngletDeParametrage(TypeGenreOngletInternet AGenreOnglet);
};

}  // namespace calvane
