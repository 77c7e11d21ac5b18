/*
 * Builds the invocation tables of the three quiz interfaces, supplies the refusals of
 * TServiceQCMNonApplicable, and converts between a TypeQCM row and the long parameter lists of the
 * creation calls. The conversion runs both ways: a caller holding a row has it spread into Creer
 * or CreerDepuisInstallation, and TServiceQCMCreationParArticle gathers the parameters back into a
 * row for CreerAvecFichier. Creer goes through CreerDepuisInstallation, so both creations end in
 * that one virtual call. A setting added to the creation calls must be carried in both directions
 * here.
 */
#include "schooldata/qcm/I_ServiceQCM.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/Guid.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The method list given here also generates the refusals below and their declarations in the
// header, so an operation added to the IServiceQCM list gets its refusal without more code.
// Supprimer, for instance, throws EOperationNonApplicable with a message ending in
// IServiceQCM.Supprimer.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceQCM, CALVANE_METHODES_IServiceQCM)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceQCMServeur, CALVANE_METHODES_IServiceQCMServeur,
                                        (RecupererContenuSurLeClient,
                                         kAutorisationsRecupererContenuQCM))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceQCMEditeur, CALVANE_METHODES_IServiceQCMEditeur)

#define CALVANE_PP_TYPE_PARAMETRE_QCM(donnee, parametre) CALVANE_PP_TYPE_PARAMETRE_QCM_I parametre
#define CALVANE_PP_TYPE_PARAMETRE_QCM_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_PP_REFUSER_QCM(Resultat, Nom, ...)                                 \
  Resultat TServiceQCMNonApplicable::Nom(                                          \
      CALVANE_PP_LISTE(CALVANE_PP_TYPE_PARAMETRE_QCM, _, __VA_ARGS__)) {           \
    throw EOperationNonApplicable("Opération non applicable : IServiceQCM." #Nom); \
  }

CALVANE_METHODES_IServiceQCM(CALVANE_PP_REFUSER_QCM)

    void CreerQCMDepuisArticle(IServiceQCM& AService, const TypeQCM& AQCM,
                               const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree) {
  // Arguments go by position, and neighbours often share a type (subject then level, the two
  // shuffling flags, the two question counts), so a swapped pair would still compile. Fields of
  // AQCM that Creer has no parameter for are not passed on.
  AService.Creer(AQCM.Libelle, AQCM.GenreAuteur, AQCM.NumeroAuteur, AQCM.GenreProprietaire,
                 AQCM.NumeroProprietaire, AStream, AQCM.NumeroMatiere, AQCM.NumeroNiveau,
                 AQCM.StatutPrive, AQCM.AutoriserLaNavigation, AQCM.ModeDiffusionCorrige,
                 AQCM.DureeMaxQCM, AQCM.MelangerLesQuestions, AQCM.MelangerLesReponses,
                 AQCM.RessentiRepondant, AQCM.NombreQuestionsSoumises, AQCM.NombreQuestionsTotal,
                 ANumeroCree);
}

void CreerQCMDepuisInstallation(IServiceQCM& AService, const TypeQCM& AQCM,
                                const std::string& ANomOriginal,
                                const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree) {
  // Same order as Creer, except that the original name comes second. It is a string like the title
  // before it, so the compiler would not notice the two exchanged.
  AService.CreerDepuisInstallation(
      AQCM.Libelle, ANomOriginal, AQCM.GenreAuteur, AQCM.NumeroAuteur, AQCM.GenreProprietaire,
      AQCM.NumeroProprietaire, AStream, AQCM.NumeroMatiere, AQCM.NumeroNiveau, AQCM.StatutPrive,
      AQCM.AutoriserLaNavigation, AQCM.ModeDiffusionCorrige, AQCM.DureeMaxQCM,
      AQCM.MelangerLesQuestions, AQCM.MelangerLesReponses, AQCM.RessentiRepondant,
      AQCM.NombreQuestionsSoumises, AQCM.NombreQuestionsTotal, ANumeroCree);
}

// The reverse of CreerQCMDepuisArticle. The content and the file name have no place in the row and
// travel beside it.
TypeQCM ArticleDeCreationQCM(
    const std::string& ALibelle, TypeGenreProprietaireQuestionnaire AGenreAuteur,
    uint32_t ANumeroAuteur, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
    uint32_t ANumeroProprietaire, uint32_t ANumeroMatiere, uint32_t ANumeroNiveau,
    bool AStatutPrive, bool AAutoriserLaNavigation, TypeModeDiffusionCorrige AModeDiffusionCorrige,
    const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions, bool AMelangerLesReponses,
    bool ARessentiRepondant, int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal) {
  // Fields not assigned below keep what TypeQCM's own construction gives them, so the zeros
  // promised in the header rest on that type's defaults.
  TypeQCM qcm;
  qcm.Libelle = ALibelle;
  qcm.GenreAuteur = AGenreAuteur;
  qcm.NumeroAuteur = ANumeroAuteur;
  qcm.GenreProprietaire = AGenreProprietaire;
  qcm.NumeroProprietaire = ANumeroProprietaire;
  qcm.NumeroMatiere = ANumeroMatiere;
  qcm.NumeroNiveau = ANumeroNiveau;
  qcm.StatutPrive = AStatutPrive;
  qcm.AutoriserLaNavigation = AAutoriserLaNavigation;
  qcm.ModeDiffusionCorrige = AModeDiffusionCorrige;
  qcm.DureeMaxQCM = ADureeMaxQCM;
  qcm.MelangerLesQuestions = AMelangerLesQuestions;
  qcm.MelangerLesReponses = AMelangerLesReponses;
  qcm.RessentiRepondant = ARessentiRepondant;
  qcm.NombreQuestionsSoumises = ANombreQuestionsSoumises;
  qcm.NombreQuestionsTotal = ANombreQuestionsTotal;
  return qcm;
}

void TServiceQCMCreationParArticle::Creer(
    const std::string& ALibelle, TypeGenreProprietaireQuestionnaire AGenreAuteur,
    uint32_t ANumeroAuteur, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
    uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream, uint32_t ANumeroMatiere,
    uint32_t ANumeroNiveau, bool AStatutPrive, bool AAutoriserLaNavigation,
    TypeModeDiffusionCorrige AModeDiffusionCorrige, const TypeDuree& ADureeMaxQCM,
    bool AMelangerLesQuestions, bool AMelangerLesReponses, bool ARessentiRepondant,
    int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal, uint32_t& ANumeroCree) {
  // A new GUID on each call keeps two quizzes with the same title from asking for the same file
  // name. The call is virtual: a service that overrides CreerDepuisInstallation changes what Creer
  // does too.
  CreerDepuisInstallation(ALibelle, TGUID::Nouveau().Texte(), AGenreAuteur, ANumeroAuteur,
                          AGenreProprietaire, ANumeroProprietaire, AStream, ANumeroMatiere,
                          ANumeroNiveau, AStatutPrive, AAutoriserLaNavigation,
                          AModeDiffusionCorrige, ADureeMaxQCM, AMelangerLesQuestions,
                          AMelangerLesReponses, ARessentiRepondant, ANombreQuestionsSoumises,
                          ANombreQuestionsTotal, ANumeroCree);
}

void TServiceQCMCreationParArticle::CreerDepuisInstallation(
    const std::string& ALibelle, const std::string& ANomOriginal,
    TypeGenreProprietaireQuestionnaire AGenreAuteur, uint32_t ANumeroAuteur,
    TypeGenreProprietaireQuestionnaire AGenreProprietaire, uint32_t ANumeroProprietaire,
    const std::vector<uint8_t>& AStream, uint32_t ANumeroMatiere, uint32_t ANumeroNiveau,
    bool AStatutPrive, bool AAutoriserLaNavigation, TypeModeDiffusionCorrige AModeDiffusionCorrige,
    const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions, bool AMelangerLesReponses,
    bool ARessentiRepondant, int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal,
    uint32_t& ANumeroCree) {
  // ANumeroCree is written once CreerAvecFichier has returned, so it keeps its former value when
  // the creation throws.
  ANumeroCree = CreerAvecFichier(
      ArticleDeCreationQCM(ALibelle, AGenreAuteur, ANumeroAuteur, AGenreProprietaire,
                           ANumeroProprietaire, ANumeroMatiere, ANumeroNiveau, AStatutPrive,
                           AAutoriserLaNavigation, AModeDiffusionCorrige, ADureeMaxQCM,
                           AMelangerLesQuestions, AMelangerLesReponses, ARessentiRepondant,
                           ANombreQuestionsSoumises, ANombreQuestionsTotal),
      AStream, ANomOriginal);
}

void EnregistrerServiceQCM() {
  // One line per interface: a new quiz interface needs its own here to be in the registry.
  TRegistreInterfacesInvocables::Enregistrer(IServiceQCM::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceQCMServeur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceQCMEditeur::Table());
}

}  // namespace calvane
