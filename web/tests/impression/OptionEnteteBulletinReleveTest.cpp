/*
 * Checks that report card and transcript templates, which name their fields differently, answer
 * the same header questions through one interface. Each adapter is built on a template and read
 * through its getters; the TRV variants answer like the plain ones except for the recipient, which
 * they hide.
 */
#include <gtest/gtest.h>

#include "web/impression/OptionEnteteBulletinReleve.h"

namespace calvane {
namespace {

TEST(OptionEnteteBulletinReleve, AReportCardReadsItsTemplatesNames) {
  TypeBulletin bulletin;
  // The title comes back with its tag still in place: replacing it isn't the adapter's work.
  bulletin.Titre = "Bulletin du <<Période>>";
  bulletin.AfficherDateDuJour = true;
  bulletin.AfficherDateConseil = true;
  bulletin.DestinataireNomPlusPrenom = true;
  bulletin.AfficherDestinataire = AD_AfficherAdresse;
  bulletin.AjoutMentionNoDePage = true;
  const TOptionEnteteBulletin options(bulletin);
  EXPECT_EQ(options.GetTitre(), "Bulletin du <<Période>>");
  EXPECT_TRUE(options.GetAfficherDateDuJour());
  EXPECT_TRUE(options.GetAfficherDateConseil());
  // The getter asks the opposite question of the template field, so true in the template becomes
  // false here.
  EXPECT_FALSE(options.GetAfficherDestinatairePrenomPlusNom()) << "the surname comes first";
  EXPECT_EQ(options.GetAfficherDestinataire(), AD_AfficherAdresse);
  EXPECT_TRUE(options.GetAfficherNoDePage());
  EXPECT_EQ(TOptionEnteteBulletinTRV(bulletin).GetAfficherDestinataire(), AD_NePasAfficher);
  EXPECT_TRUE(TOptionEnteteBulletinTRV(bulletin).GetAfficherDateConseil());
}

TEST(OptionEnteteBulletinReleve, ATranscriptReadsItsOwnNamesAndItsWebEditionNoRecipient) {
  TypeMaquetteReleve releve;
  releve.TitreReleve = "Relevé de notes";
  releve.NomEntete = "Collège Jean Moulin";
  releve.AfficherEnteteEtablissement = true;
  releve.AfficherDate = true;
  releve.AfficherConseilDeClasse = true;
  releve.AfficherDestinataire = AD_AfficherAdresse;
  releve.AfficherPhotoEleve = true;
  const TOptionEnteteReleve plein(releve);
  const TOptionEnteteReleveTRV web(releve);
  EXPECT_EQ(plein.GetAfficherDestinataire(), AD_AfficherAdresse);
  EXPECT_EQ(web.GetAfficherDestinataire(), AD_NePasAfficher);
  // Reading both adapters through the common base holds them to the same answers for everything
  // but the recipient.
  const TOptionEnteteBulletinReleve* vues[] = {&plein, &web};
  for (const TOptionEnteteBulletinReleve* vue : vues) {
    EXPECT_EQ(vue->GetTitre(), "Relevé de notes");
    EXPECT_EQ(vue->GetNomEntete(), "Collège Jean Moulin");
    EXPECT_TRUE(vue->GetAfficherEntete());
    EXPECT_TRUE(vue->GetAfficherDateDuJour());
    EXPECT_TRUE(vue->GetAfficherDateConseil());
    EXPECT_TRUE(vue->GetAfficherPhotoEleve());
    // The test sets no name order on the transcript, and both adapters answer first name first.
    EXPECT_TRUE(vue->GetAfficherDestinatairePrenomPlusNom());
  }
}

}  // namespace
}  // namespace calvane
