/*
 * Describes the changes that can be made to pupils as one macro list, from which the interface,
 * the refusing base class and, in the source file, the method bodies are all generated. Each entry
 * gives a result type, an operation name and a series of parenthesised type and name pairs, and
 * whoever expands the list passes the macro that turns an entry into code. Values come back
 * through TSortie parameters, while operations on an array of pupils generally return an
 * IResultat. The small structures declared first carry class parts through the change of school
 * year, and reading photos is a separate interface.
 */
#pragma once

// The pupils' service of a school base: every change the system makes to the pupils table
// through services goes through it. Its method list is the one the data server serves; the
// slot numbers travel on the wire. The photo readers form an interface of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/serialisation/InfoType.h"
#include "http/flux/FluxSerialisable.h"
#include "schooldata/calendrier/IntervalDateTime.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/valeurs/Type3Etats.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

// Takes the implicit values 0 to 3 in the order written, held in one byte; inserting a constant
// anywhere but at the end renumbers those after it. The enum is unscoped, so its constants are
// visible directly in the namespace, hence their prefix matters to avoid clashes.
// ModifierNiveauASSR and its array form take this single value, while ModifierASSR1 and
// ModifierASSR2 each take a Type3Etats for one level, so the two ways of setting a level do not
// share a parameter type.
enum TypeNiveauASSR : uint8_t { ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous };
// Makes the constants visible to code that walks an enum through Boost.Describe. The list is kept
// by hand: a constant added to the enum but not here still compiles, but stays unknown to such
// code, for instance when a value is turned into its name.
BOOST_DESCRIBE_ENUM(TypeNiveauASSR, ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous)

// A class part of a pupil between two dates.
struct TypePartieAvecDates {
  // Initialised so that a default-built part holds 0 and not an indeterminate number. Nothing in
  // the type checks that the number belongs to an existing class part.
  uint32_t NumeroPartie = 0;
  // The dates belong to this pairing of a pupil with a part, not to the part itself, so the same
  // NumeroPartie can appear in several elements of a list with different intervals.
  TypeIntervalDateTime Interval;
  // Compares both fields, so two entries for the same part with different intervals are different.
  // Being defaulted, it takes in a new field without being edited, unlike the Boost.Describe list
  // below. It also gives !=, but no ordering: sorting these entries needs a comparison of its own.
  friend bool operator==(const TypePartieAvecDates&, const TypePartieAvecDates&) = default;
};
// The empty parentheses say there is no base class; the last ones name the fields that code based
// on Boost.Describe can see. A field added to the structure must be added here as well, otherwise
// == takes it into account while code that walks the described members passes over it without any
// compile error. The macro has to stay in the namespace of the structure, after its definition,
// for the description to be found.
BOOST_DESCRIBE_STRUCT(TypePartieAvecDates, (), (NumeroPartie, Interval))
using TypePartiesAvecDatesDynArray = std::vector<TypePartieAvecDates>;

// The class parts of one pupil, grouped under his number. TtTableauSurChangementAnneeScolaire
// returns a list of these in AElevesEnErreur because it handles many pupils at once;
// TtSurChangementAnneeScolaire handles a single one, whose number the caller already has, and so
// returns the bare list of parts in APartiesEnErreur. A change to TypePartieAvecDates therefore
// affects the results of both operations.
struct TypePartiesAvecDatesDEleve {
  // Tells whose parts these are. The type does not prevent two elements of a list from carrying
  // the same pupil number, so code that looks a pupil up should not take uniqueness from the type
  // alone.
  uint32_t NumeroEleve = 0;
  // Held by value: copying the structure copies the whole list, and a default-built one has an
  // empty list. An empty list is a valid state for the type, distinct from the pupil being absent
  // from the enclosing array.
  TypePartiesAvecDatesDynArray ListeParties;
  // Relies on the == of TypePartieAvecDates through the vector's own comparison, which checks the
  // size and then the elements in order. The same parts listed in another order therefore compare
  // as different: parts 3 then 7 are not equal to parts 7 then 3.
  friend bool operator==(const TypePartiesAvecDatesDEleve&,
                         const TypePartiesAvecDatesDEleve&) = default;
};
// Exposes the pupil number and the nested list to code based on Boost.Describe. The elements of
// the list are seen through the description of TypePartieAvecDates, so both descriptions have to
// follow their structures when a field is added, removed or renamed.
BOOST_DESCRIBE_STRUCT(TypePartiesAvecDatesDEleve, (), (NumeroEleve, ListeParties))
using TypePartiesAvecDatesDEleveDynArray = std::vector<TypePartiesAvecDatesDEleve>;

// The photo of AffecterPhoto travels as a stream, which the caller keeps.
#define CALVANE_METHODES_IServiceEleve(M)                                                          \
  M(void, AffecterPhoto, (uint32_t, ANumeroEleve), (TFluxSerialisable*, AStream))                  \
  M(void, Creer, (const std::string&, ANom), (const std::string&, APrenom),                        \
    (TDateTime, ADateNaissance), (TSortie<uint32_t>, ANumeroCree))                                 \
  M(void, CreerDansClasse, (const std::string&, ANom), (const std::string&, APrenom),              \
    (TDateTime, ADateNaissance), (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, CreerDelegue, (const std::string&, ANom), (const std::string&, APrenom),                 \
    (TDateTime, ADateNaissance), (uint32_t, ANumeroClasse), (TSortie<uint32_t>, ANumeroCree))      \
  M(void, CreerSurModeleAvecCoordonnees, (TypeEleve&, AEleve), (TypeCoordonnees&, ACoordonnees),   \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, Supprimer, (uint32_t, ANumeroEleve), (bool, ASupprimerResponsablesIsoles))               \
  M(void, ImposerIdPrv, (uint32_t, ANumeroEleve), (uint32_t, AIdPrv))                              \
  M(void, ModifierSurModele, (uint32_t, ANumeroEleve), (TypeEleve&, AEleve),                       \
    (bool, ATenterDeRestaurer), (bool, AGererSortieEtablissement),                                 \
    (bool, AReintegrerEleveDansderniereClasse), (bool, AGererEntreeEtablissement),                 \
    (bool, AReintegrerEleveDansPremiereClasse))                                                    \
  M(void, ModifierAppel, (uint32_t, ANumeroEleve), (bool, AAppel))                                 \
  M(TRef<IResultat>, ModifierAppelTableau, (const std::vector<uint32_t>&, ATableauEleves),         \
    (bool, AAppel), (TypeOptionOperationTableau, AOption))                                         \
  M(void, ModifierAPS, (uint32_t, ANumeroEleve), (Type3Etats, AAPS))                               \
  M(TRef<IResultat>, ModifierAPSTableau, (const std::vector<uint32_t>&, ATableauEleves),           \
    (Type3Etats, AAPS), (TypeOptionOperationTableau, AOption))                                     \
  M(void, ModifierASSR1, (uint32_t, ANumeroEleve), (Type3Etats, AASSR1))                           \
  M(TRef<IResultat>, ModifierASSR1Tableau, (const std::vector<uint32_t>&, ATableauEleves),         \
    (Type3Etats, AASSR1), (TypeOptionOperationTableau, AOption))                                   \
  M(void, ModifierASSR2, (uint32_t, ANumeroEleve), (Type3Etats, AASSR2))                           \
  M(TRef<IResultat>, ModifierASSR2Tableau, (const std::vector<uint32_t>&, ATableauEleves),         \
    (Type3Etats, AASSR2), (TypeOptionOperationTableau, AOption))                                   \
  M(void, ModifierAvisChefDEtablissement, (uint32_t, ANumeroEleve),                                \
    (uint32_t, ANumeroAvisChefDEtablissement))                                                     \
  M(TRef<IResultat>, ModifierAvisChefDEtablissementTableau,                                        \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroAvisChefDEtablissement),     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCivilite, (uint32_t, ANumeroEleve), (uint32_t, ANumeroCivilite))                 \
  M(TRef<IResultat>, ModifierCiviliteTableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (uint32_t, ANumeroCivilite), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierNomClasseScolaritePrecedente, (uint32_t, ANumeroEleve),                          \
    (const std::string&, ANomClasse))                                                              \
  M(TRef<IResultat>, ModifierNomClasseScolaritePrecedenteTableau,                                  \
    (const std::vector<uint32_t>&, ATableauEleves), (const std::string&, ANomClasse),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierCodePostal, (uint32_t, ANumeroEleve), (const std::string&, ACodePostal))         \
  M(void, ModifierCoordonnees, (uint32_t, ANumeroEleve), (uint32_t, ANumeroCoordonnees),           \
    (bool, AAvecSuppression))                                                                      \
  M(void, ModifierDateAPS, (uint32_t, ANumeroEleve), (TDateTime, ADateAPS))                        \
  M(TRef<IResultat>, ModifierDateAPSTableau, (const std::vector<uint32_t>&, ATableauEleves),       \
    (TDateTime, ADateAPS), (TypeOptionOperationTableau, AOption))                                  \
  M(void, ModifierDateASSR1, (uint32_t, ANumeroEleve), (TDateTime, ADateASSR1))                    \
  M(TRef<IResultat>, ModifierDateASSR1Tableau, (const std::vector<uint32_t>&, ATableauEleves),     \
    (TDateTime, ADateASSR1), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierDateASSR2, (uint32_t, ANumeroEleve), (TDateTime, ADateASSR2))                    \
  M(TRef<IResultat>, ModifierDateASSR2Tableau, (const std::vector<uint32_t>&, ATableauEleves),     \
    (TDateTime, ADateASSR2), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierDateNaissance, (uint32_t, ANumeroEleve), (TDateTime, ADateNaissance))            \
  M(void, ModifierDateAPER, (uint32_t, ANumeroEleve), (TDateTime, ADateAPER))                      \
  M(TRef<IResultat>, ModifierDateAPERTableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (TDateTime, ADateAPER), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierAPER, (uint32_t, ANumeroEleve), (Type3Etats, AAPER))                             \
  M(TRef<IResultat>, ModifierAPERTableau, (const std::vector<uint32_t>&, ATableauEleves),          \
    (Type3Etats, AAPER), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierDatePSC1, (uint32_t, ANumeroEleve), (TDateTime, ADatePSC1))                      \
  M(TRef<IResultat>, ModifierDatePSC1Tableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (TDateTime, ADatePSC1), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierPSC1, (uint32_t, ANumeroEleve), (Type3Etats, APSC1))                             \
  M(TRef<IResultat>, ModifierPSC1Tableau, (const std::vector<uint32_t>&, ATableauEleves),          \
    (Type3Etats, APSC1), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierDernierEtablissement, (uint32_t, ANumeroEleve),                                  \
    (uint32_t, ANumeroEtablissement))                                                              \
  M(TRef<IResultat>, ModifierDernierEtablissementTableau,                                          \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroEtablissement),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDossierMedical, (uint32_t, ANumeroEleve), (uint32_t, ANumeroDossierMedical))     \
  M(void, ModifierEleveGEP, (uint32_t, ANumeroEleve), (uint32_t, ANumeroEleveGEP))                 \
  M(TRef<IResultat>, ModifierEleveGEPTableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (uint32_t, ANumeroEleveGEP), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierSurModeleAvecCoordonnees, (uint32_t, ANumeroEleve), (TypeEleve&, AEleve),        \
    (TypeCoordonnees&, ACoordonnees), (bool, ATenterDeRestaurer),                                  \
    (bool, AGererSortieEtablissement), (bool, AReintegrerEleveDansderniereClasse),                 \
    (bool, AGererEntreeEtablissement), (bool, AReintegrerEleveDansPremiereClasse))                 \
  M(void, ModifierSurModeleAvecCoordonneesEtAuthentifiants, (uint32_t, ANumeroEleve),              \
    (TypeEleve&, AEleve), (TypeCoordonnees&, ACoordonnees), (TypeAuthentifiant&, AAuthentifiant),  \
    (TypeAuthentifiant&, AAuthentifiantCAS), (TypeAuthentifiant&, AAuthentifiantENT),              \
    (bool, AActualiserDateAuthentifiant), (bool, ATenterDeRestaurer),                              \
    (bool, AGererSortieEtablissement), (bool, AReintegrerEleveDansderniereClasse),                 \
    (bool, AGererEntreeEtablissement), (bool, AReintegrerEleveDansPremiereClasse))                 \
  M(void, ModifierEmailAutorise, (uint32_t, ANumeroEleve), (bool, AEmailAutorise))                 \
  M(TRef<IResultat>, ModifierEmailAutoriseTableau, (const std::vector<uint32_t>&, ATableauEleves), \
    (bool, AEmailAutorise), (TypeOptionOperationTableau, AOption))                                 \
  M(void, ModifierEmail, (uint32_t, ANumeroEleve), (const std::string&, AEmail),                   \
    (bool, ACorrDefautEmailAutorise))                                                              \
  M(void, ModifierEtablissementAnneePrecedente, (uint32_t, ANumeroEleve),                          \
    (uint32_t, ANumeroEtablissement))                                                              \
  M(TRef<IResultat>, ModifierEtablissementAnneePrecedenteTableau,                                  \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroEtablissement),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEvaluationA2LangueRegionale, (uint32_t, ANumeroEleve),                           \
    (uint32_t, AEvaluationA2LangueRegionale))                                                      \
  M(TRef<IResultat>, ModifierEvaluationA2LangueRegionaleTableau,                                   \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, AEvaluationA2LangueRegionale),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierExamenScolaire, (uint32_t, ANumeroEleve), (uint32_t, ANumeroExamenScolaire))     \
  M(TRef<IResultat>, ModifierExamenScolaireTableau,                                                \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroExamenScolaire),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierOptionHistoireDesArts, (uint32_t, ANumeroEleve), (bool, AOptionHistoireDesArts)) \
  M(TRef<IResultat>, ModifierOptionHistoireDesArtsTableau,                                         \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, AOptionHistoireDesArts),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierEstDelegue, (uint32_t, ANumeroEleve), (bool, AEstDelegue))                       \
  M(TRef<IResultat>, ModifierEstDelegueTableau, (const std::vector<uint32_t>&, ATableauEleves),    \
    (bool, AEstDelegue), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierIdPrv, (uint32_t, ANumeroEleve), (uint32_t, AIdPrv))                             \
  M(void, ModifierIdentSconet, (uint32_t, ANumeroEleve), (uint32_t, AIdentSconet))                 \
  M(void, ModifierLogin, (uint32_t, ANumeroEleve), (const TypeLoginChiffre&, ALogin))              \
  M(void, ModifierLoginENT, (uint32_t, ANumeroEleve), (const TypeLoginChiffre&, ALoginENT))        \
  M(TRef<IResultat>, ModifierLoginENTTableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierLoginCAS, (uint32_t, ANumeroEleve), (const TypeLoginChiffre&, ALoginCAS))        \
  M(void, ModifierAuthentifiantIManuel, (uint32_t, ANumeroEleve),                                  \
    (const TypeLoginChiffre&, ALoginIManuel))                                                      \
  M(void, ModifierAuthentifiantImportENT, (uint32_t, ANumeroEleve),                                \
    (TypeAuthentifiant&, AAuthentifiantImportENT), (bool, AActualiserDate))                        \
  M(void, ModifierMEFScolariteActive, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMEF))            \
  M(TRef<IResultat>, ModifierMEFScolariteActiveTableau,                                            \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroMEF),                        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMEFScolaritePrecedente, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMEF))        \
  M(TRef<IResultat>, ModifierMEFScolaritePrecedenteTableau,                                        \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroMEF),                        \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierMotDePasse, (uint32_t, ANumeroEleve),                                            \
    (const TypeMotDePasseChiffre&, AMotDePasse), (bool, AMasquerLeMot))                            \
  M(void, ModifierMotifDeSortie, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMotifDeSortie))       \
  M(TRef<IResultat>, ModifierMotifDeSortieTableau, (const std::vector<uint32_t>&, ATableauEleves), \
    (uint32_t, ANumeroMotifDeSortie), (TypeOptionOperationTableau, AOption))                       \
  M(void, ModifierCompagnieAssurance, (uint32_t, ANumeroEleve),                                    \
    (uint32_t, ANumeroCompagnieAssurance))                                                         \
  M(TRef<IResultat>, ModifierCompagnieAssuranceTableau,                                            \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroCompagnieAssurance),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPoliceAssurance, (uint32_t, ANumeroEleve),                                       \
    (const std::string&, APoliceAssurance))                                                        \
  M(void, ModifierMutuelle, (uint32_t, ANumeroEleve), (uint32_t, ANumeroMutuelle))                 \
  M(TRef<IResultat>, ModifierMutuelleTableau, (const std::vector<uint32_t>&, ATableauEleves),      \
    (uint32_t, ANumeroMutuelle), (TypeOptionOperationTableau, AOption))                            \
  M(void, ModifierCotisationMutuelle, (uint32_t, ANumeroEleve), (Type3Etats, ACotisationMutuelle)) \
  M(TRef<IResultat>, ModifierCotisationMutuelleTableau,                                            \
    (const std::vector<uint32_t>&, ATableauEleves), (Type3Etats, ACotisationMutuelle),             \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierRaisonNonCotisationMutuelle, (uint32_t, ANumeroEleve),                           \
    (uint32_t, ANumeroRaisonNonCotisationMutuelle))                                                \
  M(TRef<IResultat>, ModifierRaisonNonCotisationMutuelleTableau,                                   \
    (const std::vector<uint32_t>&, ATableauEleves),                                                \
    (uint32_t, ANumeroRaisonNonCotisationMutuelle), (TypeOptionOperationTableau, AOption))         \
  M(void, ModifierNomDivisionGEP, (uint32_t, ANumeroEleve), (const std::string&, ANomDivisionGEP)) \
  M(TRef<IResultat>, ModifierNomDivisionGEPTableau,                                                \
    (const std::vector<uint32_t>&, ATableauEleves), (const std::string&, ANomDivisionGEP),         \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPaysNationalite, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPaysNat))           \
  M(TRef<IResultat>, ModifierPaysNationaliteTableau,                                               \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroPaysNat),                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNiveauASSR, (uint32_t, ANumeroEleve), (TypeNiveauASSR, ANiveauASSR))             \
  M(TRef<IResultat>, ModifierNiveauASSRTableau, (const std::vector<uint32_t>&, ATableauEleves),    \
    (TypeNiveauASSR, ANiveauASSR), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierNom, (uint32_t, ANumeroEleve), (const std::string&, ANom))                       \
  M(void, ModifierNumeroDansEtablissement, (uint32_t, ANumeroEleve),                               \
    (const std::string&, ANumeroDansEtablissement))                                                \
  M(void, ModifierNumeroDefautEtablissementBase, (uint32_t, ANumeroEleve),                         \
    (uint32_t, ANumeroEtablissementBase))                                                          \
  M(TRef<IResultat>, ModifierDefautEtablissementBaseTableau,                                       \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroEtablissementBase),          \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierNumeroNational, (uint32_t, ANumeroEleve), (const std::string&, ANational))       \
  M(void, ModifierOptionLangueRegionaleA2, (uint32_t, ANumeroEleve),                               \
    (bool, AOptionLangueRegionaleA2))                                                              \
  M(TRef<IResultat>, ModifierOptionLangueRegionaleA2Tableau,                                       \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, AOptionLangueRegionaleA2),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierPays, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPays))                         \
  M(TRef<IResultat>, ModifierPaysTableau, (const std::vector<uint32_t>&, ATableauEleves),          \
    (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierPaysNaissance, (uint32_t, ANumeroEleve), (uint32_t, ANumeroPays))                \
  M(TRef<IResultat>, ModifierPaysNaissanceTableau, (const std::vector<uint32_t>&, ATableauEleves), \
    (uint32_t, ANumeroPays), (TypeOptionOperationTableau, AOption))                                \
  M(void, ModifierPrenom, (uint32_t, ANumeroEleve), (const std::string&, APrenom))                 \
  M(void, ModifierPrenom2, (uint32_t, ANumeroEleve), (const std::string&, APrenom2))               \
  M(void, ModifierPrenom3, (uint32_t, ANumeroEleve), (const std::string&, APrenom3))               \
  M(void, ModifierProvenance, (uint32_t, ANumeroEleve), (uint32_t, ANumeroProvenance))             \
  M(TRef<IResultat>, ModifierProvenanceTableau, (const std::vector<uint32_t>&, ATableauEleves),    \
    (uint32_t, ANumeroProvenance), (TypeOptionOperationTableau, AOption))                          \
  M(void, ModifierRedoublant, (uint32_t, ANumeroEleve), (bool, ARedoublant))                       \
  M(TRef<IResultat>, ModifierRedoublantTableau, (const std::vector<uint32_t>&, ATableauEleves),    \
    (bool, ARedoublant), (TypeOptionOperationTableau, AOption))                                    \
  M(void, ModifierRegimeEleve, (uint32_t, ANumeroEleve), (uint32_t, ANumeroRegimeEleve),           \
    (bool, ASupprimerPrevisionnelAbsenceRepas))                                                    \
  M(TRef<IResultat>, ModifierRegimeTableau, (const std::vector<uint32_t>&, ATableauEleves),        \
    (uint32_t, ANumeroRegimeEleve), (bool, ASupprimerPrevisionnelAbsenceRepas),                    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierRegimeHebdomadaire, (uint32_t, ANumeroEleve),                                    \
    (TypeRepasEleve, ARegimeQuotidien), (bool, ASupprimerPrevisionnelAbsenceRepas))                \
  M(void, ModifierRegimeQuotidien, (uint32_t, ANumeroEleve), (TypeRepasEleve, ARegimeQuotidien),   \
    (uint32_t, ANumeroJour), (bool, ASupprimerPrevisionnelAbsenceRepas))                           \
  M(TRef<IResultat>, ModifierRegimeQuotidienTableau,                                               \
    (const std::vector<uint32_t>&, ATableauEleves), (TypeRepasEleve, ARegimeQuotidien),            \
    (uint32_t, ANumeroJour), (bool, ASupprimerPrevisionnelAbsenceRepas),                           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierRepasDuJour, (uint32_t, ANumeroEleve), (uint32_t, ANumeroJour),                  \
    (TypeGenreRepasEleve, ARepas), (bool, APris), (bool, ASupprimerPrevisionnelAbsenceRepas))      \
  M(TRef<IResultat>, ModifierRepasDuJourTableau, (const std::vector<uint32_t>&, ATableauEleves),   \
    (uint32_t, ANumeroJour), (TypeGenreRepasEleve, ARepas), (bool, APris),                         \
    (bool, ASupprimerPrevisionnelAbsenceRepas), (TypeOptionOperationTableau, AOption))             \
  M(void, ModifierRegimeSortie, (uint32_t, ANumeroEleve), (uint32_t, ANumeroRegimeSortie))         \
  M(TRef<IResultat>, ModifierRegimeSortieTableau, (const std::vector<uint32_t>&, ATableauEleves),  \
    (uint32_t, ANumeroRegimeSortie), (TypeOptionOperationTableau, AOption))                        \
  M(TRef<IResultat>, ModifierRepasMidiTableau, (const std::vector<uint32_t>&, ATableauEleves),     \
    (bool, AAjoutDeRepasMidi), (TypeOptionOperationTableau, AOption))                              \
  M(TRef<IResultat>, ModifierRepasSoirTableau, (const std::vector<uint32_t>&, ATableauEleves),     \
    (bool, AAjoutDeRepasSoir), (TypeOptionOperationTableau, AOption))                              \
  M(void, ModifierRencontresSepareesDesResponsables, (uint32_t, ANumeroEleve),                     \
    (bool, ARencontresSeparees))                                                                   \
  M(TRef<IResultat>, ModifierRencontresSepareesDesResponsablesTableau,                             \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, ARencontresSeparees),                   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierSMSAutorise, (uint32_t, ANumeroEleve), (bool, ASMSAutorise))                     \
  M(TRef<IResultat>, ModifierSMSAutoriseTableau, (const std::vector<uint32_t>&, ATableauEleves),   \
    (bool, ASMSAutorise), (TypeOptionOperationTableau, AOption))                                   \
  M(void, ModifierSexe, (uint32_t, ANumeroEleve), (bool, ASexe))                                   \
  M(TRef<IResultat>, ModifierSexeTableau, (const std::vector<uint32_t>&, ATableauEleves),          \
    (bool, ASexe), (TypeOptionOperationTableau, AOption))                                          \
  M(void, ModifierStatutEleveScolariteActive, (uint32_t, ANumeroEleve),                            \
    (uint32_t, ANumeroStatutEleve))                                                                \
  M(TRef<IResultat>, ModifierStatutEleveScolariteActiveTableau,                                    \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroStatutEleve),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierStatutEleveScolaritePrecedente, (uint32_t, ANumeroEleve),                        \
    (uint32_t, ANumeroStatutEleve))                                                                \
  M(TRef<IResultat>, ModifierStatutEleveScolaritePrecedenteTableau,                                \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroStatutEleve),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierVilleNaissance, (uint32_t, ANumeroEleve), (uint32_t, ANumeroVille))              \
  M(TRef<IResultat>, ModifierVilleNaissanceTableau,                                                \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, ANumeroVille),                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierVille, (uint32_t, ANumeroEleve), (uint32_t, ANumeroVille))                       \
  M(void, ModifierTelephonePortable, (uint32_t, ANumeroEleve),                                     \
    (const std::string&, ATelephonePortable))                                                      \
  M(void, ReintegrerLesAnciensEleves, (const std::vector<uint32_t>&, ATableauElevesHistoriques),   \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ReserverIdPrvSiNonAttribue, (uint32_t, ANumeroEleve), (TSortie<uint32_t>, AIdPrvTrouve)) \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauEleves),             \
    (bool, ASupprimerResponsablesIsoles), (TypeOptionOperationTableau, AOption))                   \
  M(TRef<IResultat>, SupprimerTous, (bool, ASupprimerResponsablesIsoles),                          \
    (bool, ALaisserDelegues), (TypeOptionOperationTableau, AOption))                               \
  M(TRef<IResultat>, SupprimerLoginCASTableau, (const std::vector<uint32_t>&, ATableauEleves),     \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, SupprimerPhoto, (uint32_t, ANumeroEleve))                                                \
  M(TRef<IResultat>, SupprimerPhotoPourTableau, (const std::vector<uint32_t>&, ATableauEleves),    \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, TtSurChangementAnneeScolaire, (uint32_t, ANumeroEleve), (bool, AConserverLesEleves),     \
    (bool, ATransfererInfosScolariteEleves), (bool, AReinitialiserOptionsEleves),                  \
    (bool, AIgnorerElevesSortisDEtablissement), (bool, ASupprimerResponsablesIsoles),              \
    (TDateTime, AAnciennePremiereDate), (TDateTime, AAncienneDerniereDate),                        \
    (TSortie<TypePartiesAvecDatesDynArray>, APartiesEnErreur))                                     \
  M(TRef<IResultat>, TtTableauSurChangementAnneeScolaire,                                          \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, AConserverLesEleves),                   \
    (bool, ATransfererInfosScolariteEleves), (bool, AReinitialiserOptionsEleves),                  \
    (bool, AIgnorerElevesSortisDEtablissement), (bool, ASupprimerResponsablesIsoles),              \
    (TDateTime, AAnciennePremiereDate), (TDateTime, AAncienneDerniereDate),                        \
    (TSortie<TypePartiesAvecDatesDEleveDynArray>, AElevesEnErreur),                                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, TtSurEntreeEtablissement, (uint32_t, ANumeroEleve), (TDateTime, AAncienneDateEntree),    \
    (TDateTime, ADateEntree), (bool, ARepercuterAuxRessourcesDeLEleve))                            \
  M(void, TtSurSortieEtablissement, (uint32_t, ANumeroEleve), (TDateTime, AAncienneDateSortie),    \
    (TDateTime, ADateSortie), (bool, ARepercuterAuxRessourcesDeLEleve), (bool, ASupprimerAbsence)) \
  M(void, EnleverContraintesDelegue, (uint32_t, ANumeroEleve),                                     \
    (bool, ALaisserDelegueDansAnciensConseils), (TDateTime, ADateReference))                       \
  M(void, ChangerStatutDelegue, (uint32_t, ANumeroEleve), (bool, AEstDelegue),                     \
    (bool, ALaisserDelegueDansAnciensConseils), (TDateTime, ADateReference))                       \
  M(TRef<IResultat>, ChangerStatutDelegueTableau, (const std::vector<uint32_t>&, ATableauEleves),  \
    (bool, AEstDelegue), (bool, ALaisserDelegueDansAnciensConseils), (TDateTime, ADateReference),  \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, AffecterAuthentifiantInitialDeGenre, (uint32_t, ANumeroEleve),                           \
    (TypeGenreAuthentifiant, AGenreAuthentifiant))                                                 \
  M(void, ModifierAdhesionTransport, (uint32_t, ANumeroEleve), (bool, AAdhesionTransportEleve))    \
  M(TRef<IResultat>, ModifierAdhesionTransportTableau,                                             \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, AAdhesionTransportEleve),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, DetacherDeSesResponsables, (uint32_t, ANumeroEleve),                                     \
    (bool, ASupprimerResponsableSiSansEleve))                                                      \
  M(void, DetacherDuResponsable, (uint32_t, ANumeroEleve), (uint32_t, ANumeroResponsable),         \
    (bool, ASupprimerResponsableSiSansEleve))                                                      \
  M(void, DetacherDeSonResponsableLegal, (uint32_t, ANumeroEleve), (uint32_t, AIndiceResponsable), \
    (bool, ASupprimerResponsableSiSansEleve))                                                      \
  M(TRef<IResultat>, DetacherDeSonResponsableLegalTableau,                                         \
    (const std::vector<uint32_t>&, ATableauEleves), (uint32_t, AIndiceResponsable),                \
    (bool, ASupprimerResponsableSiSansEleve), (TypeOptionOperationTableau, AOption))               \
  M(void, ModifierAccepteCourrier, (uint32_t, ANumeroEleve), (bool, AAccepteCourrier))             \
  M(TRef<IResultat>, ModifierAccepteCourrierTableau,                                               \
    (const std::vector<uint32_t>&, ATableauEleves), (bool, AAccepteCourrier),                      \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateEntreeEtablissement, (uint32_t, ANumeroEleve),                               \
    (TDateTime, ADateEntreeEtablissement), (bool, ARepercuterAuxRessourcesDeLEleve))               \
  M(TRef<IResultat>, ModifierDateEntreeEtablissementTableau,                                       \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateEntreeEtablissement),         \
    (bool, ARepercuterAuxRessourcesDeLEleve), (TypeOptionOperationTableau, AOption))               \
  M(void, ModifierDateSortieEtablissement, (uint32_t, ANumeroEleve),                               \
    (TDateTime, ADateSortieEtablissement), (bool, ARepercuterAuxRessourcesDeLEleve),               \
    (bool, ASupprimerAbsence))                                                                     \
  M(TRef<IResultat>, ModifierDateSortieEtablissementTableau,                                       \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateSortieEtablissement),         \
    (bool, ARepercuterAuxRessourcesDeLEleve), (bool, ASupprimerAbsence),                           \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateDebutScolariteActive, (uint32_t, ANumeroEleve),                              \
    (TDateTime, ADateDebutScolarite))                                                              \
  M(TRef<IResultat>, ModifierDateDebutScolariteActiveTableau,                                      \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateDebutScolarite),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateDebutScolaritePrecedente, (uint32_t, ANumeroEleve),                          \
    (TDateTime, ADateDebutScolarite))                                                              \
  M(TRef<IResultat>, ModifierDateDebutScolaritePrecedenteTableau,                                  \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateDebutScolarite),              \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateFinScolariteActive, (uint32_t, ANumeroEleve),                                \
    (TDateTime, ADateFinScolarite))                                                                \
  M(TRef<IResultat>, ModifierDateFinScolariteActiveTableau,                                        \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateFinScolarite),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierDateFinScolaritePrecedente, (uint32_t, ANumeroEleve),                            \
    (TDateTime, ADateFinScolarite))                                                                \
  M(TRef<IResultat>, ModifierDateFinScolaritePrecedenteTableau,                                    \
    (const std::vector<uint32_t>&, ATableauEleves), (TDateTime, ADateFinScolarite),                \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, ModifierIndicatifTelephonique, (uint32_t, ANumeroEleve),                                 \
    (const std::string&, AIndicatif))                                                              \
  M(void, ModifierAdresse1, (uint32_t, ANumeroEleve), (const std::string&, AAdresse1))             \
  M(void, ModifierAdresse2, (uint32_t, ANumeroEleve), (const std::string&, AAdresse2))             \
  M(void, ModifierAdresse3, (uint32_t, ANumeroEleve), (const std::string&, AAdresse3))             \
  M(void, ModifierAdresse4, (uint32_t, ANumeroEleve), (const std::string&, AAdresse4))             \
  M(void, ModifierNumeroChambre, (uint32_t, ANumeroEleve), (const std::string&, ANumeroChambre))   \
  M(void, ModifierDortoir, (uint32_t, ANumeroEleve), (const std::string&, ADortoir))               \
  M(void, ModifierIdentifiantSelf, (uint32_t, ANumeroEleve),                                       \
    (const std::string&, AIdentifiantSelf))                                                        \
  M(void, TransfererDEtablissementsVersEtablissement, (uint32_t, ANumeroEtablissementDest),        \
    (const std::vector<uint32_t>&, ATableauEtablissements))                                        \
  M(void, ModifierNumeroFiliere, (uint32_t, ANumeroEleve), (uint32_t, ANumeroFiliere))             \
  M(TRef<IResultat>, ModifierNumeroFiliereTableau, (const std::vector<uint32_t>&, ATableauEleves), \
    (uint32_t, ANumeroFiliere), (TypeOptionOperationTableau, AOption))                             \
  M(void, ModifierNumerosBourses, (uint32_t, ANumeroEleve),                                        \
    (const std::vector<uint32_t>&, ATableauBoursesAAjouter),                                       \
    (const std::vector<uint32_t>&, ATableauBoursesAEnlever))
// Builds IServiceEleve from the list. As a rule an operation on one pupil returns void, and its
// array form takes the pupil numbers, the same values and a final TypeOptionOperationTableau, and
// returns an IResultat. Exceptions to watch: ModifierLoginENTTableau takes no login,
// ModifierRepasMidiTableau and ModifierRepasSoirTableau have no form of the same name for one
// pupil, ReintegrerLesAnciensEleves takes an array and an option but returns void, and
// SupprimerTous returns a result without taking an array. Names do not always match either:
// ModifierRegimeTableau is the array form of ModifierRegimeEleve.
CALVANE_INTERFACE_INVOCABLE(IServiceEleve, ::calvane::IInterface,
                            "{66101DE7-68FE-43DE-9B9E-8861782EB307}",
                            CALVANE_METHODES_IServiceEleve);

// The photos come back as the bytes of their streams.
#define CALVANE_METHODES_IServicePhotoEleve(M)                                                \
  M(void, LirePhoto, (uint32_t, ANumeroEleve), (TSortie<std::vector<uint8_t>>, AStreamPhoto)) \
  M(void, LirePhotos, (const std::vector<uint32_t>&, ANumerosEleves),                         \
    (TSortie<std::vector<uint8_t>>, AStreamPhotos))
// Has its own identifier and its own entry in the registry, so an object can offer the pupil
// operations without offering the photo readers, or the reverse. Both readers return void and
// deliver through a TSortie parameter. LirePhotos fills a single byte array for the whole list of
// pupils, not one array per pupil, so its caller receives one block to take apart. Writing and
// deleting photos stay in IServiceEleve, with AffecterPhoto, SupprimerPhoto and
// SupprimerPhotoPourTableau.
CALVANE_INTERFACE_INVOCABLE(IServicePhotoEleve, ::calvane::IInterface,
                            "{32AD4388-264F-4622-9867-4DBF8A18D6CC}",
                            CALVANE_METHODES_IServicePhotoEleve);

// Turns one entry of the list into the declaration of an overriding method. It supplies the
// closing semicolon itself, since the list puts nothing between its entries. Because override is
// written on each one, an entry whose signature differs from the interface's fails to compile
// instead of adding an unrelated method. A parameter type must not contain a bare comma: angle
// brackets do not protect it from the preprocessor, so a type such as a map of two types would
// split the pair and needs an alias first. The macro is a local helper, undefined right after the
// class.
#define CALVANE_PP_DECLARER_SURCHARGE_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the pupils' service refuses with EOperationNonApplicable: the base of a
// service (or of a stand-in) that serves only some of them.
class TServiceEleveNonApplicable : public virtual IServiceEleve {
 public:
  // Declares one override per entry of the list; the source file expands the same list to define
  // them, so declarations and bodies stay in step when an operation is added. Each body throws
  // with the operation's name in the message: calling ModifierNom gives "Opération non applicable
  // : IServiceEleve.ModifierNom". A derived class overrides just the operations it serves, and an
  // operation added later compiles there without any change but refuses at run time, so the
  // compiler will not point out that it still has to be served. The photo readers are not covered,
  // as they belong to the other interface.
  CALVANE_METHODES_IServiceEleve(CALVANE_PP_DECLARER_SURCHARGE_ELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_ELEVE

// Registers the descriptions of both interfaces; called at start-up.
void EnregistrerServiceEleve();

}  // namespace calvane
