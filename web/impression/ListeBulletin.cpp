/*
 * Turns a report card into a list of services and works out how it spreads over pages.
 * ConstruireAffichage fills the display tables, wraps each block in a TListeService and closes the
 * list with a total entry. The walk has two levels: FListeServices holds the current service, and
 * that service's FIndiceParcoursVertical its current element, 0 for the subject and then the
 * sub-services. Heights are measured twice over: HauteurServiceCourant uses the real appraisal
 * texts, while SimulerPages counts lines to find the number of pages for a tried row height. Both
 * move or read the same walk, so the simulation rewinds it.
 */
#include "web/impression/ListeBulletin.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/impression/CvlAffBulletinConstruction.h"

namespace calvane {

TListeService::TListeService(TypeInfosAffichageBulletin& AAffichage, uint32_t ANumeroPointeurAff,
                             bool AEstTotal)
    : FNumeroPointeurAff(ANumeroPointeurAff), FEstTotal(AEstTotal), FAffichage(AAffichage) {
  // One element for the subject, plus one per sub-service when they are shown: three sub-services
  // make four elements. The total entry keeps a single one, and a negative count adds nothing.
  FNombreElementsVertical = 1;
  if (const TypeAffichageBulletin* bloc = Bloc(); bloc && !AEstTotal && bloc->AffichageSousMatiere)
    FNombreElementsVertical += std::max(0, bloc->NbSousServices);
}

// Null for the total entry, before the table exists, or when the block is gone. The methods below
// test this pointer and then fall back to false or to their smallest line count.
const TypeAffichageBulletin* TListeService::Bloc() const {
  if (FEstTotal || !FAffichage.TableAffichageBulletin ||
      !FAffichage.TableAffichageBulletin->ArticleExiste(FNumeroPointeurAff))
    return nullptr;
  return &FAffichage.TableAffichageBulletin->Donnees(FNumeroPointeurAff);
}

// Unlike Bloc, this moves the table's current row.
bool TListeService::AccederAffichageService() const {
  return Bloc() && FAffichage.TableAffichageBulletin->Courant().Acceder(FNumeroPointeurAff);
}

bool TListeService::EstUnRegroupement() const {
  const TypeAffichageBulletin* bloc = Bloc();
  return bloc && bloc->RangSurMatiere != 0;
}

bool TListeService::AvecTitreRegroupement() const {
  if (!Bloc()) return false;
  // BlocAvecLigneRegroupement receives just a number, so the guard must first make this display
  // the one in force.
  const TGardeInfosAffichageBulletin garde(FAffichage);
  return BlocAvecLigneRegroupement(FNumeroPointeurAff);
}

bool TListeService::AvecProfSousMatiere() const {
  const TypeAffichageBulletin* bloc = Bloc();
  // When several teachers share the sub-services and these are shown, the subject gets its teacher
  // line only if one of the two options of the last line asks for it. In the other cases
  // AffichageEnseignant is enough.
  return bloc && bloc->AffichageEnseignant &&
         (!bloc->CeSontDesSousServicesDePlusieursEnseignants || !bloc->AffichageSousMatiere ||
          bloc->AffichageProfResponsable || bloc->AffichageToutProfSurLigneResponsable);
}

bool TListeService::AvecDeuxLignesMatiereProf() const {
  const TypeAffichageBulletin* bloc = Bloc();
  if (!bloc) return false;
  if (AvecProfSousMatiere())
    return bloc->CeSontDesSousServicesDePlusieursEnseignants && bloc->AffichageSousMatiere &&
           bloc->AffichageMatiereSousService && bloc->AffichageProfSousMatiere &&
           !bloc->AffichageToutProfSurLigneResponsable && !bloc->AffichageMatiereProfSurMemeLigne;
  // AvecProfSousMatiere answered false here, possibly because AffichageEnseignant is off, so that
  // flag is tested again; in the branch above it is already known to be set.
  return bloc->CeSontDesSousServicesDePlusieursEnseignants && bloc->AffichageEnseignant &&
         bloc->AffichageSousMatiere && bloc->AffichageMatiereSousService &&
         bloc->AffichageProfSousMatiere && !bloc->AffichageMatiereProfSurMemeLigne;
}

// Gives 1 to 3 lines: the subject, with its grouping title above and its teacher line when they
// apply.
int32_t TListeService::NombreLignesMatiere() const {
  return 1 + (AvecTitreRegroupement() ? 1 : 0) + (AvecProfSousMatiere() ? 1 : 0);
}

int32_t TListeService::NombreLignesSousService() const {
  const TypeAffichageBulletin* bloc = Bloc();
  // An appraisal and a separate teacher line do not add up: either one, or both, give two lines.
  return bloc && (bloc->AvecAppreciationSousService || AvecDeuxLignesMatiereProf()) ? 2 : 1;
}

bool TListeService::AvecAppreciationSousService() const {
  const TypeAffichageBulletin* bloc = Bloc();
  return bloc && bloc->AvecAppreciationSousService;
}

int32_t TListeService::NombreSectionsSurParcours(bool ANouvellePage) const {
  if (EstEpuise()) return 0;
  // Past the subject, a sub-service that opens a new page takes one line more.
  if (FIndiceParcoursVertical > 0) return NombreLignesSousService() + (ANouvellePage ? 1 : 0);
  return NombreLignesMatiere();
}

// AElements is an end bound counted from the subject, not a number of elements left. With a
// two-line subject and three one-line sub-services, 4 gives 2 + 3 = 5 lines from the start;
// resumed at element 2 it gives 1 + 1 + 1 = 3, the first being the extra line of a continued
// service.
int32_t TListeService::NombreLignesElements(int32_t AElements) const {
  int32_t lignes = FIndiceParcoursVertical > 0 ? 1 : 0;
  for (int32_t j = FIndiceParcoursVertical; j < AElements; ++j)
    lignes += j == 0 ? NombreLignesMatiere() : NombreLignesSousService();
  return lignes;
}

TListeBulletin::TListeBulletin(TBaseXiMrv& ABase, const TypeInfosImpression& AInfos,
                               TypeBulletinImp AGenreBulletin, bool ABulletinVierge,
                               TOptionsBulletin& AOptions, bool ABulletinClasseJoint,
                               bool AModeConseil)
    : TListeBulletinReleve(AInfos, AOptions),
      FGenreBulletin(AGenreBulletin),
      FBulletinClasseJoint(ABulletinClasseJoint),
      FBulletinVierge(ABulletinVierge),
      FModeConseil(AModeConseil),
      FBase(ABase) {
  FNombreElementsVertical = 1;
  // Gives the margins a font size to work from before any row height has been tried.
  InitialiserTaillePolice();
}

void TListeBulletin::ConstruireAffichage() {
  // Emptied first, so that building again does not repeat the services.
  FListeServices.Vider();
  SetGlobalesPeriodes(FBase);
  // The builders below are not handed FAffichage; the guard makes it the display they fill.
  const TGardeInfosAffichageBulletin garde(FAffichage);
  if (FGenreBulletin == impBulletinClasse)
    ConstruireBulletinClasse(FBase, FInfosSource.FNumeroClasse, !FBulletinVierge, FModeConseil,
                             FUtilisateur, FCacheMoyennes, FCacheServices);
  else
    ConstruireBulletinEleve(FBase, FInfosSource.FNumeroEleve, FInfosSource.FNumeroClasse,
                            !FBulletinVierge, FModeConseil, FUtilisateur, FCacheMoyennes,
                            FCacheServices);
  TXiAffichageBulletin* blocs = FAffichage.TableAffichageBulletin.get();
  // Must be read from the blocks and not from FListeServices, which receives the total entry even
  // when there is no block.
  FBulletinVide = !blocs || blocs->NombreArticles() == 0;
  if (blocs) {
    auto& courant = blocs->Courant();
    // The numbers are collected in display order first, so the services are created after the walk
    // of the current row has ended.
    std::vector<uint32_t> ordre;
    for (bool ok = courant.AccederAuPremier(*blocs->IndexBloc()); ok;
         ok = courant.Avancer(*blocs->IndexBloc()))
      ordre.push_back(courant.NumeroArticleCourant());
    for (uint32_t numero : ordre)
      FListeServices.AjouterListe(std::make_unique<TListeService>(FAffichage, numero, false),
                                  false);
  }
  // The total entry must stay last: EstDernierVertical relies on its place.
  FListeServices.AjouterListe(std::make_unique<TListeService>(FAffichage, 0, true), false);
  FAffichageConstruit = true;
  InitialiserParcoursVertical(0);
  // With no service the first entry is the total, for which this call does nothing.
  if (TListeService* service = GetListeService()) service->AccederAffichageService();
}

TListeService* TListeBulletin::GetListeService() const {
  // ConstruireAffichage adds nothing but TListeService objects, which is what makes the cast
  // valid.
  return static_cast<TListeService*>(FListeServices.GetListeCourante());
}

// The total entry never counts, as it has no block.
bool TListeBulletin::ExisteUnRangSurMatiere() const {
  for (int32_t i = 0; i < FListeServices.Nombre(); ++i)
    if (static_cast<const TListeService&>(FListeServices.Liste(i)).EstUnRegroupement()) return true;
  return false;
}

// AIndiceService is 0 for the subject and the sub-service's rank otherwise; ARangAppreciation runs
// from 1 to 3. The text is empty for a blank report card, for the total entry, and for a reference
// whose row does not exist.
std::string TListeBulletin::GetAppreciationCourante(uint32_t ARangAppreciation,
                                                    uint32_t AIndiceService) {
  const TListeService* service = GetListeService();
  if (FBulletinVierge || !service || service->FEstTotal || ARangAppreciation < 1 ||
      ARangAppreciation > 3)
    return {};
  const TGardeInfosAffichageBulletin garde(FAffichage);
  // The order matters: the block is positioned first, then the notation line whose current row is
  // read below.
  if (!service->AccederAffichageService() ||
      !AccederLigneNotation(AIndiceService, service->FNumeroPointeurAff))
    return {};
  const TypeAffichageBulletin& bloc =
      FAffichage.TableAffichageBulletin->Donnees(service->FNumeroPointeurAff);
  TXiAffServiceNotation& lignes = *FAffichage.TableServiceNotation;
  const uint32_t appreciation = lignes.Donnees(lignes.Courant().NumeroArticleCourant())
                                    .TableauRefAppreciations[ARangAppreciation - 1];
  // A sub-service has a text of its own only when sub-services are shown and carry appraisals.
  if (AIndiceService != 0 && !(bloc.AffichageSousMatiere && bloc.AvecAppreciationSousService))
    return {};
  auto& appreciations = TableDeBase<TXiAppreciation>(FBase);
  return appreciations.ArticleExiste(appreciation) ? appreciations.Donnees(appreciation).Intitule
                                                   : std::string();
}

// Margins are a share of the current font size, cut to whole pixels: 30 pixels with a factor of
// 0.5 give 15. They therefore shrink with the font when AdapterTaillePolice reduces it.
int32_t TListeBulletin::GetMargesV() const {
  return static_cast<int32_t>(FTaillePoliceStandardEnPixels *
                              FOptions->FGonflageMargeTexteVertical);
}

int32_t TListeBulletin::GetMargesH() const {
  return static_cast<int32_t>(FTaillePoliceStandardEnPixels *
                              FOptions->FGonflageMargeTexteHorizontal);
}

TRect TListeBulletin::RectReduitDesMargesStandard(const TRect& ARect) const {
  return {ARect.Left + GetMargesH(), ARect.Top + GetMargesV(), ARect.Right - GetMargesH(),
          ARect.Bottom - GetMargesV()};
}

void TListeBulletin::InitialiserTaillePolice() {
  // The list font is in tenths of a point.
  FTaillePoliceStandardEnPixels = FOptions->FPolice.TailleSouhaiteeEnPixels() / 10;
}

// Fits the font to a third of the standard cell, less its two margins. For a 90-pixel cell and a
// factor of 0.25 the third is 30 and the margins 15, which leaves 15 pixels: a wanted size of 20
// drops to 15.
void TListeBulletin::AdapterTaillePolice(int32_t AHauteurCelluleStandard) {
  // Restarts from the wanted size, so that trying several heights in turn does not pile up the
  // reductions.
  InitialiserTaillePolice();
  const int32_t tiers = AHauteurCelluleStandard / 3;
  const auto marges = static_cast<int32_t>(2 * tiers * FOptions->FGonflageMargeTexteVertical);
  // When rows grow with their appraisals, the font has no need to shrink and keeps its wanted
  // size.
  if (tiers - marges < FTaillePoliceStandardEnPixels && !FOptions->FHauteurLigneAppreciations)
    FTaillePoliceStandardEnPixels = tiers - marges;
  // The minimum is applied last and wins, even over a third that is too small for it.
  FTaillePoliceStandardEnPixels =
      std::max(FTaillePoliceStandardEnPixels, FOptions->FPolice.TailleMinEnPixels() / 10);
}

int32_t TListeBulletin::GetHauteurMaxLignesAppreciations(TBlocImpression& ABloc,
                                                         uint32_t AIndiceService) {
  TCanvas& canvas = ABloc.Canvas();
  // The canvas is shared with the printing, so its font is copied here and put back before either
  // return.
  const TPolice police = canvas.Font;
  const int32_t taille = FOptions->FPoliceAppreciations.TailleSouhaiteeEnPixels() / 10;
  canvas.Font.Nom = FOptions->FPoliceAppreciations.FNom;
  canvas.Font.Hauteur = -taille;
  canvas.Font.Style = 0;
  // The margins the printing leaves inside an appraisal's cell.
  const auto margeV = static_cast<int32_t>(taille * 0.4);
  const auto margeH = static_cast<int32_t>(taille * 0.2);
  size_t lignesMax = 0;
  const TColonnesImprimableListe& colonnes = Colonnes();
  for (int32_t n = 0; n < colonnes.GetNbColonnes(); ++n) {
    const int32_t id = colonnes.GetColonneParNum(n).FIdentifiant;
    // Columns 18 to 20 hold the appraisals of ranks 1 to 3, hence the 17 subtracted below.
    if (id < 18 || id > 20) continue;
    const std::string texte =
        GetAppreciationCourante(static_cast<uint32_t>(id - 17), AIndiceService);
    if (texte.empty()) continue;
    std::vector<std::string> lignes;
    TDessinImp::DecomposerTexteAvecRetourChariot(canvas, texte, lignes, " ",
                                                 colonnes.GetLargeurColonne(n) - 2 * margeH);
    lignesMax = std::max(lignesMax, lignes.size());
  }
  canvas.Font = police;
  // 0 when no column has a text, so that the callers' std::max keeps the plain line height.
  if (lignesMax == 0) return 0;
  // Three lines at 20 pixels make 60, plus two margins of 8: 76 pixels.
  return taille * static_cast<int32_t>(lignesMax) + 2 * margeV;
}

int32_t TListeBulletin::HauteurElement(TBlocImpression& ABloc, int32_t AElement,
                                       bool ANouvellePage) {
  const TListeService* service = GetListeService();
  if (!service || service->FEstTotal) return 0;
  const int32_t ligne = GetHauteurLigne();
  const int32_t lignes = AElement == 0
                             ? service->NombreLignesMatiere()
                             : service->NombreLignesSousService() + (ANouvellePage ? 1 : 0);
  // A subject's appraisal that spans its whole service is not counted here; HauteurServices deals
  // with it.
  if (!FOptions->FHauteurLigneAppreciations || !service->AvecAppreciationSousService())
    return lignes * ligne;
  // The subject's appraisal starts below its grouping's title line.
  const int32_t titre = AElement == 0 && service->AvecTitreRegroupement() ? ligne : 0;
  return std::max(lignes * ligne,
                  GetHauteurMaxLignesAppreciations(ABloc, static_cast<uint32_t>(AElement)) + titre);
}

// Height of the current service from its current element up to AElements, excluded.
int32_t TListeBulletin::HauteurServices(TBlocImpression& ABloc, int32_t AElements) {
  const TListeService* service = GetListeService();
  if (!service || service->FEstTotal) return 0;
  const int32_t ligne = GetHauteurLigne();
  const bool commence = service->FIndiceParcoursVertical > 0;
  const int32_t titre = service->AvecTitreRegroupement() ? ligne : 0;
  int32_t hauteur = service->NombreLignesElements(AElements) * ligne;
  if (FOptions->FHauteurLigneAppreciations) {
    if (service->AvecAppreciationSousService()) {
      // Each element as the printing lays it, the first of a continued service on a new page.
      hauteur = 0;
      for (int32_t j = service->FIndiceParcoursVertical; j < AElements; ++j)
        hauteur += HauteurElement(ABloc, j, commence && j == service->FIndiceParcoursVertical);
    } else if (!commence) {
      // The subject's appraisal runs down the whole service, below its grouping's title line.
      hauteur = std::max(hauteur, GetHauteurMaxLignesAppreciations(ABloc, 0) + titre);
    }
  }
  // The floor applies to a service printed whole from its start; a part of one keeps its own
  // height.
  if (commence || AElements < service->FNombreElementsVertical) return hauteur;
  // A whole service is never lower than the base row, its grouping title apart.
  return std::max(hauteur - titre, FHauteurCelluleEnPixels) + titre;
}

int32_t TListeBulletin::HauteurServiceCourant(TBlocImpression& ABloc, int32_t AHauteurDisponible) {
  const TListeService* service = GetListeService();
  if (!service) return 0;
  const TGardeInfosAffichageBulletin garde(FAffichage);
  int32_t elements = service->FNombreElementsVertical;
  int32_t hauteur = HauteurServices(ABloc, elements);
  // Even when services are not to be split, one higher than the space available is cut.
  if (FOptions->FSsServiceSecable || AHauteurDisponible < hauteur) {
    const int32_t place = ABloc.FTaille.cy - ABloc.FReserve - ABloc.FPosLigneRef;
    // At least one element is kept from the current position, so the printing moves forward even
    // if that element is too high.
    while (hauteur > place && elements > service->FIndiceParcoursVertical + 1) {
      --elements;
      hauteur = HauteurServices(ABloc, elements);
    }
  }
  return hauteur;
}

// AValeur concerns the base walk alone; the services restart from their first element whatever it
// is.
void TListeBulletin::InitialiserParcoursVertical(int32_t AValeur) {
  TListeBulletinReleve::InitialiserParcoursVertical(AValeur);
  for (int32_t i = 0; i < FListeServices.Nombre(); ++i)
    FListeServices.Liste(i).InitialiserParcours(0, 0);
  FListeServices.InitialiserParcours();
}

bool TListeBulletin::EstEpuiseVertical() const {
  // Before the display is built the list is empty, and without the flag it could pass for
  // finished.
  return FAffichageConstruit && FListeServices.EstEpuise();
}

bool TListeBulletin::EstDernierVertical(bool) const {
  // True on the last service, just before the total entry: with three services and the total, at
  // index 2 and not at 3.
  return FAffichageConstruit && FListeServices.FIndiceParcours + 1 == FListeServices.Nombre() - 1;
}

// Moves one element down, then on to the next service once the current one is used up.
void TListeBulletin::AvancerVertical() {
  TListe* service = FListeServices.GetListeCourante();
  if (!service) return;
  service->AvancerVertical();
  if (service->EstEpuise()) FListeServices.AvancerListe();
}

// Counts lines without measuring any text, so it needs no canvas. A service whose printing has
// begun takes the height of its lines alone.
int32_t TListeBulletin::HauteurSimulee(const TListeService& AService, int32_t AElements,
                                       int32_t AHauteur) const {
  if (AService.FEstTotal) return 0;
  const int32_t ligne = GetHauteurLigne();
  const int32_t lignes = AService.NombreLignesElements(AElements);
  if (AService.FIndiceParcoursVertical > 0) return lignes * ligne;
  // A service not yet started has no height for a part of it; SimulerPages takes this 0 as the end
  // of the page.
  if (AElements < AService.FNombreElementsVertical) return 0;
  const int32_t titre = AService.AvecTitreRegroupement() ? 1 : 0;
  // With a row height of 90, lines of 30 and three lines of which one is the title, the result is
  // max(90, 60) + 30 = 120.
  return std::max(AHauteur, (lignes - titre) * ligne) + titre * ligne;
}

// Answers whether the whole list fits in ANombrePages pages, replaying the walk from the first
// service.
bool TListeBulletin::SimulerPages(int32_t ANombrePages, int32_t ATaillePied, int32_t APremiere,
                                  int32_t ASuivantes, int32_t AHauteur) {
  InitialiserParcoursVertical(0);
  for (int32_t page = 0; page < ANombrePages && !FListeServices.EstEpuise(); ++page) {
    // The foot takes its space on the last of the pages tried, and on no other.
    const int32_t disponible =
        (page == 0 ? APremiere : ASuivantes) - (page == ANombrePages - 1 ? ATaillePied : 0);
    int32_t somme = 0;
    int32_t derniere = 1;
    while (!FListeServices.EstEpuise() && somme < disponible && derniere > 0) {
      TListeService& service = *GetListeService();
      int32_t elements = service.FNombreElementsVertical;
      int32_t hauteur = HauteurSimulee(service, elements, AHauteur);
      // Unless splitting is allowed, a service is cut only when it exceeds a full page.
      if (FOptions->FSsServiceSecable || hauteur > disponible)
        while (somme + hauteur > disponible && elements > 1)
          hauteur = HauteurSimulee(service, --elements, AHauteur);
      somme += hauteur;
      derniere = hauteur;
      // Leaves before advancing, so the service that did not fit is tried again on the next page.
      if (somme > disponible) break;
      if (elements >= service.FNombreElementsVertical)
        FListeServices.AvancerListe();
      else
        service.AvancerVertical();
    }
  }
  return FListeServices.EstEpuise();
}

std::string TListeBulletin::GetNomDocument() const {
  return NomDocument(FBase);
}

int32_t TListeBulletin::NombrePagesPourHauteurCellule(int32_t ATaillePiedDeListe,
                                                      int32_t AHauteurPremierePage,
                                                      int32_t AHauteurPagesSuivantes,
                                                      Extended AHauteurCellule) {
  const TGardeInfosAffichageBulletin garde(FAffichage);
  // The tried height comes in millimetres, hence the division to get centimetres.
  const int32_t hauteur = ConvertisseurUnites().CentimetresEnPixelsY(AHauteurCellule / 10);
  AdapterTaillePolice(hauteur);
  // A list that never fits stops the count at a bound rather than looping.
  constexpr int32_t KPagesMax = 1000;
  int32_t pages = 1;
  // Each attempt starts afresh with one page more, because the foot's space moves to the new last
  // page.
  while (pages < KPagesMax && !SimulerPages(pages, ATaillePiedDeListe, AHauteurPremierePage,
                                            AHauteurPagesSuivantes, hauteur))
    ++pages;
  // The simulation used the real walk; without this rewind the printing would start where it
  // stopped.
  InitialiserParcoursVertical(0);
  return pages;
}

}  // namespace calvane
