/*
 * Checks a panel against real Qt widgets: the frame its bevels and border reserve, the enabled
 * state passed to children, the resize callbacks and the disabled colour. Each test makes sure the
 * application exists before it builds a widget, sets properties on its own TZavPanel, then reads
 * geometry, flags, recorded calls or a grabbed pixel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/listes/VclPanel.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

TEST(VclPanel, ChildrenStayInsideTheBevelsAndTheBorder) {
  essai::AssurerApplication();
  TZavPanel panneau;
  panneau.SetBevelOuter(TPanelBevel::bvRaised);
  panneau.SetBevelInner(TPanelBevel::bvLowered);
  panneau.SetBevelWidth(2);
  panneau.SetBorderWidth(3);
  auto* disposition = new QHBoxLayout(&panneau);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  auto* bouton = new QPushButton(&panneau);
  disposition->addWidget(bouton);
  panneau.resize(185, 41);
  panneau.show();
  // Activating the layout places the button now, without waiting for the event loop.
  disposition->activate();
  // Two bevels of 2 and a border of 3 make a frame of 7, taken from both sides: the button gets
  // 185 - 14 = 171 pixels. The single border style adds 1 more.
  EXPECT_EQ(panneau.LargeurCadre(), 7);
  EXPECT_EQ(panneau.contentsRect(), QRect(7, 7, 185 - 14, 41 - 14));
  EXPECT_EQ(bouton->x(), 7);
  EXPECT_EQ(bouton->width(), 185 - 14);
  panneau.SetBorderStyle(TBorderStylePanel::bsSingle);
  EXPECT_EQ(panneau.LargeurCadre(), 8);
  essai::GarderCapture(&panneau, "panneau-biseaute");
}

TEST(VclPanel, DisablingTheParentDisablesEveryChildAndEnablingEnablesThemAll) {
  essai::AssurerApplication();
  TZavPanel panneau;
  auto* premier = new QPushButton(&panneau);
  auto* second = new QPushButton(&panneau);
  // Qt keeps a child disabled by its own call when the parent comes back; this panel enables it
  // all the same.
  second->setEnabled(false);
  panneau.setEnabled(false);
  EXPECT_FALSE(premier->isEnabled());
  panneau.setEnabled(true);
  EXPECT_TRUE(premier->isEnabled());
  EXPECT_TRUE(second->isEnabled());
}

TEST(VclPanel, ResizesNotifyBeforeAndAfterExceptWhileLoading) {
  essai::AssurerApplication();
  TZavPanel panneau;
  std::vector<std::string> traces;
  panneau.OnPreResize = [&](TZavCustomPanel*) { traces.push_back("avant"); };
  panneau.OnPostResize = [&](TZavCustomPanel*) { traces.push_back("apres"); };
  panneau.show();
  // Showing the panel may itself resize it, so earlier traces are dropped.
  traces.clear();
  panneau.resize(200, 50);
  QApplication::processEvents();
  EXPECT_EQ(traces, (std::vector<std::string>{"avant", "apres"}));
  traces.clear();
  panneau.EnChargement = true;
  panneau.resize(210, 60);
  QApplication::processEvents();
  EXPECT_TRUE(traces.empty());
}

TEST(VclPanel, ADisabledPanelTakesItsDisabledColourUnlessItIsNone) {
  essai::AssurerApplication();
  TZavPanel panneau;
  panneau.SetBevelOuter(TPanelBevel::bvNone);
  panneau.Color = 0x0000FF;  // red, as colour values are BGR
  panneau.DisabledColor = 0x00FF00;
  panneau.resize(20, 20);
  panneau.setEnabled(false);
  EXPECT_EQ(panneau.grab().toImage().pixelColor(10, 10), CouleurAffichee(0x00FF00));
  panneau.DisabledColor = KAucuneCouleur;
  EXPECT_EQ(panneau.grab().toImage().pixelColor(10, 10), CouleurAffichee(0x0000FF));
}

}  // namespace
}  // namespace calvane
