/*
 * Gives grid tests courses, labels and titles that can be predicted, so a drawing can be checked
 * from its recorded texts. A course object loads its grid's rows into the inherited table, then
 * answers the content of whichever course is current, while its coordinates supply the hour
 * labels. The canvas adds the font to each text it records.
 */
#include "printing/tests/grille/CoordsGrilleEssai.h"

#include <algorithm>

#include "printing/grille/scolaire/RenduCoursMRV.h"

namespace calvane::essai {

// Place 2 starts at "h2" and ends at "h3". Unless forced, an end label is given only for places in
// FAvecFin, and a start label for those not in FSansDebut; otherwise the answer is empty.
std::string TCoordsEssai::GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) {
  auto contient = [APlace](const std::vector<uint32_t>& APlaces) {
    return std::find(APlaces.begin(), APlaces.end(), APlace) != APlaces.end();
  };
  if (ALibelleDeFin && !AForcer && !contient(FAvecFin)) return {};
  if (!ALibelleDeFin && !AForcer && contient(FSansDebut)) return {};
  return "h" + std::to_string(APlace + (ALibelleDeFin ? 1 : 0)) + FSuffixe;
}

TCoursEssai::TCoursEssai(const TypeGrilleEssai& AGrille, int32_t APlacesParJour,
                         std::vector<int32_t> ATranches)
    : FGrille(AGrille) {
  FCoordsUtiles = std::make_unique<TCoordsEssai>(APlacesParJour, std::move(ATranches));
}

void TCoursEssai::InitialiserCours(const TOptionsImprimableGrille&, bool) {
  // Emptied first, so that initialising again does not double the rows.
  FTableCoursImp.Vider();
  for (const TypeCoursImp& cours : FGrille.Cours) FTableCoursImp.Ajouter(cours);
}

TypeInfosCoursImp TCoursEssai::GenererContenu(const TOptionsImprimableGrille&) {
  const auto trouve = FGrille.Contenus.find(NumeroCoursCourant());
  // An empty list found here is answered as it is, which is how a test gets a course without
  // pieces.
  if (trouve != FGrille.Contenus.end()) return trouve->second;
  return {{"C" + std::to_string(NumeroCoursCourant()), 0, impPosDebutLigne}};
}

TImprimableGrilleEssai::TImprimableGrilleEssai(TRapport& ARapport,
                                               std::unique_ptr<TSourcesGrilles> ASources)
    : TImprimableGrille(ARapport, std::move(ASources)) {
  SetOptions(std::make_unique<TOptionsImprimableGrille>(std::make_unique<TRenduCoursMRV>()));
}

void TImprimableGrilleEssai::ImprimerTitreGrille(TBlocImpression& ABloc) {
  ABloc.SetHauteurCellule(Options().HauteurLigneStd());
  EcrireTexteAvecMarges(
      ABloc.Canvas(), ABloc.GetLignes(ABloc.FNumLigneRef, 1),
      SourcesGrilles().StrTitreGrilleCourante(OptionsGrille(), tiLibelleLong, true), taCenter,
      KAlignCentre, true, ".");
  // Moves past the title's row so that the grid starts below it.
  ABloc.AvancerLigneRef(1, true);
}

void TCanvasPoliceEssai::TextOut(int32_t AX, int32_t AY, std::string_view ATexte) {
  // The sign of the font height is dropped, so tests compare plain sizes.
  TCanvasEssai::TextOut(AX, AY,
                        "h" + std::to_string(std::abs(Font.Hauteur)) + " o" +
                            std::to_string(Font.Orientation) + " " + std::string(ATexte));
}

TypeCoursImp CoursEssai(uint32_t ANumero, TypeTrancheImp ATranche, uint32_t APlace, uint32_t ADuree,
                        int32_t AFrequence) {
  TypeCoursImp cours;
  cours.NumeroCours = ANumero;
  cours.Tranche = ATranche;
  cours.Place = APlace;
  cours.Duree = ADuree;
  cours.Frequence = AFrequence;
  return cours;
}

}  // namespace calvane::essai
