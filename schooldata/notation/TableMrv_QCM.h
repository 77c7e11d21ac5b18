#pragma once

// Quizzes: who wrote and who owns each one (a teacher, a staff member or a
// publisher), its settings, the defaults of its runs, the external file that
// holds its content and the summary of its right answers.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/Duree.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TypeXMLCompresse.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiFichierExterne;
class TXiMatiere;
class TXiNiveau;
class TXiPersonnel;
class TXiProfesseur;
class TXiQCMEditeur;

enum TypeGenreProprietaireQuestionnaire : uint8_t { GPQ_Professeur, GPQ_Personnel, GPQ_Editeur };
BOOST_DESCRIBE_ENUM(TypeGenreProprietaireQuestionnaire, GPQ_Professeur, GPQ_Personnel, GPQ_Editeur)

// The external-file kind of the quizzes' content files.
inline constexpr int32_t kGenreFichierContenuQCM = 12;

// The folders of the external-file store that hold people's files.
inline constexpr TChaineRessource kRSRepertoireEnseignants{"TableMrv_QCM_RS_RepertoireEnseignants",
                                                           77481, "ENSEIGNANTS"};
inline constexpr TChaineRessource kRSRepertoirePersonnels{"TableMrv_QCM_RS_RepertoirePersonnels",
                                                          77482, "PERSONNELS"};
inline constexpr TChaineRessource kRSRepertoireEditeurs{"TableMrv_QCM_RS_RepertoireEditeurs", 77483,
                                                        "EDITEURS"};
inline constexpr TChaineRessource kRSRepertoireEleves{"TableMrv_QCM_RS_RepertoireEleves", 77484,
                                                      "ELEVES"};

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

using TXiQCM_Base = TXiMrv<TypeQCM>;

class TXiQCM : public TXiQCM_Base {
  CALVANE_CLASSE(TXiQCM, TXiQCM_Base)

 public:
  static std::unique_ptr<TXiQCM> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life and owns none.
  TXiQCM(TXiFichierExterne& AFichiers, TXiQCMEditeur& AEditeurs, TXiProfesseur& AProfesseurs,
         TXiPersonnel& APersonnels, TXiNiveau& ANiveaux, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  // Private, navigable, corrected at the end, without time limit; made now.
  void InitialiserNouvelArticle(TypeQCM& AArticle) const override;

  // The count of questions of the content; 0 for a missing quiz.
  int32_t NombreQuestions(uint32_t ANumeroQCM) const;
  // The file name (without folders) of the quiz's external file; empty when
  // the quiz or its file row is missing.
  std::string NomFichierContenu(uint32_t ANumeroQCM) const;
  // Among the quizzes of that owner, the first whose content file has that
  // name (compared without regard to case); 0 when none.
  uint32_t QCMDeFichier(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                        const std::string& ANomFichier);
  // The quizzes of every owner of that kind, in index order.
  std::vector<uint32_t> QCMsDeGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre);
  // The quiz of that owner and name; 0 when none.
  uint32_t QCMDeLibelle(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                        const std::string& ALibelle);
  // Lists in index order.
  std::vector<uint32_t> QCMsDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                           uint32_t ANumero);
  std::vector<uint32_t> QCMsDAuteur(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero);
  std::vector<uint32_t> QCMsDeMatiere(uint32_t ANumeroMatiere);
  std::vector<uint32_t> QCMsDeNiveau(uint32_t ANumeroNiveau);
  // The folder of the owner's quiz files in the external-file store:
  // "ENSEIGNANTS\<Ident>\", "PERSONNELS\<Ident>\" or "EDITEURS\<Ident>\" with
  // the owner row's Ident; empty for a missing owner.
  std::string RepertoireProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                     uint32_t ANumero) const;

  // The label cut to 254 characters when it has 256 or more, then followed by
  // a space and a counter (1, 2, ...) while a quiz of that owner holds it.
  std::string LibelleUnique(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                            const std::string& ALibelle);
  // The file's own name with its extension replaced by ".xml"; raises
  // Exception for a name that would leave the owner's folder (absolute, "..").
  static std::string NomFichierContenuDe(const std::string& ANom);
  // The path, relative to the quiz files' root, of a new content file of that
  // owner named after ANom: in the owner's folder, or in its first numbered
  // sub-folder (2, 3, ...) where no row holds that name, so that the quizzes
  // made from one installed file (its parts) each keep its name. Raises
  // Exception for a refused name or a missing owner, before anything else.
  std::string CheminContenuLibre(TypeGenreProprietaireQuestionnaire AGenre, uint32_t ANumero,
                                 const std::string& ANom);
  // Readies a new quiz row before its content file is written: no Ident yet, a publisher's
  // quiz never private, a label unique for its owner, free, created on AAujourdhui's date
  // without its time, no solutions. Gives the content file's path from CheminContenuLibre
  // (raising as it does, before the row is touched).
  std::string PreparerNouveauQCM(TypeQCM& AQCM, const std::string& ANom, TDateTime AAujourdhui);

  TXiFichierExterne& Fichiers() const { return FFichiers; }

 private:
  TXiFichierExterne& FFichiers;
  TXiQCMEditeur& FEditeurs;
  TXiProfesseur& FProfesseurs;
  TXiPersonnel& FPersonnels;
  TXiNiveau& FNiveaux;
  TXiMatiere& FMatieres;
  TIndex* FIndexProprietaire;
  TIndex* FIndexLibelle;
  TIndex* FIndexMatiere;
  TIndex* FIndexNiveau;
  TIndex* FIndexAuteur;
};

// The photo folder of a kind of person in the external-file store: teachers,
// pupils and staff; empty for another kind.
std::string RepertoirePhotos(TypeGenreIndividu AGenre);

// Declares the folder texts; called once at start.
void EnregistrerChainesQCM();

}  // namespace calvane
