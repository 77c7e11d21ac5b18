// The page "Journal des opérations" of the administration program's window over a real web
// server: it shows the server's own journal, newest first, with each event's level and message,
// drawn with the program's own pictures, and it takes the window's whole content area.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSet>
#include <filesystem>
#include <string>

#include "admin/pages/FrameJournalEvenementsAS.h"
#include "admin/programme/GestionSkinAdminServeur.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"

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

  // The program's pictures, as its start registers them: the image cache and the skins, read
  // from its own folder.
  void ChargerImagesProgramme() {
    const TModuleRessources module(
        std::filesystem::path(CALVANE_PROGRAMME_ADMIN).parent_path().string());
    FImages = Creer<TGestionCacheImages>(module);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID,
                                                       TRef<IInterface>(FImages.get()));
    FSkins = Creer<TGestionSkinAdminServeur>(module, JeuCouleursSouris(), JeuCouleursOlive());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                       TRef<IInterface>(FSkins.get()));
  }
  ~JournalOperationsServeurReel() override {
    FForme.reset();
    if (FSkins) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
    if (FImages) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  }

  // How many pixels of the control, as it paints itself, have the colour.
  static int PixelsDeCouleur(QWidget& AControle, QRgb ACouleur) {
    const QImage image = AControle.grab().toImage().convertToFormat(QImage::Format_RGB32);
    int nombre = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if ((image.pixel(x, y) & 0xFFFFFF) == (ACouleur & 0xFFFFFF)) ++nombre;
    return nombre;
  }

  // How many colours the control shows as it paints itself.
  static int CouleursMontrees(QWidget& AControle) {
    const QImage image = AControle.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) couleurs.insert(image.pixel(x, y));
    return static_cast<int>(couleurs.size());
  }

  TRef<TGestionCacheImages> FImages;
  TRef<TGestionSkinAdminServeur> FSkins;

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

// The level column shows the picture of each event's level, the page's buttons their looks from
// the skin's strips, and the page follows the window as it grows: the list takes the new room,
// its message column the spare width, and the buttons stay in view at the bottom.
TEST_F(JournalOperationsServeurReel, DrawsTheLevelsAndButtonsAndFillsTheWindowAsItGrows) {
  ChargerImagesProgramme();
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  auto* page = OuvrirPage<TFrameJournalDesEvenementsAS>("JOURNALADMIN");
  ASSERT_NE(page, nullptr);
  QApplication::processEvents();
  ASSERT_FALSE(page->Lignes().empty()) << FServeur->Sortie();
  ASSERT_EQ(page->Lignes().front().Statut, 0);

  // The information picture of the program's folder is drawn in the level column.
  const TGraphique* information =
      FImages->GetImage(TypeClasseGraphique::Png, "EvenementInformation");
  ASSERT_NE(information, nullptr);
  ASSERT_EQ(information->Image.Largeur(), 16);
  const QImage dessin = QImageDe(information->Image, true);
  // The blue of the picture's disc, left of its letter.
  const QRgb bleu = dessin.pixel(3, 8);
  ASSERT_EQ(qAlpha(bleu), 255);
  EXPECT_GT(PixelsDeCouleur(*page->ListeEvenements().ListeInterne(), bleu), 20);

  // One journal: both buttons are disabled, each shows its disabled look of 18 x 20 pixels out
  // of the six of its strip.
  for (TQSFlatBoutonImage* bouton : {&page->BtnPrecedent(), &page->BtnSuivant()}) {
    SCOPED_TRACE(bouton->toolTip().toStdString());
    EXPECT_FALSE(bouton->isEnabled());
    EXPECT_EQ(bouton->NumeroLook(), TQSFlatBoutonImage::Inactif);
    EXPECT_EQ(bouton->ImageEtat().size(), QSize(18, 20));
    EXPECT_GE(CouleursMontrees(*bouton), 2);
  }

  // The window grows: the page fills the content area, the message column takes the room left.
  const QSize avant = page->size();
  FForme->resize(FForme->width() + 300, FForme->height() + 200);
  QApplication::processEvents();
  ASSERT_NE(page->parentWidget(), nullptr);
  EXPECT_EQ(page->geometry(), page->parentWidget()->rect());
  EXPECT_GT(page->width(), avant.width());
  EXPECT_GT(page->height(), avant.height());
  TQSSkinListe& liste = page->ListeEvenements();
  EXPECT_GT(liste.ListeInterne()->GetLargeurColParNom("Message"), 500);
  EXPECT_EQ(liste.LargeurTotale(), liste.width());
  // The buttons sit at the page's bottom, inside the window.
  const QRect suivant(page->BtnSuivant().mapTo(FForme.get(), QPoint(0, 0)),
                      page->BtnSuivant().size());
  EXPECT_TRUE(FForme->rect().contains(suivant));
  EXPECT_GT(page->BtnSuivant().mapTo(page, QPoint(0, 0)).y(), page->height() - 30);
  essai::GarderCapture(FForme.get(), "JournalOperationsAgrandi");
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
