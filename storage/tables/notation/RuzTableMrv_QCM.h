#pragma once

// The stored form of the quizzes ("QCM") and of their publishers
// ("QCMEDITEUR"), both from 24.0.0. The quiz table also installs the quizzes
// that publishers deliver as files (see GestionnaireArticlesInitiauxQCM.h). The
// publishers are stored as their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzQCM {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime DateDeCreation = 0;
  uint32_t IdentFichierExterne = 0;
  TypeGenreProprietaireQuestionnaire GenreAuteur = GPQ_Professeur;
  uint32_t IdentAuteur = 0;
  TypeGenreProprietaireQuestionnaire GenreProprietaire = GPQ_Professeur;
  uint32_t IdentProprietaire = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentNiveau = 0;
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
BOOST_DESCRIBE_STRUCT(TypeRuzQCM, (),
                      (Ident, Libelle, DateDeCreation, IdentFichierExterne, GenreAuteur,
                       IdentAuteur, GenreProprietaire, IdentProprietaire, IdentMatiere, IdentNiveau,
                       StatutPrive, StatutPayant, AutoriserLaNavigation, ModeDiffusionCorrige,
                       DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses, RessentiRepondant,
                       NombreQuestionsSoumises, NombreQuestionsTotal, Solutions))

class TRuzQCM : public TRuzXiMrvType<TXiQCM, TypeRuzQCM> {
  CALVANE_CLASSE(TRuzQCM, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzQCM& ARuz, TypeQCM& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeQCM& AArticle, TypeRuzQCM& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// The table is given the manager of its default rows.
TRuzXi* InstancierTableStockee(const TXiQCM*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the texts of the quiz tables.
void EnregistrerRuzTableMrv_QCM();

}  // namespace calvane
