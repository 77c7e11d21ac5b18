#pragma once

// The quiz services: creating, copying, changing and deleting quizzes and
// replacing their content file (IServiceQCM), sending a quiz's file to the
// client (IServiceQCMServeur), and the quiz publishers (IServiceQCMEditeur). They run on the data
// server; a quiz's content travels as its file's whole bytes. The slot numbers travel on the wire.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
// Where a duration is described for remote calls.
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceQCM(M)                                                            \
  M(void, Creer, (const std::string&, ALibelle),                                                   \
    (TypeGenreProprietaireQuestionnaire, AGenreAuteur), (uint32_t, ANumeroAuteur),                 \
    (TypeGenreProprietaireQuestionnaire, AGenreProprietaire), (uint32_t, ANumeroProprietaire),     \
    (const std::vector<uint8_t>&, AStream), (uint32_t, ANumeroMatiere), (uint32_t, ANumeroNiveau), \
    (bool, AStatutPrive), (bool, AAutoriserLaNavigation),                                          \
    (TypeModeDiffusionCorrige, AModeDiffusionCorrige), (const TypeDuree&, ADureeMaxQCM),           \
    (bool, AMelangerLesQuestions), (bool, AMelangerLesReponses), (bool, ARessentiRepondant),       \
    (int32_t, ANombreQuestionsSoumises), (int32_t, ANombreQuestionsTotal),                         \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, CreerPourCopieQCM, (uint32_t, ANumeroQCMSource),                                         \
    (TypeGenreProprietaireQuestionnaire, AGenreNouveauProprietaire),                               \
    (uint32_t, ANumeroNouveauProprietaire), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, Modifier, (uint32_t, ANumeroQCM), (TypeQCM&, AQCM))                                      \
  M(TRef<IResultat>, ModifierMatieres, (const std::vector<uint32_t>&, ATableauQCMs),               \
    (uint32_t, ANumeroMatiere), (TypeOptionOperationTableau, AOption))                             \
  M(TRef<IResultat>, ModifierNiveaux, (const std::vector<uint32_t>&, ATableauQCMs),                \
    (uint32_t, ANumeroNiveau), (TypeOptionOperationTableau, AOption))                              \
  M(TRef<IResultat>, ModifierStatuts, (const std::vector<uint32_t>&, ATableauQCMs),                \
    (bool, APrive), (TypeOptionOperationTableau, AOption))                                         \
  M(void, ModifierStatutPayant, (uint32_t, ANumeroQCM), (bool, APayant))                           \
  M(void, ModifierContenuSurLeServeur, (uint32_t, ANumeroQCM),                                     \
    (const std::vector<uint8_t>&, AStream))                                                        \
  M(void, Supprimer, (uint32_t, ANumeroQCM))                                                       \
  M(TRef<IResultat>, SupprimerTableau, (const std::vector<uint32_t>&, ATableauQCMs),               \
    (TypeOptionOperationTableau, AOption))                                                         \
  M(void, CreerDepuisInstallation, (const std::string&, ALibelle),                                 \
    (const std::string&, ANomOriginal), (TypeGenreProprietaireQuestionnaire, AGenreAuteur),        \
    (uint32_t, ANumeroAuteur), (TypeGenreProprietaireQuestionnaire, AGenreProprietaire),           \
    (uint32_t, ANumeroProprietaire), (const std::vector<uint8_t>&, AStream),                       \
    (uint32_t, ANumeroMatiere), (uint32_t, ANumeroNiveau), (bool, AStatutPrive),                   \
    (bool, AAutoriserLaNavigation), (TypeModeDiffusionCorrige, AModeDiffusionCorrige),             \
    (const TypeDuree&, ADureeMaxQCM), (bool, AMelangerLesQuestions), (bool, AMelangerLesReponses), \
    (bool, ARessentiRepondant), (int32_t, ANombreQuestionsSoumises),                               \
    (int32_t, ANombreQuestionsTotal), (TSortie<uint32_t>, ANumeroCree))
CALVANE_INTERFACE_INVOCABLE(IServiceQCM, ::calvane::IInterface,
                            "{F3A2AD6B-1546-4DD8-90A2-23ED3EAC80F1}", CALVANE_METHODES_IServiceQCM);

#define CALVANE_METHODES_IServiceQCMServeur(M)                 \
  M(void, RecupererContenuSurLeClient, (uint32_t, ANumeroQCM), \
    (TSortie<std::vector<uint8_t>>, AStream))
CALVANE_INTERFACE_INVOCABLE(IServiceQCMServeur, ::calvane::IInterface,
                            "{E9078B55-820D-47D5-959B-0D0C98BAC395}",
                            CALVANE_METHODES_IServiceQCMServeur);

#define CALVANE_METHODES_IServiceQCMEditeur(M)                                        \
  M(void, Creer, (const std::string&, ANomEditeur), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Modifier, (uint32_t, ANumeroQCMEditeur), (TypeQCMEditeur&, AQCMEditeur))    \
  M(void, Supprimer, (uint32_t, ANumeroQCMEditeur))
CALVANE_INTERFACE_INVOCABLE(IServiceQCMEditeur, ::calvane::IInterface,
                            "{24AB902B-8C7B-452B-AD9E-757E9B68E74D}",
                            CALVANE_METHODES_IServiceQCMEditeur);

#define CALVANE_PP_DECLARER_SURCHARGE_QCM(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;

// Every operation of the quiz service refuses with EOperationNonApplicable: the base of a
// stand-in that serves only some of them.
class TServiceQCMNonApplicable : public virtual IServiceQCM {
 public:
  CALVANE_METHODES_IServiceQCM(CALVANE_PP_DECLARER_SURCHARGE_QCM)
};

#undef CALVANE_PP_DECLARER_SURCHARGE_QCM

// Creer and CreerDepuisInstallation as one creation from the row their parameters describe
// (ArticleDeCreationQCM), the file named by a new GUID's braced text or by ANomOriginal; the
// other operations refuse unless the service gives them.
class TServiceQCMCreationParArticle : public TServiceQCMNonApplicable {
 public:
  void Creer(const std::string& ALibelle, TypeGenreProprietaireQuestionnaire AGenreAuteur,
             uint32_t ANumeroAuteur, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
             uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream,
             uint32_t ANumeroMatiere, uint32_t ANumeroNiveau, bool AStatutPrive,
             bool AAutoriserLaNavigation, TypeModeDiffusionCorrige AModeDiffusionCorrige,
             const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions, bool AMelangerLesReponses,
             bool ARessentiRepondant, int32_t ANombreQuestionsSoumises,
             int32_t ANombreQuestionsTotal, uint32_t& ANumeroCree) override;
  void CreerDepuisInstallation(const std::string& ALibelle, const std::string& ANomOriginal,
                               TypeGenreProprietaireQuestionnaire AGenreAuteur,
                               uint32_t ANumeroAuteur,
                               TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                               uint32_t ANumeroProprietaire, const std::vector<uint8_t>& AStream,
                               uint32_t ANumeroMatiere, uint32_t ANumeroNiveau, bool AStatutPrive,
                               bool AAutoriserLaNavigation,
                               TypeModeDiffusionCorrige AModeDiffusionCorrige,
                               const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions,
                               bool AMelangerLesReponses, bool ARessentiRepondant,
                               int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal,
                               uint32_t& ANumeroCree) override;

 protected:
  // The quiz of that row with its file of that name; its number.
  virtual uint32_t CreerAvecFichier(TypeQCM AQCM, const std::vector<uint8_t>& AStream,
                                    const std::string& ANom) = 0;
};

// The quiz's settings as Creer takes them, from a row: what a caller that holds one gives.
void CreerQCMDepuisArticle(IServiceQCM& AService, const TypeQCM& AQCM,
                           const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree);
void CreerQCMDepuisInstallation(IServiceQCM& AService, const TypeQCM& AQCM,
                                const std::string& ANomOriginal,
                                const std::vector<uint8_t>& AStream, uint32_t& ANumeroCree);

// The row that Creer's parameters describe, every other field left at zero.
TypeQCM ArticleDeCreationQCM(
    const std::string& ALibelle, TypeGenreProprietaireQuestionnaire AGenreAuteur,
    uint32_t ANumeroAuteur, TypeGenreProprietaireQuestionnaire AGenreProprietaire,
    uint32_t ANumeroProprietaire, uint32_t ANumeroMatiere, uint32_t ANumeroNiveau,
    bool AStatutPrive, bool AAutoriserLaNavigation, TypeModeDiffusionCorrige AModeDiffusionCorrige,
    const TypeDuree& ADureeMaxQCM, bool AMelangerLesQuestions, bool AMelangerLesReponses,
    bool ARessentiRepondant, int32_t ANombreQuestionsSoumises, int32_t ANombreQuestionsTotal);

// The special authorisations of the sending of a quiz's file to the client.
inline constexpr uint32_t kAutorisationsRecupererContenuQCM = 12;

// Registers the three descriptions; called at start-up.
void EnregistrerServiceQCM();

}  // namespace calvane
