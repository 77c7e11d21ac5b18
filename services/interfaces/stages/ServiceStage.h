/*
 * Declares four interfaces that together cover internships: the internship itself, its follow-up
 * entries, the sessions that internships belong to, and the historical sessions. Each has its own
 * method list, which CALVANE_INTERFACE_INVOCABLE turns into a class. They refer to each other by
 * number: a session's ANumeroCree is what IServiceStage takes as ANumeroSessionDeStage, and an
 * internship's is what IServiceSuiviStage takes as ANumeroStage. A session therefore has to exist
 * before an internship can be put in it, and an internship before it can be followed up.
 */
#pragma once

// The services of the pupils' internships and of their follow-up entries, found in the base's
// list of service proxies. An internship keeps its periods, the pupil's planned meal absences on
// them and its session's class links in step. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// An internship holds its current session and its historical session apart, each with its own
// Modifier and Enlever calls, so changing one does not stand for changing the other.
// AAvecGestionRelationsRessources is asked for when the session is set, singly or by array, but
// the Enlever calls have no such flag. ModifierSujetDeStage takes the number of a subject, while
// ModifierSujetDetaille takes free text. Creer has four uint32_t in a row (session, pupil,
// company, subject), and a swapped pair still compiles. Calls with an AOption return an IResultat;
// the others return void.
#define CALVANE_METHODES_IServiceStage(M)                                                         \
  M(void, CreerSurModele, (TypeStage&, AStage), (TSortie<uint32_t>, ANumeroCree))                 \
  M(void, Creer, (uint32_t, ANumeroSessionDeStage), (uint32_t, ANumeroEleve),                     \
    (uint32_t, ANumeroEntreprise), (uint32_t, ANumeroSujetDeStage),                               \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierNumeroSessionDeStage, (uint32_t, ANumeroStage),                                 \
    (uint32_t, ANumeroSessionDeStage), (bool, AAvecGestionRelationsRessources))                   \
  M(TRef<IResultat>, ModifierNumerosSessionDeStageTableau,                                        \
    (const std::vector<uint32_t>&, ATableauStage), (uint32_t, ANumeroSessionDeStage),             \
    (bool, AAvecGestionRelationsRessources), (TypeOptionOperationTableau, AOption))               \
  M(void, ModifierDates, (uint32_t, ANumeroStage),                                                \
    (const std::vector<TypeIntervalDateTime>&, ADates), (TDateTime, ADateReferente))              \
  M(void, ModifierSujetDetaille, (uint32_t, ANumeroStage), (const std::string&, ASujetDetaille))  \
  M(void, ModifierModalitesConcertation, (uint32_t, ANumeroStage),                                \
    (const std::string&, AModalitesConcertation))                                                 \
  M(void, ModifierObjectifs, (uint32_t, ANumeroStage), (const std::string&, AObjectifs))          \
  M(void, ModifierActivitesPrevues, (uint32_t, ANumeroStage),                                     \
    (const std::string&, AActivitesPrevues))                                                      \
  M(void, ModifierCompetencesVisees, (uint32_t, ANumeroStage),                                    \
    (const std::string&, ACompetencesVisees))                                                     \
  M(void, ModifierModalitesEvaluation, (uint32_t, ANumeroStage),                                  \
    (const std::string&, AModalitesEvaluation))                                                   \
  M(void, ModifierCommentaire, (uint32_t, ANumeroStage), (const std::string&, ACommentaire))      \
  M(void, ModifierSignatureConvention, (uint32_t, ANumeroStage), (bool, ASignatureConvention))    \
  M(void, ModifierOffreDeStage, (uint32_t, ANumeroStage), (uint32_t, ANumeroOffreDeStage))        \
  M(void, ModifierSujetDeStage, (uint32_t, ANumeroStage), (uint32_t, ANumeroSujetDeStage))        \
  M(void, ModifierEntreprise, (uint32_t, ANumeroStage), (uint32_t, ANumeroEntreprise))            \
  M(void, ModifierDateInterruption, (uint32_t, ANumeroStage), (TDateTime, ADateInterruption))     \
  M(TRef<IResultat>, ModifierSujetDeStageTableau, (const std::vector<uint32_t>&, ATableauStages), \
    (uint32_t, ANumeroSujetDeStage), (TypeOptionOperationTableau, AOption))                       \
  M(void, ModifierNumeroSessionStageHistorique, (uint32_t, ANumeroStage),                         \
    (uint32_t, ANumeroSessionStageHistorique))                                                    \
  M(TRef<IResultat>, ModifierNumeroSessionStageHistoriqueTableau,                                 \
    (const std::vector<uint32_t>&, ATableauStages), (uint32_t, ANumeroSessionStageHistorique),    \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, EnleverEntrepriseDeStage, (uint32_t, ANumeroStage))                                     \
  M(void, EnleverSujetDeStage, (uint32_t, ANumeroStage))                                          \
  M(void, EnleverSessionDeStage, (uint32_t, ANumeroStage))                                        \
  M(TRef<IResultat>, EnleverSessionDeTableauStages,                                               \
    (const std::vector<uint32_t>&, ATableauStages), (TypeOptionOperationTableau, AOption))        \
  M(void, EnleverSessionDeStageHistorique, (uint32_t, ANumeroStage))                              \
  M(TRef<IResultat>, EnleverSessionHistoriqueDeTableauStages,                                     \
    (const std::vector<uint32_t>&, ATableauStages), (TypeOptionOperationTableau, AOption))        \
  M(void, Supprimer, (uint32_t, ANumeroStage))                                                    \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauStages),            \
    (TypeOptionOperationTableau, AOption))
// The list is named without parentheses, so the preprocessor does not expand it here but hands it
// over whole, for the macro to apply with an M of its own. The types in the entries are looked up
// at that expansion, not at the #define, so their headers must be included before this point. The
// base is fully qualified and resolves in whatever scope the macro uses it.
CALVANE_INTERFACE_INVOCABLE(IServiceStage, ::calvane::IInterface,
                            "{4BC54337-7396-4C0E-A214-8122248214E7}",
                            CALVANE_METHODES_IServiceStage);

// The author of a follow-up entry is a genre and a number together: the same number under another
// genre is another person. ModifierIndividu therefore takes both in one call, and there is no call
// to change only one of them. The tutor is set apart from the author, by ModifierMaitreDeStage.
// Creer receives neither place, comment, letter type nor SMS type, so an entry made with it gets
// these from the Modifier calls that follow, under the number returned in ANumeroCree. Letter and
// SMS types can also be set on a whole array of entries, with one value for all of them.
#define CALVANE_METHODES_IServiceSuiviStage(M)                                                    \
  M(void, CreerSurModele, (TypeSuiviStage&, ASuiviStage), (TSortie<uint32_t>, ANumeroCree))       \
  M(void, Creer, (uint32_t, ANumeroStage), (uint32_t, ANumeroObjetDossier), (TDateTime, ADate),   \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu),                       \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, ModifierDate, (uint32_t, ANumeroSuiviStage), (TDateTime, ADate))                        \
  M(void, ModifierObjetDossier, (uint32_t, ANumeroSuiviStage), (uint32_t, ANumeroObjetDossier))   \
  M(void, ModifierLieuDossier, (uint32_t, ANumeroSuiviStage), (uint32_t, ANumeroLieuDossier))     \
  M(void, ModifierCommentaire, (uint32_t, ANumeroSuiviStage), (const std::string&, ACommentaire)) \
  M(void, ModifierLettreType, (uint32_t, ANumeroSuiviStage), (uint32_t, ANumeroLettreType))       \
  M(TRef<IResultat>, ModifierLettreTypeTableau,                                                   \
    (const std::vector<uint32_t>&, ATableauSuivisStage), (uint32_t, ANumeroLettreType),           \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(void, ModifierSMSType, (uint32_t, ANumeroSuiviStage), (uint32_t, ANumeroSMSType))             \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (const std::vector<uint32_t>&, ATableauSuivisStage), \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierMaitreDeStage, (uint32_t, ANumeroSuiviStage), (uint32_t, ANumeroMaitreDeStage)) \
  M(void, ModifierIndividu, (uint32_t, ANumeroSuiviStage),                                        \
    (TypeGenreIndividuAuteur, AGenreIndividu), (uint32_t, ANumeroIndividu))                       \
  M(void, ModifierPublicationWeb, (uint32_t, ANumeroSuiviStage), (bool, APublicationWeb))         \
  M(void, Supprimer, (uint32_t, ANumeroSuiviStage))                                               \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSuiviStage),        \
    (TypeOptionOperationTableau, AOption))
// IServiceSuiviStage and IServiceStage both have a ModifierCommentaire with the same parameter
// types, a uint32_t and a string. The compiler cannot tell an internship's number from an entry's,
// so passing one to the wrong interface goes unnoticed at build time.
CALVANE_INTERFACE_INVOCABLE(IServiceSuiviStage, ::calvane::IInterface,
                            "{521257AB-6C71-406E-B0FE-38A94DC84E08}",
                            CALVANE_METHODES_IServiceSuiviStage);

// Creer takes only the label. The internship type and the dates follow through ModifierTypeDeStage
// and ModifierDates, so between these calls the session exists without them having been given.
// ModifierDates takes the whole vector of intervals, as there is no call to add or remove a single
// one. Unlike its namesake in IServiceStage, it has no ADateReferente.
#define CALVANE_METHODES_IServiceSessionDeStage(M)                                                \
  M(void, CreerSurModele, (TypeSessionDeStage&, ASessionDeStage),                                 \
    (TSortie<uint32_t>, ANumeroCree))                                                             \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierLibelle, (uint32_t, ANumeroSessionDeStage), (const std::string&, ALibelle))     \
  M(void, ModifierTypeDeStage, (uint32_t, ANumeroSessionDeStage), (uint32_t, ANumeroTypeDeStage)) \
  M(void, ModifierDates, (uint32_t, ANumeroSessionDeStage),                                       \
    (const std::vector<TypeIntervalDateTime>&, ADates))                                           \
  M(void, Supprimer, (uint32_t, ANumeroSessionDeStage))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauSessionsDeStage),   \
    (TypeOptionOperationTableau, AOption))
// This identifier must differ from those of the other interfaces: a block copied to start a new
// interface needs a new one, as well as its own method list.
CALVANE_INTERFACE_INVOCABLE(IServiceSessionDeStage, ::calvane::IInterface,
                            "{F8EF4760-BF0A-4516-8F59-5FA9AEAC68DB}",
                            CALVANE_METHODES_IServiceSessionDeStage);

// A historical session receives its label, type and year together at creation, and the list has no
// Modifier call. Through this interface a wrong year is therefore put right by creating another
// session and deleting the first. Internships that pointed to the old one then need the new
// ANumeroCree, through ModifierNumeroSessionStageHistorique of IServiceStage or its array form.
#define CALVANE_METHODES_IServiceSessionDeStageHistorique(M)                          \
  M(void, CreerSurModele, (TypeSessionDeStageHistorique&, ASessionDeStageHistorique), \
    (TSortie<uint32_t>, ANumeroCree))                                                 \
  M(void, Creer, (const std::string&, ALibelle), (uint32_t, ANumeroTypeDeStage),      \
    (int32_t, AAnnee), (TSortie<uint32_t>, ANumeroCree))                              \
  M(void, Supprimer, (uint32_t, ANumeroSessionDeStageHistorique))                     \
  M(TRef<IResultat>, SupprimerTableau,                                                \
    (const std::vector<uint32_t>&, ATableauSessionsDeStageHistorique),                \
    (TypeOptionOperationTableau, AOption))
// Historical sessions have their own interface and their own table type, so a number returned here
// belongs in ANumeroSessionStageHistorique and not in ANumeroSessionDeStage. Both are plain
// uint32_t, and the compiler accepts either in place of the other.
CALVANE_INTERFACE_INVOCABLE(IServiceSessionDeStageHistorique, ::calvane::IInterface,
                            "{656E5089-D3C1-4E57-8488-38510C0B8D98}",
                            CALVANE_METHODES_IServiceSessionDeStageHistorique);

}  // namespace calvane
