#pragma once

// The record-level substitute service of a school base, as the substitute facade and the
// course services reach it: found in the base's list of services at each call.

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/eleves/ServiceSubstitut.h"

namespace calvane {

enum TypeTransfertAmenagements : uint8_t {
  cTransfertFractionnementCompactage,
  cTransfertPereVers1erFils,
  cTransfertCopie1erFilsVersFreres,
  cTransfertHistorisation,
  cTransfertsFilsVersPere
};
BOOST_DESCRIBE_ENUM(TypeTransfertAmenagements, cTransfertFractionnementCompactage,
                    cTransfertPereVers1erFils, cTransfertCopie1erFilsVersFreres,
                    cTransfertHistorisation, cTransfertsFilsVersPere)

// A substitute to place, described by its records rather than by a course of this copy.
struct TypeModeleSubstitutTmp {
  TypeStatutCours StatutCours = EnseignementRemplacement;
  uint32_t Duree = 0;
  TypeDomaine Domaine;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroModalite = 0;
  bool CoEnseignement = false;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
  uint32_t IdentifiantCours = 0;
};

struct TypeModeleRCRTmp {
  uint32_t NumeroRessource = 0;
  TypeDomaine DomaineRelation;
};
using TypeModelesRCRTmpDUnGenre = std::vector<TypeModeleRCRTmp>;

struct TypeRecModelesRCRTmp {
  TypeModelesRCRTmpDUnGenre ModelesProfesseur;
  TypeModelesRCRTmpDUnGenre ModelesGroupe;
  TypeModelesRCRTmpDUnGenre ModelesClasse;
  TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
  TypeModelesRCRTmpDUnGenre ModelesSalle;

  // The list of one kind.
  TypeModelesRCRTmpDUnGenre& DuGenre(TypeGenreRessource AGenre);
  const TypeModelesRCRTmpDUnGenre& DuGenre(TypeGenreRessource AGenre) const {
    return const_cast<TypeRecModelesRCRTmp*>(this)->DuGenre(AGenre);
  }
};

struct TypeModelePrecisionDroitTmp {
  TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
  TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0;
};
using TypeModelePrecisionsDroitsTmp = std::vector<TypeModelePrecisionDroitTmp>;

struct TypeRecModelePrecisionsDroitsTmp {
  TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
  TypeModelePrecisionsDroitsTmp ModelesProfesseur;
};

// Wire records described field by field: they travel as they are.
BOOST_DESCRIBE_STRUCT(TypeModeleSubstitutTmp, (),
                      (StatutCours, Duree, Domaine, NumeroMatiere, NumeroSite, NumeroPonderation,
                       NumeroModalite, CoEnseignement, DomaineAppel, DomaineAppelSaisieProf,
                       IdentifiantCours))
BOOST_DESCRIBE_STRUCT(TypeModeleRCRTmp, (), (NumeroRessource, DomaineRelation))
BOOST_DESCRIBE_STRUCT(TypeRecModelesRCRTmp, (),
                      (ModelesProfesseur, ModelesGroupe, ModelesClasse, ModelesPartieDivision,
                       ModelesSalle))
BOOST_DESCRIBE_STRUCT(TypeModelePrecisionDroitTmp, (), (GenreDroit, GenrePour, NumeroPour))
BOOST_DESCRIBE_STRUCT(TypeRecModelePrecisionsDroitsTmp, (),
                      (ModelesGroupeUtilisateur, ModelesUtilisateur, ModelesProfilProfesseur,
                       ModelesProfesseur))

// In slot order, which travels on the wire:
// - CreerSubstitutPlace: the new substitute of the course at the place on ADomaineSubstitue,
//   standing for it on ADomaineAnnule.
// - FairePlaceSubstitut: room for the course at the place, what is in the way cancelled or
//   losing the weeks; raises EErreurPoseSubstitutFairePlace when something may not be moved.
// - EnleverDomaineSubstitut: the weeks actually taken; a substitute left without a week goes.
// - PoserModeleSubstitutTmp: places a substitute built from the records for ANoCoursRef (0:
//   an exceptional course) on ADomaineRemplace; ANoCoursRef becomes 0 when the making room
//   deleted it. The new course, or 0 when its creation was refused (the room made undone).
// - DeplacerCoursSolidairement: the courses moved by ADeltaPlace together (0 for an unplaced
//   one); what blocks any of them refuses the whole move.
// - ReporterDesCours: {CODE_REFUS_OK} when done; a refusal leaves everything as it was.
//   AnnulerReportEntreDeuxDates: positions count the sources found, in number order.
// - The batches of (course, weeks) pairs: each pair's course cancelled, restored, made a
//   permanence, given a duration, a subject or one resource less, as substitutes on its
//   weeks; failing pairs are listed, as the option says.
// - TransformerCoursDeSubstitutionEnExceptionnels: each substitute of each pair's normal
//   course (or the pair's substitute itself) becomes, on its weeks, an exceptional course at
//   the same place with its arrangements; no transaction of its own.
// - RemplacerRessource: a substitute of the course with ANoRemplacant in place of ANoRemplace
//   in the zone; the replaced course is then left, cancelled, kept in substitutes or made a
//   permanence there. The new substitute, 0 when none stays.
// - CreerMaintienDeCoursAnnuleParConseil: on each week the sessions' councils cancel the
//   course, its runs of free places (at least ADureeMin long) become substitutes.
// - FractionnerSubstitutNumero: moves the weeks ADomaineInchange of the substitute to a new
//   one, linked to ACoursNormalPartieFractionnee (0: to the substitute's own normal courses).
#define CALVANE_METHODES_IServiceSubstitutDirect(M)                                            \
  M(uint32_t, CreerSubstitutPlace, (uint32_t, ANoCoursNormal),                                 \
    (const TypeDomaine&, ADomaineAnnule), (const TypeDomaine&, ADomaineSubstitue),             \
    (uint32_t, APlace), (uint32_t, ADuree), (TypeForcageSubstitut, AForcer),                   \
    (const TypeDomaine&, AReannulationImmediate), (TypeRoleSubstitut, ARole),                  \
    (bool, AEnleverRessourcesGenantes))                                                        \
  M(void, FairePlaceSubstitut, (uint32_t, ANumeroSubstitut), (const TypeDomaine&, ADomaine),   \
    (uint32_t, APlace), (uint32_t, ADuree), (TypeForcageSubstitut, AForcer),                   \
    (uint32_t, ACousinGenantNormal), (const TypeDomaine&, ADomaineGenantNormal),               \
    (bool, APourCoursBidon), (bool, APourHistorique))                                          \
  M(void, FairePlaceRessource, (TypeGenreRessource, AGenre), (uint32_t, ANoRessource),         \
    (const TypeDomaine&, ADomaine), (uint32_t, APlace), (uint32_t, ADuree),                    \
    (uint32_t, ANoCoursGenantNormal), (TypeForcageSubstitut, AForcer))                         \
  M(void, AnnulerCours, (uint32_t, ANoCoursInitial), (const TypeDomaine&, ADomaine),           \
    (TypeCauseAnnulationCours, AGenreCauseAnnulation), (uint32_t, ANumeroCauseAnnulation),     \
    (TypeOptionsAnnulationCours, AOptions), (TSortie<TypeDomaine>, ADomaineAnnule),            \
    (TSortie<std::vector<uint32_t>>, ASubstitutsCrees))                                        \
  M(void, ModifierMatiereSubstitut, (uint32_t, ANoCoursModele), (uint32_t, AMatiere),          \
    (uint32_t, APourProf), (const TypeDomaine&, ADomaine), (TSortie<uint32_t>, ACoursResultat)) \
  M(TRef<IResultat>, ModifierMatiereSeances,                                                   \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines), (uint32_t, AMatiere),              \
    (uint32_t, APourProf), (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesResultat),   \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierDomaineSubstitut, (uint32_t, ANoSubstitut), (const TypeDomaine&, ADomaine))  \
  M(TRef<IResultat>, MettreEnPermanenceSeances,                                                \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines),                                    \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesResultat),                          \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, PermanenceSubstitut, (uint32_t, ANoSubstitut), (const TypeDomaine&, ADomaine),       \
    (bool, ADomaineAAjouter))                                                                  \
  M(TRef<IResultat>, PermanenceSubstitutSeances,                                               \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines), (bool, ADomaineAAjouter),          \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(void, ModifierPonderationSubstitut, (uint32_t, ANoSubstitut), (uint32_t, APonderation),    \
    (const TypeDomaine&, ADomaine))                                                            \
  M(std::vector<uint32_t>, DeplacerCoursSolidairement,                                         \
    (const std::vector<uint32_t>&, AListeCours),                                               \
    (const std::vector<uint32_t>&, ACoursPotentiellementAnnules),                              \
    (const TypeDomaine&, ADomaineRemplace), (const TypeDomaine&, ADomaineRemplacant),          \
    (int32_t, ADeltaPlace), (bool, AGarderPotentielsAnnules), (TypeForcageSubstitut, AForcer), \
    (bool, ADupliquerCours))                                                                   \
  M(TypeRefus, ReporterDesCours, (const std::vector<uint32_t>&, ARessources),                  \
    (TypeGenreRessource, AGenreRessource), (const std::vector<uint32_t>&, APlacesSelections),  \
    (TypeReportGAEV, ATypeReportGAEV), (TDateTime, ADateAnnulation), (TDateTime, ADateReport), \
    (int32_t, ADeltaReport), (bool, AAnnulerTousLesCours), (TypeForcageSubstitut, AForcer),    \
    (bool, ADupliquerCours))                                                                   \
  M(TypeRefusMultiple, AnnulerReportEntreDeuxDates, (const std::vector<uint32_t>&, ARessources), \
    (TypeGenreRessource, AGenreRessource), (TDateTime, ADateSourceReporte),                    \
    (TDateTime, ADateCibleReport), (bool, AConserverLesAnnulations))                           \
  M(void, TransfererAmenagementsCours, (uint32_t, ADepuisCours), (uint32_t, AVersCours),       \
    (const TypeDomaine&, ADomaine), (TypeTransfertAmenagements, AModeTransfert))               \
  M(void, VerrouillerMajAnnulationsPourFairePlace)                                             \
  M(void, DeverrouillerMajAnnulationsPourFairePlace)                                           \
  M(void, MettreAJourAnnulationsPourFairePlace, (const TypeDomaine&, ADomaine))                \
  M(TRef<IResultat>, AnnulerOuSupprimer, (const std::vector<uint32_t>&, ANumerosCours),        \
    (const TypeDomaine&, ADomaine), (TypeCauseAnnulationCours, AGenreCauseAnnulation),         \
    (uint32_t, ANumeroCauseAnnulation), (TypeOptionOperationTableau, AOption))                 \
  M(TRef<IResultat>, AnnulerOuSupprimerSeances,                                                \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines),                                    \
    (TypeCauseAnnulationCours, AGenreCauseAnnulation), (uint32_t, ANumeroCauseAnnulation),     \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, DesannulerListeCours, (const std::vector<uint32_t>&, ANumerosCours),      \
    (const TypeDomaine&, ADomaine), (TypeCauseAnnulationCours, AGenreCauseAnnulation),         \
    (uint32_t, ANumeroCauseAnnulation), (TypeOptionOperationTableau, AOption))                 \
  M(TRef<IResultat>, DesannulerCoursSeances,                                                   \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines),                                    \
    (TypeCauseAnnulationCours, AGenreCauseAnnulation), (uint32_t, ANumeroCauseAnnulation),     \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(uint32_t, PoserModeleSubstitutTmp, (const TypeModeleSubstitutTmp&, AModeleSubstitut),      \
    (const TypeRecModelesRCRTmp&, AModeleRCRs),                                                \
    (const TypeRecModelePrecisionsDroitsTmp&, APrecisionsDroitPour),                           \
    (uint32_t&, ANoCoursRef), (uint32_t, APlace), (const TypeDomaine&, ADomaineRemplace),      \
    (bool, AAutoriserEnleverDerniereRessource), (TypeForcageSubstitut, AForcer),               \
    (const TypeDomaine&, AReannulationImmediate))                                              \
  M(void, CompacterTousSubstituts, (bool, ASeulementLiesANormaux))                             \
  M(void, CompacterSubstitut, (uint32_t, ANoSubstitut))                                        \
  M(bool, DesannulerCours, (uint32_t, ANoCoursInitial), (const TypeDomaine&, ADomaine),        \
    (TypeCauseAnnulationCours, AGenreCauseAnnulation), (uint32_t, ANumeroCauseAnnulation),     \
    (bool, ASupprimerSubstitutsStandardSiAbsence))                                             \
  M(uint32_t, ModifierRessourceSubstitut, (uint32_t, ANoCoursModele),                          \
    (TypeGenreRessource, AGenreRessource), (uint32_t, ANumeroRessourceRemplacee),              \
    (uint32_t, ANumeroRessourceRemplacante), (bool, ARemplacerSalles),                         \
    (uint32_t, ANoSalleRemplacante), (const TypeDomaine&, ADomaineRemplace),                   \
    (const TypeDomaine&, ADomaineRemplacant), (uint32_t, APlace), (uint32_t, ADuree),          \
    (TypeForcageSubstitut, AForcer), (TypeOptionsModifRessourceSubstitut, AOptions))           \
  M(TRef<IResultat>, ModifierDureeSeances,                                                     \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines), (uint32_t, ADuree),                \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesResultat),                          \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(TRef<IResultat>, SupprimerRessourceSubstitutSeances,                                       \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines),                                    \
    (TypeGenreRessource, AGenreRessource), (uint32_t, ANumeroRessource),                       \
    (TypeForcageSubstitut, AForcer),                                                           \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesResultat),                          \
    (TSortie<TypeCardinalDomaineDynArray>, ACoursEtDomainesEnEchec),                           \
    (TypeOptionOperationTableau, AOption))                                                     \
  M(uint32_t, TransfererElevesVersCours, (uint32_t, ANoSource), (uint32_t, ANoCible),          \
    (const TypeDomaine&, ADomaineSource), (const TypeDomaine&, ADomaineCible),                 \
    (bool, ARemplacerSalles), (uint32_t, ANoSalleRemplacante), (TypeForcageSubstitut, AForcer)) \
  M(TypeDomaine, EnleverDomaineSubstitut, (uint32_t, ANoSubstitut),                            \
    (const TypeDomaine&, ADomaine), (uint32_t, ADeposePar), (TypeForcageSubstitut, AForcer))   \
  M(void, FairePlaceTousSubstituts, (const TypeDomaine&, ADomaine))                            \
  M(void, SupprimerCoursDeSubstitutionEtAnnulations,                                           \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines),                                    \
    (const TypeCardinalDomaineDynArray&, AAnnulationsEtDomaines))                              \
  M(void, TransformerCoursDeSubstitutionEnExceptionnels,                                       \
    (const TypeCardinalDomaineDynArray&, ACoursEtDomaines))                                    \
  M(uint32_t, RemplacerRessource, (uint32_t, ANoCours), (TypeGenreRessource, AGenreRessource), \
    (uint32_t, ANoRemplace), (TypeGenreAnnulationRemplacementProfesseur, ATypeAnnulation),     \
    (uint32_t, ANoRemplacant), (uint32_t, ANoAbsence), (const TypeDomaine&, ADomaineInitial),  \
    (const TypePlaceEtDuree&, AZonePossible), (TypeOptionForcageRemplacement, AOptionForcage)) \
  M(void, SupprimerAmenagementsALaSemaine, (uint32_t, ANumeroCours),                           \
    (bool, AConserverLesAnnulations), (bool, AConserverLesMemos),                              \
    (bool, AConserverAnnulationsPourFairePlace), (bool, AConserverSubstituts),                 \
    (const TypeDomaine&, ADomaineConcerne))                                                    \
  M(void, PermuterSubstituts, (uint32_t, ANumeroSource), (uint32_t, ANumeroCible),             \
    (bool, ASourceSansSalles), (bool, ACibleSansSalles),                                       \
    (const TypeDomaine&, ADomainePermutation), (TSortie<uint32_t>, ARemplacantSource),         \
    (TSortie<uint32_t>, ARemplacantCible))                                                     \
  M(std::vector<uint32_t>, CreerMaintienDeCoursAnnuleParConseil, (uint32_t, ANumeroCours),     \
    (const TypeDomaine&, ADomaine), (const std::vector<uint32_t>&, ASessions),                 \
    (uint32_t, ADureeMin))                                                                     \
  M(uint32_t, FractionnerSubstitutNumero, (uint32_t, ANoSubstitut),                            \
    (const TypeDomaine&, ADomaineInchange), (uint32_t, ACoursNormalPartieFractionnee))
CALVANE_INTERFACE_INVOCABLE(IServiceSubstitutDirect, ::calvane::IInterface,
                            "{489A7991-1228-4542-A0DE-0C84046A8E97}",
                            CALVANE_METHODES_IServiceSubstitutDirect);

// Its parameters that carry row numbers, by table or by the kind that chooses the table.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSubstitutDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceSubstitutDirect();

}  // namespace calvane
