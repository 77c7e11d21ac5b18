#include <gtest/gtest.h>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {
namespace {

// A base made as the server makes it, where each element kind names its event's table.
class ElementDossierEvenement : public testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  ElementDossierEvenement() {
    auto& objets = Table<TXiObjetDossier>();
    TypeObjetDossier objet = objets.NouvelArticle();
    objet.Libelle = "Insulte";
    TypeDossier dossier = Table<TXiDossier>().NouvelArticle();
    dossier.NumeroEleve = FEleve;
    dossier.NumeroObjetDossier = objets.Creer(objet);
    dossier.DateDossier = EncoderDate(2025, 9, 15);
    FDossier = Table<TXiDossier>().Creer(dossier);
    // Bare event rows: only the elements' own references are under test.
    TypePunition punition = FPunitions.NouvelArticle();
    punition.Ident = 1;
    punition.NumeroEleve = FEleve;
    FPunition = FPunitions.TCustomXi::Creer(&punition);
    TypeAbsenceEleve absence = Table<TXiAbsenceEleve>().NouvelArticle();
    absence.Ident = 1;
    absence.NumeroEleve = FEleve;
    FAbsence = Table<TXiAbsenceEleve>().TCustomXi::Creer(&absence);
  }
  uint32_t Element(TypeGenreElementDossier AGenre, uint32_t AEvenement) {
    TypeElementDossier element;
    element.NumeroDossier = FDossier;
    element.GenreElement = AGenre;
    element.NumeroElement = AEvenement;
    return FElements.Creer(element);
  }

  TXiPunition& FPunitions = Table<TXiPunition>();
  TXiElementDossier& FElements = Table<TXiElementDossier>();
  uint32_t FEleve = NouvelEleve("Martin");
  uint32_t FDossier = 0;
  uint32_t FPunition = 0;
  uint32_t FAbsence = 0;
};

// An element points to a live event of the table its kind names; the kinds without a table
// point to nothing that could be checked.
TEST_F(ElementDossierEvenement, AnElementNeedsALiveEventOfItsKind) {
  ASSERT_NE(FPunition, 0u);
  ASSERT_NE(FAbsence, 0u);
  const struct {
    TypeGenreElementDossier Genre;
    uint32_t Evenement;
    bool Accepte;
  } cas[] = {{GE_Punition, FPunition, true},      {GE_Absence, FAbsence, true},
             {GE_Punition, FPunition + 1, false}, {GE_Punition, 0, false},
             {GE_Sanction, FPunition, false},     {GE_Retard, FAbsence, false},
             {GE_Dispense, 999, false},           {GE_Communication, 999, false},
             {GE_ConvocationVS, 999, false},      {GE_PassageInfirmerie, 999, true}};
  for (const auto& un : cas) {
    if (un.Accepte)
      EXPECT_NE(Element(un.Genre, un.Evenement), 0u) << un.Genre << ' ' << un.Evenement;
    else
      EXPECT_ANY_THROW(Element(un.Genre, un.Evenement)) << un.Genre << ' ' << un.Evenement;
  }
}

// An event held by a file cannot be deleted alone: its elements go first, as the event
// services do, so that no file lists an event that is gone.
TEST_F(ElementDossierEvenement, AnEventHeldByAFileIsNotDeletedAlone) {
  const uint32_t element = Element(GE_Punition, FPunition);
  EXPECT_ANY_THROW(FPunitions.Supprimer(FPunition));
  EXPECT_TRUE(FPunitions.ArticleExiste(FPunition));
  FElements.Supprimer(element);
  EXPECT_TRUE(FPunitions.Supprimer(FPunition));
}

}  // namespace
}  // namespace calvane
