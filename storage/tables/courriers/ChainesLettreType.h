#pragma once

// The texts of the letter templates' stored table: the labels of the
// predefined templates and the two labels older bases used.

#include "foundation/texte/ChaineRessource.h"

namespace calvane::chaines_lettre_type {

inline constexpr TChaineRessource kSSiteInternet{"LettreType_SSiteInternet", 77010,
                                                 "Site internet"};
inline constexpr TChaineRessource kSMotDePasse{"LettreType_SMotDePasse", 77011, "Mot de passe"};
inline constexpr TChaineRessource kSEspaceParents{"LettreType_SEspaceParents", 77012,
                                                  "Espace Parents"};
inline constexpr TChaineRessource kSEspaceProfesseurs{"LettreType_SEspaceProfesseurs", 77013,
                                                      "Espace Professeurs"};
inline constexpr TChaineRessource kSDemandeRemplacement{"LettreType_SDemandeRemplacement", 77014,
                                                        "Lettre de demande de remplacement"};
inline constexpr TChaineRessource kSRemplacement{"LettreType_SRemplacement", 77015,
                                                 "Lettre de remplacement"};
inline constexpr TChaineRessource kSRecapAbsences{"LettreType_SRecapAbsences", 77016,
                                                  "Récapitulatif des absences"};
inline constexpr TChaineRessource kSConvocationsConseils{"LettreType_SConvocationsConseils", 77017,
                                                         "Convocations aux conseils"};
inline constexpr TChaineRessource kSCertificatScolarite{"LettreType_SCertificatScolarite", 77018,
                                                        "Certificat de scolarité"};
inline constexpr TChaineRessource kSAbsenceEnvoi{"LettreType_SAbsenceEnvoi", 77019,
                                                 "1er envoi-Absence"};
inline constexpr TChaineRessource kSAbsenceRappel1{"LettreType_SAbsenceRappel1", 77020,
                                                   "1er rappel-Absence"};
inline constexpr TChaineRessource kSAbsenceRappel2{"LettreType_SAbsenceRappel2", 77021,
                                                   "2eme rappel-Absence"};
inline constexpr TChaineRessource kSRetardEnvoi{"LettreType_SRetardEnvoi", 77022,
                                                "1er envoi-Retard"};
inline constexpr TChaineRessource kSDevoirSup{"LettreType_SDevoirSup", 77023, "Devoir supl"};
inline constexpr TChaineRessource kSExclusionCours{"LettreType_SExclusionCours", 77024,
                                                   "Exclusion_cours"};
inline constexpr TChaineRessource kSRetenue{"LettreType_SRetenue", 77025, "Retenue"};
inline constexpr TChaineRessource kSTIG{"LettreType_STIG", 77026, "TIG"};
inline constexpr TChaineRessource kSAvertissement{"LettreType_SAvertissement", 77027,
                                                  "Avertissement"};
inline constexpr TChaineRessource kSBlame{"LettreType_SBlame", 77028, "Blâme"};
inline constexpr TChaineRessource kSExclusionDefinitive{"LettreType_SExclusionDefinitive", 77029,
                                                        "Exclusion définitive"};
inline constexpr TChaineRessource kSExclusionTemporaire{"LettreType_SExclusionTemporaire", 77030,
                                                        "Exclusion temporaire"};
inline constexpr TChaineRessource kSExclusionInternat{"LettreType_SExclusionInternat", 77031,
                                                      "Exclusion internat"};
inline constexpr TChaineRessource kSExclusionDP{"LettreType_SExclusionDP", 77032, "Exclusion DP"};
inline constexpr TChaineRessource kSCertifScolarite1{"LettreType_SCertifScolarite1", 77033,
                                                     "Certif_scolarité (1)"};
inline constexpr TChaineRessource kSCertifScolarite2{"LettreType_SCertifScolarite2", 77034,
                                                     "Certif_scolarité (2)"};
inline constexpr TChaineRessource kSDecharge{"LettreType_SDecharge", 77035, "Décharge"};
inline constexpr TChaineRessource kSASSR{"LettreType_SASSR", 77036, "ASSR"};
inline constexpr TChaineRessource kSVisiteMedicale{"LettreType_SVisiteMedicale", 77037,
                                                   "Visite médicale"};
inline constexpr TChaineRessource kSOrdreDeMission{"LettreType_SOrdreDeMission", 77038,
                                                   "Ordre de mission"};
inline constexpr TChaineRessource kSAbsencesStagiaire{"LettreType_SAbsencesStagiaire", 77039,
                                                      "Absences stagiaire"};
inline constexpr TChaineRessource kSConventionCLG{"LettreType_SConventionCLG", 77040,
                                                  "Convention stage CLG"};
inline constexpr TChaineRessource kSConventionLP{"LettreType_SConventionLP", 77041,
                                                 "Convention stage LP"};
inline constexpr TChaineRessource kSEspaceEntreprise{"LettreType_SEspaceEntreprise", 77042,
                                                     "Espace Entreprise"};
inline constexpr TChaineRessource kSEspaceAcademie{"LettreType_SEspaceAcademie", 77043,
                                                   "Espace Académie"};
inline constexpr TChaineRessource kSModeVieScolaire{"LettreType_SModeVieScolaire", 77044,
                                                    "Mode Vie Scolaire"};
inline constexpr TChaineRessource kSTaxeApprentissage{"LettreType_STaxeApprentissage", 77045,
                                                      "Taxe d'apprentissage"};
inline constexpr TChaineRessource kSMesureResponsabilisation{"LettreType_SMesureResponsabilisation",
                                                             77046, "Mesure de responsabilisation"};
inline constexpr TChaineRessource kSExclusionClasse{"LettreType_SExclusionClasse", 77047,
                                                    "Exclusion de classe"};
inline constexpr TChaineRessource kSAlerteParents{"LettreType_SAlerteParents", 77048,
                                                  "Alerte aux parents"};
inline constexpr TChaineRessource kSInfoSignalement{"LettreType_SInfoSignalement", 77049,
                                                    "Info signalement académie"};
inline constexpr TChaineRessource kSDossierIndividuel{"LettreType_SDossierIndividuel", 77050,
                                                      "Dossier individuel"};
inline constexpr TChaineRessource kSSignalementAcademique{"LettreType_SSignalementAcademique",
                                                          77051, "Signalement Académique"};

inline constexpr TChaineRessource kToutes[] = {kSSiteInternet,
                                               kSMotDePasse,
                                               kSEspaceParents,
                                               kSEspaceProfesseurs,
                                               kSDemandeRemplacement,
                                               kSRemplacement,
                                               kSRecapAbsences,
                                               kSConvocationsConseils,
                                               kSCertificatScolarite,
                                               kSAbsenceEnvoi,
                                               kSAbsenceRappel1,
                                               kSAbsenceRappel2,
                                               kSRetardEnvoi,
                                               kSDevoirSup,
                                               kSExclusionCours,
                                               kSRetenue,
                                               kSTIG,
                                               kSAvertissement,
                                               kSBlame,
                                               kSExclusionDefinitive,
                                               kSExclusionTemporaire,
                                               kSExclusionInternat,
                                               kSExclusionDP,
                                               kSCertifScolarite1,
                                               kSCertifScolarite2,
                                               kSDecharge,
                                               kSASSR,
                                               kSVisiteMedicale,
                                               kSOrdreDeMission,
                                               kSAbsencesStagiaire,
                                               kSConventionCLG,
                                               kSConventionLP,
                                               kSEspaceEntreprise,
                                               kSEspaceAcademie,
                                               kSModeVieScolaire,
                                               kSTaxeApprentissage,
                                               kSMesureResponsabilisation,
                                               kSExclusionClasse,
                                               kSAlerteParents,
                                               kSInfoSignalement,
                                               kSDossierIndividuel,
                                               kSSignalementAcademique};

}  // namespace calvane::chaines_lettre_type
