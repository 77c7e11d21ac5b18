#include "web/impression/ImprimableEmploiMrv.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/engine/ImpressionDessin.h"
#include "printing/grids/school/OptionsImprimableEmploiMrv.h"
#include "web/impression/RessourcesGrillesMrv.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

bool EstBlanc(const std::string& ATexte) {
  return ATexte.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

TImprimableGrilleMrv::TImprimableGrilleMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                                           std::unique_ptr<TSourcesGrilles> ASourceGrilles)
    : TImprimableGrille(ARapport, std::move(ASourceGrilles)), FBaseXi(ABase) {}

std::vector<std::string> TImprimableGrilleMrv::GetLignesEntete() {
  if (EstBlanc(FEntete)) return {};
  return {FEntete};
}

void TImprimableGrilleMrv::DessinerDisponibilites(bool /*AHorairesEnLignes*/,
                                                  bool /*AAvantQuadrillage*/,
                                                  TCoordsUtilesGrille& /*ACoordsUtiles*/,
                                                  TMatriceDisponibilites* /*AMatrice*/,
                                                  TBlocImpression& /*ABloc*/) {
  // The timetable's grids carry no availability.
}

TImprimableEmploiMrv::TImprimableEmploiMrv(TRapport& ARapport, TBaseXiMrv& ABase,
                                           std::unique_ptr<TOptionsImprimableEmploiMrv> AOptions,
                                           std::unique_ptr<TSourcesGrilles> ASourceGrilles)
    : TImprimableGrilleMrv(ARapport, ABase, std::move(ASourceGrilles)) {
  SetOptions(std::move(AOptions));
}

TOptionsImprimableEmploiMrv& TImprimableEmploiMrv::OptionsEmploi() const {
  auto* options = dynamic_cast<TOptionsImprimableEmploiMrv*>(&Options());
  if (options == nullptr) throw EInvalidCast("TImprimableEmploiMrv : options d'une autre classe");
  return *options;
}

bool TImprimableEmploiMrv::EstParQuinzaine() {
  return OptionsEmploi().FEstZAVParQuinzaine;
}

void TImprimableEmploiMrv::PropagerPoliceImprimable() {
  TImprimableGrilleMrv::PropagerPoliceImprimable();
  TOptionsImprimableEmploiMrv& options = OptionsEmploi();
  options.FPoliceTranches.FTailleMin = options.FPoliceHoraires.FTailleMin;
  options.FPoliceTranches.FTailleSouhaitee = options.FPoliceHoraires.FTailleSouhaitee;
}

void TImprimableEmploiMrv::NouveauDocument(int32_t ANumeroPage, std::string& ANomDocument) {
  ANomDocument.clear();
  auto* source = dynamic_cast<TRessourcesGrillesMrv*>(&SourcesGrilles());
  if (source == nullptr) return;
  ANomDocument =
      NomRessourceImp(FBaseXi, source->GetRessourcePrincipalPageNumero(ANumeroPage), true);
}

void TImprimableEmploiMrv::ImprimerTitreGrille(TBlocImpression& ABloc) {
  TOptionsImprimableEmploiMrv& options = OptionsEmploi();
  TCanvas& canvas = ABloc.Canvas();
  const TPolice police = canvas.Font;
  const TRenduTitre& rendu = options.FRenduTitre;
  ABloc.SetHauteurCellule(rendu.FPolice.TailleSouhaiteeEnPixels() +
                          options.FMargesTexte.EnPixels(1) + options.FMargesTexte.EnPixels(3));
  const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
  canvas.Font.Nom = rendu.FPolice.FNom;
  canvas.Font.Hauteur = -rendu.FPolice.TailleSouhaiteeEnPixels();
  canvas.Font.Style = rendu.FStylePolice;
  canvas.Font.Couleur = clBlack;
  // The long title, then the short and the abbreviated ones while it is too wide.
  std::string titre;
  for (TypeLongueurLibelle longueur : {tiLibelleLong, tiLibelleCourt, tiLibelleAbrege}) {
    titre = SourcesGrilles().StrTitreGrilleCourante(options, longueur, true);
    if (canvas.TextWidth(titre) < ligne.Width()) break;
  }
  EcrireTexteAjusteAvecMarges(canvas, ligne, titre, rendu.FPolice.TailleMinEnPixels(),
                              rendu.FAlignement, KAlignCentre, true, ".");
  ABloc.AvancerLigneRef(1, true);
  canvas.Font.Style = 0;
  ABloc.SetHauteurCellule(std::max(1, rendu.FMargeTitre.VerticalEnPixels()));
  ABloc.AvancerLigneRef(1, true);
  canvas.Font = police;
}

}  // namespace calvane
