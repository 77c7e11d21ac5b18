#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextCursor>

#include "ui/controls/QSPopupMenu.h"
#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class MemoTest : public testing::Test {
 protected:
  void SetUp() override {
    FMemo.SetVScrollBar(&FBarre);
    FParent.show();
    // five lines high
    const int ligne = FMemo.fontMetrics().boundingRect("Wq").height();
    FMemo.resize(200, 5 * ligne + (FMemo.height() - FMemo.viewport()->height()) + ligne / 2);
  }

  // The captions of the menu's enabled items.
  std::vector<std::string> Actifs() {
    std::vector<std::string> actifs;
    for (const auto& item : FMemo.ConstruireMenu().Items().Items())
      if (item->Enabled && !item->EstSeparateur()) actifs.push_back(item->Caption.toStdString());
    return actifs;
  }

  // The application comes before the widgets.
  struct TApplication {
    TApplication() { essai::AssurerApplication(); }
  } FApplication;
  QWidget FParent;
  TQSbsSkinScrollBar FBarre{Qt::Vertical, &FParent};
  TQSSkinMemo FMemo{&FParent};
};

TEST_F(MemoTest, TheOutsideBarShowsOnlyWhenTheLinesDoNotFit) {
  ASSERT_EQ(FMemo.LignesVisibles(), 5);
  FMemo.setPlainText("1\n2\n3\n4\n5");
  EXPECT_TRUE(FBarre.isHidden());
  FMemo.setPlainText("1\n2\n3\n4\n5\n6");
  EXPECT_FALSE(FBarre.isHidden());
  EXPECT_EQ(FBarre.minimum(), 0);
  EXPECT_EQ(FBarre.maximum(), 6);
  EXPECT_EQ(FBarre.pageStep(), 6);
  // the bar scrolls the memo; a hidden memo hides it
  FBarre.setValue(1);
  EXPECT_EQ(FMemo.verticalScrollBar()->value(), 1);
  FMemo.hide();
  EXPECT_TRUE(FBarre.isHidden());
}

// A paragraph wrapped on more lines than the memo shows needs the bar as many lines would.
TEST_F(MemoTest, TheBarCountsTheWrappedLines) {
  FMemo.setPlainText(QString("un paragraphe assez long pour passer à la ligne ").repeated(8));
  ASSERT_EQ(FMemo.document()->blockCount(), 1);
  const int lignes = FMemo.LignesAffichees();
  ASSERT_GT(lignes, 5);
  EXPECT_FALSE(FBarre.isHidden());
  EXPECT_EQ(FBarre.maximum(), lignes);
  EXPECT_EQ(FBarre.pageStep(), 6);
  // the bar's last position shows the last line
  FBarre.setValue(FBarre.maximum());
  EXPECT_EQ(FMemo.verticalScrollBar()->value(), FMemo.verticalScrollBar()->maximum());
}

TEST_F(MemoTest, TheMenuOffersWhatTheSelectionAndTheModeAllow) {
  FMemo.setPlainText("texte");
  EXPECT_EQ(Actifs(), (std::vector<std::string>{"Sélectionner tout"}));
  FMemo.selectAll();
  EXPECT_EQ(Actifs(), (std::vector<std::string>{"Couper", "Copier", "Supprimer"}));
  FMemo.setReadOnly(true);
  QTextCursor curseur = FMemo.textCursor();
  curseur.setPosition(1);
  curseur.setPosition(3, QTextCursor::KeepAnchor);
  FMemo.setTextCursor(curseur);
  EXPECT_EQ(Actifs(), (std::vector<std::string>{"Copier", "Sélectionner tout"}));
}

}  // namespace
}  // namespace calvane
