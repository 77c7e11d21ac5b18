#pragma once

#include <QLabel>
#include <string>
#include <vector>

#include "admin/pages/LectureJournalEvenements.h"
#include "ui/controls/QSFrame.h"
#include "ui/listes/TableElargissementsColonnes.h"

namespace calvane {

class TQSFlatBoutonImage;
class TQSSkinListe;
class TZavStringList;

// Where a journal list reads its journals: the journal of that index (0 the current one) as a
// document, restricted to the categories (none: all). An error ends the page's loading.
class ISourceTexteJournalEvenements {
 public:
  virtual std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndice) = 0;

 protected:
  ~ISourceTexteJournalEvenements() = default;
};

// A journal shown page by page, newest first: a page merges the journals that follow its first
// one while it holds at most 500 events; the pages are found going forward.
class TFrameJournalDesEvenements : public TQSSkinFrame {
 public:
  static constexpr size_t KEvenementsParPage = 500;

  explicit TFrameJournalDesEvenements(QWidget* AOwner);

  // Fewer than two categories hide the category column. Then loads the page.
  void DefinirSource(ISourceTexteJournalEvenements* ASource, std::vector<std::string> ACategories);
  // Back to the first page, forgetting the others.
  void Recharger();
  // The source is gone: the page reads from it no more, a load under way stopping at its read.
  void OublierSource() { FSource = nullptr; }
  void PlacerNavigation(QWidget& APanel);
  virtual void ChargerPage();
  void BtnPrecedentClick();
  void BtnSuivantClick();

  // The rows of the page shown, newest first.
  const std::vector<TypeEvenementJournalLu>& Lignes() const { return FLignes; }
  const std::vector<int32_t>& DebutsPages() const { return FDebutsPages; }
  int32_t Page() const { return FPage; }
  TQSFlatBoutonImage& BtnPrecedent() const { return *FBtnPrecedent; }
  TQSFlatBoutonImage& BtnSuivant() const { return *FBtnSuivant; }
  QLabel& LabelIndex() const { return *FLabelIndex; }
  TQSSkinListe& ListeEvenements() const { return *FListe; }
  QWidget& PanelListeEvenements() const { return *FPanelListeEvenements; }
  // A cell's text; the level column's is its hint.
  QString TexteCellule(int32_t AColonne, int32_t ALigne) const;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void Afficher(bool AAvecDocument);
  // The columns back to their widths, the message's taking what the list leaves over.
  void ElargirColonnes();

  ISourceTexteJournalEvenements* FSource = nullptr;
  std::vector<std::string> FCategories;
  std::vector<TypeEvenementJournalLu> FLignes;
  std::vector<int32_t> FDebutsPages{0};
  int32_t FPage = 0;
  TTableElargissementsColonnes FElargissements;

  QWidget* FPanelListeEvenements;
  TQSSkinListe* FListe;
  QWidget* FPanelBoutons;
  QWidget* FPanelNavigation;
  TQSFlatBoutonImage* FBtnPrecedent;
  QLabel* FLabelIndex;
  TQSFlatBoutonImage* FBtnSuivant;
};

}  // namespace calvane
