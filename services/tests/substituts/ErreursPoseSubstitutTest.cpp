// A placing failure of a substitute across a link: its message from the obstacles, its
// bytes, and its courses in the way read back as the numbers of the reading base.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// The stored tables of one base, as a reader's context names them.
class TContexteBaseEssai : public TObjetInterfacable, public virtual IContexteSerialisation {
  CALVANE_CLASSE(TContexteBaseEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  // The base is kept by reference and must outlive the context, which is handed to a formatter.
  explicit TContexteBaseEssai(TRuzBase& ABase) : FBase(ABase) {}
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    // A table name read from the bytes is resolved in this base, so the same name leads to the
    // reader's own table.
    return FBase.GetObjetNomme(ANom);
  }

 private:
  TRuzBase& FBase;
};

// A school base with its stored tables and courses of known Idents.
struct TBaseCoursEssai {
  // Adds courses with Idents from 7000 upwards before those of the test. They shift the numbers
  // that later courses receive, so two bases can hold the same Ident under different numbers.
  explicit TBaseCoursEssai(int32_t ACoursAvant) {
    for (int32_t i = 0; i < ACoursAvant; ++i) Cours(7000 + static_cast<uint32_t>(i));
  }
  uint32_t Cours(uint32_t AIdent) {
    TypeCours cours = Essai.Table<TXiCours>().NouvelArticle();
    cours.Ident = AIdent;
    // The qualified call goes to the TCustomXi version of Creer with the whole record, and the
    // tests rely on the row being stored under the Ident given. The value returned is the row's
    // number in this base.
    return Essai.Table<TXiCours>().TCustomXi::Creer(&cours);
  }
  TRef<IContexteSerialisation> Contexte() { return Creer<TContexteBaseEssai>(*Image.Ruz); }

  // Essai comes first because Image is built on its base.
  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
};

class ErreursPoseSubstitut : public testing::Test {
 protected:
  // The bytes start with the name of the exception's class, and reading has to build the object
  // from that name, so the classes are registered before any test runs.
  static void SetUpTestSuite() {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
    EnregistrerClassesErreursPoseSubstitut();
  }
  Octets Ecrire(const std::exception& AException) {
    TMemoryStream flux;
    TBinaryFormatter formateur{flux};
    EcrireException(formateur, AException);
    return Contenu(flux);
  }
  // Takes the base that reads, because the same bytes give different course numbers in different
  // bases.
  std::unique_ptr<EExceptionSerialisable> Lire(const Octets& AOctets, TBaseCoursEssai& ABase) {
    TMemoryStream flux;
    flux.Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
    // After the write the position is at the end; without going back to 0 there would be nothing
    // to read.
    flux.SetPosition(0);
    TBinaryFormatter formateur{flux};
    // The context is what turns the table name in the bytes into a table; the last test shows
    // reading fail without it.
    formateur.SetContexte(ABase.Contexte());
    return LireException(formateur);
  }
  static std::string NomTableCours(TBaseCoursEssai& ABase) {
    std::string nom;
    // Asks the table for the name it is stored under, instead of writing it into the expected
    // bytes by hand.
    ABase.Essai.Table<TXiCours>().GetDelegueModifications()->GetNom(nom);
    return nom;
  }
};

TEST_F(ErreursPoseSubstitut, TheMessageTellsTheObstacles) {
  // Lines are joined by a carriage return and line feed. Absence alone gives its own line only,
  // while an empty set gives the line on courses in the way, followed by the separator.
  const struct {
    TypeObstaclesSuperposition Obstacles;
    std::string Message;
  } cas[] = {
      {{rasRessourceAbsente}, "Certains profs sont absents"},
      {{rasGenantsSimples, rasJourFerie},
       "Certains cours gênants ne sont pas dépositionnables\r\nPrésence de jour férié"},
      {{rasGenantsSimples, rasRessourceAbsente},
       "Certains cours gênants ne sont pas dépositionnables\r\nCertains profs sont absents"},
      {{}, "Certains cours gênants ne sont pas dépositionnables\r\n"},
  };
  for (const auto& c : cas) EXPECT_EQ(MessageErreurPoseSubstitut(c.Obstacles), c.Message);
}

TEST_F(ErreursPoseSubstitut, AMakeRoomFailureTravelsWithIdentsAndComesBackAsTheReadersNumbers) {
  TBaseCoursEssai ecrivain(0);
  const uint32_t genant = ecrivain.Cours(501);
  ecrivain.Cours(502);
  const uint32_t autre = ecrivain.Cours(503);
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 4);
  // The 0 between two real courses stands for no row; it has to cross the link as 0, without any
  // lookup.
  const EErreurPoseSubstitutFairePlace erreur(*ecrivain.Essai.FBase, {rasRessourceAbsente},
                                              CreerPlaceEtDuree(12, 2, SemaineAB, semaines),
                                              {genant, 0, autre});
  const std::string table = NomTableCours(ecrivain);
  EXPECT_FALSE(table.empty());
  const Octets octets = Ecrire(erreur);
  // Obstacle 14 is bit 6 of the second byte; weeks 3 and 4 bits 3 and 4 of the first.
  const Octets obstacles{0x00, 0x40, 0x00, 0x00};
  const Octets semainesLues{0x18, 0, 0, 0, 0, 0, 0};
  // The order is class name, message, table name, obstacles, number of courses, their Idents, then
  // place, length, week kind and weeks. The courses go out as 501, 0, 503 and not as the writer's
  // row numbers.
  EXPECT_EQ(octets, Chaine("EERREURPOSESUBSTITUTFAIREPLACE") +
                        Chaine("Certains profs sont absents") + Chaine(table) + obstacles +
                        Entier(3) + Entier(501) + Entier(0) + Entier(503) + Entier(12) + Entier(2) +
                        Entier(SemaineAB) + semainesLues);

  // The reader numbers the same courses otherwise.
  TBaseCoursEssai lecteur(5);
  const uint32_t genantLu = lecteur.Cours(501);
  const uint32_t autreLu = lecteur.Cours(503);
  // If both bases gave the course the same number, the test would pass even with numbers copied as
  // they are, so it stops here.
  ASSERT_NE(genantLu, genant);
  const auto relue = Lire(octets, lecteur);
  auto* lue = dynamic_cast<EErreurPoseSubstitutFairePlace*>(relue.get());
  ASSERT_NE(lue, nullptr);
  // 501 and 503 are looked up in the reader's base and become its numbers; the 0 keeps its place
  // in the list.
  EXPECT_EQ(lue->CoursGenants, (std::vector<uint32_t>{genantLu, 0, autreLu}));
  EXPECT_EQ(lue->ConditionsBloquantes, (TypeObstaclesSuperposition{rasRessourceAbsente}));
  EXPECT_EQ(lue->Emplacement, CreerPlaceEtDuree(12, 2, SemaineAB, semaines));
  // The failure read back refers to the reader's table, not to the writer's.
  EXPECT_EQ(lue->TableCours(), &lecteur.Essai.Table<TXiCours>());
  EXPECT_EQ(lue->Message(), "Certains profs sont absents");
  // Called through the base class pointer, Lever still throws the precise type, so a caller can
  // catch it as if it had been raised locally.
  EXPECT_THROW(relue->Lever(), EErreurPoseSubstitutFairePlace);
}

TEST_F(ErreursPoseSubstitut, AReaderRefusesUnknownCoursesOtherTablesAndCountsPastTheBytes) {
  TBaseCoursEssai ecrivain(0);
  const uint32_t genant = ecrivain.Cours(501);
  const std::string table = NomTableCours(ecrivain);
  const Octets octets =
      Ecrire(EErreurPoseSubstitutGeneral(*ecrivain.Essai.FBase, {rasGenantsSimples}, {genant}));
  // This base has two courses, with Idents 7000 and 7001, so the table name is found but Ident 501
  // is not.
  TBaseCoursEssai sansLeCours(2);
  EXPECT_THROW(Lire(octets, sansLeCours), EExceptionArticleInexistant);

  TBaseCoursEssai lecteur(0);
  // The course exists here, so the cases below fail through their table or their count, not
  // through a missing course.
  lecteur.Cours(501);
  const Octets tete = Chaine("EERREURPOSESUBSTITUTGENERAL") + Chaine("m");
  const Octets obstacles{0x08, 0, 0, 0};
  // Each case shares a well-formed beginning and then departs in one place: a table that is not
  // the courses', a name no table has, a count of 1000000 with no bytes after it, a count of -1.
  const struct {
    const char* Cas;
    calvane::Octets Octets;
  } hostiles[] = {
      {"autre table", tete + Chaine("Salle") + obstacles + Entier(1) + Entier(501)},
      {"table inconnue", tete + Chaine("Inconnue") + obstacles + Entier(0)},
      {"nombre au-delà des octets", tete + Chaine(table) + obstacles + Entier(1000000)},
      {"nombre négatif", tete + Chaine(table) + obstacles + Entier(-1)},
  };
  for (const auto& h : hostiles) EXPECT_THROW(Lire(h.Octets, lecteur), Exception) << h.Cas;
  // Without the reading base nothing names a table.
  TMemoryStream flux;
  flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter formateur{flux};
  // These are the bytes of a valid failure, so the missing context is the one reason for the
  // refusal.
  EXPECT_THROW(LireException(formateur), Exception);
  // A writer whose course is gone refuses to write it.
  ecrivain.Essai.Table<TXiCours>().TCustomXi::Supprimer(genant);
  // What is written is the Ident, which is read from the row, so a number whose row has been
  // deleted cannot be sent.
  EXPECT_THROW(Ecrire(EErreurPoseSubstitutGeneral(*ecrivain.Essai.FBase, {}, {genant})),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
