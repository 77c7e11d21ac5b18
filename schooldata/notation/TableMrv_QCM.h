#pragma once

// Quizzes: who wrote and who owns each one (a teacher, a staff member or a
// publisher), its settings, and the external file it was installed from.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TypeXMLCompresse.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiFichierExterne;

enum TypeGenreProprietaireQuestionnaire : uint8_t { GPQ_Professeur, GPQ_Personnel, GPQ_Editeur };
BOOST_DESCRIBE_ENUM(TypeGenreProprietaireQuestionnaire, GPQ_Professeur, GPQ_Personnel, GPQ_Editeur)

struct TypeQCM {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime DateDeCreation = 0;
  uint32_t NumeroFichierExterne = 0;
  TypeGenreProprietaireQuestionnaire GenreAuteur = GPQ_Professeur;
  uint32_t NumeroAuteur = 0;
  TypeGenreProprietaireQuestionnaire GenreProprietaire = GPQ_Professeur;
  uint32_t NumeroProprietaire = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  bool StatutPrive = false;
  bool StatutPayant = false;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  int32_t NombreQuestionsTotal = 0;
  TypeXMLCompresse Solutions;
};
BOOST_DESCRIBE_STRUCT(TypeQCM, (),
                      (Ident, Libelle, DateDeCreation, NumeroFichierExterne, GenreAuteur,
                       NumeroAuteur, GenreProprietaire, NumeroProprietaire, NumeroMatiere,
                       NumeroNiveau, StatutPrive, StatutPayant, AutoriserLaNavigation,
                       ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                       RessentiRepondant, NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))

class TXiQCM : public TXiMrv<TypeQCM> {
  CALVANE_CLASSE(TXiQCM, TXiMrv<TypeQCM>)

 public:
  explicit TXiQCM(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {}

  // The quizzes whose owner is of that kind, in row order.
  std::vector<uint32_t> QCMsDuGenre(TypeGenreProprietaireQuestionnaire AGenre) const;
  // The file name (without folders) of the external file a quiz was
  // installed from; empty when the quiz or its file row is missing.
  std::string NomFichierInstallation(uint32_t ANumero) const;
  // The quiz of that owner installed from a file of that name (compared
  // without regard to case); 0 when none.
  uint32_t QCMDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                             const std::string& ANomFichier) const;
  TXiFichierExterne& Fichiers() const { return FFichiers; }

 private:
  TXiFichierExterne& FFichiers;
};

void EnregistrerTableMrv_QCM(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
