#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <atomic>
#include <memory>

#include "ui/controls/QSLabelVerrMaj.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class TClavierEssai : public IEtatClavier {
 public:
  explicit TClavierEssai(const bool& AEtat) : FEtat(AEtat) {}
  bool VerrMajActive() override { return FEtat; }

 private:
  const bool& FEtat;
};

TEST(LabelVerrMajTest, FollowsCapsLockAndItsFont) {
  essai::AssurerApplication();
  bool verrMaj = false;
  QWidget fenetre;
  fenetre.resize(300, 60);
  const TModuleRessources module(CALVANE_RESSOURCES_IMAGES);
  auto* label = new TQSLabelVerrMaj(&fenetre, module, std::make_unique<TClavierEssai>(verrMaj));
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  EXPECT_TRUE(label->isHidden());
  verrMaj = true;
  // read twice a second: the deadline only bounds a failure
  ASSERT_TRUE(QTest::qWaitFor([label] { return !label->isHidden(); }, 5000));
  label->grab();
  const QFontMetrics mesure(label->font());
  EXPECT_EQ(label->width(),
            12 + mesure.horizontalAdvance(TQSLabelVerrMaj::KTexteAvertissement) + 2);
  EXPECT_EQ(label->height(), std::max(mesure.height(), 11));
  essai::GarderCapture(label, "LabelVerrMaj_actif");
  QFont grande = label->font();
  grande.setPointSize(16);
  label->setFont(grande);
  label->grab();
  EXPECT_EQ(label->height(), QFontMetrics(grande).height());
  verrMaj = false;
  ASSERT_TRUE(QTest::qWaitFor([label] { return label->isHidden(); }, 5000));
}

TEST(LabelVerrMajTest, WithoutDisplayCapsLockReadsOff) {
  // Under the off-screen platform there is no X display to ask.
  if (std::getenv("DISPLAY")) GTEST_SKIP() << "a display is there";
  EXPECT_FALSE(CreerEtatClavierSysteme()->VerrMajActive());
}

}  // namespace
}  // namespace calvane
