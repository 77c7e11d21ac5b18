/*
 * Checks the weight of a course for a resource and the cache that stores it. The first fixture
 * installs TCachePoidsCours directly and changes rows without the cache following, so that
 * storing, reading and explicit invalidation can be seen one at a time. The second installs the
 * calculation caches of the base and drives them by events, table changes and rollbacks. In both,
 * GetPoids computes or reads a weight, while Reponse only looks at what is stored and gives null
 * when there is nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/matieres/ServiceRelationClasseMatiere.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// The class-subject service: notes each call and creates the relations asked, of weight 1.
class TRelationClasseMatiereEssai : public TObjetInterfacable,
                                    public TServiceRelationClasseMatiereNonApplicable {
  CALVANE_CLASSE(TRelationClasseMatiereEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationClasseMatiere)

 public:
  explicit TRelationClasseMatiereEssai(essai::TBaseCalculEssai& AEssai) : FEssai(AEssai) {}
  void NormaliserPoids() override {}
  void Construire(uint32_t AClasse, const std::vector<uint32_t>& AMatieres) override {
    // One string per call: class 2 with subjects 1 and 2 is noted as "2: 1 2", so both the
    // grouping and the order of subjects can be compared.
    std::string appel = std::to_string(AClasse) + ":";
    for (uint32_t matiere : AMatieres) {
      appel += " " + std::to_string(matiere);
      // The row really is created, so a later call for the same class and subject finds it and has
      // nothing to ask.
      FEssai.Poids(AClasse, matiere, 1);
    }
    Appels.push_back(appel);
  }
  std::vector<std::string> Appels;

 private:
  essai::TBaseCalculEssai& FEssai;
};

// A class 6A with a part, two subjects weighted 3 and 5 in it, and the weight cache open.
class PoidsCours : public ::testing::Test {
 protected:
  PoidsCours() {
    // Registered before any weight is asked for, as missing class-subject relations are created
    // through this service.
    Essai.Services->Ajouter<IServiceRelationClasseMatiere>(Service);
    FClasse = Essai.Classe("6A");
    FPartie = Essai.Partie(FClasse, "6A1");
    FAutreClasse = Essai.Classe("6B");
    FMaths = Essai.Matiere("Maths");
    FFrancais = Essai.Matiere("Français");
    FRelationMaths = Essai.Poids(FClasse, FMaths, 3);
    Essai.Poids(FClasse, FFrancais, 5);
    // Opened last, once the weights exist; a closed cache would answer without storing.
    Cache.OuvrirCachePoidsCours();
  }
  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur professeur = Essai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = Essai.NouvelIdent();
    return Essai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  void ChangerPoids(uint32_t ARelation, int32_t APoids) {
    TypeRelationClasseMatiere relation = Essai.Table<TXiRelationClasseMatiere>().Donnees(ARelation);
    relation.Poids = APoids;
    // The cache does not follow this change: stored answers stay as they were until a test
    // invalidates them.
    Essai.Table<TXiRelationClasseMatiere>().TCustomXi::Modifier(ARelation, &relation);
  }

  // Must stay declared before Service and Cache: members are initialised in declaration order, and
  // both of their initialisers use it.
  essai::TBaseCalculEssai Essai;
  TRef<TRelationClasseMatiereEssai> Service = Creer<TRelationClasseMatiereEssai>(Essai);
  TCachePoidsCours& Cache = TCachePoidsCours::Installer(*Essai.Base);
  uint32_t FClasse = 0;
  uint32_t FPartie = 0;
  uint32_t FAutreClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
  uint32_t FRelationMaths = 0;
};

struct CasPoids {
  const char* Nom;
  TypeGenreRessource Genre;
  int Ressource;  // 0 the class, 1 its part, 2 the other class
  int Matieres;   // 0 maths, 1 maths and French taught by two teachers
  // Stays 0 for kinds of resource that carry no class-subject weight.
  int32_t Attendu;
};

class PoidsSelonRessource : public PoidsCours, public ::testing::WithParamInterface<CasPoids> {};

TEST_P(PoidsSelonRessource, IsTheHeaviestSubjectOfTheCourseForTheClass) {
  const CasPoids& cas = GetParam();
  const uint32_t cours = Essai.Cours(FMaths);
  Essai.Lien(cours, TypeGenreRessource::Classe, FClasse);
  Essai.Lien(cours, TypeGenreRessource::Classe, FAutreClasse);
  Essai.Lien(cours, PartieDivision, FPartie);
  // With teachers who each have a subject of their own on the link, the course counts for maths at
  // 3 and French at 5, and the heavier one wins.
  if (cas.Matieres == 1) {
    // The qualified name is needed because the fixture's Professeur function hides the kind of the
    // same name.
    Essai.Lien(cours, calvane::Professeur, Professeur("Un"), FMaths);
    Essai.Lien(cours, calvane::Professeur, Professeur("Deux"), FFrancais);
  }
  // The order must match the codes of CasPoids::Ressource.
  const uint32_t ressources[] = {FClasse, FPartie, FAutreClasse};
  EXPECT_EQ(Cache.GetPoids(cas.Genre, ressources[cas.Ressource], cours, true), cas.Attendu);
}

// A teacher, a room and a group get 0 although the number passed is that of a class with weights,
// so the kind decides first. A part takes the weight of its class, and the other class, which has
// no maths weight of its own, gets 1.
INSTANTIATE_TEST_SUITE_P(
    Ressources, PoidsSelonRessource,
    ::testing::Values(CasPoids{"Professeur", calvane::Professeur, 0, 0, 0},
                      CasPoids{"Salle", Salle, 0, 0, 0}, CasPoids{"Groupe", Groupe, 0, 0, 0},
                      CasPoids{"Classe", TypeGenreRessource::Classe, 0, 0, 3},
                      CasPoids{"PartieCommeSaClasse", PartieDivision, 1, 0, 3},
                      CasPoids{"ClasseSansRelation", TypeGenreRessource::Classe, 2, 0, 1},
                      CasPoids{"LaPlusLourde", TypeGenreRessource::Classe, 0, 1, 5},
                      CasPoids{"PartieLaPlusLourde", PartieDivision, 1, 1, 5}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(PoidsCours, AStoredAnswerHoldsUntilInvalidated) {
  const uint32_t cours = Essai.Cours(FMaths);
  Essai.Lien(cours, TypeGenreRessource::Classe, FClasse);
  struct Cas {
    const char* Nom;
    // A plain function pointer, so the cases cannot capture the fixture and get the cache, the
    // course and the class as arguments.
    void (*Invalider)(TCachePoidsCours&, uint32_t ACours, uint32_t AClasse);
  };
  const Cas cas[] = {
      {"InvaliderClasse", [](TCachePoidsCours& ACache, uint32_t,
                             uint32_t AClasse) { ACache.InvaliderClasse(AClasse); }},
      {"InvaliderCache",
       [](TCachePoidsCours& ACache, uint32_t, uint32_t) { ACache.InvaliderCache(); }},
      {"InvaliderCours", [](TCachePoidsCours& ACache, uint32_t ACours,
                            uint32_t) { ACache.InvaliderCours({ACours}); }},
      {"OublierCours",
       [](TCachePoidsCours& ACache, uint32_t ACours, uint32_t) { ACache.OublierCours(ACours); }},
  };
  // The weight now in the base, starting from the fixture's 3. It carries over from case to case,
  // so the four cases end at 7.
  int32_t poids = 3;
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Puts the answer in the cache, or confirms it is there, before the row changes under it.
    ASSERT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), poids);
    ChangerPoids(FRelationMaths, ++poids);
    // In the first round the row says 4 but the stored 3 is still given; this proves that the
    // invalidation below is what brings the new value.
    EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), poids - 1);
    un.Invalider(Cache, cours, FClasse);
    EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), poids);
  }
  // Another class's answers stay.
  const uint32_t autre = Essai.Cours(FMaths);
  Essai.Lien(autre, TypeGenreRessource::Classe, FClasse);
  // Called only to have the answer stored; the value itself is not looked at.
  Cache.GetPoids(TypeGenreRessource::Classe, FClasse, autre, true);
  Cache.InvaliderClasse(FAutreClasse);
  EXPECT_NE(Cache.Reponse(autre, FClasse), nullptr);
}

TEST_F(PoidsCours, AReplacementEvaluationStoresNothingButReadsWhatWasStored) {
  const uint32_t cours = Essai.Cours(FFrancais);
  Essai.Lien(cours, TypeGenreRessource::Classe, FClasse);
  // The trial course's own subject counts.
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, false), 5);
  EXPECT_EQ(Cache.Reponse(cours, FClasse), nullptr);
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), 5);
  ASSERT_NE(Cache.Reponse(cours, FClasse), nullptr);
  ChangerPoids(FRelationMaths, 9);
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, false), 5);
  // A weight of 0 is answered but never stored.
  const uint32_t sans = Essai.Cours(FMaths);
  Essai.Lien(sans, TypeGenreRessource::Classe, FAutreClasse);
  // This class has no maths weight, and the answer is 1. Nothing is kept for it, even though the
  // last argument allows storing.
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FAutreClasse, sans, true), 1);
  EXPECT_EQ(Cache.Reponse(sans, FAutreClasse), nullptr);
}

TEST_F(PoidsCours, InvalidatingACourseCreatesTheMissingRelationsOfItsClasses) {
  const uint32_t pere = Essai.Cours(FMaths, CoursPere);
  const uint32_t fils = Essai.Cours(FFrancais, CoursFils, pere);
  // Only the child is linked to the class, so the parent's subject reaches that class through its
  // child.
  Essai.Lien(fils, TypeGenreRessource::Classe, FAutreClasse);
  Cache.InvaliderCours({pere});
  // The parent's subject comes with its children's for the class; the child then finds them.
  EXPECT_EQ(Service->Appels,
            std::vector<std::string>{std::to_string(FAutreClasse) + ": " + std::to_string(FMaths) +
                                     " " + std::to_string(FFrancais)});
  // The class had no relation before, so the two rows are maths and French.
  EXPECT_EQ(Essai.Table<TXiRelationClasseMatiere>().RelationsDeClasse(FAutreClasse).size(), 2u);
  // Forgets the first call so that an empty list speaks for the second one only.
  Service->Appels.clear();
  Cache.InvaliderCours({pere});
  EXPECT_TRUE(Service->Appels.empty()) << "the relations exist now";
}

TEST_F(PoidsCours, AClosedCacheStoresNothing) {
  const uint32_t cours = Essai.Cours(FMaths);
  Essai.Lien(cours, TypeGenreRessource::Classe, FClasse);
  Cache.FermerCachePoidsCours();
  EXPECT_FALSE(Cache.Ouvert());
  // A closed cache still works out the weight; it just keeps nothing, whatever the last argument
  // says.
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), 3);
  EXPECT_EQ(Cache.Reponse(cours, FClasse), nullptr);
  Cache.OuvrirCachePoidsCours();
  EXPECT_EQ(Cache.GetPoids(TypeGenreRessource::Classe, FClasse, cours, true), 3);
  EXPECT_NE(Cache.Reponse(cours, FClasse), nullptr);
  // Opening again while already open also drops the answers, so callers cannot use it as a
  // harmless check.
  Cache.OuvrirCachePoidsCours();
  EXPECT_EQ(Cache.Reponse(cours, FClasse), nullptr) << "opening starts empty";
}

// The calculation caches of a base read from the network open, follow and close the engine's
// objects.
class CachesPoidsCours : public ::testing::Test {
 public:
  void SetUp() override {
    // Installed before the rows are created, but the weight cache itself appears only with the
    // event that ends the reading of the data.
    TMrvCachesCalcul::Installer(*Essai.Base, *Essai.Image, true);
    FClasse = Essai.Classe("5A");
    FMaths = Essai.Matiere("Maths");
    FRelation = Essai.Poids(FClasse, FMaths, 4);
    FCours = Essai.Cours(FMaths);
    Essai.Lien(FCours, TypeGenreRessource::Classe, FClasse);
  }
  // Looked up at each call rather than kept in a field, since it is null until that event has been
  // published.
  TCachePoidsCours* Cache() { return TCachePoidsCours::CachePoidsCoursDeBase(*Essai.Base); }
  void ChangerPoidsDeLaClasse(int32_t APoids) {
    auto& relations = Essai.Table<TXiRelationClasseMatiere>();
    TypeRelationClasseMatiere relation = relations.Donnees(FRelation);
    relation.Poids = APoids;
    // Goes through the table's own Modifier, and the installed caches are expected to react to it.
    relations.Modifier(FRelation, relation);
  }
  void OterSujetDuCours() {
    auto& table = Essai.Table<TXiCours>();
    TypeCours cours = table.Donnees(FCours);
    // A course on the empty subject no longer gets the 4 of maths; its weight becomes 1.
    cours.NumeroMatiere = Essai.MatiereVide;
    table.Modifier(FCours, cours);
  }
  // Asks for the weight with storing allowed, then tells whether it was stored. It fills the cache
  // as a side effect and needs Cache() to be non-null.
  bool Garde() {
    Cache()->GetPoids(TypeGenreRessource::Classe, FClasse, FCours, true);
    return Cache()->Reponse(FCours, FClasse) != nullptr;
  }

  essai::TBaseCalculEssai Essai;
  uint32_t FClasse = 0;
  uint32_t FMaths = 0;
  uint32_t FRelation = 0;
  uint32_t FCours = 0;
};

TEST_F(CachesPoidsCours, AReadOpensTheWeightsAndTheCalculatorWeeksAndClosingDropsThem) {
  EXPECT_EQ(Cache(), nullptr);
  Essai.Image->Publier(TypeEvenementRuzBase::evt_FinLectureDonnees);
  ASSERT_NE(Cache(), nullptr);
  EXPECT_TRUE(Cache()->Ouvert());
  // The same event also sets up the calculation domains of the base.
  EXPECT_NE(TDomainesPourCalcul::DomainesPourCalculDeBase(*Essai.Base), nullptr);
  EXPECT_TRUE(Garde());
  Essai.Image->Publier(TypeEvenementRuzBase::evt_FinLectureBase);
  EXPECT_EQ(Cache()->Reponse(FCours, FClasse), nullptr) << "the end of a read empties it";

  // The calculator weeks of the base leave the process-wide cache when it closes.
  TParametresAnnee& annee = *Essai.Base->Blocs().Annee;
  TypeDomaine annuelle;
  annuelle.AjouterIntervalle(1, 4);
  // Frequencies 0 and 1 get the same weeks, here and below, so the calculator weeks come from one
  // known set, first 1..4 and then 3..4.
  annee.SetDomaineFrequence(0, annuelle);
  annee.SetDomaineFrequence(1, annuelle);
  const TypeDomaine avant = TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base);
  TypeDomaine autre;
  autre.AjouterIntervalle(3, 4);
  annee.SetDomaineFrequence(0, autre);
  annee.SetDomaineFrequence(1, autre);
  // The parameters now say 3..4, but the weeks worked out earlier are still given, which shows
  // that they are kept.
  EXPECT_EQ(TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base), avant);
  Essai.Image->Publier(TypeEvenementRuzBase::evt_AvantFermetureBase);
  EXPECT_FALSE(Cache()->Ouvert());
  // Once the closing event has dropped the kept weeks, they are read again from the parameters and
  // start at week 3 instead of 1.
  EXPECT_EQ(TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base).PremiereSemaine(), 3);
}

TEST_F(CachesPoidsCours, ChangesOfTheCourseItsLinksOrItsClassWeightsDropTheStoredWeight) {
  Essai.Image->Publier(TypeEvenementRuzBase::evt_FinLectureDonnees);
  struct Cas {
    const char* Nom;
    bool Attendu;
    void (*Changer)(CachesPoidsCours&);
  };
  const Cas cas[] = {
      {"Rien", true, [](CachesPoidsCours&) {}},
      {"AutreCours", true, [](CachesPoidsCours& AEssai) { AEssai.Essai.Cours(AEssai.FMaths); }},
      {"Lien", false,
       [](CachesPoidsCours& AEssai) {
         // The course already has a link to this class; a further link changes no weight but still
         // drops the stored answer.
         AEssai.Essai.Lien(AEssai.FCours, TypeGenreRessource::Classe, AEssai.FClasse);
       }},
      {"PoidsDeLaClasse", false,
       [](CachesPoidsCours& AEssai) { AEssai.ChangerPoidsDeLaClasse(6); }},
      {"SujetDuCours", false, [](CachesPoidsCours& AEssai) { AEssai.OterSujetDuCours(); }},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Stores the answer again, since the case before may have dropped it. The rows themselves are
    // not restored, so changes add up over the cases.
    ASSERT_TRUE(Garde());
    un.Changer(*this);
    // Looks with Reponse because GetPoids would fill the cache again and hide the drop.
    EXPECT_EQ(Cache()->Reponse(FCours, FClasse) != nullptr, un.Attendu);
  }
}

// A rollback takes the level's rows back without telling the tables' listeners: a weight worked
// out after a change in the level leaves with it, one worked out before the level stays.
TEST_F(CachesPoidsCours, ARollbackDropsTheWeightsWorkedOutFromTheLevelsRows) {
  Essai.Image->Publier(TypeEvenementRuzBase::evt_FinLectureDonnees);
  struct Cas {
    const char* Nom;
    // The weight expected inside the transaction, after the change.
    int32_t DansLeNiveau;
    // Whether the answer stored in the cache must still be there after the rollback.
    bool Garde;
    void (*Changer)(CachesPoidsCours&);
  };
  const Cas cas[] = {
      {"Rien", 4, true, [](CachesPoidsCours&) {}},
      {"PoidsDeLaClasse", 6, false,
       [](CachesPoidsCours& AEssai) { AEssai.ChangerPoidsDeLaClasse(6); }},
      {"SujetDuCours", 1, false, [](CachesPoidsCours& AEssai) { AEssai.OterSujetDuCours(); }},
  };
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Stores the weight before the transaction begins; this is the answer that the unchanged case
    // must keep.
    ASSERT_EQ(Cache()->GetPoids(TypeGenreRessource::Classe, FClasse, FCours, true), 4);
    TRef<ITransactionBase> transaction;
    Essai.Base->CreerTransaction(false, transaction);
    ASSERT_TRUE(transaction);
    un.Changer(*this);
    // Inside the transaction this stores an answer based on rows that the rollback will take away.
    EXPECT_EQ(Cache()->GetPoids(TypeGenreRessource::Classe, FClasse, FCours, true),
              un.DansLeNiveau);
    transaction->Rollback();
    // Must come before the next GetPoids, which would store an answer again.
    EXPECT_EQ(Cache()->Reponse(FCours, FClasse) != nullptr, un.Garde);
    // Worked out from the restored rows or read from the surviving answer, the weight is 4 again,
    // so each case starts from the same state.
    EXPECT_EQ(Cache()->GetPoids(TypeGenreRessource::Classe, FClasse, FCours, true), 4);
  }
}

}  // namespace
}  // namespace calvane
