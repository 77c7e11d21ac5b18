// The context menu of a field of the administration program's window over a real web server,
// opened as the administrator opens it with the mouse near the corner of the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "admin/pages/FrameParametresENTAS.h"
#include "admin/pages/FrameParametresENTCASAS.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionSkin.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/skin/Skinnable.h"

namespace calvane {
namespace {

// The program's skins, as its start registers them, read from its own folder.
class MenuSaisieFenetreReelle : public essai::FenetreAdministrationEssai {
 protected:
  MenuSaisieFenetreReelle()
      : FSkins(Creer<TGestionSkinOutils>(TModuleRessources(
            std::filesystem::path(CALVANE_PROGRAMME_ADMIN).parent_path().string()))) {
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID,
                                                       TRef<IInterface>(FSkins.get()));
  }
  ~MenuSaisieFenetreReelle() override {
    FForme.reset();
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  }
  TRef<TGestionSkinOutils> FSkins;
};

// The open menu window, null when none is shown.
TFenetreMenu* MenuOuvert() {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (auto* menu = dynamic_cast<TFenetreMenu*>(fenetre); menu != nullptr && menu->isVisible())
      return menu;
  return nullptr;
}

TEST_F(MenuSaisieFenetreReelle, AFieldsMenuNearTheScreensCornerOpensWhollyOnItInTheSkinsColours) {
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  // The integration's settings are open to change only while the spaces are not published.
  CommandePublication("Arrêter la publication");
  ASSERT_FALSE(HasFatalFailure());
  auto* page = OuvrirPage<TFrameParametresENTAS>("PARAMETRAGEENT");
  ASSERT_NE(page, nullptr);
  QTest::mouseClick(&page->BtnActiverENTAvecCAS(), Qt::LeftButton);
  auto* cadre = dynamic_cast<TFrameParametresENTCASAS*>(page->FrameENT());
  ASSERT_NE(cadre, nullptr);
  // The first of its fields the frame shows.
  TQSbsSkinEdit* visible = nullptr;
  for (TQSbsSkinEdit* edit : cadre->findChildren<TQSbsSkinEdit*>())
    if (visible == nullptr && edit->isVisible()) visible = edit;
  ASSERT_NE(visible, nullptr);
  TQSbsSkinEdit& champ = *visible;
  QApplication::processEvents();
  champ.grab();
  // The field found the window's skin when it was first painted.
  TQSbsSkinData* skin = champ.GetQSSkinData();
  ASSERT_NE(skin, nullptr);
  const TColor fond = skin->SkinJeuxCouleurs().CouleurClaire;

  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const QPoint point = ecran.bottomRight() - QPoint(5, 5);
  QRect vu;
  QColor vuAuDessus;
  QTimer::singleShot(0, [&] {
    TFenetreMenu* menu = MenuOuvert();
    if (menu == nullptr) return;
    vu = menu->geometry();
    // Above the first item, where no item paints, the menu shows its own ground.
    vuAuDessus = QColor(menu->grab().toImage().pixel(menu->width() / 2, 1));
    essai::GarderCapture(menu, "Menu_champ_coin_ecran");
    menu->hide();
  });
  QContextMenuEvent clic(QContextMenuEvent::Mouse, champ.mapFromGlobal(point), point);
  QApplication::sendEvent(&champ, &clic);
  ASSERT_FALSE(vu.isNull()) << "no menu opened";
  EXPECT_TRUE(ecran.contains(vu)) << vu.x() << "," << vu.y() << " " << vu.width() << "x"
                                  << vu.height();
  EXPECT_EQ(vu.bottomRight() + QPoint(1, 1), point);
  EXPECT_EQ(vuAuDessus, QCouleur(fond));
  EXPECT_EQ(MenuOuvert(), nullptr);
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
