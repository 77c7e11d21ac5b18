/*
 * Turns two lists of operations into invocable interfaces, and the longer one also into a base
 * class whose operations all refuse. Each list is a macro that receives another macro and applies
 * it to every row of result type, name and parameters, so the interface, the overrides and the
 * refusing bodies all follow from one text. Many changes come in two forms: one for a single
 * teacher, returning nothing, and a Tableau form that takes a span of teacher numbers and returns
 * an IResultat. Creations hand the new number back through a TSortie parameter, and deletions take
 * sets naming what the caller accepts to lose.
 */
#pragma once

// The teachers' service of a school base, as the data server serves it: it creates, changes
// and deletes teachers with what hangs from them. The server reaches it through the base's
// list of services, by the method numbers of the list below, which travel on the wire.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"
#include "http/flux/FluxSerialisable.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/TypeStatutCours.h"

namespace calvane {

// The kinds of blocking data that the caller of a resource's deletion accepts to lose.
enum TypeForcageDonneeBloquanteSR : uint8_t {
  // The values have no explicit numbers, so they run from 0 here to 6 at the end, in a single
  // byte. Inserting or moving a kind renumbers those after it, which matters to whatever keeps or
  // exchanges the numbers. These are positions, not bit masks: several kinds are combined by
  // putting them in a TypesForcageDonneesBloquantesSR, not by joining the values with a bitwise
  // or.
  FDBSR_Notes,
  // A kind of its own: a set that holds only FDBSR_Notes does not hold this one, so a caller ready
  // to lose both must name both.
  FDBSR_Appreciations,
  FDBSR_Evaluations,
  FDBSR_Historiques,
  // Distinct from both FDBSR_Evaluations and FDBSR_Historiques. A set holding those two, values 2
  // and 3, still does not hold this one, value 4.
  FDBSR_EvaluationsHistoriques,
  FDBSR_Exercices,
  // The last value, 6. A new kind added after it leaves the existing numbers alone, but it must
  // also be added to the description below.
  FDBSR_PartitionSystem,
};
// Boost.Describe knows only the enumerators listed here. One that is added to the enum and
// forgotten in this list still compiles, but code that walks the description, for example to turn
// a value into its name, does not see it. The set type that follows is the form in which
// Supprimer, SupprimerTableau and SupprimerTous receive these kinds; an empty set accepts the loss
// of none of them.
BOOST_DESCRIBE_ENUM(TypeForcageDonneeBloquanteSR, FDBSR_Notes, FDBSR_Appreciations,
                    FDBSR_Evaluations, FDBSR_Historiques, FDBSR_EvaluationsHistoriques,
                    FDBSR_Exercices, FDBSR_PartitionSystem)
using TypesForcageDonneesBloquantesSR = TEnsemble<TypeForcageDonneeBloquanteSR>;

// The failed connection attempts of a teacher's accounts, as a parameter.
using TypeTableauTentativeConnexionCompteProfesseur = std::array<uint16_t, 11>;

// The photo of AffecterPhoto travels as a stream, which the caller keeps.
#define CALVANE_METHODES_IServiceProfesseur(M)                                                     \
  M(void, AffecterPhoto, (uint32_t, ANumeroProfesseur), (TFluxSerialisable*, AStream))             \
  M(void, CreerSurModele, (TypeProfesseur&, AProfesseur), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, CreerAvecInfosCompletAvecAuthEtContraintesDef, (const std::string&, ANom),               \
    (const std::string&, APrenom), (const std::string&, AAbreviationNom),                          \
    (const std::string&, AInfos), (int32_t, ANombreDoccurences), (uint32_t, ANumeroCivilite),      \
    (const std::string&, ANumeroIndividu), (uint32_t, ANumeroStatut),                              \
    (const TypeDuree&, AQuotiteAnnuelle), (const TypeDuree&, AQuotiteService),                     \
    (const TypeDuree&, AQuotiteServiceRendu), (const TypeDuree&, AMaxHeuresServices),              \
    (bool, ARemplacantPotentiel), (uint32_t, ANombreHeuresP1), (TDateTime, ADateNaissance),        \
    (uint32_t, ANumeroVilleNaissance), (const std::string&, ADiplome),                             \
    (const std::string&, ACommentaire), (const std::string&, ANumeroInsee),                        \
    (TDateTime, ADateEntreeEchelon), (double, ANoteInspection), (uint32_t, ANumeroInspecteur),     \
    (uint32_t, ANumeroMatierePref), (uint32_t, ANumeroAutorisation),                               \
    (uint32_t, ANumeroCoordonnees), (const std::string&, ANomJeuneFille),                          \
    (uint32_t, ANumeroGrade), (uint32_t, AEchelonGrade), (uint32_t, ANumeroModaliteAffectation),   \
    (uint32_t, ANumeroModaliteService), (uint32_t, ANumeroFonctionProf),                           \
    (uint32_t, ANumeroNatureSupport), (uint32_t, ANumeroDisciplineRecrut),                         \
    (TypeSupport, ASupport), (TDateTime, ADateGrade), (TDateTime, ADateAffectation),               \
    (TDateTime, ADateInspection), (uint32_t, ANumeroGeneration), (const std::string&, ANUMEN),     \
    (const std::string&, AParametresInternet), (bool, AConsultationCDTAutorisee),                  \
    (const std::string&, ACodeProfesseur), (TDateTime, ADateDerniereTentativeAuthentification),    \
    (const TypeTableauTentativeConnexionCompteProfesseur&, ATentativeConnexionCompteAvecEchec),    \
    (bool, ADestinataireInfosGenerales), (bool, ADestinataireInfosParent),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                        \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierSurModele, (uint32_t, ANumeroProfesseur), (TypeProfesseur&, AProfesseur),        \
    (bool, ATenterDeRestaurer))                                                                    \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiant, (uint32_t, ANumeroProfesseur),          \
    (TypeProfesseur&, AProfesseur), (TypeCoordonnees&, ACoordonnees),                              \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDateAuthentifiant))                    \
  M(void, ModifierSurModeleAvecAuthentifiant, (uint32_t, ANumeroProfesseur),                       \
    (TypeProfesseur&, AProfesseur), (TypeAuthentifiant&, AAuthentifiant),                          \
    (bool, AActualiserDateAuthentifiant))                                                          \
  M(void, ModifierNom, (uint32_t, ANumeroProfesseur), (const std::string&, ANom))                  \
  M(void, ModifierPrenom, (uint32_t, ANumeroProfesseur), (const std::string&, APrenom))            \
  M(void, ModifierAbreviationNom, (uint32_t, ANumeroProfesseur),                                   \
    (const std::string&, AAbreviationNom))                                                         \
  M(TRef<IResultat>, ModifierAbreviationNomTableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseurs), (const std::string&, AAbreviationNom),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierInfos, (uint32_t, ANumeroProfesseur), (const std::string&, AInfos))              \
  M(TRef<IResultat>, ModifierInfosTableau, (std::span<const uint32_t>, ATableauProfesseurs),       \
    (const std::string&, AInfos), (TypeOptionOperationTableau, AOption))                           \
  M(void, ModifierNumeroCoordonnees, (uint32_t, ANumeroProfesseur),                                \
    (uint32_t, ANumeroCoordonnees), (bool, AAvecSuppression))                                      \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroProfesseur), (TypeCoordonnees&, ACoordonnees))    \
  M(void, ModifierAdresse1, (uint32_t, ANumeroProfesseur), (const std::string&, AAdresse))         \
  M(void, ModifierAdresse2, (uint32_t, ANumeroProfesseur), (const std::string&, AAdresse))         \
  M(void, ModifierAdresse3, (uint32_t, ANumeroProfesseur), (const std::string&, AAdresse))         \
  M(void, ModifierAdresse4, (uint32_t, ANumeroProfesseur), (const std::string&, AAdresse))         \
  M(void, ModifierCodePostal, (uint32_t, ANumeroProfesseur), (const std::string&, ACodePostal))    \
  M(void, ModifierVille, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroVille))                  \
  M(TRef<IResultat>, ModifierVilleTableau, (std::span<const uint32_t>, ATableauProfesseur),        \
    (uint32_t, ANumeroVille), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierPays, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroPays))                    \
  M(TRef<IResultat>, ModifierPaysTableau, (std::span<const uint32_t>, ATableauProfesseurs),        \
    (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierTelephoneFixe, (uint32_t, ANumeroProfesseur),                                    \
    (const std::string&, ATelephoneFixe))                                                          \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroProfesseur),                                \
    (const std::string&, ATelephonePortable))                                                      \
  M(void, ModifierIndicatif, (uint32_t, ANumeroProfesseur), (const std::string&, AAIndicatif))     \
  M(void, ModifierEmail, (uint32_t, ANumeroProfesseur), (const std::string&, AEmail),              \
    (bool, ACorrDefautEmailAutorise))                                                              \
  M(TRef<IResultat>, ModifierEmailTableau, (std::span<const uint32_t>, ATableauProfesseurs),       \
    (const std::string&, AEmail), (bool, ACorrDefautEmailAutorise),                                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCivilite, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroCivilite))            \
  M(TRef<IResultat>, ModifierCiviliteTableau, (std::span<const uint32_t>, ATableauProfesseurs),    \
    (uint32_t, ANumeroCivilite), (TypeOptionOperationTableau, AOption))                            \
  M(void, AjouterDiscipline, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroDiscipline),         \
    (const TypeDuree&, AApportHoraire), (TSortie<uint32_t>, ANumeroCree))                          \
  M(void, AjouterDisciplines, (uint32_t, ANumeroProfesseur),                                       \
    (std::span<const uint32_t>, ANumerosDisciplines),                                              \
    (std::span<const TypeDuree>, AApportsHoraires))                                                \
  M(void, SubstituerDisciplinesParDisciplineNumeros, (uint32_t, ANumeroProfesseur),                \
    (std::span<const uint32_t>, ANumerosDisciplines),                                              \
    (std::span<const TypeDuree>, AApportsHoraires), (bool, AMajQuotiteService))                    \
  M(TRef<IResultat>, SubstituerDisciplinesParDisciplineNumerosTableau,                             \
    (std::span<const uint32_t>, ANumerosProfesseurs),                                              \
    (std::span<const uint32_t>, ANumerosDisciplines),                                              \
    (std::span<const TypeDuree>, AApportsHoraires), (bool, AMajQuotiteService),                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierApportHoraireDiscipline, (uint32_t, ANumeroProfesseur),                          \
    (uint32_t, ANumeroDiscipline), (const TypeDuree&, AApportHoraire))                             \
  M(void, ModifierTravailEnDemiJournee, (uint32_t, ANumeroProfesseur),                             \
    (bool, ATravailEnDemiJournee))                                                                 \
  M(TRef<IResultat>, ModifierTravailEnDemiJourneeTableau,                                          \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, ATravailEnDemiJournee),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierQuotiteAnnuelle, (uint32_t, ANumeroProfesseur),                                  \
    (const TypeDuree&, AQuotiteAnnuelle))                                                          \
  M(TRef<IResultat>, ModifierQuotiteAnnuelleTableau,                                               \
    (std::span<const uint32_t>, ATableauProfesseurs), (const TypeDuree&, AQuotiteAnnuelle),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierQuotiteService, (uint32_t, ANumeroProfesseur),                                   \
    (const TypeDuree&, AQuotiteService))                                                           \
  M(TRef<IResultat>, ModifierQuotiteServiceTableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseurs), (const TypeDuree&, AQuotiteService),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierQuotiteServiceRendu, (uint32_t, ANumeroProfesseur),                              \
    (const TypeDuree&, AQuotiteServiceRendu))                                                      \
  M(void, ModifierMaxHeuresParJour, (uint32_t, ANumeroProfesseur), (uint32_t, AMaxHeuresParJour))  \
  M(TRef<IResultat>, ModifierMaxHeuresParJourTableau,                                              \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AMaxHeuresParJour),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMaxHeuresMatin, (uint32_t, ANumeroProfesseur), (uint32_t, AMaxHeuresMatin))      \
  M(TRef<IResultat>, ModifierMaxHeuresMatinTableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AMaxHeuresMatin),                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMaxHeuresApresMidi, (uint32_t, ANumeroProfesseur),                               \
    (uint32_t, AMaxHeuresApresMidi))                                                               \
  M(TRef<IResultat>, ModifierMaxHeuresApresMidiTableau,                                            \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AMaxHeuresApresMidi),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMaxHeuresServices, (uint32_t, ANumeroProfesseur),                                \
    (const TypeDuree&, AMaxHeuresServices))                                                        \
  M(TRef<IResultat>, ModifierMaxHeuresServicesTableau,                                             \
    (std::span<const uint32_t>, ATableauProfesseurs), (const TypeDuree&, AMaxHeuresServices),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMaxMatinsTravailles, (uint32_t, ANumeroProfesseur),                              \
    (uint32_t, AMaxMatinsTravailles))                                                              \
  M(TRef<IResultat>, ModifierMaxMatinsTravaillesTableau,                                           \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AMaxMatinsTravailles),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMaxApresMidisTravailles, (uint32_t, ANumeroProfesseur),                          \
    (uint32_t, AMaxApresMidisTravailles))                                                          \
  M(TRef<IResultat>, ModifierMaxApresMidisTravaillesTableau,                                       \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AMaxApresMidisTravailles),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierJoursLibresGarantis, (uint32_t, ANumeroProfesseur),                              \
    (uint32_t, AJoursLibresGarantis))                                                              \
  M(TRef<IResultat>, ModifierJoursLibresGarantisTableau,                                           \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AJoursLibresGarantis),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDemiJoursLibresGarantis, (uint32_t, ANumeroProfesseur),                          \
    (uint32_t, ADemiJoursLibresGarantis))                                                          \
  M(TRef<IResultat>, ModifierDemiJoursLibresGarantisTableau,                                       \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ADemiJoursLibresGarantis),        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierStatut, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroStatut))                \
  M(TRef<IResultat>, ModifierStatutTableau, (std::span<const uint32_t>, ATableauProfesseurs),      \
    (uint32_t, ANumeroStatut), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierSallePreferentielle, (uint32_t, ANumeroProfesseur),                              \
    (uint32_t, ANumeroSallePreferentielle))                                                        \
  M(TRef<IResultat>, ModifierSallePreferentielleTableau,                                           \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroSallePreferentielle),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierRemplacantPotentiel, (uint32_t, ANumeroProfesseur),                              \
    (bool, ARemplacantPotentiel))                                                                  \
  M(TRef<IResultat>, ModifierRemplacantPotentielTableau,                                           \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, ARemplacantPotentiel),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNombreHeuresP1, (uint32_t, ANumeroProfesseur), (uint32_t, ANombreHeuresP1))      \
  M(TRef<IResultat>, ModifierNombreHeuresP1Tableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANombreHeuresP1),                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateNaissance, (uint32_t, ANumeroProfesseur), (TDateTime, ADateNaissance))       \
  M(void, ModifierVilleNaissance, (uint32_t, ANumeroProfesseur),                                   \
    (uint32_t, ANumeroVilleNaissance))                                                             \
  M(TRef<IResultat>, ModifierVilleNaissanceTableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseur), (uint32_t, ANumeroVilleNaissance),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDiplome, (uint32_t, ANumeroProfesseur), (const std::string&, ADiplome))          \
  M(TRef<IResultat>, ModifierDiplomeTableau, (std::span<const uint32_t>, ATableauProfesseur),      \
    (const std::string&, ADiplome), (TypeOptionOperationTableau, AOption))                         \
  M(void, ModifierCommentaire, (uint32_t, ANumeroProfesseur), (const std::string&, ACommentaire))  \
  M(void, ModifierDateEntreeEchelon, (uint32_t, ANumeroProfesseur),                                \
    (TDateTime, ADateEntreeEchelon))                                                               \
  M(TRef<IResultat>, ModifierDateEntreeEchelonTableau,                                             \
    (std::span<const uint32_t>, ATableauProfesseur), (TDateTime, ADateEntreeEchelon),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNoteInspection, (uint32_t, ANumeroProfesseur), (double, ANoteInspection))        \
  M(void, ModifierInspecteur, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroInspecteur))        \
  M(void, ModifierNumeroInsee, (uint32_t, ANumeroProfesseur), (const std::string&, AInsee))        \
  M(void, ModifierMatierePref, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroMatiere))          \
  M(TRef<IResultat>, ModifierMatierePrefTableau, (std::span<const uint32_t>, ATableauProfesseurs), \
    (uint32_t, ANumeroMatiere), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierAccepteSMS, (uint32_t, ANumeroProfesseur), (bool, AAccepteSMS))                  \
  M(TRef<IResultat>, ModifierAccepteSMSTableau, (std::span<const uint32_t>, ATableauProfesseurs),  \
    (bool, AAccepteSMS), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierJoursEcourtesMatin, (uint32_t, ANumeroProfesseur),                               \
    (uint32_t, AJoursEcourtesMatin))                                                               \
  M(TRef<IResultat>, ModifierJoursEcourtesMatinTableau,                                            \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AJoursEcourtesMatin),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierHeuresEcourteesMatin, (uint32_t, ANumeroProfesseur),                             \
    (uint32_t, AHeuresEcourteesMatin))                                                             \
  M(TRef<IResultat>, ModifierHeuresEcourteesMatinTableau,                                          \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AHeuresEcourteesMatin),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierJoursEcourtesApresMidi, (uint32_t, ANumeroProfesseur),                           \
    (uint32_t, AJoursEcourtesApresMidi))                                                           \
  M(TRef<IResultat>, ModifierJoursEcourtesApresMidiTableau,                                        \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AJoursEcourtesApresMidi),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierHeuresEcourteesApresMidi, (uint32_t, ANumeroProfesseur),                         \
    (uint32_t, AHeuresEcourteesApresMidi))                                                         \
  M(TRef<IResultat>, ModifierHeuresEcourteesApresMidiTableau,                                      \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AHeuresEcourteesApresMidi),       \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierJoursConcernesDemiPension, (uint32_t, ANumeroProfesseur),                        \
    (TypeJoursSemaine, AJoursConcernesDemiPension))                                                \
  M(void, AjouterOuRetirerJoursDansJoursConcernesDemiPension, (uint32_t, ANumeroProfesseur),       \
    (TypeJoursSemaine, AJours), (bool, AAjout))                                                    \
  M(void, ModifierAutorisation, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroAutorisation))    \
  M(TRef<IResultat>, ModifierAutorisationTableau,                                                  \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroAutorisationProfesseur),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterContraintesInitiales, (uint32_t, ANumeroProfesseur))                             \
  M(void, ModifierLoginInternet, (uint32_t, ANumeroProfesseur), (const TypeLoginChiffre&, ALogin)) \
  M(void, ModifierLoginInternetSelonMode, (uint32_t, ANumeroProfesseur),                           \
    (TypeModeCalculLogin, AModeLogin))                                                             \
  M(TRef<IResultat>, ModifierLoginInternetSelonModeTableau,                                        \
    (std::span<const uint32_t>, ATableauProfesseurs), (TypeModeCalculLogin, AModeLogin),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMotDePasseInternet, (uint32_t, ANumeroProfesseur),                               \
    (const TypeMotDePasseChiffre&, AMotDePasseInternet), (bool, AMasquerLeMot))                    \
  M(TRef<IResultat>, ModifierMotDePasseInternetTableau,                                            \
    (std::span<const uint32_t>, ATableauProfesseurs),                                              \
    (const TypeMotDePasseChiffre&, AMotDePasseInternet), (bool, AMasquerLeMot),                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAleatoirementMotDePasseInternet, (uint32_t, ANumeroProfesseur),                  \
    (bool, AMasquerLeMot), (uint32_t, ATailleMotDePasse))                                          \
  M(TRef<IResultat>, ModifierAleatoirementMotDePasseInternetTableau,                               \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, AMasquerLeMot),                       \
    (uint32_t, ATailleMotDePasse), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierAuthentifiant, (uint32_t, ANumeroProfesseur),                                    \
    (TypeAuthentifiant&, AAuthentifiant), (bool, AActualiserDate))                                 \
  M(void, ModifierAuthentifiantENT, (uint32_t, ANumeroProfesseur),                                 \
    (TypeAuthentifiant&, AAuthentifiantENT), (bool, AActualiserDate))                              \
  M(void, ModifierAuthentifiantCAS, (uint32_t, ANumeroProfesseur),                                 \
    (TypeAuthentifiant&, AAuthentifiantCAS), (bool, AActualiserDate))                              \
  M(void, ModifierAuthentifiantIManuel, (uint32_t, ANumeroProfesseur),                             \
    (const TypeLoginChiffre&, ALoginIManuel))                                                      \
  M(void, ModifierAuthentifiantDalvarin, (uint32_t, ANumeroProfesseur),                            \
    (TypeAuthentifiant&, AAuthentifiantDalvarin), (bool, AActualiserDate))                         \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroProfesseur),                           \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                        \
  M(void, ModifierMotDePasseDalvarin, (uint32_t, ANumeroProfesseur),                               \
    (const TypeMotDePasseChiffre&, AMotDePasse), (bool, AMasquerLeMot))                            \
  M(TRef<IResultat>, ModifierMotDePasseDalvarinTableau,                                            \
    (std::span<const uint32_t>, ATableauProfesseurs), (const TypeMotDePasseChiffre&, AMotDePasse), \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierLoginENT, (uint32_t, ANumeroProfesseur), (const TypeLoginChiffre&, ALogin))      \
  M(void, ModifierLoginENTSelonMode, (uint32_t, ANumeroProfesseur),                                \
    (TypeModeCalculLogin, AModeLogin))                                                             \
  M(TRef<IResultat>, ModifierLoginENTSelonModeTableau,                                             \
    (std::span<const uint32_t>, ATableauProfesseurs), (TypeModeCalculLogin, AModeLogin),           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroProfesseur), (const TypeLoginChiffre&, ALoginCAS))   \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroProfesseur),                      \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(void, ModifierNomJeuneFille, (uint32_t, ANumeroProfesseur),                                    \
    (const std::string&, ANomJeuneFille))                                                          \
  M(void, ModifierGrade, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroGrade))                  \
  M(TRef<IResultat>, ModifierGradeTableau, (std::span<const uint32_t>, ATableauProfesseurs),       \
    (uint32_t, ANumeroGrade), (TypeOptionOperationTableau, AOption))                               \
  M(void, ModifierEchelonGrade, (uint32_t, ANumeroProfesseur), (uint32_t, AEchelonGrade))          \
  M(TRef<IResultat>, ModifierEchelonGradeTableau,                                                  \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, AEchelonGrade),                   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierModaliteAffectation, (uint32_t, ANumeroProfesseur),                              \
    (uint32_t, ANumeroModaliteAffectation))                                                        \
  M(TRef<IResultat>, ModifierModaliteAffectationTableau,                                           \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroModaliteAffectation),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierModaliteService, (uint32_t, ANumeroProfesseur),                                  \
    (uint32_t, ANumeroModaliteService))                                                            \
  M(TRef<IResultat>, ModifierModaliteServiceTableau,                                               \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroModaliteService),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierFonctionProf, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroFonctionProf))    \
  M(TRef<IResultat>, ModifierFonctionProfTableau,                                                  \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroFonctionProf),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNatureSupport, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroNatureSupport))  \
  M(TRef<IResultat>, ModifierNatureSupportTableau,                                                 \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroNatureSupport),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDisciplineRecrut, (uint32_t, ANumeroProfesseur),                                 \
    (uint32_t, ANumeroDisciplineRecrut))                                                           \
  M(TRef<IResultat>, ModifierDisciplineRecrutTableau,                                              \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroDisciplineRecrut),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierSupport, (uint32_t, ANumeroProfesseur), (TypeSupport, ASupport))                 \
  M(TRef<IResultat>, ModifierSupportTableau, (std::span<const uint32_t>, ATableauProfesseurs),     \
    (TypeSupport, ASupport), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierDateGrade, (uint32_t, ANumeroProfesseur), (TDateTime, ADateGrade))               \
  M(TRef<IResultat>, ModifierDateGradeTableau, (std::span<const uint32_t>, ATableauProfesseurs),   \
    (TDateTime, ADateGrade), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierDateAffectation, (uint32_t, ANumeroProfesseur), (TDateTime, ADateAffectation))   \
  M(TRef<IResultat>, ModifierDateAffectationTableau,                                               \
    (std::span<const uint32_t>, ATableauProfesseurs), (TDateTime, ADateAffectation),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateInspection, (uint32_t, ANumeroProfesseur), (TDateTime, ADateInspection))     \
  M(TRef<IResultat>, ModifierDateInspectionTableau,                                                \
    (std::span<const uint32_t>, ATableauProfesseurs), (TDateTime, ADateInspection),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNumeroGeneration, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroGeneration))  \
  M(TRef<IResultat>, ModifierNumeroGenerationTableau,                                              \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ANumeroGeneration),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNUMEN, (uint32_t, ANumeroProfesseur), (const std::string&, ANUMEN))              \
  M(void, ModifierAutorisationConsultationCDT, (uint32_t, ANumeroProfesseur), (bool, AAutoriser))  \
  M(TRef<IResultat>, ModifierAutorisationConsultationCDTTableau,                                   \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, AAutoriser),                          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierParametresInternet, (uint32_t, ANumeroProfesseur),                               \
    (const std::string&, AParametresInternet))                                                     \
  M(void, ModifierDateDerniereModificationMotDePasseInternet, (uint32_t, ANumeroProfesseur),       \
    (TDateTime, ADateDerniereModificationMotDePasse))                                              \
  M(void, ModifierDateDerniereConnexionInternet, (uint32_t, ANumeroProfesseur),                    \
    (TDateTime, ADate))                                                                            \
  M(void, ModifierDateDerniereTentativeConnexionCompteAvecEchec, (uint32_t, ANumeroProfesseur),    \
    (TDateTime, ADateDerniereTentative))                                                           \
  M(void, ModifierAccepteEmail, (uint32_t, ANumeroProfesseur), (bool, AAccepteEmail))              \
  M(TRef<IResultat>, ModifierAccepteEmailTableau,                                                  \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, AAccepte),                            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierAccepteCourrier, (uint32_t, ANumeroProfesseur), (bool, AAccepteCourrier))        \
  M(TRef<IResultat>, ModifierAccepteCourrierTableau,                                               \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, AAccepte),                            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDestinataireInfosGenerales, (uint32_t, ANumeroProfesseur),                       \
    (bool, ADestinataireInfosGenerales))                                                           \
  M(TRef<IResultat>, ModifierDestinataireInfosGeneralesTableau,                                    \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, ADestinataireInfosGenerales),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDestinataireInfosParent, (uint32_t, ANumeroProfesseur),                          \
    (bool, ADestinataireInfosParent))                                                              \
  M(TRef<IResultat>, ModifierDestinataireInfosParentTableau,                                       \
    (std::span<const uint32_t>, ATableauProfesseurs), (bool, ADestinataireInfosParent),            \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierIDNathan, (uint32_t, ANumeroProfesseur), (const std::string&, AIDNathan))        \
  M(TRef<IResultat>, ReInitialiserContraintesTableau,                                              \
    (std::span<const uint32_t>, ATableauProfesseurs), (TypeOptionOperationTableau, AOption))       \
  M(TRef<IResultat>, ModifierJoursConcernesDemiPensionTableau,                                     \
    (std::span<const uint32_t>, ATableauProfesseurs),                                              \
    (TypeJoursSemaine, AJoursConcernesDemiPension), (TypeOptionOperationTableau, AOption))         \
  M(TRef<IResultat>, AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau,                    \
    (std::span<const uint32_t>, ATableauProfesseurs), (TypeJoursSemaine, AJours), (bool, AAjout),  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, AffecterMotDePasseDalvarinAleatoireTableau,                                   \
    (std::span<const uint32_t>, ATableauProfesseurs), (uint32_t, ATailleMotDePasse),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, InitialiserMotDePasseDalvarinTableau,                                         \
    (std::span<const uint32_t>, ATableauProfesseurs))                                              \
  M(void, SupprimerPhoto, (uint32_t, ANumeroProfesseur))                                           \
  M(TRef<IResultat>, SupprimerPhotoPourTableau, (std::span<const uint32_t>, ATableauProfesseurs),  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, Supprimer, (uint32_t, ANumeroProfesseur),                                                \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut))                                         \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauProfesseurs),           \
    (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),                                  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))  \
  M(TRef<IResultat>, SupprimerTous, (TypesForcageDonneesBloquantesSR, ADonneesBloquantesAForcer),  \
    (TypeEnsembleStatut, AForcerSuppressionCoursDeStatut), (TypeOptionOperationTableau, AOption))  \
  M(void, OterDiscipline, (uint32_t, ANumeroProfesseur), (uint32_t, ANumeroDiscipline))            \
  M(TRef<IResultat>, OterDisciplineTableau, (std::span<const uint32_t>, ANumerosProfesseurs),      \
    (uint32_t, ANumeroDiscipline), (TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, OterDisciplines, (uint32_t, ANumeroProfesseur),                               \
    (std::span<const uint32_t>, ANumerosDisciplines), (TypeOptionOperationTableau, AOption))
// Expands the whole list into the interface. Because the method numbers belong to the list and
// travel on the wire, both ends need the same rows in the same order. Each parameter is a pair of
// type and name in parentheses, and the type must contain no comma outside parentheses, since the
// macros that take a pair apart expect exactly two arguments: std::array<uint16_t, 11> written in
// a row would count as two types, which its alias avoids. Models passed by non-const reference,
// such as TypeProfesseur&, may be changed by the call, so a caller should not count on its copy
// staying as it was.
CALVANE_INTERFACE_INVOCABLE(IServiceProfesseur, ::calvane::IInterface,
                            "{EC6B8085-A288-4704-8259-1B63EF9B8D09}",
                            CALVANE_METHODES_IServiceProfesseur);

// The teachers' photos: one photo's bytes, or the bundle of several (count, then each teacher's
// Ident and his photo as a length and its bytes).
#define CALVANE_METHODES_IServicePhotoProfesseur(M)                                                \
  M(void, LirePhoto, (uint32_t, ANumeroProfesseur), (TSortie<std::vector<uint8_t>>, AStreamPhoto)) \
  M(void, LirePhotos, (const std::vector<uint32_t>&, ANumerosProfesseurs),                         \
    (TSortie<std::vector<uint8_t>>, AStreamPhotos))
// A separate interface with its own identifier, which must stay different from the one above. It
// only reads: a photo is set with AffecterPhoto and removed with SupprimerPhoto or
// SupprimerPhotoPourTableau, all in IServiceProfesseur. Both operations return nothing and hand
// their bytes back through the TSortie parameter. The refusing base class below does not cover
// this interface, so a class that serves photos has to define both operations itself.
CALVANE_INTERFACE_INVOCABLE(IServicePhotoProfesseur, ::calvane::IInterface,
                            "{6C9847D7-EDB5-466B-ADD4-524430D5386F}",
                            CALVANE_METHODES_IServicePhotoProfesseur);

// Turns one row of the list into the declaration of an overriding method. The variable arguments
// are the row's parameter pairs, which CALVANE_PP_LISTE goes through one by one; the lone
// underscore fills the extra argument that the per-parameter macro receives and does not need. The
// row Creer thus declares a void Creer with two strings and the output number. The word override
// makes the compiler reject a declaration that departs from the interface. The macro is undefined
// again after its single use, so it does not reach the files that include this header.
#define CALVANE_PP_DECLARER_SURCHARGE_PROFESSEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// A teacher whose grades, appraisals or evaluations the caller does not force stays.
class EErreurSuppressionProfesseurAvecNotes : public EExceptionSerialisable {
  // Names the class and its direct base, so both must follow if the class is renamed or derived
  // from another exception. EnregistrerServiceProfesseur names the class too, when it declares its
  // description.
  CALVANE_EXCEPTION_SERIALISABLE(EErreurSuppressionProfesseurAvecNotes, EExceptionSerialisable)
 public:
  // Takes no argument and has one fixed text, which tells neither the teacher's number nor which
  // of the three kinds of data stood in the way. Code that catches it during work on several
  // teachers must know from its own context which one was concerned.
  EErreurSuppressionProfesseurAvecNotes()
      : EExceptionSerialisable(
            "Suppression d'un professeur avec des notes, appréciations ou évaluations") {}
};

// Every operation of the teachers' service refuses with EOperationNonApplicable naming it: the
// base of a service that serves only some of them.
class TServiceProfesseurNonApplicable : public virtual IServiceProfesseur {
 public:
  // Declares an override for each row, so the class has no pure operation left from the list and a
  // derived service overrides only what it serves. An operation it forgets therefore compiles and
  // shows only when called: a service that overrides just Creer answers Supprimer with the
  // exception text ending in IServiceProfesseur.Supprimer. Operations that return an IResultat
  // throw as well, rather than return a result that describes the refusal. The virtual inheritance
  // lets a derived class that also reaches IServiceProfesseur virtually by another path share one
  // interface subobject, so these overrides serve both paths.
  CALVANE_METHODES_IServiceProfesseur(CALVANE_PP_DECLARER_SURCHARGE_PROFESSEUR)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_PROFESSEUR

// Declares the descriptions of both interfaces, which the base's proxies are made from.
void EnregistrerServiceProfesseur();

}  // namespace calvane
