/*
 * Checks a parameter that carries a set of weeks, through a binary write and read, and the array
 * that holds such sets. The array tests cover reads outside the range, sorted insertion without
 * duplicates, and removal by value. Sets are compared by their weeks, so a freshly built equal set
 * serves as a search key.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/calendrier/ParametreDomaine.h"
#include "schooldata/tests/calendrier/DomaineEssai.h"

namespace calvane {
namespace {

TEST(ParametreDomaineTest, AParameterReadsBackThroughItsClassNameWithItsWeeks) {
  // The reader finds the class by its name, so both registrations come before the round trip.
  EnregistrerParametres();
  EnregistrerParametreDomaine();
  TypeDomaine semaines = DomaineSemaines(3, 5);
  // Week 40 leaves a gap after 3-5, so a plain first and last week could not restore the set.
  semaines.AjouterSemaine(40);
  TRef<IParametreDomaine> parametre = CreerParametreDomaine(semaines, "ASemaines");
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(parametre.get(), TFSTout::Format());
  // Writing leaves the stream at its end; without this return to the start, the read would find
  // nothing.
  flux.Seek(0, TypeOrigineFlux::Debut);
  TRef<IParametreDomaine> lu =
      Interroger<IParametreDomaine>(formateur.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->GetNom(), "ASemaines");
  EXPECT_EQ(lu->GetValeur(), semaines);
  // Assigning from another week-set parameter copies its weeks.
  TRef<IParametreDomaine> copie = CreerParametreDomaine(TypeDomaine(), "");
  copie->Assigner(lu.get());
  EXPECT_EQ(copie->GetValeur(), semaines);
  TVerrouMetaInfo verrou;
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(IParametreDomaine::IID, "IParametreDomaine")->GetNom(),
            "IParametreDomaine");
}

TEST(ParametreDomaineTest, AnArrayAnswersTheEmptySetOutsideItsRange) {
  TArrayOfDomaine tableau;
  tableau.Ajouter(DomaineSemaines(1, 2));
  EXPECT_TRUE(tableau.GetElement(-1).EstVide());
  // With one element, Nombre() is 1, the first index past the end.
  EXPECT_TRUE(tableau.GetElement(tableau.Nombre()).EstVide());
  EXPECT_EQ(tableau.GetElement(0), DomaineSemaines(1, 2));
  EXPECT_TRUE(tableau.EstNul(5));
}

TEST(ParametreDomaineTest, ASortedArrayWithoutDuplicatesAnswersThePositionOfAPresentSet) {
  TArrayOfDomaine tableau;
  tableau.SetToujoursTrie(true);
  tableau.SetDoublonsAutorises(false);
  for (const int32_t semaine : {7, 2, 30}) tableau.Ajouter(DomaineSemaines(semaine, semaine));
  ASSERT_EQ(tableau.Nombre(), 3);
  int32_t position = -1;
  ASSERT_TRUE(tableau.Chercher(DomaineSemaines(7, 7), position));
  // Adding a set already present inserts nothing and returns the position Chercher found, so the
  // count stays at 3.
  EXPECT_EQ(tableau.Ajouter(DomaineSemaines(7, 7)), position);
  EXPECT_EQ(tableau.Nombre(), 3);
}

TEST(ParametreDomaineTest, RemovingEveryOccurrenceOfASetPresentThreeTimesLeavesNone) {
  TArrayOfDomaine tableau;
  // The two sets alternate, so the three equal ones are never neighbours. One Enlever must take
  // all three from the six elements; a second finds nothing and returns false.
  for (int repetition = 0; repetition < 3; ++repetition) {
    tableau.Ajouter(DomaineSemaines(4, 6));
    tableau.Ajouter(DomaineSemaines(10, 10));
  }
  EXPECT_TRUE(tableau.Enlever(DomaineSemaines(4, 6)));
  EXPECT_EQ(tableau.Nombre(), 3);
  int32_t position = 0;
  EXPECT_FALSE(tableau.Chercher(DomaineSemaines(4, 6), position));
  EXPECT_FALSE(tableau.Enlever(DomaineSemaines(4, 6)));
}

}  // namespace
}  // namespace calvane
