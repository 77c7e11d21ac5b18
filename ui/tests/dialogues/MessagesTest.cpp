/*
 * Opens confirmations, informations and help sheets on a live Qt application and checks their
 * buttons, colours, captions, pictures, focus and order of appearance. Modal calls block, so a
 * test first arms a zero-delay timer whose callback acts inside the dialog's own event loop, and
 * the assertions after the call read what the callback noted. Non-modal informations pass through
 * the singleton queue of waiting messages, where a polling helper closes them. The queue and the
 * extension dictionary are shared by the whole program, so what one test leaves there is seen by
 * the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/PileMessagesEnAttente.h"
#include "ui/dialogues/QSMessages.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;

class MessagesTest : public testing::Test {
 protected:
  // Qt aborts when a widget is built before a QApplication exists, and the tests build widgets
  // from their first lines.
  void SetUp() override { essai::AssurerApplication(); }
};

// Closes with "&Fermer" each information that comes on screen, noting its name.
class TFermeurInformations {
 public:
  // Keeps a reference to the caller's vector, which must therefore outlive this object.
  explicit TFermeurInformations(std::vector<std::string>& AVus) : FVus(AVus) {
    QObject::connect(&FMinuterie, &QTimer::timeout, [this] {
      TQSCustomBoiteDeDialogue* affiche = nullptr;
      if (!TSingletonPileMessagesEnAttente::Instance().MessageAfficheVisible(affiche)) return;
      auto* message = dynamic_cast<TQSCustomMessage*>(affiche);
      // Confirmations and other kinds are left open for the test to answer.
      if (!message || !message->EstInformation()) return;
      // Noted before the click, since the click closes the message and it then frees itself.
      FVus.push_back(message->objectName().toStdString());
      QTest::mouseClick(message->BoutonDialogue(QSBFermer), Qt::LeftButton, {}, QPoint(5, 5));
    });
    // An interval of 0 fires whenever an event loop has no other events left, nested modal loops
    // included, so the closer needs some loop to be running.
    FMinuterie.start(0);
  }

 private:
  std::vector<std::string>& FVus;
  QTimer FMinuterie;
};

TEST_F(MessagesTest, InformationsAskedDuringAConfirmationFollowItInOrder) {
  std::vector<std::string> vus;
  TQSConfirmation confirmation;
  QPointer<TQSInformation> a;
  QPointer<TQSInformation> b;
  // Declared outside the callback so that it goes on closing messages after the confirmation's
  // button is clicked, and after vus so that it is destroyed first.
  std::unique_ptr<TFermeurInformations> fermeur;
  // Runs once Afficher(true) below has entered its event loop, that is while the confirmation is
  // open.
  QTimer::singleShot(0, &confirmation, [&] {
    a = new TQSInformation;
    a->setObjectName("A");
    b = new TQSInformation;
    b->setObjectName("B");
    // Asked while a confirmation is open, a non-modal information returns 0 at once and waits in
    // the queue.
    EXPECT_EQ(a->Afficher(false), 0);
    EXPECT_EQ(b->Afficher(false), 0);
    EXPECT_TRUE(TSingletonPileMessagesEnAttente::Instance().MessagesEnAttente());
    EXPECT_FALSE(a->isVisible());
    fermeur = std::make_unique<TFermeurInformations>(vus);
    QTest::mouseClick(confirmation.BoutonDialogue(QSBNo), Qt::LeftButton, {}, QPoint(5, 5));
  });
  // 7 is the answer for QSBNo. No other event loop runs before the next check, so A and B were
  // shown and closed inside this call.
  EXPECT_EQ(confirmation.Afficher(true), 7);
  EXPECT_EQ(vus, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(TSingletonPileMessagesEnAttente::Instance().MessagesEnAttente());
  // they free themselves once closed
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The deletions are posted events and no loop is running here, so without the flush above both
  // pointers would still be set.
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
}

TEST_F(MessagesTest, ANonModalInformationIsShownByTheIdlePass) {
  std::vector<std::string> vus;
  QPointer<TQSInformation> information = new TQSInformation;
  information->setObjectName("idle");
  EXPECT_EQ(information->Afficher(false), 0);
  EXPECT_TRUE(vus.empty());
  // Has to exist before Executer: the information is displayed and closed within that call, as vus
  // is read right after it.
  TFermeurInformations fermeur(vus);
  EXPECT_TRUE(TSingletonPileMessagesEnAttente::Instance().Executer());
  EXPECT_EQ(vus, std::vector<std::string>{"idle"});
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(information.isNull());
}

TEST_F(MessagesTest, AConfirmationAsksYesOrNoWithYesFocused) {
  TQSConfirmation confirmation;
  EXPECT_EQ(confirmation.Boutons(), (TQSBDBoutons{QSBYes, QSBNo}));
  EXPECT_EQ(confirmation.CouleurTitre(), 0x009999CCU);
  EXPECT_FALSE(confirmation.EstInformation());
  EXPECT_EQ(confirmation.Caption(), "Confirmation - calvane_ui_tests");
  TQSbsSkinButton* focus = nullptr;
  QTimer::singleShot(0, &confirmation, [&] {
    focus = dynamic_cast<TQSbsSkinButton*>(confirmation.focusWidget());
    essai::GarderCapture(&confirmation, "confirmation");
    // Escape gives the same answer as the QSBNo button, 7.
    QTest::keyClick(&confirmation, Qt::Key_Escape);
  });
  EXPECT_EQ(confirmation.Afficher(true), 7);
  EXPECT_EQ(focus, confirmation.BoutonDialogue(QSBYes));
}

TEST_F(MessagesTest, TheDefaultFocusFollowsTheButtons) {
  struct Cas {
    TQSBDBoutons Boutons;
    TQSBDBouton Focus;
  };
  for (const Cas& cas : {Cas{{QSBFermer}, QSBFermer}, Cas{{QSBYes, QSBCancel}, QSBYes},
                         Cas{{QSBOK, QSBCancel}, QSBAucun}}) {
    TQSConfirmation confirmation(nullptr, cas.Boutons);
    // A marker address that is compared but not dereferenced; the callback replaces it with the
    // real focus, which may be null.
    QWidget* focus = reinterpret_cast<QWidget*>(1);
    QTimer::singleShot(0, &confirmation, [&] {
      focus = confirmation.focusWidget();
      confirmation.close();
    });
    confirmation.Afficher(true);
    if (cas.Focus == QSBAucun)
      EXPECT_TRUE(focus != confirmation.BoutonDialogue(QSBOK) &&
                  focus != confirmation.BoutonDialogue(QSBCancel));
    else
      EXPECT_EQ(focus, confirmation.BoutonDialogue(cas.Focus));
  }
}

TEST_F(MessagesTest, EachKindHasItsTitleColour) {
  TQSInformation information;
  EXPECT_EQ(information.CouleurTitre(), 0x0099CC99U);
  EXPECT_TRUE(information.EstInformation());
  EXPECT_EQ(information.Boutons(), TQSBDBoutons{QSBFermer});
  EXPECT_TRUE(information.PanelTitre()->BoutonFermer());
  EXPECT_EQ(information.Caption(), "Information - calvane_ui_tests");
  essai::GarderCapture(&information, "information");
  TQSMrFiche assistant(nullptr, "Aide");
  EXPECT_EQ(assistant.CouleurTitre(), 0x0077E4FCU);
  EXPECT_FALSE(assistant.EstInformation());
  EXPECT_EQ(assistant.Caption(), "Aide");
  essai::GarderCapture(&assistant, "assistant");
}

struct TCasIconeMessage {
  const char* Nom;
  // A factory, because a kind is built once before the image service is registered and again
  // after, and the picture is looked up during construction.
  std::function<std::unique_ptr<TQSCustomMessage>()> Creer;
  int Taille;
  TColor Bande;
  // The corner of its picture: the band where the picture is transparent.
  TColor Coin;
};

// Each kind's band shows the program's picture of it, laid on the band's colour; a program
// without those pictures shows none.
TEST_F(MessagesTest, EachKindShowsItsPictureOnItsBand) {
  const std::vector<TCasIconeMessage> cas = {
      {"information", [] { return std::make_unique<TQSInformation>(); }, 16, 0x0099CC99,
       0x0099CC99},
      {"confirmation", [] { return std::make_unique<TQSConfirmation>(); }, 16, 0x009999CC,
       0x009999CC},
      // picture 3 of the strip is the button's down state, framed
      {"assistant", [] { return std::make_unique<TQSMrFiche>(nullptr, "Aide"); }, 18, 0x0077E4FC,
       0x00595959},
  };
  for (const TCasIconeMessage& un : cas) {
    SCOPED_TRACE(un.Nom);
    EXPECT_TRUE(un.Creer()->PanelTitre()->Image().Vide());
  }
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionCacheImages::IID,
      TRef<IInterface>(
          Creer<TGestionCacheImages>(TModuleRessources(CALVANE_RESSOURCES_IMAGES)).get()));
  for (const TCasIconeMessage& un : cas) {
    SCOPED_TRACE(un.Nom);
    const std::unique_ptr<TQSCustomMessage> message = un.Creer();
    const TImage32& image = message->PanelTitre()->Image();
    // Asserted rather than expected, so that the pixel reads below stay inside the picture, for
    // example at (8, 8) for 16 pixels.
    ASSERT_EQ(image.Largeur(), un.Taille);
    ASSERT_EQ(image.Hauteur(), un.Taille);
    // The corner is the band; the middle is drawn.
    EXPECT_EQ(image.Couleur(0, 0), un.Coin);
    EXPECT_NE(image.Couleur(un.Taille / 2, un.Taille / 2), un.Bande);
    ASSERT_NE(message->PanelTitre()->ImageControle(), nullptr);
    // The message is not shown, so isVisible would be false; isVisibleTo asks whether the picture
    // would appear with its panel.
    EXPECT_TRUE(message->PanelTitre()->ImageControle()->isVisibleTo(message->PanelTitre()));
    essai::GarderCapture(message.get(), QString(un.Nom) + "_icone");
  }
  // The dictionary outlives the test, and messages built later would otherwise find these
  // pictures.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
}

// The body of a message is white and kept 6 pixels inside its panel, which the client sizes
// count: a frame of 200 x 80 keeps its size and the window grows around it.
TEST_F(MessagesTest, TheBodyIsWhiteAndSixPixelsInsideItsPanel) {
  const TClasseCadre cadre = [](QWidget* AParent) {
    auto* frame = new TQSFrame(AParent);
    frame->resize(200, 80);
    return frame;
  };
  TQSConfirmation confirmation(nullptr, {QSBYes, QSBNo}, cadre);
  confirmation.show();
  QApplication::processEvents();
  const QRect panneau = confirmation.PanelClient()->geometry();
  EXPECT_EQ(confirmation.Cadre()->size(), QSize(200, 80));
  EXPECT_EQ(confirmation.ClientWidth(), 200);
  EXPECT_EQ(confirmation.ClientHeight(), 80);
  EXPECT_EQ(confirmation.Cadre()->geometry(), QRect(6, 6, 200, 80));
  // 6 pixels on both sides: 200 + 12 = 212 and 80 + 12 = 92.
  EXPECT_EQ(panneau.size(), QSize(212, 92));
  const QImage image = confirmation.grab().toImage();
  // 3 pixels from the left edge falls inside the 6-pixel margin, outside the frame.
  const QPoint marge = panneau.topLeft() + QPoint(3, panneau.height() / 2);
  EXPECT_EQ(image.pixelColor(marge), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(panneau.center()), QColor(Qt::white));
  // Around the panel, the window's grey.
  EXPECT_EQ(image.pixelColor(panneau.topLeft() - QPoint(0, 2)), QColor(0xF5, 0xF5, 0xF5));
  essai::GarderCapture(&confirmation, "confirmation_corps_blanc");
  confirmation.close();
}

TEST_F(MessagesTest, AnotherSkinWhileOpenChangesTheBackgroundButNotTheGreyBorder) {
  TQSbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TQSConfirmation confirmation(nullptr, {QSBOK}, nullptr, &skin);
  EXPECT_EQ(confirmation.Color(), JeuCouleursOlive().CouleurLight);
  EXPECT_EQ(confirmation.GetCouleurBordure()->CouleurActive(), JeuCouleursOlive().CouleurFoncee);
  TQSbsSkinData autre;
  autre.SetSkinJeuxCouleurs(JeuxCouleursNommes()[0]);
  confirmation.SetQSSkinData(&autre);
  EXPECT_EQ(confirmation.Color(), JeuxCouleursNommes()[0].CouleurLight);
  // A skin given later sets the background but puts the border at this grey, where the first skin
  // gave its dark shade; the title keeps the colour of its kind.
  EXPECT_EQ(confirmation.GetCouleurBordure()->CouleurActive(), 0x00737373U);
  EXPECT_EQ(confirmation.CouleurTitre(), 0x009999CCU);
}

}  // namespace
}  // namespace calvane
