// A pupil's exam: the first one gives the pupil its exam information at "P3", gives its classes
// without an exam that exam and links the pupil to each meta-subject of the exam once per subject
// (Latin also through Greek and the regional language); a change of exam swaps the links, and
// no exam takes the information and the links away.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/xi/CustomXi.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/relations/ImplServiceMrv_RelationMetaMatiereEleve.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// The meta-subject links, refusing the link of one subject as a broken row would.
class TLiensMetaMatiereEssai : public TServiceRelationMetaMatiereEleve {
  CALVANE_CLASSE(TLiensMetaMatiereEssai, TServiceRelationMetaMatiereEleve)

 public:
  using TServiceRelationMetaMatiereEleve::TServiceRelationMetaMatiereEleve;
  // Throws before the parent is called, so a refused link leaves no row; links of other subjects
  // go on to the parent unchanged. The test for 0 matters twice: it is the value that refuses
  // nothing, and it is also the subject number of a link made for a meta-subject without subjects.
  void Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve, uint32_t ANumeroService,
             uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override {
    if (Refusee != 0 && ANumeroMatiere == Refusee)
      throw EExceptionArticleInexistant(nullptr, Refusee);
    TServiceRelationMetaMatiereEleve::Creer(ANumeroMetaMatiere, ANumeroEleve, ANumeroService,
                                            ANumeroMatiere, ANumeroCree);
  }
  uint32_t Refusee = 0;
};

// Sets up two exams, four meta-subjects and four subjects around one pupil in FClasse, which has
// no exam yet. The order counts: the meta-subjects come first, because the subjects and the exams
// store their numbers.
class ExamenEleve : public essai::TClassesEssai {
 protected:
  ExamenEleve() {
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    // Kept so that a test can set Refusee on the very service that was registered in FListe.
    FLiens =
        TServiceInvocable::CreerService<TLiensMetaMatiereEssai>(FListe, *FImage.Ruz, *FEssai.FBase);
    TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    FP3 = FEssai.Table<TXiPalier>().Creer(palier);

    FMaths = Meta("MATHEMATIQUES", OCMM_Utilisateur);
    // Latin and Greek each get an origin of their own, while maths and history share
    // OCMM_Utilisateur.
    FLatin = Meta("LATIN", OCMM_Pre_Latin);
    FGrec = Meta("GREC", OCMM_Pre_Grec);
    // No subject is attached to history, so an exam that has it gives a link with subject 0.
    FHistoire = Meta("HISTOIRE", OCMM_Utilisateur);
    // Two subjects under one meta-subject, so that maths must give two links and not one.
    FMathsA = Matiere("MATHS A", FMaths);
    FMathsB = Matiere("MATHS B", FMaths);
    FLatinS = Matiere("LATIN", FLatin);
    FGrecS = Matiere("GREC", FGrec);
    // Maths is in both exams, Latin only in this one and history only in the other: going from one
    // to the other shows a link kept, a link removed and a link added. Greek is in neither.
    FBrevet = Examen("DNB", {FMaths, FLatin});
    FCAP = Examen("CAP", {FMaths, FHistoire});

    FEleve = FEssai.NouvelEleve("MARTIN");
    FEssai.Membre(FEleve, TypeGenreRessource::Classe, FClasse);
  }
  uint32_t Meta(const std::string& ALibelle, TypeOrigineCreationMetaMatiere AOrigine) {
    TypeMetaMatiere meta = FEssai.Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    meta.OrigineCreation = AOrigine;
    return FEssai.Table<TXiMetaMatiere>().Creer(meta);
  }
  // Makes a subject, then attaches it to its meta-subject by writing back a changed copy of its
  // row.
  uint32_t Matiere(const std::string& ALibelle, uint32_t AMeta) {
    const uint32_t matiere = FEssai.NouvelleMatiere(ALibelle);
    TypeMatiere ligne = FEssai.Table<TXiMatiere>().Donnees(matiere);
    ligne.NumeroMetaMatiere = AMeta;
    FEssai.Table<TXiMatiere>().Modifier(matiere, ligne);
    return matiere;
  }
  uint32_t Examen(const std::string& AAbreviation, const std::vector<uint32_t>& AMetas) {
    TypeExamenScolaire examen;
    examen.Abreviation = examen.LibelleCourt = examen.LibelleLong = AAbreviation;
    const uint32_t numero = FEssai.Table<TXiExamenScolaire>().Creer(examen);
    uint32_t ordre = 0;
    for (const uint32_t meta : AMetas) {
      TypeRelationExamenScolaireMetaMatiere relation;
      relation.NumeroExamenScolaire = numero;
      relation.NumeroMetaMatiere = meta;
      // Orders start at 1 and follow the list: {FMaths, FLatin} gives maths 1 and Latin 2.
      relation.Ordre = ++ordre;
      FEssai.Table<TXiRelationExamenScolaireMetaMatiere>().Creer(relation);
    }
    return numero;
  }
  // The pupil's (meta-subject, subject) links, sorted.
  std::vector<std::pair<uint32_t, uint32_t>> Liens() {
    auto& relations = FEssai.Table<TXiRelationMetaMatiereEleve>();
    std::vector<std::pair<uint32_t, uint32_t>> liens;
    for (const uint32_t numero : relations.ListerParEleve(FEleve))
      liens.emplace_back(relations.Donnees(numero).NumeroMetaMatiere,
                         relations.Donnees(numero).NumeroMatiere);
    // Sorted, as the expected lists are, so the comparison does not depend on the order in which
    // the links were made.
    std::sort(liens.begin(), liens.end());
    return liens;
  }
  std::vector<uint32_t> Infos() {
    return FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(FEleve);
  }

  uint32_t FP3 = 0, FMaths = 0, FLatin = 0, FGrec = 0, FHistoire = 0;
  uint32_t FMathsA = 0, FMathsB = 0, FLatinS = 0, FGrecS = 0;
  uint32_t FBrevet = 0, FCAP = 0, FEleve = 0;
  TRef<TLiensMetaMatiereEssai> FLiens;
};

TEST_F(ExamenEleve, AFirstExamGivesInformationClassesAndALinkPerSubject) {
  FEleves->ModifierExamenScolaire(FEleve, FBrevet);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NumeroExamenScolaire, FBrevet);
  ASSERT_EQ(Infos().size(), 1u);
  EXPECT_EQ(FEssai.Table<TXiInfosBrevetEleve>().Donnees(Infos()[0]).NumeroPalier, FP3);
  EXPECT_EQ(Table().Donnees(FClasse).NumeroExamenScolaire, FBrevet);
  using L = std::vector<std::pair<uint32_t, uint32_t>>;
  // Two meta-subjects give four links: maths with each of its two subjects, and Latin with its own
  // subject and with the Greek one. That last link is filed under Latin, although the subject
  // belongs to Greek.
  L attendus{{FMaths, FMathsA}, {FMaths, FMathsB}, {FLatin, FLatinS}, {FLatin, FGrecS}};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Liens(), attendus);

  // Setting it again changes nothing; a class that has an exam keeps it.
  FEleves->ModifierExamenScolaire(FEleve, FBrevet);
  EXPECT_EQ(Liens(), attendus);
  EXPECT_EQ(Infos().size(), 1u);
}

TEST_F(ExamenEleve, AnotherExamSwapsTheLinksAndNoExamTakesEverythingAway) {
  FEleves->ModifierExamenScolaire(FEleve, FBrevet);
  FEleves->ModifierExamenScolaire(FEleve, FCAP);
  using L = std::vector<std::pair<uint32_t, uint32_t>>;
  // The two maths links belong to both exams and stay, the two Latin links go, and history comes
  // in with subject 0.
  L attendus{{FMaths, FMathsA}, {FMaths, FMathsB}, {FHistoire, 0}};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Liens(), attendus) << "Latin goes, history has no subject of its own";
  // The class got its exam from the pupil's first one and keeps it, even though the pupil has
  // moved to another.
  EXPECT_EQ(Table().Donnees(FClasse).NumeroExamenScolaire, FBrevet);

  // Number 0 means no exam; the information row and all three links go with it.
  FEleves->ModifierExamenScolaire(FEleve, 0);
  EXPECT_TRUE(Liens().empty());
  EXPECT_TRUE(Infos().empty());
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NumeroExamenScolaire, 0u);
}

TEST_F(ExamenEleve, ALinkAlreadyThereIsKeptAndTheOthersAreMade) {
  TypeRelationMetaMatiereEleve lien;
  lien.NumeroMetaMatiere = FLatin;
  lien.NumeroEleve = FEleve;
  lien.NumeroMatiere = FGrecS;
  // One of the four links the exam calls for is already there. The total must still be four, and
  // the row must keep its number, which rules out both a duplicate and a link removed and made
  // again.
  const uint32_t existant = FEssai.Table<TXiRelationMetaMatiereEleve>().Creer(lien);
  FEleves->ModifierExamenScolaire(FEleve, FBrevet);
  using L = std::vector<std::pair<uint32_t, uint32_t>>;
  L attendus{{FMaths, FMathsA}, {FMaths, FMathsB}, {FLatin, FLatinS}, {FLatin, FGrecS}};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Liens(), attendus);
  EXPECT_TRUE(FEssai.Table<TXiRelationMetaMatiereEleve>().ArticleExiste(existant));
}

TEST_F(ExamenEleve, ALinkRefusedForAnotherReasonIsLeftOutAndTheChangeStands) {
  // The refusal falls on Latin's own subject, while the Greek subject under the same meta-subject
  // must still be linked: three links out of four.
  FLiens->Refusee = FLatinS;
  FEleves->ModifierExamenScolaire(FEleve, FBrevet);
  using L = std::vector<std::pair<uint32_t, uint32_t>>;
  L attendus{{FMaths, FMathsA}, {FMaths, FMathsB}, {FLatin, FGrecS}};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(Liens(), attendus) << "the links after the refused one are made";
  // The exception of the refused link does not come out of the call, and the pupil keeps the new
  // exam and its information row.
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NumeroExamenScolaire, FBrevet);
  EXPECT_EQ(Infos().size(), 1u);
}

TEST_F(ExamenEleve, AnExamThatIsNoRowChangesNothing) {
  // An unknown exam, unlike a refused link, stops the whole change: the pupil has neither an exam
  // nor an information row afterwards.
  EXPECT_THROW(FEleves->ModifierExamenScolaire(FEleve, 4242), Exception);
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleve).NumeroExamenScolaire, 0u);
  EXPECT_TRUE(Infos().empty());
}

}  // namespace
}  // namespace calvane
