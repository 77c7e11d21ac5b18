/*
 * Stores the options of the school record booklet and gives its pages their common drawing
 * helpers. Options are loaded and saved through one binding method, so both directions share the
 * same keys. A page list keeps references to its printable and to that printable's options, which
 * its helpers consult at each call. The title and text helpers, and the pupil's reminder, all go
 * through EcrireTextesDansRect, which sets the canvas font and the block's cell height for its own
 * use and puts the defaults back at the end.
 */
#include "printing/livret/ImpCVL_CommunLivretScolaire.h"

#include <cmath>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/LiaisonProprietes.h"

namespace calvane {

TOptionsLivretScolaire::TOptionsLivretScolaire() = default;

// The direction is carried by ALiaison, so a field bound here is both read and written under one
// key. Changing a key's text cuts the field off from values already saved under the old one, and a
// new persisted field needs its line here and nowhere else.
void TOptionsLivretScolaire::Lier(const TLiaisonProprietes& ALiaison) {
  ALiaison.LierBooleen("AvecLogo", FAvecLogo);
  ALiaison.LierBooleen("AvecSignatureProf", FAvecSignatureProf);
  ALiaison.LierBooleen("AvecRang", FAvecRang);
  ALiaison.LierBooleen("AvecRepartition", FAvecRepartition);
  ALiaison.LierBooleen("AvecServiceBulletin", FAvecServiceBulletin);
  ALiaison.LierBooleen("AvecAvisCE", FAvecAvisCE);
  ALiaison.LierBooleen("AvecSignatureCE", FAvecSignatureCE);
  ALiaison.Lier("LibelleSignatureCE", FLibelleSignatureCE);
  ALiaison.LierBooleen("AvecRepartitionAvis", FAvecRepartitionAvis);
  ALiaison.Lier("LibelleEnteteSansFiliere", FLibelleEnteteSansFiliere);
  ALiaison.LierBooleen("PageDeGardeSeule", FPageDeGardeSeule);
  ALiaison.LierBooleen("AvecPageDeGarde", FAvecPageDeGarde);
  ALiaison.LierBooleen("AvecPageScolarite", FAvecPageScolarite);
  ALiaison.LierBooleen("AvecPageParcours", FAvecPageParcours);
  ALiaison.LierBooleen("AvecPageAvis", FAvecPageAvis);
  ALiaison.LierBooleen("AvecDisciplineSansService", FAvecDisciplineSansService);
  ALiaison.LierBooleen("AvecCompetences", FAvecCompetences);
  ALiaison.LierBooleen("SansCouleur", FSansCouleur);
  ALiaison.LierBooleen("AvecRappelNomPrenom", FAvecRappelNomPrenom);
  ALiaison.LierBooleen("AvecNomProfAvantSignature", FAvecNomProfAvantSignature);
  ALiaison.LierBooleen("AvecSignatureCEAvecFiliere", FAvecSignatureCEAvecFiliere);
  ALiaison.LierBooleen("AvecSignatureCPEAvecFiliere", FAvecSignatureCPEAvecFiliere);
  ALiaison.Lier("LibelleSignatureCEAvecFiliere", FLibelleSignatureCEAvecFiliere);
  ALiaison.Lier("LibelleSignatureCPEAvecFiliere", FLibelleSignatureCPEAvecFiliere);
  ALiaison.Lier("LibelleEnteteFiliereGene", FLibelleEnteteFiliereGene);
  ALiaison.LierBooleen("AvecMoyenneGenerale", FAvecMoyenneGenerale);
  ALiaison.LierBooleen("PageDeGardeSeulePro", FPageDeGardeSeulePro);
  ALiaison.LierBooleen("AvecPageDeGardePro", FAvecPageDeGardePro);
  ALiaison.LierBooleen("AvecMEFEnSpecialitePro", FAvecMEFEnSpecialitePro);
  ALiaison.LierBooleen("AvecAvisEquipePedaPro", FAvecAvisEquipePedaPro);
  ALiaison.LierBooleen("AvecRecapStagesPro", FAvecRecapStagesPro);
  ALiaison.LierBooleen("AvecRappelElevePro", FAvecRappelElevePro);
  ALiaison.LierBooleen("AvecNomProfPro", FAvecNomProfPro);
  ALiaison.LierBooleen("AvecSignatureCEPro", FAvecSignatureCEPro);
  ALiaison.LierBooleen("AvecCachetEtabPro", FAvecCachetEtabPro);
  ALiaison.Lier("LibelleSignatureCEPro", FLibelleSignatureCEPro);
  ALiaison.LierBooleen("AvecServiceBulletinPro", FAvecServiceBulletinPro);
  ALiaison.Lier("LibelleEnteteFilierePro", FLibelleEnteteFilierePro);
}

void TOptionsLivretScolaire::LireProps(const TProprietes& AProps) {
  TOptionsImprimableListe::LireProps(AProps);
  Lier(TLiaisonProprietes::Lecture(AProps));
}

void TOptionsLivretScolaire::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimableListe::EcrireProps(AProps);
  // Writing only reads the fields.
  const_cast<TOptionsLivretScolaire*>(this)->Lier(TLiaisonProprietes::Ecriture(AProps));
}

// The cast is made on a reference, so a printable whose options are not a TOptionsLivretScolaire
// raises std::bad_cast here. FImprimable and FOptions are references: the printable and its
// options must outlive the list, and a change of option is seen at once.
TListeLivretScolaire::TListeLivretScolaire(TImprimableListe& AImprimable, uint32_t AEleve,
                                           uint32_t AClasse)
    : FImprimable(AImprimable),
      FLaClasse(AClasse),
      FLEleve(AEleve),
      FOptions(dynamic_cast<TOptionsLivretScolaire&>(AImprimable.Options())) {
  FNombreElementsVertical = 1;
  FPositionnementBloc = impActionSautPageForcer;
}

int32_t TListeLivretScolaire::HauteurLigneCourante(TBlocImpression&, int32_t) {
  return FOptions.HauteurLigneStd();
}

void TListeLivretScolaire::AppliquerPoliceParDefaut(TBlocImpression& ABloc) const {
  FImprimable.AffecterPoliceParDefaut(ABloc);
}

void TListeLivretScolaire::AjusterHauteurCellule(TBlocImpression& ABloc) const {
  // The font height is taken as an absolute value because EcrireTextesDansRect sets it negative. A
  // font height of -20 with margins of 3 and 3 pixels gives a cell of 26. The result depends on
  // the font at the time of the call, so this must be called again after each change of font
  // height.
  const double hauteur = std::abs(ABloc.Canvas().Font.Hauteur) + FOptions.FMargesTexte.EnPixels(1) +
                         FOptions.FMargesTexte.EnPixels(3);
  ABloc.SetHauteurCellule(static_cast<int32_t>(std::floor(hauteur + 0.5)));
}

// The separator takes one row in all: half a row is passed before the line and half after it, and
// the line is drawn at the top of the position reached in between. The pen is shared with the
// other drawing code, hence its thickness is saved and put back.
void TListeLivretScolaire::ImprimerSeparateur(TBlocImpression& ABloc) const {
  AppliquerPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc);
  ABloc.AvancerLigneRef(0.5);
  TCanvas& canvas = ABloc.Canvas();
  const int32_t epaisseur = canvas.Pen.Epaisseur;
  canvas.Pen.Epaisseur = 5;
  const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
  TDessinImp::TracerTrait(canvas, ligne.Left, ligne.Top, ligne.Right, ligne.Top);
  canvas.Pen.Epaisseur = epaisseur;
  ABloc.AvancerLigneRef(0.5);
}

// Unlike ImprimerSeparateur, this leaves the reference row where it is and draws inside the
// current row, 3 above its bottom edge, which leaves room for the thick stroke.
void TListeLivretScolaire::TracerTraitSeparateur(TBlocImpression& ABloc) const {
  TCanvas& canvas = ABloc.Canvas();
  const int32_t epaisseur = canvas.Pen.Epaisseur;
  canvas.Pen.Epaisseur = 5;
  const TRect ligne = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
  TDessinImp::TracerTrait(canvas, ligne.Left, ligne.Bottom - 3, ligne.Right, ligne.Bottom - 3);
  canvas.Pen.Epaisseur = epaisseur;
}

// The shift is applied to both years before they are compared: 2014 and 2015 give "2013 - 2014"
// for the previous year, while 2015 and 2015 give "2014".
std::string TListeLivretScolaire::ChaineAnneeScolaire(int32_t APremiereAnnee,
                                                      int32_t ADerniereAnnee,
                                                      bool AAnneePrecedente) {
  const int32_t decalage = AAnneePrecedente ? 1 : 0;
  const int32_t premiere = APremiereAnnee - decalage;
  const int32_t derniere = ADerniereAnnee - decalage;
  if (premiere == derniere) return std::to_string(premiere);
  return std::to_string(premiere) + " - " + std::to_string(derniere);
}

void TListeLivretScolaire::EcrireTextesDansRect(
    TBlocImpression& ABloc, const std::vector<std::string>& ATextes, const TRect& ARect,
    int32_t ADeltaTaille, TFontStyles AStyle, int32_t AAlignHoriz, int32_t AAlignVert,
    bool APeindreFond, TypeTraitsCellule ATraits, bool AReduireMarges) const {
  TCanvas& canvas = ABloc.Canvas();
  AppliquerPoliceParDefaut(ABloc);
  // The height must be set before AjusterHauteurCellule, which derives the cell height from it;
  // the style can follow, as it plays no part in that computation.
  canvas.Font.Hauteur = -FOptions.FPolice.TailleSouhaiteeEnPixels(ADeltaTaille);
  AjusterHauteurCellule(ABloc);
  canvas.Font.Style = AStyle;
  if (APeindreFond) TDessinImp::PeindreRect(canvas, ARect, CouleurDeFond());
  const auto nombre = static_cast<int32_t>(ATextes.size());
  // A lone text aligned to the top or the centre receives the whole rectangle as its row, and may
  // then run over several lines. Several texts, or a text aligned to the bottom, get rows of one
  // cell height each.
  const int32_t hauteurRangee =
      nombre >= 2 || AAlignVert == KAlignBas ? ABloc.FHauteurCellule : ARect.Height();
  int32_t haut = ARect.Top;
  // The rows are centred as a block only when they fit: 3 rows of 20 in a height of 100 start 20
  // below the top. When they do not fit they start at the top. With bottom alignment, 2 rows of 20
  // above a bottom of 100 start at 60.
  if (nombre >= 2 && AAlignVert == KAlignCentre && nombre * hauteurRangee < ARect.Height())
    haut += (ARect.Height() - nombre * hauteurRangee) / 2;
  else if (AAlignVert == KAlignBas)
    haut = ARect.Bottom - nombre * hauteurRangee;
  for (const std::string& texte : ATextes) {
    const TRect rangee{ARect.Left, haut, ARect.Right, haut + hauteurRangee};
    const TRect zone = FImprimable.RectReduitDesMarges(rangee, AReduireMarges, AReduireMarges);
    // Only a lone text in a rectangle higher than one cell gets here; other rows hold a single
    // line of text.
    if (hauteurRangee > ABloc.FHauteurCellule)
      TDessinImp::EcrireTexteMultiligne(canvas, zone, texte, AAlignHoriz, AAlignVert,
                                        FOptions.FMargesTexte.EnPixels(1), " -.", "-");
    else
      TDessinImp::EcrireTexte(canvas, zone, texte, AAlignHoriz, AAlignVert, true, "-");
    haut += hauteurRangee;
  }
  // The frame comes after the background and the texts, so neither covers it; 0 asks for no frame.
  if (ATraits != 0) TDessinImp::EncadrerRect(canvas, ARect, ATraits);
  // The block's defaults are put back, not the state found on entry: a caller that had set its own
  // font must set it again.
  AppliquerPoliceParDefaut(ABloc);
  AjusterHauteurCellule(ABloc);
}

// The background comes from CouleurDeFond, which a page can override, so the titles of each kind
// of page take its colour.
void TListeLivretScolaire::EcrireTitreDansRect(TBlocImpression& ABloc,
                                               const std::vector<std::string>& ATextes,
                                               const TRect& ARect, int32_t ADeltaTaille) const {
  EcrireTextesDansRect(ABloc, ATextes, ARect, ADeltaTaille, fsBold, taCenter, KAlignCentre, true,
                       impTraitCadre, true);
}

void TListeLivretScolaire::EcrireTexteDansRect(TBlocImpression& ABloc, const std::string& ATexte,
                                               const TRect& ARect, int32_t ADeltaTaille,
                                               TFontStyles AStyle, int32_t AAlignHoriz,
                                               int32_t AAlignVert) const {
  EcrireTextesDansRect(ABloc, {ATexte}, ARect, ADeltaTaille, AStyle, AAlignHoriz, AAlignVert, false,
                       0, true);
}

// EcrireTextesDansRect takes its size from the options, so the requested size is put there for the
// duration of the call. The options are shared with the printable, hence the old size must be put
// back afterwards. A page that gives no reminder lines draws nothing.
void TListeLivretScolaire::ImprimerRappelEleve(TBlocImpression& ABloc, const TRect& ARect,
                                               TypePica ATaille) const {
  const TypePica taille = FOptions.FPolice.FTailleSouhaitee;
  FOptions.FPolice.FTailleSouhaitee = ATaille;
  EcrireTextesDansRect(ABloc, LignesRappelEleve(), ARect, 0, 0, taLeftJustify, KAlignHaut, false, 0,
                       false);
  FOptions.FPolice.FTailleSouhaitee = taille;
}

}  // namespace calvane
