/*
 * Declares the operations that move pupils between classes, parts and groups, from a single method
 * list that is expanded several times. The list feeds the invocable interface and the overrides of
 * a base class that refuses each operation; the matching source file expands it again for the
 * description and the refusing bodies. The enumeration, the interval array and the parts structure
 * come first because the signatures use them. A second interface stays outside the list and
 * reports through output parameters what an entry would run into, and six exception classes carry
 * the refusals.
 */
#pragma once

// The service that moves a pupil in the teaching structure: into and out of classes, class
// parts and groups, by dates or by weeks. The slot numbers travel on the wire.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

// Why a pupil could not (wholly) join a group.
enum TypeCauseRefusAjoutEleveGroupe : uint8_t {
  // With no initialisers the values run from 0 here to 9 for craeg_Autre. Inserting a cause in the
  // middle renumbers those after it: one placed before craeg_CoursSubstituts would move that cause
  // from 6 to 7, which matters to any code that keeps or exchanges the number.
  craeg_EleveSansClasse,
  craeg_EleveOccupe,
  craeg_PasUnicitePartieDeClasse,
  // The group operations and VerifierAjoutEleveGroupe take a flag that allows or forbids the
  // making of parts; this cause is the refusal that belongs to that flag.
  craeg_CreationPartiePasAutorisee,
  craeg_CreationPartieInterditeCC,
  craeg_ClasseEntiereEleveDansGroupe,
  // EErreurCoursSubstitutsBloquants is the exception on the same subject for an entry into a part.
  // Here the obstacle is one member of a set, so it can be reported together with others.
  craeg_CoursSubstituts,
  // EErreurNote covers the same ground for parts, and its text ties the refusal to two conditions
  // at once: marks are present and their removal is refused. The AForcerSuppressionNotes flag of
  // the operations bears on the second.
  craeg_PresenceNotes,
  craeg_Exception,
  // This is the last enumerator and has no comma after it. A cause added behind it takes 10 and
  // leaves the existing values as they are, but it must be added to the description below too.
  craeg_Autre
};
// Boost.Describe knows only the enumerators named here. One that is left out still compiles, yet
// it is absent from every walk over the described values, so this list has to follow the
// enumeration by hand.
BOOST_DESCRIBE_ENUM(TypeCauseRefusAjoutEleveGroupe, craeg_EleveSansClasse, craeg_EleveOccupe,
                    craeg_PasUnicitePartieDeClasse, craeg_CreationPartiePasAutorisee,
                    craeg_CreationPartieInterditeCC, craeg_ClasseEntiereEleveDansGroupe,
                    craeg_CoursSubstituts, craeg_PresenceNotes, craeg_Exception, craeg_Autre)
using TypeCausesRefusAjoutEleveGroupe = TEnsemble<TypeCauseRefusAjoutEleveGroupe>;

using TIntervalDatetimeDynArray = std::vector<TypeIntervalDateTime>;

// The parts a pupil is to leave.
struct TypePartiesDEleve {
  // The initialiser gives a default-built entry the number 0 instead of an indeterminate value.
  // The structure remains an aggregate, so {12, {4, 7}} reads as pupil 12 leaving parts 4 and 7.
  uint32_t NumeroEleve = 0;
  // Each pupil has a list of their own, which a plain array of pupils with one common part could
  // not express. In EnleverLesElevesDesPartiesEntreLesDates the two dates are separate parameters,
  // so they are shared by all entries: {{12, {4, 7}}, {15, {4}}} asks for three removals over one
  // and the same period. An empty list names no part for its pupil.
  std::vector<uint32_t> ListeParties;
};
// The empty first pair of parentheses states that there are no base classes, and the second names
// the public members. A field added to the structure but not here would go unseen by code that
// walks the description.
BOOST_DESCRIBE_STRUCT(TypePartiesDEleve, (), (NumeroEleve, ListeParties))
using TypePartiesDEleveDynArray = std::vector<TypePartiesDEleve>;

// Each entry reads M(result, name, parameters...), every parameter being a (type, name) pair. The
// pairs are split by macros of two arguments, so a type with a comma outside parentheses, such as
// a two-argument template, needs an alias first. No entry carries a number: its place is all that
// can set its slot here, and inserting, removing or reordering entries shifts the ones behind.
// Entries returning TRef<IResultat> end with a TypeOptionOperationTableau, and the void ones have
// none. The longest entry has 15 parameters, which CALVANE_PP_LISTE must be able to handle. Many
// neighbouring flags are bool, so swapped arguments still compile.
#define CALVANE_METHODES_IServiceGestionRessourcesDeleve(M)                                        \
  M(void, AffecterLEleveALaClasseEntreLesDates, (uint32_t, ANumeroEleve),                          \
    (uint32_t, ANumeroClasse), (TDateTime, ADateDebut), (TDateTime, ADateFin),                     \
    (bool, AAccepterAjoutPartiel), (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),  \
    (TSortie<TIntervalDatetimeDynArray>, ADatesAjoutees))                                          \
  M(TRef<IResultat>, AffecterTableauDElevesALaClasseEntreLesDates,                                 \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroClasse),                     \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, AAccepterAjoutPartiel),                 \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),                                 \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates, (uint32_t, ANumeroEleve),       \
    (uint32_t, ANumeroClasse), (TypeGenreRessource, AGenreRessources),                             \
    (const std::vector<uint32_t>&, ATableauRessources), (TDateTime, ADateDebut),                   \
    (TDateTime, ADateFin), (bool, AAccepterAjoutClassePartiel),                                    \
    (bool, AAutoriserCreationPartiesNonGAEV), (bool, AAjoutGroupesPossibles),                      \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),                                 \
    (bool, ASubstitutsNonBloquants), (bool, AConserverGroupesGAEVSiPasChangementClasse),           \
    (const std::vector<uint32_t>&, ATableauRessourcesNonGAEVAConserver),                           \
    (TSortie<TIntervalDatetimeDynArray>, ADatesAjoutees))                                          \
  M(void, AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates, (uint32_t, ANumeroEleve),        \
    (uint32_t, ANumeroClasse), (TypeGenreRessource, AGenreRessources),                             \
    (const std::vector<uint32_t>&, ATableauRessources),                                            \
    (const TIntervalDatetimeDynArray&, ATableauIntervalles), (bool, AAccepterAjoutClassePartiel),  \
    (bool, AAutoriserCreationPartiesNonGAEV), (bool, AAjoutGroupesPossibles),                      \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),                                 \
    (bool, ASubstitutsNonBloquants), (bool, AConserverGroupesGAEVSiPasChangementClasse),           \
    (const std::vector<uint32_t>&, ATableauRessourcesNonGAEVAConserver),                           \
    (TSortie<TIntervalDatetimeDynArray>, ADatesAjoutees))                                          \
  M(void, AffecterLEleveALaClasseSurLeDomaine, (uint32_t, ANumeroEleve),                           \
    (uint32_t, ANumeroClasse), (const TypeDomaine&, ADomaine), (bool, AAccepterAjoutPartiel),      \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes))                                 \
  M(void, EnleverLEleveDeSesClassesEntreLesDates, (uint32_t, ANumeroEleve),                        \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, AGestionEleveDelegue),                  \
    (bool, AForcerSuppressionNotes))                                                               \
  M(void, EnleverLEleveDeSesClassesSurLeDomaine, (uint32_t, ANumeroEleve),                         \
    (const TypeDomaine&, ADomaine), (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes)) \
  M(void, AffecterLEleveALaPartieEntreLesDates, (uint32_t, ANumeroEleve),                          \
    (uint32_t, ANumeroPartie), (TDateTime, ADateDebut), (TDateTime, ADateFin),                     \
    (bool, AAccepterAjoutPartielPourPresenceClasse), (bool, AAffecterEleveSiSansClasse),           \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),                                 \
    (bool, ASubstitutsNonBloquants))                                                               \
  M(TRef<IResultat>, AffecterLEleveAuxPartiesEntreLesDates, (uint32_t, ANumeroEleve),              \
    (const std::vector<uint32_t>&, ATableauParties), (TDateTime, ADateDebut),                      \
    (TDateTime, ADateFin), (bool, AAccepterAjoutPartielPourPresenceClasse),                        \
    (bool, AAffecterEleveSiSansClasse), (bool, AGestionEleveDelegue),                              \
    (bool, AForcerSuppressionNotes), (bool, ASubstitutsNonBloquants),                              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterLEleveALaPartieSurLeDomaine, (uint32_t, ANumeroEleve),                           \
    (uint32_t, ANumeroPartie), (const TypeDomaine&, ADomaine),                                     \
    (bool, AAccepterAjoutPartielPourPresenceClasse), (bool, AAffecterEleveSiSansClasse),           \
    (bool, AGestionEleveDelegue), (bool, AForcerSuppressionNotes),                                 \
    (bool, ASubstitutsNonBloquants))                                                               \
  M(void, EnleverLEleveDeLaPartieEntreLesDates, (uint32_t, ANumeroEleve),                          \
    (uint32_t, ANumeroPartie), (TDateTime, ADateDebut), (TDateTime, ADateFin),                     \
    (bool, AEnleverAPartirDerniereNote), (bool, AForcerSuppressionNotes))                          \
  M(void, EnleverLEleveDeLaPartieSurLeDomaine, (uint32_t, ANumeroEleve),                           \
    (uint32_t, ANumeroPartie), (const TypeDomaine&, ADomaine),                                     \
    (bool, AEnleverAPartirDerniereNote), (bool, AForcerSuppressionNotes))                          \
  M(TRef<IResultat>, EnleverTableauDElevesDeLaPartieSurLeDomaine,                                  \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroPartie),                     \
    (const TypeDomaine&, ADomaine), (bool, AEnleverAPartirDerniereNote),                           \
    (bool, AForcerSuppressionNotes), (TypeOptionOperationTableau, AOption))                        \
  M(TRef<IResultat>, EnleverLesElevesDesPartiesEntreLesDates,                                      \
    (const TypePartiesDEleveDynArray&, APartiesEleves), (TDateTime, ADateDebut),                   \
    (TDateTime, ADateFin), (bool, AEnleverAPartirDerniereNote), (bool, AForcerSuppressionNotes),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ViderLaPartieEntreLesDates, (uint32_t, ANumeroPartieDeClasse),                \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, AForcerSuppressionNotes),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ViderTableauPartiesEntreLesDates,                                             \
    (const std::vector<uint32_t>&, ATableauParties), (TDateTime, ADateDebut),                      \
    (TDateTime, ADateFin), (bool, AForcerSuppressionNotes), (TypeOptionOperationTableau, AOption)) \
  M(TRef<IResultat>, ViderLaPartieSurLeDomaine, (uint32_t, ANumeroPartieDeClasse),                 \
    (const TypeDomaine&, ADomaine), (bool, AForcerSuppressionNotes),                               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(TRef<IResultat>, ViderTableauPartiesSurLeDomaine,                                              \
    (const std::vector<uint32_t>&, ATableauParties), (const TypeDomaine&, ADomaine),               \
    (bool, AForcerSuppressionNotes), (TypeOptionOperationTableau, AOption))                        \
  M(void, ChangerLEleveDePartieEntreLesDates, (uint32_t, ANumeroEleve),                            \
    (uint32_t, ANumeroPartieAvant), (uint32_t, ANumeroPartieApres), (TDateTime, ADateDebut),       \
    (TDateTime, ADateFin), (bool, AForcerSuppressionNotes), (bool, ASubstitutsNonBloquants))       \
  M(void, AffecterLEleveAuGroupeEntreLesDates, (uint32_t, ANumeroEleve),                           \
    (uint32_t, ANumeroGroupe), (TDateTime, ADateEntree), (TDateTime, ADateSortie),                 \
    (bool, AAccepterAjoutPartielPourPresenceClasse), (bool, AAutoriserCreationParties),            \
    (bool, AForcerSuppressionNotes), (bool, ASubstitutsNonBloquants))                              \
  M(TRef<IResultat>, AffecterTableauDElevesAuGroupeEntreLesDates,                                  \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroGroupe),                     \
    (TDateTime, ADateEntree), (TDateTime, ADateSortie),                                            \
    (bool, AAccepterAjoutPartielPourPresenceClasse), (bool, AAutoriserCreationParties),            \
    (bool, AForcerSuppressionNotes), (bool, ASubstitutsNonBloquants),                              \
    (TSortie<TypeCausesRefusAjoutEleveGroupe>, ACausesRefus),                                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterLEleveAuGroupeSurLeDomaine, (uint32_t, ANumeroEleve), (uint32_t, ANumeroGroupe), \
    (const TypeDomaine&, ADomaine), (bool, AAccepterAjoutPartielPourPresenceClasse),               \
    (bool, AAutoriserCreationParties), (bool, AForcerSuppressionNotes),                            \
    (bool, ASubstitutsNonBloquants))                                                               \
  M(TRef<IResultat>, AffecterLEleveAuxGroupesEntreLesDates, (uint32_t, ANumeroEleve),              \
    (const std::vector<uint32_t>&, ATableauGroupes), (TDateTime, ADateEntree),                     \
    (TDateTime, ADateSortie), (bool, AAccepterAjoutPartielPourPresenceClasse),                     \
    (bool, AAutoriserCreationPartiesNonGAEV), (bool, AForcerSuppressionNotes),                     \
    (bool, ASubstitutsNonBloquants), (TypeOptionOperationTableau, AOption))                        \
  M(void, EnleverLEleveDuGroupeEntreLesDates, (uint32_t, ANumeroEleve), (uint32_t, ANumeroGroupe), \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, AEnleverAPartirDerniereNote),           \
    (bool, AForcerSuppressionNotes))                                                               \
  M(TRef<IResultat>, EnleverTableauDElevesDuGroupeEntreLesDates,                                   \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroGroupe),                     \
    (TDateTime, ADateDebut), (TDateTime, ADateFin), (bool, AEnleverAPartirDerniereNote),           \
    (bool, AForcerSuppressionNotes), (TypeOptionOperationTableau, AOption))                        \
  M(void, EnleverLEleveDuGroupeSurLeDomaine, (uint32_t, ANumeroEleve), (uint32_t, ANumeroGroupe),  \
    (const TypeDomaine&, ADomaine), (bool, AEnleverAPartirDerniereNote),                           \
    (bool, AForcerSuppressionNotes))                                                               \
  M(TRef<IResultat>, EnleverTableauDElevesDuGroupeSurLeDomaine,                                    \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroGroupe),                     \
    (const TypeDomaine&, ADomaine), (bool, AEnleverAPartirDerniereNote),                           \
    (bool, AForcerSuppressionNotes), (TypeOptionOperationTableau, AOption))                        \
  M(void, ChangerLEleveDeGroupeEntreLesDates, (uint32_t, ANumeroEleve),                            \
    (uint32_t, ANumeroGroupeAvant), (uint32_t, ANumeroGroupeApres), (TDateTime, ADateDebut),       \
    (TDateTime, ADateFin), (bool, AAccepterAjoutPartielPourPresenceClasse),                        \
    (bool, AAutoriserCreationParties), (bool, AChangerAPartirDerniereNote),                        \
    (bool, AForcerSuppressionNotes), (bool, ASubstitutsNonBloquants))                              \
  M(void, ModifierLesElevesDuCoursGAEVSurLeDomaine, (uint32_t, ANumeroCours),                      \
    (const TypeDomaine&, ADomaineModification), (const std::vector<uint32_t>&, AElevesAEnlever),   \
    (const std::vector<uint32_t>&, AElevesAAjouter), (bool, AForcerSuppressionNotes))              \
  M(void, TraiterLesRessourcesDesElevesPourFabricationBaseExempleCV, (TDateTime, ADecalage),       \
    (TDateTime, AAncienneDerniereDate), (TDateTime, ADerniereDate))
// The list is expanded at this point and not where it is defined, so all types named in its
// signatures must be declared above this line. The identifier belongs to this interface alone; the
// local interface below has its own.
CALVANE_INTERFACE_INVOCABLE(IServiceGestionRessourcesDeleve, ::calvane::IInterface,
                            "{E5AD70CC-FB47-4F05-9302-EAA6FEAFA9E4}",
                            CALVANE_METHODES_IServiceGestionRessourcesDeleve);

// The trials of a pupil's entry into a group or a part, for the other services of the base; a
// local interface, never invoked by a peer. Nothing they try stays.
struct IServiceIntegriteRessourcesDEleve : virtual IInterface {
  // The identifier is written by hand as a constant of the structure, because this interface is
  // declared without the invocable macro and has no method list. Being constexpr, it must be
  // computable at compile time. The methods below can therefore use plain references for their
  // results where the invocable list uses TSortie.
  static constexpr TGUID IID = TGUID::Depuis("{C298C115-C731-4716-BE33-5344AC98AEB9}");
  // What the entry over the intervals would meet, whether a part would have to be made, the
  // parts in the way and the intervals that would be added.
  virtual void VerifierAjoutEleveGroupe(
      uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TIntervalDatetimeDynArray& AIntervalles,
      bool AAutoriserCreationParties, bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes,
      TypeCausesRefusAjoutEleveGroupe& ACauses, bool& ACreationPartie,
      std::vector<uint32_t>& APartiesGenantes, std::vector<uint32_t>& APartiesSubstituts,
      TIntervalDatetimeDynArray& AIntervallesAjoutes) = 0;
  // Unlike the group trial, this one takes a single pair of dates instead of a list of intervals,
  // and it splits the reasons into separate outputs instead of a set of causes. Parts, intervals
  // and a date of marks each come twice, once for what is in the way and once for the substitutes.
  // The method returns nothing, so the caller must supply a variable for each result. Three bool
  // references stand side by side, as do several of the vectors and dates, and the compiler
  // accepts them in the wrong order: match arguments by name when changing a call.
  virtual void VerifierAjoutElevePartie(
      uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
      bool AAccepterAjoutPartiel, bool& ADatesIncoherentes, bool& ASansClasse,
      bool& AMauvaiseClasse, std::vector<uint32_t>& APartiesGenantes,
      std::vector<uint32_t>& APartiesSubstituts, TIntervalDatetimeDynArray& AIntervallesGenants,
      TIntervalDatetimeDynArray& AIntervallesSubstituts, TDateTime& ADateNoteGenantes,
      TDateTime& ADateNoteSubstituts, bool& AHorsPresence, bool& AClassePartielle) = 0;
};

// The refusals of a pupil's move into a part or a group.
#define CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(Nom, Texte)                                   \
  class Nom : public EExceptionSerialisable {                                               \
    CALVANE_EXCEPTION_SERIALISABLE(Nom, EExceptionSerialisable)                             \
   public:                                                                                  \
    explicit Nom(const std::string& AMessage = Texte) : EExceptionSerialisable(AMessage) {} \
  };
// Each use makes a separate class, so a caller can catch one refusal by its type without reading
// the message. The text is only the default of the constructor's argument: EErreurClasse() carries
// it, while EErreurClasse("...") carries the given message instead. The constructor is explicit,
// so a bare string never turns into one of these exceptions by itself. A new refusal needs a line
// here and a matching DeclarerMetaInfoClasse call in EnregistrerServiceGestionRessourcesDeleve.
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(EErreurDatesIncoherentes,
                                      "Dates de présence dans l'établissement incohérentes")
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(
    EErreurSansClasse, "Ajout élève dans Partie : Pas de classe et on n'autorise pas à affeceter")
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(EErreurClasse,
                                      "Ajout élève dans Partie : Elève pas de la bonne classe")
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(EErreurCoursAnnulablesBloquants,
                                      "Ajout élève dans Partie : Parties non GAEV génantes")
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(
    EErreurCoursSubstitutsBloquants,
    "Ajout élève dans Partie : Présence de substituts et substitus bloquants")
CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE(
    EErreurNote, "Ajout élève dans Partie : Présence de notes et refus suppression notes")
#undef CALVANE_PP_EXCEPTION_RESSOURCES_ELEVE

#define CALVANE_PP_DECLARER_SURCHARGE_RESSOURCES_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a service (or of a
// stand-in) that serves only some of them.
class TServiceGestionRessourcesDeleveNonApplicable
    : public virtual IServiceGestionRessourcesDeleve {
 public:
  // The expansion declares one override per list entry, and the source file generates the body of
  // each, so the class is never abstract on account of a new operation. The price is that a
  // derived service which forgets to override an operation still compiles and refuses it at run
  // time. The override keyword makes the compiler reject any declaration that does not match the
  // interface. The inheritance is virtual, so a class that reaches the interface by several
  // virtual paths holds it once.
  CALVANE_METHODES_IServiceGestionRessourcesDeleve(CALVANE_PP_DECLARER_SURCHARGE_RESSOURCES_ELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_RESSOURCES_ELEVE

// Registers the interface's description and its exceptions; called at start-up.
void EnregistrerServiceGestionRessourcesDeleve();

}  // namespace calvane
