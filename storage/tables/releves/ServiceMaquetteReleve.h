#pragma once

// The service of the transcript templates, which the standard template is made through when the
// base lists it: their creation, one change per setting and their
// deletion, which moves their classes to the standard template. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceMaquetteReleve(M)                                                \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierLibelle, (uint32_t, ANumeroMaquetteReleve), (const std::string&, ALibelle))     \
  M(void, ModifierTitreReleve, (uint32_t, ANumeroMaquetteReleve),                                 \
    (const std::string&, ATitreReleve))                                                           \
  M(void, ModifierTitreDevoirBareme, (uint32_t, ANumeroMaquetteReleve),                           \
    (const std::string&, ATitreDevoirBareme))                                                     \
  M(void, ModifierAfficherEnteteEtablissement, (uint32_t, ANumeroMaquetteReleve),                 \
    (bool, AAfficherEnteteEtablissement))                                                         \
  M(void, ModifierNomEntete, (uint32_t, ANumeroMaquetteReleve), (const std::string&, ANomEntete)) \
  M(void, ModifierAfficherDestinataire, (uint32_t, ANumeroMaquetteReleve),                        \
    (TypeAffichageDestinataire, AAfficherDestinataire))                                           \
  M(void, ModifierDestinataireNomPlusPrenom, (uint32_t, ANumeroMaquetteReleve),                   \
    (bool, ADestinataireNomPlusPrenom))                                                           \
  M(void, ModifierDestinataireFormatEnveloppe, (uint32_t, ANumeroMaquetteReleve),                 \
    (bool, ADestinataireFormatEnveloppe))                                                         \
  M(void, ModifierAfficherCadreAdresse, (uint32_t, ANumeroMaquetteReleve),                        \
    (bool, AAfficherCadreAdresse))                                                                \
  M(void, ModifierAfficherConseilDeClasse, (uint32_t, ANumeroMaquetteReleve),                     \
    (bool, AAfficherConseilDeClasse))                                                             \
  M(void, ModifierAfficherMEF, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherMEF))           \
  M(void, ModifierAfficher2ndPrenom, (uint32_t, ANumeroMaquetteReleve),                           \
    (bool, AAfficher2ndPrenom))                                                                   \
  M(void, ModifierAfficherEffectif, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherEffectif)) \
  M(void, ModifierAfficherSanction, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherSanction)) \
  M(void, ModifierAfficherPunition, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherPunition)) \
  M(void, ModifierAfficherRetard, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherRetard))     \
  M(void, ModifierAfficherAbsenceInjustifiees, (uint32_t, ANumeroMaquetteReleve),                 \
    (bool, AAfficherAbsenceInjustifiees))                                                         \
  M(void, ModifierAfficherHCoursManquees, (uint32_t, ANumeroMaquetteReleve),                      \
    (bool, AAfficherHCoursManquees))                                                              \
  M(void, ModifierAfficherAbsence, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherAbsence))   \
  M(void, ModifierAfficherNaissance, (uint32_t, ANumeroMaquetteReleve),                           \
    (bool, AAfficherNaissance))                                                                   \
  M(void, ModifierAfficherPhotoEleve, (uint32_t, ANumeroMaquetteReleve),                          \
    (bool, AAfficherPhotoEleve))                                                                  \
  M(void, ModifierAfficherNoNational, (uint32_t, ANumeroMaquetteReleve),                          \
    (bool, AAfficherNoNational))                                                                  \
  M(void, ModifierAfficherRegime, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherRegime))     \
  M(void, ModifierAfficherRedoublant, (uint32_t, ANumeroMaquetteReleve),                          \
    (bool, AAfficherRedoublant))                                                                  \
  M(void, ModifierAfficherEtabPrecedent, (uint32_t, ANumeroMaquetteReleve),                       \
    (bool, AAfficherEtabPrecedent))                                                               \
  M(void, ModifierAfficherVilleEtabPrecedent, (uint32_t, ANumeroMaquetteReleve),                  \
    (bool, AAfficherVilleEtabPrecedent))                                                          \
  M(void, ModifierAfficherProfPrincipal, (uint32_t, ANumeroMaquetteReleve),                       \
    (bool, AAfficherProfPrincipal))                                                               \
  M(void, ModifierAfficherCommentaire, (uint32_t, ANumeroMaquetteReleve),                         \
    (bool, AAfficherCommentaire))                                                                 \
  M(void, ModifierAfficherCoefficients, (uint32_t, ANumeroMaquetteReleve),                        \
    (bool, AAfficherCoefficients))                                                                \
  M(void, ModifierAfficherMoyenneDevoirs, (uint32_t, ANumeroMaquetteReleve),                      \
    (bool, AAfficherMoyenneDevoirs))                                                              \
  M(void, ModifierAfficheMoyennesAnneeEtPeriode, (uint32_t, ANumeroMaquetteReleve),               \
    (bool, AAfficheMoyennesAnneeEtPeriode))                                                       \
  M(void, ModifierAfficheMoyennesInfEtSup, (uint32_t, ANumeroMaquetteReleve),                     \
    (bool, AAfficheMoyennesInfEtSup))                                                             \
  M(void, ModifierAfficherAppreciations, (uint32_t, ANumeroMaquetteReleve),                       \
    (bool, AAfficherAppreciations))                                                               \
  M(void, ModifierAfficherAppreciationParSousService, (uint32_t, ANumeroMaquetteReleve),          \
    (bool, AAfficherAppreciationParSousService))                                                  \
  M(void, ModifierAfficherAppreciationPiedDeReleve, (uint32_t, ANumeroMaquetteReleve),            \
    (bool, AAfficherAppreciationPiedDeReleve))                                                    \
  M(void, ModifierAppliquerOrdreMatiereBulletin, (uint32_t, ANumeroMaquetteReleve),               \
    (bool, AAppliquerOrdreMatiereBulletin))                                                       \
  M(void, ModifierOrientationPortrait, (uint32_t, ANumeroMaquetteReleve),                         \
    (bool, AOrientationPortrait))                                                                 \
  M(void, ModifierAfficherSignature, (uint32_t, ANumeroMaquetteReleve),                           \
    (bool, AAfficherSignature))                                                                   \
  M(void, ModifierAfficherNomSignataire, (uint32_t, ANumeroMaquetteReleve),                       \
    (bool, AAfficherNomSignataire))                                                               \
  M(void, ModifierAfficherCoSignature, (uint32_t, ANumeroMaquetteReleve),                         \
    (bool, AAfficherCoSignature))                                                                 \
  M(void, ModifierAfficherNomCoSignataire, (uint32_t, ANumeroMaquetteReleve),                     \
    (bool, AAfficherNomCoSignataire))                                                             \
  M(void, ModifierAfficherDate, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherDate))         \
  M(void, ModifierAfficherDateDevoir, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherDate))   \
  M(void, ModifierAfficherMoyenneGenerale, (uint32_t, ANumeroMaquetteReleve),                     \
    (bool, AAfficherMoyenneGenerale))                                                             \
  M(void, ModifierAfficherMoyenneClasse, (uint32_t, ANumeroMaquetteReleve),                       \
    (bool, AAfficherMoyenneClasse))                                                               \
  M(void, ModifierAfficherClassement, (uint32_t, ANumeroMaquetteReleve),                          \
    (bool, AAfficherClassement))                                                                  \
  M(void, ModifierAfficherMention, (uint32_t, ANumeroMaquetteReleve), (bool, AAfficherMention))   \
  M(void, ModifierTexteMention, (uint32_t, ANumeroMaquetteReleve),                                \
    (const std::string&, ATexteMention))                                                          \
  M(void, ModifierAjoutMentionNoDePage, (uint32_t, ANumeroMaquetteReleve),                        \
    (bool, AAjoutMentionNoDePage))                                                                \
  M(void, ModifierNomSignataire, (uint32_t, ANumeroMaquetteReleve),                               \
    (const std::string&, ANomSignataire))                                                         \
  M(void, ModifierNomCoSignataire, (uint32_t, ANumeroMaquetteReleve),                             \
    (const std::string&, ANomCoSignataire))                                                       \
  M(void, ModifierAvecCadreEsthetiqueReleve, (uint32_t, ANumeroMaquetteReleve),                   \
    (TypeBlocsPiedDeReleve, ABlocsPiedDeReleve), (bool, AAvecCadre))                              \
  M(void, ModifierCouleurFondEsthetiqueReleve, (uint32_t, ANumeroMaquetteReleve),                 \
    (TypeBlocsPiedDeReleve, ABlocsPiedDeReleve), (TColor, ACouleur))                              \
  M(void, ModifierAfficherCompetences, (uint32_t, ANumeroMaquetteReleve),                         \
    (bool, AAfficherCompetences))                                                                 \
  M(void, ModifierAfficherItemsValides, (uint32_t, ANumeroMaquetteReleve),                        \
    (bool, AAfficherItemsValides))                                                                \
  M(void, ModifierAfficherEvaluations, (uint32_t, ANumeroMaquetteReleve),                         \
    (bool, AAfficherEvaluations))                                                                 \
  M(void, ModifierNumeroEntete, (uint32_t, ANumeroMaquetteReleve), (uint32_t, ANumeroEntete))     \
  M(void, Supprimer, (uint32_t, ANumeroMaquetteReleve))                                           \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauMaquettesReleve),   \
    (TypeOptionOperationTableau, AOption))

CALVANE_INTERFACE_INVOCABLE(IServiceMaquetteReleve, ::calvane::IInterface,
                            "{2F55CB2A-D529-4360-BA80-3391F81E07E8}",
                            CALVANE_METHODES_IServiceMaquetteReleve);

// The changes of one field each: method, parameter type, parameter, field, and whether only a
// user's template may change (else any template, the standard one included).
#define CALVANE_CHAMPS_IServiceMaquetteReleve(X)                                                  \
  X(ModifierLibelle, const std::string&, ALibelle, Libelle, true)                                 \
  X(ModifierTitreReleve, const std::string&, ATitreReleve, TitreReleve, false)                    \
  X(ModifierTitreDevoirBareme, const std::string&, ATitreDevoirBareme, TitreDevoirBareme, false)  \
  X(ModifierAfficherEnteteEtablissement, bool, AAfficherEnteteEtablissement,                      \
    AfficherEnteteEtablissement, false)                                                           \
  X(ModifierNomEntete, const std::string&, ANomEntete, NomEntete, false)                          \
  X(ModifierDestinataireNomPlusPrenom, bool, ADestinataireNomPlusPrenom,                          \
    DestinataireNomPlusPrenom, false)                                                             \
  X(ModifierDestinataireFormatEnveloppe, bool, ADestinataireFormatEnveloppe,                      \
    DestinataireFormatEnveloppe, false)                                                           \
  X(ModifierAfficherCadreAdresse, bool, AAfficherCadreAdresse, AfficherCadreAdresse, false)       \
  X(ModifierAfficherConseilDeClasse, bool, AAfficherConseilDeClasse, AfficherConseilDeClasse,     \
    false)                                                                                        \
  X(ModifierAfficherMEF, bool, AAfficherMEF, AfficherMEF, false)                                  \
  X(ModifierAfficher2ndPrenom, bool, AAfficher2ndPrenom, Afficher2ndPrenom, false)                \
  X(ModifierAfficherEffectif, bool, AAfficherEffectif, AfficherEffectif, false)                   \
  X(ModifierAfficherSanction, bool, AAfficherSanction, AfficherSanction, false)                   \
  X(ModifierAfficherPunition, bool, AAfficherPunition, AfficherPunition, false)                   \
  X(ModifierAfficherRetard, bool, AAfficherRetard, AfficherRetard, false)                         \
  X(ModifierAfficherAbsenceInjustifiees, bool, AAfficherAbsenceInjustifiees,                      \
    AfficherAbsenceInjustifiees, false)                                                           \
  X(ModifierAfficherHCoursManquees, bool, AAfficherHCoursManquees, AfficherHCoursManquees, false) \
  X(ModifierAfficherAbsence, bool, AAfficherAbsence, AfficherAbsence, false)                      \
  X(ModifierAfficherNaissance, bool, AAfficherNaissance, AfficherNaissance, false)                \
  X(ModifierAfficherPhotoEleve, bool, AAfficherPhotoEleve, AfficherPhotoEleve, false)             \
  X(ModifierAfficherNoNational, bool, AAfficherNoNational, AfficherNoNational, false)             \
  X(ModifierAfficherRegime, bool, AAfficherRegime, AfficherRegime, false)                         \
  X(ModifierAfficherRedoublant, bool, AAfficherRedoublant, AfficherRedoublant, false)             \
  X(ModifierAfficherEtabPrecedent, bool, AAfficherEtabPrecedent, AfficherEtabPrecedent, false)    \
  X(ModifierAfficherVilleEtabPrecedent, bool, AAfficherVilleEtabPrecedent,                        \
    AfficherVilleEtabPrecedent, false)                                                            \
  X(ModifierAfficherProfPrincipal, bool, AAfficherProfPrincipal, AfficherProfPrincipal, false)    \
  X(ModifierAfficherCommentaire, bool, AAfficherCommentaire, AfficherCommentaire, false)          \
  X(ModifierAfficherCoefficients, bool, AAfficherCoefficients, AfficherCoefficients, false)       \
  X(ModifierAfficherMoyenneDevoirs, bool, AAfficherMoyenneDevoirs, AfficherMoyenneDevoirs, false) \
  X(ModifierAfficheMoyennesAnneeEtPeriode, bool, AAfficheMoyennesAnneeEtPeriode,                  \
    AfficheMoyennesAnneeEtPeriode, false)                                                         \
  X(ModifierAfficheMoyennesInfEtSup, bool, AAfficheMoyennesInfEtSup, AfficheMoyennesInfEtSup,     \
    false)                                                                                        \
  X(ModifierAfficherAppreciations, bool, AAfficherAppreciations, AfficherAppreciations, false)    \
  X(ModifierAfficherAppreciationParSousService, bool, AAfficherAppreciationParSousService,        \
    AfficherAppreciationParSousService, false)                                                    \
  X(ModifierAfficherAppreciationPiedDeReleve, bool, AAfficherAppreciationPiedDeReleve,            \
    AfficherAppreciationPiedDeReleve, false)                                                      \
  X(ModifierAppliquerOrdreMatiereBulletin, bool, AAppliquerOrdreMatiereBulletin,                  \
    AppliquerOrdreMatiereBulletin, false)                                                         \
  X(ModifierOrientationPortrait, bool, AOrientationPortrait, OrientationPortrait, false)          \
  X(ModifierAfficherSignature, bool, AAfficherSignature, AfficherSignature, false)                \
  X(ModifierAfficherNomSignataire, bool, AAfficherNomSignataire, AfficherNomSignataire, false)    \
  X(ModifierAfficherCoSignature, bool, AAfficherCoSignature, AfficherCoSignature, false)          \
  X(ModifierAfficherNomCoSignataire, bool, AAfficherNomCoSignataire, AfficherNomCoSignataire,     \
    false)                                                                                        \
  X(ModifierAfficherDate, bool, AAfficherDate, AfficherDate, false)                               \
  X(ModifierAfficherDateDevoir, bool, AAfficherDate, AfficherDateDevoir, false)                   \
  X(ModifierAfficherMoyenneGenerale, bool, AAfficherMoyenneGenerale, AfficherMoyenneGenerale,     \
    false)                                                                                        \
  X(ModifierAfficherMoyenneClasse, bool, AAfficherMoyenneClasse, AfficherMoyenneClasse, false)    \
  X(ModifierAfficherClassement, bool, AAfficherClassement, AfficherClassement, true)              \
  X(ModifierAfficherMention, bool, AAfficherMention, AfficherMention, false)                      \
  X(ModifierTexteMention, const std::string&, ATexteMention, TexteMention, false)                 \
  X(ModifierAjoutMentionNoDePage, bool, AAjoutMentionNoDePage, AjoutMentionNoDePage, false)       \
  X(ModifierNomSignataire, const std::string&, ANomSignataire, NomSignataire, false)              \
  X(ModifierNomCoSignataire, const std::string&, ANomCoSignataire, NomCoSignataire, false)        \
  X(ModifierAfficherCompetences, bool, AAfficherCompetences, AfficherCompetences, true)           \
  X(ModifierAfficherItemsValides, bool, AAfficherItemsValides, AfficherItemsValides, true)        \
  X(ModifierAfficherEvaluations, bool, AAfficherEvaluations, AfficherEvaluations, true)

#define CALVANE_PP_DECLARER_SURCHARGE_MAQUETTE_RELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation refuses with EOperationNonApplicable: the base of a stand-in that serves only
// some of them.
class TServiceMaquetteReleveNonApplicable : public virtual IServiceMaquetteReleve {
 public:
  CALVANE_METHODES_IServiceMaquetteReleve(CALVANE_PP_DECLARER_SURCHARGE_MAQUETTE_RELEVE)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_MAQUETTE_RELEVE

// Registers the interface's description; called at start-up.
void EnregistrerServiceMaquetteReleve();

}  // namespace calvane
