// The published base as the server reads it from the data server's streams:
// what the read reports is kept by the base's debug object, which journals it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/connexion/LectureBasePubliee.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "http/tests/JournalLignesEssai.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class LectureBasePubliee : public testing::Test {
 protected:
  LectureBasePubliee() {
    EnregistrerUnitesServeur();
    EnregistrerDonneesScolaires();
    EnregistrerStockageScolaire();
    OptionsLibrairies().netbase.affichageTrace = true;
  }
  ~LectureBasePubliee() override { OptionsLibrairies() = FOptions; }

  // Reads AImage as the data server sends it into a base of the server's
  // own making; the journal lines are noted.
  void Lire(const Octets& AImage) {
    TMemoryStream image;
    image.Write(AImage.data(), static_cast<int64_t>(AImage.size()));
    image.SetPosition(0);
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.EcrireString("BASE-PUBLIEE-ESSAI");
    formateur.EcrireFlux(image);
    flux.SetPosition(0);
    TMemoryStream parametres;
    FInstanciateur.InstancierBase(1, FBase, FImage);
    LireBasePublieeDepuisFlux(*FImage, flux, parametres, false);
  }

  // The lines of the application journal that begin with ATitre.
  std::vector<std::string> LignesJournal(const std::string& ATitre) const {
    std::vector<std::string> lignes;
    for (const std::string& ligne : FApplication->Lignes)
      if (ligne.starts_with(ATitre)) lignes.push_back(ligne);
    return lignes;
  }
  // The lines that report a load's refused rows.
  std::vector<std::string> LignesRefus() const {
    return LignesJournal("Chargement de la base : lignes refusées ou corrigées");
  }
  // The lines that report the rows a load gave up without failing.
  std::vector<std::string> LignesAbandons() const {
    return LignesJournal("Chargement de la base : lignes abandonnées");
  }

  TRef<essai::TJournalLignesEssai> FApplication = Creer<essai::TJournalLignesEssai>("Application");
  TypeOptionsLibrairies FOptions = OptionsLibrairies();
  const TypeVersion FVersion = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  std::vector<std::string> FJournal;
  TInstanciateurBaseServeurHttp FInstanciateur{
      FVersion, "ServeurHttpCalvane",
      [this](const std::string& ALigne) { FJournal.push_back(ALigne); }};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
};

TEST_F(LectureBasePubliee, TheDemoSchoolLoadsWithAnEmptyReport) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  Lire(demo.Image());
  ASSERT_NE(FImage->GetDebug(), nullptr);
  EXPECT_EQ(FImage->GetDebug()->ExtraireDerniereErreur(), "");
  for (const std::string& ligne : FJournal)
    EXPECT_EQ(ligne.find("Erreur Base de données"), std::string::npos) << ligne;
  EXPECT_EQ(LignesRefus(), std::vector<std::string>{});
  EXPECT_EQ(LignesAbandons(), std::vector<std::string>{});
}

// A forecast service whose father is in no row of the file: the read says
// so once the table is read.
TEST_F(LectureBasePubliee, WhatTheReadReportsIsKeptAndJournalled) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  auto& services = TableDeBase<TXiServicePrevisionnel>(demo.Base());
  ASSERT_EQ(services.NombreArticles(), 2u);
  // A new father of a distinctive Ident, written after its son: its Ident is
  // written twice, as the son's father first.
  const uint32_t premier = services.ListeNumeros().GetValChecked(0);
  TypeServicePrevisionnel pere = services.Donnees(premier);
  pere.Ident = 0x01020304;
  pere.NumeroServicePere = 0;
  const uint32_t numeroPere = services.TCustomXi::Creer(&pere);
  ASSERT_NE(numeroPere, 0u);
  services.SetDernierIdent(0x01020305);
  TypeServicePrevisionnel fils = services.Donnees(premier);
  fils.NumeroServicePere = numeroPere;
  services.TCustomXi::Modifier(premier, &fils);
  Octets image = demo.Source().Ecrire();
  const Octets ancien{0x04, 0x03, 0x02, 0x01};
  const auto position = std::search(image.begin(), image.end(), ancien.begin(), ancien.end());
  ASSERT_NE(position, image.end());
  ASSERT_NE(std::search(position + 4, image.end(), ancien.begin(), ancien.end()), image.end());
  // The son's father becomes an Ident that no row carries.
  const Octets absent{0x0D, 0x0C, 0x0B, 0x0A};
  std::copy(absent.begin(), absent.end(), position);
  Lire(image);
  const std::string rapport = FImage->GetDebug()->ExtraireDerniereErreur();
  EXPECT_EQ(rapport.rfind("Erreurs LireBaseDepuisStream", 0), 0u) << rapport;
  EXPECT_NE(rapport.find("TXiServicePrevisionnel"), std::string::npos) << rapport;
  bool journalise = false;
  for (const std::string& ligne : FJournal)
    journalise = journalise || (ligne.starts_with("Erreur Base de données") &&
                                ligne.find("TXiServicePrevisionnel") != std::string::npos);
  EXPECT_TRUE(journalise);
  // The application journal names the table and the missing row, whatever the traces' option.
  const std::vector<std::string> refus = LignesRefus();
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_NE(refus[0].find("TXiServicePrevisionnel"), std::string::npos) << refus[0];
  EXPECT_NE(refus[0].find("IDENT = 168496141"), std::string::npos) << refus[0];
}

}  // namespace
}  // namespace calvane
