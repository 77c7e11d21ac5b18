/*
 * Measures and draws the one-row reserve under a booklet list, with a centred page label in it.
 * Both methods take their font size from one constant, so the height set aside stays matched to
 * the text drawn.
 */
#include "web/livret/ListeLivretPaginee.h"

#include <cmath>
#include <cstdlib>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

constexpr TypePica KTailleNumeroPage = 8;

}  // namespace

int32_t TListeLivretPaginee::TailleReserveSousListe(TBlocImpression& ABloc) {
  TCanvas& canvas = ABloc.Canvas();
  canvas.Font.Hauteur = -ConvertisseurUnites().PicasEnPixelsY(KTailleNumeroPage);
  // The font height was set negative just above, so its absolute value goes into the sum.
  const double hauteur = std::abs(canvas.Font.Hauteur) + FOptions.FMargesTexte.EnPixels(1) +
                         FOptions.FMargesTexte.EnPixels(3);
  // Rounds half up: 20.5 gives 21.
  return static_cast<int32_t>(std::floor(hauteur + 0.5));
}

bool TListeLivretPaginee::ImprimerReserveSousListe(TBlocImpression& ABloc,
                                                   const std::string& ALaPage) {
  // The page's own font is given back after, for the lists that follow read the same options.
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = KTailleNumeroPage;
  AppliquerPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc);
  TDessinImp::EcrireTexte(ABloc.Canvas(), ABloc.GetLignes(ABloc.FNumLigneRef, 1), ALaPage, taCenter,
                          KAlignCentre, false, "");
  FOptions.FPolice.FTailleSouhaitee = taille;
  AppliquerPoliceParDefaut(ABloc);
  return true;
}

}  // namespace calvane
