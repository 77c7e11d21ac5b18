// The page "Journal des opérations" of the administration program's window over a real web
// server: it shows the server's own journal, newest first, with each event's level and message.

#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "admin/pages/FrameJournalEvenementsAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

class JournalOperationsServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  // The names of the list's columns as shown, left to right, one a line.
  static std::string ColonnesAffichees(TZavStringList& AListe) {
    std::string noms;
    for (int32_t rang = 1; AListe.GetNumColParRangAffiche(rang) != -1; ++rang)
      noms += AListe.GetNomColParRangAffiche(rang).toStdString() + "\n";
    return noms;
  }

  // What the pointer over each shown column of the first event reads, one a line.
  static std::string IndicesPremierEvenement(TZavStringList& AListe) {
    std::string indices;
    for (int32_t rang = 1; AListe.GetNumColParRangAffiche(rang) != -1; ++rang)
      indices += AListe.OnZavHint(&AListe, rang - 1, AListe.FixedRows()).toStdString() + "\n";
    return indices;
  }
};

// The page asks the server for its history alone: one category, so no column for it; the level
// of each event has its column, whose hint names it, and the message's hint is the message.
TEST_F(JournalOperationsServeurReel, ShowsTheServersEventsWithTheirLevelAndNoCategoryColumn) {
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  auto* page = OuvrirPage<TFrameJournalDesEvenementsAS>("JOURNALADMIN");
  ASSERT_NE(page, nullptr);
  QApplication::processEvents();
  essai::GarderCapture(FForme.get(), "JournalOperations");
  ASSERT_FALSE(page->Lignes().empty()) << FServeur->Sortie();
  TZavStringList& liste = *page->ListeEvenements().ListeInterne();
  EXPECT_EQ(ColonnesAffichees(liste), "Date\nNiveau\nMessage\n");
  EXPECT_EQ(page->Lignes().front().Categorie, "HIST");
  EXPECT_EQ(IndicesPremierEvenement(liste), "\nInformation\nRedémarrage du serveur\n");
  EXPECT_EQ(MessagesRecus(), "");
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
