// A class's averages computed with the shared look-ups (the grades gathered once for the class)
// against the same averages computed pupil by pupil without them, on a generated school of four
// classes: every pupil, service and term, with codes, scales, coefficients, optional and bonus
// grades, the only-above-half rule, extreme coefficients, sub-subjects apart and pooled, a group
// of two classes, a group of a part of a class that its pupils leave during a term, bonus
// points, roundings, publication limits, one teacher's services, a pupil who changes class and
// one who leaves his class and comes back. The
// fourth class's grades are all ordinary (none optional or kept only above half the scale, the
// extreme coefficients neutral), which the shared look-ups average without grade tables; its
// French has a group's service attached, whose part is no line of its general averages. A class
// asked about in other orders (services first, pupils backwards, its class or general averages
// first) is averaged in one pass from its second pupil, with the same results. One of 3C's
// assessments has a link of each term, to two of its services.

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/moyennes/ClassesDesElevesRetenues.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/moyennes/NotesDesDevoirsRetenues.h"
#include "schooldata/moyennes/ParentesDesServicesRetenues.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"

namespace calvane {
namespace {

// The top bit of a bonus marks points taken off.
constexpr TypeNote kPointsRetires = 0x8000;

struct TMoyennesComparees {
  TypeNote Hyper = 0;
  TypeNote Nette = 0;
  TypeNote Brute = 0;
  bool operator==(const TMoyennesComparees&) const = default;
};

std::ostream& operator<<(std::ostream& AFlux, const TMoyennesComparees& AMoyennes) {
  return AFlux << AMoyennes.Hyper << "/" << AMoyennes.Nette << "/" << AMoyennes.Brute;
}

// One way of asking a pupil's service averages.
struct TAppelMoyennes {
  bool ClasseDonnee;
  bool Chronologique;
  TDateTime Publication;
  bool Rattaches;
  bool SousServices;
  // Only the services of the class's teacher.
  bool ProfesseurDeLaClasse = false;
};

const TAppelMoyennes kAppelsMoyennes[] = {
    {true, true, 0, true, true},
    {false, true, 0, true, true},
    {true, false, 0, true, true},
    {true, true, EncoderDate(2025, 12, 1), true, true},
    {false, true, EncoderDate(2026, 1, 25), true, true},
    {true, true, 0, false, true},
    {true, true, 0, true, false},
    {true, true, 0, true, true, true},
    {false, true, 0, true, true, true},
};

class MoyennesPartageesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  struct TClasseEssai {
    uint32_t Classe = 0;
    std::vector<uint32_t> Eleves;
    std::vector<uint32_t> Services;
    uint32_t Professeur = 0;
  };

  MoyennesPartageesTest() {
    F3C = ClasseNotee("3C", Trimestrielle);
    F3D = ClasseNotee("3D", Trimestrielle);
    Composante(FGroupe, TypeGenreRessource::Classe, F3A);
    Composante(FGroupe, TypeGenreRessource::Classe, F3B);
    const uint32_t classes[] = {F3A, F3B, F3C, F3D};
    for (size_t rang = 0; rang < std::size(classes); ++rang) {
      TClasseEssai classe{classes[rang], {}, {}, 0};
      for (int eleve = 0; eleve < 6; ++eleve) {
        const uint32_t numero =
            NouvelEleve("E" + std::to_string(rang) + "_" + std::to_string(eleve));
        classe.Eleves.push_back(numero);
        // The first of 3A goes to 3C after the first term.
        if (rang == 0 && eleve == 0) {
          FChangeant = numero;
          MembreEntre(numero, TypeGenreRessource::Classe, F3A, EncoderDate(2025, 9, 1),
                      EncoderDate(2025, 12, 31));
          MembreEntre(numero, TypeGenreRessource::Classe, F3C, EncoderDate(2026, 1, 1),
                      EncoderDate(2026, 7, 1));
        } else {
          Membre(numero, TypeGenreRessource::Classe, classe.Classe);
        }
        if (DansLeGroupe(classe.Classe) && eleve % 2 == 0)
          Membre(numero, TypeGenreRessource::Groupe, FGroupe);
      }
      // One of 3D leaves it for three weeks of the first term and comes back: two memberships
      // of one class, the assessments between them his grades' but not counted for him.
      if (classes[rang] == F3D) {
        const uint32_t numero = NouvelEleve("E3_retour");
        classe.Eleves.push_back(numero);
        MembreEntre(numero, TypeGenreRessource::Classe, F3D, EncoderDate(2025, 9, 1),
                    EncoderDate(2025, 10, 20));
        MembreEntre(numero, TypeGenreRessource::Classe, F3D, EncoderDate(2025, 11, 10),
                    EncoderDate(2026, 7, 1));
      }
      const uint32_t professeur = Professeur("P" + std::to_string(rang));
      classe.Professeur = professeur;
      // 3C's geometry has a teacher of its own: a row apart, left out of 3C's teacher's averages.
      const uint32_t professeurGeometrie = rang == 2 ? Professeur("Q2") : professeur;
      const uint32_t maths = Service(GS_Matiere, FMaths, professeur, classe.Classe, 0, 0);
      const uint32_t algebre =
          Service(GS_SousMatiere, FAlgebre, professeur, classe.Classe, 0, maths);
      const uint32_t geometrie =
          Service(GS_SousMatiere, FGeometrie, professeurGeometrie, classe.Classe, 0, maths);
      const uint32_t francais = Service(GS_Matiere, FFrancais, professeur, classe.Classe, 0, 0);
      classe.Services = {maths, algebre, geometrie, francais};
      if (classe.Classe == F3A) classe.Services.push_back(FPart3A);
      if (classe.Classe == F3B) classe.Services.push_back(FPart3B);
      if (DansLeGroupe(classe.Classe)) classe.Services.push_back(FServiceGroupe);
      FClasses.push_back(std::move(classe));
    }
    AjouterPartieDe3B();
    for (size_t rang = 0; rang < FClasses.size(); ++rang) Regler(FClasses[rang], rang);
    // One assessment of the group's two parts: counted once for the group's service.
    const uint32_t partage = Devoir(FPart3A, {.Principale = T(0)});
    Lien(partage, FPart3B, T(0), 0);
    for (const TClasseEssai& classe : FClasses)
      for (const uint32_t eleve : classe.Eleves) Note(partage, eleve, Tirer(eleve));
    for (const TClasseEssai& classe : FClasses)
      for (const uint32_t service : classe.Services) Evaluer(classe, service);
    AttacherGroupeA3D();
    // Algebra's assessment linked to its subject too: in both rows.
    const uint32_t commun = Devoir(FClasses[1].Services[0], {.Principale = T(0)});
    Lien(commun, FClasses[1].Services[1], T(0), 0);
    for (const uint32_t eleve : FClasses[1].Eleves) Note(commun, eleve, Tirer(eleve));
    // One of 3C's maths assessments of the second term also linked to 3C's French for the first:
    // tested against the first term, it counts through the French link, which the walk of the
    // maths' links does not meet.
    const TClasseEssai& troisC = FClasses[2];
    const uint32_t croise =
        Devoir(troisC.Services[0], {.Date = EncoderDate(2025, 11, 5), .Principale = T(1)});
    Lien(croise, troisC.Services[3], T(0), 0);
    for (const uint32_t eleve : troisC.Eleves) Note(croise, eleve, Tirer(eleve));
  }

  bool DansLeGroupe(uint32_t AClasse) const { return AClasse == F3A || AClasse == F3B; }

  // A group made of a part of 3B, with a service of its own in 3B, whose pupils leave the part
  // after the second term's first assessment: on the later days the group's share of 3B has
  // no pupils while 3B has, so those assessments count for no one, 3B's own ones for all.
  void AjouterPartieDe3B() {
    TClasseEssai& classe = FClasses[1];
    const uint32_t partie = NouvellePartie(classe.Classe, "P3B");
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomZAV = "zav-GP3B";
    groupe.NomCALVANE = "GP3B";
    const uint32_t numeroGroupe = Table<TXiGroupe>().Creer(groupe);
    Composante(numeroGroupe, TypeGenreRessource::PartieDivision, partie);
    for (size_t rang = 1; rang < classe.Eleves.size(); rang += 2)
      MembreEntre(classe.Eleves[rang], TypeGenreRessource::PartieDivision, partie,
                  EncoderDate(2025, 9, 1), EncoderDate(2026, 1, 15));
    classe.Services.push_back(
        Service(GS_Matiere, FFrancais, classe.Professeur, classe.Classe, numeroGroupe, 0));
  }

  // A group's French attached to 3D's French, with a graded part for 3D and half its pupils in
  // the group: read into 3D's French with its attached services, and no line of a general
  // average (its father is attached).
  void AttacherGroupeA3D() {
    const TClasseEssai& classe = FClasses[3];
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.NomZAV = "zav-G3D";
    groupe.NomCALVANE = "G3D";
    const uint32_t numeroGroupe = Table<TXiGroupe>().Creer(groupe);
    Composante(numeroGroupe, TypeGenreRessource::Classe, classe.Classe);
    for (size_t rang = 0; rang < classe.Eleves.size(); rang += 2)
      Membre(classe.Eleves[rang], TypeGenreRessource::Groupe, numeroGroupe);
    const uint32_t attache = Service(GS_Matiere, FFrancais, classe.Professeur, 0, numeroGroupe, 0);
    Attacher(attache, classe.Services[3]);
    const uint32_t part =
        Service(GS_Matiere, FFrancais, classe.Professeur, classe.Classe, numeroGroupe, attache);
    Evaluer(classe, part);
  }

  // Each class its own way of weighing: sub-subjects apart in 3B, pooled elsewhere; 3D without
  // the only-above-half rule or extreme coefficients.
  void Regler(const TClasseEssai& AClasse, size_t ARang) {
    const bool ordinaire = AClasse.Classe == F3D;
    auto& reglages = Table<TXiRelationPeriodeNotationService>();
    const TypeArrondiNote arrondis[] = {TypeArrondiNote::DemiPointSuperieur,
                                        TypeArrondiNote::PointLePlusProche,
                                        TypeArrondiNote::DixiemePointSuperieur};
    for (const uint32_t periode : {T(0), T(1)})
      for (size_t rang = 0; rang < AClasse.Services.size(); ++rang) {
        const uint32_t service = AClasse.Services[rang];
        // The group's service is in two classes' lists: its settings are made once.
        if (reglages.ChercherParPeriodeEtService(periode, service) != 0) continue;
        const uint32_t numero =
            Reglages(service, periode, true, rang % 3 == 0, static_cast<uint16_t>(N(1 + rang % 2)));
        TypeRelationPeriodeNotationService relation = reglages.Donnees(numero);
        relation.MoyenneParSousMatiere = ARang == 1;
        relation.UniquementNotesSupA10 = !ordinaire && rang == 3 && periode == T(1);
        relation.CoefficientNoteHaute = !ordinaire && rang == 0 ? N(2) : KNoteUn;
        relation.CoefficientNoteBasse = !ordinaire && rang == 3 ? N(0, 50) : KNoteUn;
        relation.Arrondi = arrondis[(ARang + rang) % std::size(arrondis)];
        relation.ArrondiMoyClasseGroupe = arrondis[rang % std::size(arrondis)];
        reglages.Modifier(numero, relation);
        for (const uint32_t eleve : AClasse.Eleves)
          if (rang % 3 == 0 && eleve % 3 == 0)
            Bonus(eleve, numero, eleve % 2 == 0 ? N(1, 50) : kPointsRetires | N(2));
      }
  }

  // Assessments of both terms with every kind of grade; 3D's none optional.
  void Evaluer(const TClasseEssai& AClasse, uint32_t AService) {
    if (AService == FServiceGroupe) return;
    const TDevoirEssai devoirs[] = {
        {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)},
        {.Date = EncoderDate(2025, 10, 13), .Principale = T(0), .Coefficient = N(2)},
        {.Date = EncoderDate(2025, 11, 3), .Principale = T(0), .Bareme = N(10)},
        {.Date = EncoderDate(2025, 11, 10), .Principale = T(0), .Facultatif = true},
        {.Date = EncoderDate(2025, 11, 17), .Principale = T(0), .Facultatif = true, .Bonus = true},
        {.Date = EncoderDate(2025, 11, 24),
         .Principale = T(0),
         .Coefficient = N(0, 50),
         .Publication = EncoderDate(2025, 12, 15)},
        {.Date = EncoderDate(2026, 1, 12), .Principale = T(1), .Bareme = N(40)},
        {.Date = EncoderDate(2026, 1, 19), .Principale = T(1), .Coefficient = N(3)},
        {.Date = EncoderDate(2026, 2, 2), .Principale = T(1), .Facultatif = true},
        {.Date = EncoderDate(2026, 2, 9), .Principale = T(1)},
    };
    for (size_t rang = 0; rang < std::size(devoirs); ++rang) {
      if (AClasse.Classe == F3D && devoirs[rang].Facultatif) continue;
      const uint32_t devoir = Devoir(AService, devoirs[rang]);
      if (rang == 2 || rang == 6) {
        TypeDevoir ramene = Table<TXiDevoir>().Donnees(devoir);
        ramene.RamenerSur20 = rang == 6;
        Table<TXiDevoir>().Modifier(devoir, ramene);
      }
      for (const uint32_t eleve : AClasse.Eleves) {
        // Some pupils are left without a grade of some assessments.
        if ((eleve + rang) % 7 == 3) continue;
        Note(devoir, eleve, Tirer(eleve, devoirs[rang].Bareme));
      }
      // The pupil who changes class is graded in 3C's assessments too.
      if (AClasse.Classe == F3C) Note(devoir, FChangeant, Tirer(FChangeant));
    }
  }

  // Grades of the whole scale, about one in eight a code.
  TypeNote Tirer(uint32_t AEleve, TypeNote ABareme = N(20)) {
    FGraine = FGraine * 1103515245 + 12345 + AEleve;
    const uint32_t tirage = (FGraine >> 8) % 1000;
    const TypeNote codes[] = {KNoteAbsent, KNoteDispense, KNoteNonNote, KNoteInapte, KNoteNonRendu};
    if (tirage < 125) return codes[tirage % std::size(codes)];
    const uint32_t centiemes = (FGraine >> 12) % (ABareme / 256 * 100 + 1);
    return ComposerNote(centiemes / 100, centiemes % 100);
  }

  TMoyennesComparees Moyennes(uint32_t AEleve, uint32_t AService, const TClasseEssai& AClasse,
                              const TAppelMoyennes& AAppel) {
    Table<TXiEleve>().Courant().Acceder(AEleve);
    TMoyennesComparees moyennes;
    CalculerMoyennesEleveService(
        *FBase, AService, AAppel.ProfesseurDeLaClasse ? AClasse.Professeur : 0,
        AAppel.ClasseDonnee ? AClasse.Classe : 0, AAppel.Chronologique, nullptr, moyennes.Hyper,
        moyennes.Nette, moyennes.Brute, AAppel.Publication, AAppel.Rattaches, AAppel.SousServices);
    return moyennes;
  }
  TMoyennesComparees Generales(uint32_t AEleve, uint32_t AClasse) {
    Table<TXiEleve>().Courant().Acceder(AEleve);
    TMoyennesComparees moyennes;
    CalculerMoyennesGeneralesEleve(*FBase, 0, AClasse, moyennes.Brute, moyennes.Hyper,
                                   moyennes.Nette, 0);
    return moyennes;
  }
  TMoyennesComparees DeClasse(uint32_t AClasse, uint32_t AService) {
    Table<TXiClasse>().Courant().Acceder(AClasse);
    TMoyennesComparees moyennes;
    int32_t rang = 0;
    CalculerMoyennesClasseService(*FBase, AService, 0, true, nullptr, rang, moyennes.Hyper,
                                  moyennes.Nette, moyennes.Brute, 0);
    return moyennes;
  }

  // Every average of the class: each pupil's services and general one, then the class's.
  // Every class computed, each with its shared look-ups: what a class's pass lays out for the
  // computations after it is kept.
  void CalculerChaqueClasse() {
    for (const TClasseEssai& classe : FClasses) {
      const TGardeIndexCalculMoyennes garde(*FBase);
      Toutes(classe);
    }
  }
  // A change made to each class in turn after what the computations keep was kept.
  struct TChangementApres {
    const char* Nom;
    std::function<void(const TClasseEssai&)> Changer;
    // Whether it moves some average of some class.
    bool Deplace = true;
  };

  // Each change made to each class in turn after every class was computed with its look-ups
  // (AAJour: what they keep is up to date), each class's averages with the look-ups then against
  // the same averages computed without them, before and after the change.
  void ComparerApresChaqueChangement(std::span<const TChangementApres> AChangements,
                                     const std::function<bool()>& AAJour) {
    for (const TChangementApres& changement : AChangements) {
      CalculerChaqueClasse();
      // The first class's change comes after what the look-ups keep was kept as it is.
      ASSERT_TRUE(AAJour()) << changement.Nom;
      bool deplace = false;
      for (const TClasseEssai& classe : FClasses) {
        const std::vector<TMoyennesComparees> avant = Toutes(classe);
        {
          // Read from what was kept before the change.
          const TGardeIndexCalculMoyennes garde(*FBase);
          EXPECT_EQ(Toutes(classe), avant) << changement.Nom << ", kept, class " << classe.Classe;
        }
        changement.Changer(classe);
        const std::vector<TMoyennesComparees> seules = Toutes(classe);
        const TGardeIndexCalculMoyennes garde(*FBase);
        EXPECT_EQ(Toutes(classe), seules) << changement.Nom << ", class " << classe.Classe;
        deplace = deplace || avant != seules;
      }
      // A change that moves no average would leave what was kept out of date unseen.
      EXPECT_EQ(deplace, changement.Deplace) << changement.Nom;
    }
  }

  std::vector<TMoyennesComparees> Toutes(const TClasseEssai& AClasse) {
    std::vector<TMoyennesComparees> moyennes;
    for (const uint32_t eleve : AClasse.Eleves) {
      for (const uint32_t service : AClasse.Services)
        moyennes.push_back(Moyennes(eleve, service, AClasse, kAppelsMoyennes[0]));
      moyennes.push_back(Generales(eleve, AClasse.Classe));
    }
    for (const uint32_t service : AClasse.Services)
      moyennes.push_back(DeClasse(AClasse.Classe, service));
    return moyennes;
  }

  // The pupil's membership of AClasse made one of AAutre, over the same dates.
  void DeplacerEleve(uint32_t AEleve, uint32_t AClasse, uint32_t AAutre) {
    auto& appartenances = Table<TXiRelationRessourceEleve>();
    for (const uint32_t relation :
         appartenances.RelationsDeRessource(AClasse, TypeGenreRessource::Classe)) {
      TypeRelationRessourceEleve appartenance = appartenances.Donnees(relation);
      if (appartenance.NumeroEleve != AEleve) continue;
      appartenance.NumeroRessource = AAutre;
      ASSERT_TRUE(appartenances.Modifier(relation, appartenance));
      return;
    }
    FAIL() << "pupil " << AEleve << " has no membership of class " << AClasse;
  }

  uint32_t F3C = 0;
  uint32_t F3D = 0;
  uint32_t FChangeant = 0;
  uint32_t FGraine = 4242;
  std::vector<TClasseEssai> FClasses;
};

TEST_F(MoyennesPartageesTest, EveryAverageOfEveryPupilServiceAndTermIsThePlainComputations) {
  size_t numeriques = 0, codes = 0, differentes = 0;
  for (const uint32_t periode : {T(0), T(1)}) {
    Contexte(NotationParDefaut, periode);
    for (const TClasseEssai& classe : FClasses) {
      // Each pupil computed alone first, as a computation without shared look-ups does.
      std::vector<std::vector<TMoyennesComparees>> seules;
      std::vector<TMoyennesComparees> generalesSeules;
      for (const uint32_t eleve : classe.Eleves) {
        for (const uint32_t service : classe.Services)
          for (const TAppelMoyennes& appel : kAppelsMoyennes) {
            seules.emplace_back();
            seules.back().push_back(Moyennes(eleve, service, classe, appel));
          }
        generalesSeules.push_back(Generales(eleve, classe.Classe));
      }
      std::vector<TMoyennesComparees> classeSeule;
      for (const uint32_t service : classe.Services)
        classeSeule.push_back(DeClasse(classe.Classe, service));
      ASSERT_EQ(TIndexCalculMoyennes::Actif(*FBase), nullptr);

      const TGardeIndexCalculMoyennes index(*FBase);
      // Twice: computed, then as the look-ups held them.
      for (int fois = 0; fois < 2; ++fois) {
        size_t rang = 0;
        for (size_t rangEleve = 0; rangEleve < classe.Eleves.size(); ++rangEleve) {
          const uint32_t eleve = classe.Eleves[rangEleve];
          for (const uint32_t service : classe.Services)
            for (size_t rangAppel = 0; rangAppel < std::size(kAppelsMoyennes); ++rangAppel) {
              const TMoyennesComparees partagee =
                  Moyennes(eleve, service, classe, kAppelsMoyennes[rangAppel]);
              const TMoyennesComparees& seule = seules[rang++].front();
              EXPECT_EQ(partagee, seule)
                  << "period " << periode << ", pupil " << eleve << ", service " << service
                  << ", call " << rangAppel << ", pass " << fois;
              if (fois == 0) {
                (EstNoteNumerique(seule.Nette) ? numeriques : codes) += 1;
                differentes += seule.Nette != seule.Brute;
              }
            }
          EXPECT_EQ(Generales(eleve, classe.Classe), generalesSeules[rangEleve])
              << "period " << periode << ", pupil " << eleve << ", pass " << fois;
        }
        for (size_t rangService = 0; rangService < classe.Services.size(); ++rangService)
          EXPECT_EQ(DeClasse(classe.Classe, classe.Services[rangService]), classeSeule[rangService])
              << "period " << periode << ", class " << classe.Classe << ", service "
              << classe.Services[rangService] << ", pass " << fois;
      }
    }
  }
  // The school holds what the comparison is about: numeric averages, codes and -1s, and net
  // averages that the settings move away from the plain mean.
  EXPECT_GT(numeriques, 200u);
  EXPECT_GT(codes, 20u);
  EXPECT_GT(differentes, 100u);
}

// The orders in which a computation over a class may ask for its averages; the test above asks
// pupil after pupil, each one's services in turn.
enum class TOrdreDemandes { ServicesPuisEleves, ElevesALEnvers, ClasseDAbord, GeneralesDAbord };

std::ostream& operator<<(std::ostream& AFlux, TOrdreDemandes AOrdre) {
  const char* noms[] = {"services then pupils", "pupils backwards", "class first", "general first"};
  return AFlux << noms[static_cast<int>(AOrdre)];
}

// From the second pupil of a class asked about, the shared look-ups average the whole class in
// one pass: every pupil's averages are still his own computation's, whichever pupil, service or
// kind of average comes first, for a pupil who joins or leaves the class during a term too.
TEST_F(MoyennesPartageesTest, AClassAveragedInOnePassGivesEachPupilHisOwnAveragesInAnyOrder) {
  const TOrdreDemandes ordres[] = {TOrdreDemandes::ServicesPuisEleves,
                                   TOrdreDemandes::ElevesALEnvers, TOrdreDemandes::ClasseDAbord,
                                   TOrdreDemandes::GeneralesDAbord};
  for (const uint32_t periode : {T(0), T(1)}) {
    Contexte(NotationParDefaut, periode);
    for (const TClasseEssai& classe : FClasses) {
      const size_t appels = std::size(kAppelsMoyennes);
      // By pupil, service and way of asking, each pupil computed alone.
      std::vector<TMoyennesComparees> seules;
      std::vector<TMoyennesComparees> generalesSeules, classeSeule;
      for (const uint32_t eleve : classe.Eleves) {
        for (const uint32_t service : classe.Services)
          for (const TAppelMoyennes& appel : kAppelsMoyennes)
            seules.push_back(Moyennes(eleve, service, classe, appel));
        generalesSeules.push_back(Generales(eleve, classe.Classe));
      }
      for (const uint32_t service : classe.Services)
        classeSeule.push_back(DeClasse(classe.Classe, service));

      for (const TOrdreDemandes ordre : ordres) {
        const TGardeIndexCalculMoyennes garde(*FBase);
        auto comparer = [&](size_t ARangEleve, size_t ARangService, size_t ARangAppel) {
          EXPECT_EQ(
              Moyennes(classe.Eleves[ARangEleve], classe.Services[ARangService], classe,
                       kAppelsMoyennes[ARangAppel]),
              seules[(ARangEleve * classe.Services.size() + ARangService) * appels + ARangAppel])
              << ordre << ", period " << periode << ", pupil " << classe.Eleves[ARangEleve]
              << ", service " << classe.Services[ARangService] << ", call " << ARangAppel;
        };
        auto eleves = [&] {
          for (size_t rang = 0; rang < classe.Eleves.size(); ++rang) {
            const size_t rangEleve =
                ordre == TOrdreDemandes::ElevesALEnvers ? classe.Eleves.size() - 1 - rang : rang;
            for (size_t rangService = 0; rangService < classe.Services.size(); ++rangService)
              for (size_t rangAppel = 0; rangAppel < appels; ++rangAppel)
                comparer(rangEleve, rangService, rangAppel);
          }
        };
        auto generales = [&] {
          for (size_t rang = 0; rang < classe.Eleves.size(); ++rang)
            EXPECT_EQ(Generales(classe.Eleves[rang], classe.Classe), generalesSeules[rang])
                << ordre << ", period " << periode << ", pupil " << classe.Eleves[rang];
        };
        auto deClasse = [&] {
          for (size_t rang = 0; rang < classe.Services.size(); ++rang)
            EXPECT_EQ(DeClasse(classe.Classe, classe.Services[rang]), classeSeule[rang])
                << ordre << ", period " << periode << ", class " << classe.Classe << ", service "
                << classe.Services[rang];
        };
        switch (ordre) {
          case TOrdreDemandes::ServicesPuisEleves:
            for (size_t rangService = 0; rangService < classe.Services.size(); ++rangService)
              for (size_t rangAppel = 0; rangAppel < appels; ++rangAppel)
                for (size_t rangEleve = 0; rangEleve < classe.Eleves.size(); ++rangEleve)
                  comparer(rangEleve, rangService, rangAppel);
            break;
          case TOrdreDemandes::ElevesALEnvers:
            eleves();
            break;
          case TOrdreDemandes::ClasseDAbord:
            deClasse();
            eleves();
            break;
          case TOrdreDemandes::GeneralesDAbord:
            generales();
            eleves();
            break;
        }
        generales();
        deClasse();
        // The class was averaged in passes, not pupil by pupil.
        EXPECT_GE(TIndexCalculMoyennes::Actif(*FBase)->PassesDeClasse(), classe.Services.size())
            << ordre << ", period " << periode << ", class " << classe.Classe;
      }
    }
  }
}

// One pupil's page asks only for his averages: his class is not averaged for him, nor for a
// group's service, whose pupils are a few of each class; a second pupil's asking averages the
// class once.
TEST_F(MoyennesPartageesTest, OnePupilsAveragesLeaveHisClassToACallForItsOtherPupils) {
  Contexte(NotationParDefaut, T(0));
  const TClasseEssai& classe = FClasses[1];
  const TGardeIndexCalculMoyennes garde(*FBase);
  const TIndexCalculMoyennes& index = *TIndexCalculMoyennes::Actif(*FBase);
  for (int fois = 0; fois < 2; ++fois)
    for (const uint32_t service : classe.Services)
      for (const TAppelMoyennes& appel : kAppelsMoyennes)
        Moyennes(classe.Eleves[0], service, classe, appel);
  EXPECT_EQ(index.PassesDeClasse(), 0u);
  // 3B's last service is its group's, made of a part of 3B.
  const uint32_t serviceDeGroupe = classe.Services.back();
  ASSERT_NE(Table<TXiService>().Donnees(serviceDeGroupe).NumeroGroupe, 0u);
  Moyennes(classe.Eleves[1], serviceDeGroupe, classe, kAppelsMoyennes[0]);
  EXPECT_EQ(index.PassesDeClasse(), 0u);
  Moyennes(classe.Eleves[1], classe.Services[0], classe, kAppelsMoyennes[0]);
  EXPECT_EQ(index.PassesDeClasse(), 1u);
  Moyennes(classe.Eleves[2], classe.Services[0], classe, kAppelsMoyennes[0]);
  EXPECT_EQ(index.PassesDeClasse(), 1u);
}

// A class's average puts back the current pupil and service, whether it computes its pupils'
// averages (each one made current) or reads them where the look-ups hold them (none made
// current); the averages are the computation's without shared look-ups both times.
TEST_F(MoyennesPartageesTest, AClassAverageLeavesTheCurrentPupilAndServiceAsTheyWere) {
  Contexte(NotationParDefaut, T(0));
  const TClasseEssai& classe = FClasses[2];
  auto& eleves = Table<TXiEleve>();
  auto& services = Table<TXiService>();
  const TMoyennesComparees seule = DeClasse(classe.Classe, classe.Services[0]);
  const TGardeIndexCalculMoyennes garde(*FBase);
  for (int fois = 0; fois < 2; ++fois) {
    eleves.Courant().Acceder(classe.Eleves[2]);
    services.Courant().Acceder(classe.Services[3]);
    EXPECT_EQ(DeClasse(classe.Classe, classe.Services[0]), seule) << fois;
    EXPECT_EQ(eleves.Courant().NumeroArticleCourant(), classe.Eleves[2]) << fois;
    EXPECT_EQ(services.Courant().NumeroArticleCourant(), classe.Services[3]) << fois;
  }
}

// What one computation's look-ups gathered and held is its own: a grade or a service's settings
// changed after it are read by the next computation, whose averages are those of a computation
// without shared look-ups, not the first one's.
TEST_F(MoyennesPartageesTest, AGradeOrSettingChangedAfterAComputationIsReadByTheNextOne) {
  Contexte(NotationParDefaut, T(0));
  auto& reglages = Table<TXiRelationPeriodeNotationService>();
  auto regler = [&](uint32_t AService, auto AChanger) {
    const uint32_t numero = reglages.ChercherParPeriodeEtService(T(0), AService);
    ASSERT_NE(numero, 0u);
    TypeRelationPeriodeNotationService relation = reglages.Donnees(numero);
    AChanger(relation);
    reglages.Modifier(numero, relation);
  };
  struct TChangement {
    const char* Nom;
    std::function<void(const TClasseEssai&)> Changer;
  };
  const TChangement changements[] = {
      {"a grade of the French's first assessment",
       [&](const TClasseEssai& AClasse) {
         auto& notes = Table<TXiNoteDEleve>();
         auto& relations = Table<TXiRelationDevoirService>();
         for (const uint32_t relation : relations.ListerRelationsDuService(AClasse.Services[3])) {
           const uint32_t devoir = relations.Donnees(relation).NumeroDevoir;
           for (const uint32_t eleve : AClasse.Eleves) {
             const uint32_t numero = notes.ChercherNote(devoir, eleve);
             if (numero == 0) continue;
             TypeNoteDEleve note = notes.Donnees(numero);
             note.Note =
                 note.Note == ComposerNote(19, 37) ? ComposerNote(3, 5) : ComposerNote(19, 37);
             notes.Modifier(numero, note);
           }
           return;
         }
       }},
      {"the French's rounding of its class average",
       [&](const TClasseEssai& AClasse) {
         regler(AClasse.Services[3], [](TypeRelationPeriodeNotationService& ARelation) {
           ARelation.ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
         });
       }},
      {"the maths' coefficient and its pupils' rounding",
       [&](const TClasseEssai& AClasse) {
         regler(AClasse.Services[0], [](TypeRelationPeriodeNotationService& ARelation) {
           ARelation.CoefficientService = N(5);
           ARelation.Arrondi = TypeArrondiNote::PasDArrondi;
         });
       }},
      {"the French's grades counted only above half the scale",
       [&](const TClasseEssai& AClasse) {
         regler(AClasse.Services[3], [](TypeRelationPeriodeNotationService& ARelation) {
           ARelation.UniquementNotesSupA10 = true;
         });
       }},
      // The pupils' classes are kept across computations: his general average in his former
      // class must no longer read its services.
      {"a pupil of the class moved to the next class",
       [&](const TClasseEssai& AClasse) {
         const size_t rang = static_cast<size_t>(&AClasse - FClasses.data());
         DeplacerEleve(AClasse.Eleves[1], AClasse.Classe,
                       FClasses[(rang + 1) % FClasses.size()].Classe);
       }},
  };
  auto toutes = [&](const TClasseEssai& AClasse) { return Toutes(AClasse); };
  for (const TChangement& changement : changements) {
    bool change = false;
    for (const TClasseEssai& classe : FClasses) {
      std::vector<TMoyennesComparees> avant;
      {
        const TGardeIndexCalculMoyennes garde(*FBase);
        avant = toutes(classe);
      }
      changement.Changer(classe);
      const std::vector<TMoyennesComparees> seules = toutes(classe);
      const TGardeIndexCalculMoyennes garde(*FBase);
      EXPECT_EQ(toutes(classe), seules) << changement.Nom << ", class " << classe.Classe;
      change = change || avant != seules;
    }
    // The change moves some average, which a computation that kept the first one's would miss.
    EXPECT_TRUE(change) << changement.Nom;
  }
}

// A pupil moved to another class inside a transaction, then the transaction rolled back: each
// computation over his class reads his classes as they are, the kept layout of the pupils'
// classes laid out again after each change, and by a computation over a class only.
TEST_F(MoyennesPartageesTest, AMembershipChangedThenRolledBackIsReadByTheNextComputation) {
  Contexte(NotationParDefaut, T(0));
  const TClasseEssai& classe = FClasses[1];
  const TClasseEssai& autre = FClasses[2];
  const TClassesDesElevesRetenues& retenues =
      RequetesExigeesDeBaseMrv<TRequetesCalculMoyenne>(*FBase).ClassesRetenues();
  const std::vector<TMoyennesComparees> avant = Toutes(classe);
  {
    const TGardeIndexCalculMoyennes garde(*FBase);
    EXPECT_EQ(Toutes(classe), avant);
  }
  const size_t dispositions = retenues.Dispositions();
  auto& appartenances = Table<TXiRelationRessourceEleve>();
  appartenances.DebutTransaction();
  DeplacerEleve(classe.Eleves[0], classe.Classe, autre.Classe);
  const TMoyennesComparees seule = Generales(classe.Eleves[0], classe.Classe);
  {
    // One pupil's page reads his classes without the layout made before the move, and does not
    // lay the school out for itself.
    const TGardeIndexCalculMoyennes garde(*FBase);
    EXPECT_EQ(Generales(classe.Eleves[0], classe.Classe), seule);
    EXPECT_EQ(retenues.Dispositions(), dispositions);
  }
  const std::vector<TMoyennesComparees> deplace = Toutes(classe);
  ASSERT_NE(deplace, avant) << "the move changes some average";
  {
    const TGardeIndexCalculMoyennes garde(*FBase);
    EXPECT_EQ(Toutes(classe), deplace);
  }
  const size_t avantAnnulation = retenues.Dispositions();
  EXPECT_GT(avantAnnulation, dispositions);
  appartenances.AnnulerTransaction();
  ASSERT_EQ(Toutes(classe), avant);
  const TGardeIndexCalculMoyennes garde(*FBase);
  EXPECT_EQ(Toutes(classe), avant);
  EXPECT_GT(retenues.Dispositions(), avantAnnulation);
}

// The assessments' grades are kept across computations once two classes were computed under the
// same grades: each kind of change of the grades after that, then each class's averages with the
// shared look-ups against the same averages computed without them.
TEST_F(MoyennesPartageesTest, AGradeChangedAfterTheGradesWereKeptIsReadByTheNextComputation) {
  Contexte(NotationParDefaut, T(0));
  auto& notes = Table<TXiNoteDEleve>();
  auto& relations = Table<TXiRelationDevoirService>();
  const TNotesDesDevoirsRetenues& retenues =
      RequetesExigeesDeBaseMrv<TRequetesCalculMoyenne>(*FBase).NotesRetenues();
  // A graded pupil of the French's first assessment of a class, and that grade's row.
  auto premiereNote = [&](const TClasseEssai& AClasse) -> std::pair<uint32_t, uint32_t> {
    const uint32_t relation = relations.ListerRelationsDuService(AClasse.Services[3]).front();
    const uint32_t devoir = relations.Donnees(relation).NumeroDevoir;
    for (const uint32_t eleve : AClasse.Eleves)
      if (const uint32_t note = notes.ChercherNote(devoir, eleve)) return {devoir, note};
    return {devoir, 0};
  };
  auto modifier = [&](const TClasseEssai& AClasse, auto AChanger) {
    const uint32_t note = premiereNote(AClasse).second;
    ASSERT_NE(note, 0u);
    TypeNoteDEleve donnees = notes.Donnees(note);
    AChanger(donnees);
    ASSERT_TRUE(notes.Modifier(note, donnees));
  };
  const TChangementApres changements[] = {
      {"a grade's value",
       [&](const TClasseEssai& AClasse) {
         modifier(AClasse, [](TypeNoteDEleve& ANote) {
           ANote.Note =
               ANote.Note == ComposerNote(19, 37) ? ComposerNote(2, 5) : ComposerNote(19, 37);
         });
       }},
      {"a grade given to a pupil of the class without one",
       [&](const TClasseEssai& AClasse) {
         const uint32_t devoir = premiereNote(AClasse).first;
         for (const uint32_t eleve : AClasse.Eleves)
           if (notes.ChercherNote(devoir, eleve) == 0) {
             Note(devoir, eleve, ComposerNote(20, 0));
             return;
           }
         Note(devoir, AClasse.Eleves.back(), ComposerNote(0, 0));
       }},
      {"a grade deleted",
       [&](const TClasseEssai& AClasse) {
         ASSERT_TRUE(notes.Supprimer(premiereNote(AClasse).second));
       }},
      {"a grade given to another pupil of the class",
       [&](const TClasseEssai& AClasse) {
         modifier(AClasse, [&](TypeNoteDEleve& ANote) {
           ANote.NumeroEleve =
               ANote.NumeroEleve == AClasse.Eleves[1] ? AClasse.Eleves[2] : AClasse.Eleves[1];
         });
       }},
      // The grades laid out again inside the transaction, with the change: the rollback must
      // leave them out of date.
      {"a change rolled back after the grades were kept with it",
       [&](const TClasseEssai& AClasse) {
         notes.DebutTransaction();
         modifier(AClasse, [](TypeNoteDEleve& ANote) { ANote.Note = KNoteAbsent; });
         const size_t avantAnnulation = retenues.Dispositions();
         CalculerChaqueClasse();
         EXPECT_GT(retenues.Dispositions(), avantAnnulation);
         notes.AnnulerTransaction();
       },
       false},
  };
  ComparerApresChaqueChangement(changements, [&] { return retenues.AJour(notes); });
}

// Which services have sub-services or attached ones is kept across computations once a class's
// pass laid it out: each kind of change of the services after that, then each class's averages
// with the shared look-ups against the same averages computed without them.
TEST_F(MoyennesPartageesTest, AServiceAttachedOrMadeASubServiceAfterTheServicesWereKeptIsRead) {
  Contexte(NotationParDefaut, T(0));
  auto& services = Table<TXiService>();
  const TParentesDesServicesRetenues& retenues =
      RequetesExigeesDeBaseMrv<TRequetesCalculMoyenne>(*FBase).ParentesRetenues();
  // 3D's French has a group's French attached (AttacherGroupeA3D).
  const uint32_t attacheA3D = services.ListerServicesRattachesA(FClasses[3].Services[3]).front();
  const TChangementApres changements[] = {
      {"a graded service of the class attached to its French",
       [&](const TClasseEssai& AClasse) {
         const uint32_t service =
             Service(GS_Matiere, NouvelleMatiere("Latin" + std::to_string(AClasse.Classe)),
                     AClasse.Professeur, AClasse.Classe, 0, 0);
         Evaluer(AClasse, service);
         Attacher(service, AClasse.Services[3]);
       }},
      {"a graded sub-subject's service made under its French",
       [&](const TClasseEssai& AClasse) {
         Evaluer(AClasse, Service(GS_SousMatiere, FLecture, AClasse.Professeur, AClasse.Classe, 0,
                                  AClasse.Services[3]));
       }},
      // The services laid out again inside the transaction without 3D's attached French: the
      // rollback must leave them out of date.
      {"3D's attached French detached, kept so, then rolled back",
       [&](const TClasseEssai&) {
         services.DebutTransaction();
         Attacher(attacheA3D, 0);
         const size_t avantAnnulation = retenues.Dispositions();
         CalculerChaqueClasse();
         EXPECT_GT(retenues.Dispositions(), avantAnnulation);
         services.AnnulerTransaction();
       },
       false},
  };
  ComparerApresChaqueChangement(changements, [&] { return retenues.AJour(services); });
}

}  // namespace
}  // namespace calvane
