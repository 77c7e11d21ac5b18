/*
 * Lays out and draws the header of a report card or transcript page, in a full form for the first
 * page and a short one for the others. The static Imprimer methods find the class's template,
 * build the options and the title, then hand over to ImprimerSelonPage, which picks the form. The
 * full form first computes a rectangle for each block, then draws inside them, while FPosLigneRef
 * follows the lowest edge reached. A measuring pass (FTest) runs the same layout and skips the
 * drawing, so both passes must take the same decisions. Police sets the font and the row height
 * FHauteurCellule together, so it has to be called before the rows that depend on it.
 */
#include "web/impression/EnteteBulletinReleve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/EnteteAdministrativeEleve.h"
#include "printing/rapports/ImprimableListe.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/moyennes/Eleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Classe.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "services/fichiers/PhotosIndividus.h"
#include "web/impression/CvlAffReleve.h"
#include "web/impression/EnteteEtablissement.h"
#include "web/impression/GestionnairePhotos.h"
#include "web/impression/ImprimableBulletinReleve.h"
#include "web/impression/UtilitaireMrv_ImpressionCommun.h"

namespace calvane {

namespace {

// The search is byte for byte, so this must stay identical to the tag written in the default
// titles of the two Imprimer methods, accent included.
constexpr std::string_view KBalisePeriode = "<<Période>>";

std::string DateCourte(TDateTime ADate) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  char texte[16];
  // Day and month are padded with zeros: 3 September 2024 gives "03/09/2024", ten characters and a
  // terminator, which fit the buffer.
  std::snprintf(texte, sizeof texte, "%02d/%02d/%04d", jour, mois, annee);
  return texte;
}

// The zone just below another, with the same left and right edges. Under a zone whose bottom is
// 100, a gap of 8 and a height of 40 give a top of 108 and a bottom of 148.
TRect Sous(const TRect& AZone, int32_t AEcart, int32_t AHauteur) {
  return {AZone.Left, AZone.Bottom + AEcart, AZone.Right, AZone.Bottom + AEcart + AHauteur};
}

}  // namespace

TEnteteBulletinReleve::TEnteteBulletinReleve(TImprimable& AImprimable, TBaseXiMrv& ABase,
                                             const TOptionEnteteBulletinReleve& AOptionEntete,
                                             const TRenduEntete& ARendu,
                                             const TypeInfosImpression& AInfosSource,
                                             const TRect& ARect, TCanvas& ACanvas)
    : FImprimable(AImprimable),
      FBase(ABase),
      FOptionEntete(AOptionEntete),
      FRendu(ARendu),
      FInfosSource(AInfosSource),
      FRect(ARect),
      FCanvas(ACanvas) {}

int32_t TEnteteBulletinReleve::Cm(double ACentimetres) const {
  return ConvertisseurUnites().CentimetresEnPixelsX(ACentimetres);
}

// Sets the size, the style and the row height, but leaves the font name as the previous call set
// it. The row height is the text height plus the top and bottom text margins.
void TEnteteBulletinReleve::Police(int32_t ATaille, TFontStyles AStyle) {
  const int32_t pixels = ConvertisseurUnites().PicasEnPixelsY(ATaille);
  FCanvas.Font.Couleur = clBlack;
  FCanvas.Font.Hauteur = -pixels;
  FCanvas.Font.Style = AStyle;
  FHauteurCellule = pixels + FMargesTexte.HautEnPixels() + FMargesTexte.BasEnPixels();
}

// Unlike the overload above, this one also sets the font name. The integer division drops the
// remainder: 135 gives 13 pixels.
void TEnteteBulletinReleve::Police(const TPoliceImpressionComplete& APolice) {
  // The header fonts are in tenths of a point.
  const int32_t pixels = APolice.TailleSouhaiteeEnPixels() / 10;
  FCanvas.Font.Couleur = clBlack;
  FCanvas.Font.Nom = APolice.FNom;
  FCanvas.Font.Hauteur = -pixels;
  FCanvas.Font.Style = APolice.FStyle;
  FHauteurCellule = pixels + FMargesTexte.HautEnPixels() + FMargesTexte.BasEnPixels();
}

// The row takes its height at the time of the call; a later Police does not resize a rectangle
// already returned.
TRect TEnteteBulletinReleve::LigneA(const TRect& AZone, int32_t AY) const {
  return {AZone.Left, AY, AZone.Right, AY + FHauteurCellule};
}

void TEnteteBulletinReleve::Ecrire(const TRect& ALigne, const std::string& ATexte,
                                   int32_t AAlignHoriz) {
  // Writing never moves a position: callers advance their own y, so skipping the text in a
  // measuring pass does not change the measured height.
  if (FTest || SansBlancs(ATexte).empty()) return;
  TDessinImp::EcrireTexteAjuste(FCanvas, ALigne, ATexte, 6, AAlignHoriz, 1, true, ".");
}

bool TEnteteBulletinReleve::EleveExiste() const {
  return TableDeBase<TXiEleve>(FBase).ArticleExiste(FInfosSource.FNumeroEleve);
}

bool TEnteteBulletinReleve::ClasseExiste() const {
  return TableDeBase<TXiClasse>(FBase).ArticleExiste(FInfosSource.FNumeroClasse);
}

bool TEnteteBulletinReleve::Portrait() const {
  return FImprimable.GetOrientationCourante() == TPrinterOrientation::poPortrait;
}

bool TEnteteBulletinReleve::PeriodeOfficielle() const {
  return TableDeBase<TXiPeriodeNotation>(FBase).EstPeriodeOfficielle(FInfosSource.FNumeroPeriode);
}

std::string TEnteteBulletinReleve::TexteEffectif() const {
  const int32_t nombre = FBase.Requetes<TRequetesEleve>()->NombreElevesDeClasse(
      FInfosSource.FNumeroClasse, FInfosSource.FDateDebut, FInfosSource.FDateFin);
  // Zero and one take the singular: "(0 élève)", "(1 élève)", "(24 élèves)". ImprimerEnteteCourt
  // strips the first and last characters for a class's card, so the parentheses must remain the
  // outermost characters.
  return "(" + std::to_string(nombre) + " " + (nombre >= 2 ? "élèves" : "élève") + ")";
}

std::string TEnteteBulletinReleve::NomEleve() const {
  return TEleve::StrNom(
      FBase, FInfosSource.FNumeroEleve,
      FOptionEntete.GetAfficher2ndPrenom() ? MNP_Nom_Prenoms : MNP_Nom_PremierPrenomFormatte);
}

void TEnteteBulletinReleve::ReserverNumeroPage(TRect& ALigne) {
  // FRectsReservation is null in a measuring pass, so a page number's place is reserved only when
  // the header is really drawn.
  if (!FRectsReservation || !FOptionEntete.GetAfficherNoDePage()) return;
  ReserverNumeroPageEnFinDeLigne(FRectsReservation, FCanvas, ALigne);
  FPosLigneRef = std::max(FPosLigneRef, ALigne.Bottom);
}

// The period's label in place of its tag; an ordinal suffix drawn raised and smaller.
void TEnteteBulletinReleve::EcrireTitre(const TRect& ALigne) {
  std::string titre(SansBlancs(FTitre));
  const size_t position = titre.find(KBalisePeriode);
  if (position == std::string::npos) {
    if (!FTest) TDessinImp::EcrireTexte(FCanvas, ALigne, titre, 0, 1, true, ".");
    return;
  }
  const std::string periode = FInfosSource.StrPeriodeNotation(FBase, true);
  // Each search resumes after the label just inserted, so a label that itself contained the tag
  // could not make the loop endless.
  for (size_t p = titre.find(KBalisePeriode); p != std::string::npos;
       p = titre.find(KBalisePeriode, p + periode.size()))
    titre.replace(p, KBalisePeriode.size(), periode);
  std::string exposant;
  if (FTest) return;
  // The suffix is raised only if it follows the label's first character. "Bulletin du <<Période>>"
  // with "1er Trimestre" puts the label at 12; "er" is found at 13, so the title splits into
  // "Bulletin du 1", "er" and " Trimestre". A two-digit ordinal fails the comparison and is
  // written flat. The test for an empty label must come before compare, which throws when its
  // start lies past the end of the title.
  if (!FInfosSource.EstPeriodeEcriteAvecExposant(FBase, exposant) || periode.empty() ||
      titre.compare(position + 1, exposant.size(), exposant) != 0) {
    TDessinImp::EcrireTexte(FCanvas, ALigne, titre, 0, 1, true, ".");
    return;
  }
  TRect zone = ALigne;
  zone.Top -= FMargesTexte.HautEnPixels();
  const std::string debut = titre.substr(0, position + 1);
  TDessinImp::EcrireTexte(FCanvas, zone, debut, 0, 1, true, ".");
  zone.Left += FCanvas.TextWidth(debut);
  const TPolice police = FCanvas.Font;
  // The suffix is drawn at two thirds of the title's size: a height of -30 becomes -20, the sign
  // being kept.
  FCanvas.Font.Hauteur =
      static_cast<int32_t>(std::lround(static_cast<double>(FCanvas.Font.Hauteur) / 1.5));
  TDessinImp::EcrireTexte(FCanvas, zone, exposant, 0, 0, true, ".");
  // The suffix is measured while the small font is still set; restoring the title's font first
  // would leave too wide a gap before the rest.
  zone.Left += FCanvas.TextWidth(exposant);
  FCanvas.Font = police;
  TDessinImp::EcrireTexte(FCanvas, zone, titre.substr(position + 1 + exposant.size()), 0, 1, true,
                          ".");
}

// Works in two phases: every rectangle is computed first, then the blocks are drawn in them. The
// heights reserved here must cover the rows the Dessiner methods write, so a row added to one of
// them needs its counterpart in this computation.
void TEnteteBulletinReleve::ImprimerEnteteComplet() {
  FPosLigneRef = FRect.Top;
  Police(8, 0);
  TRect ligne1 = LigneA(FRect, FRect.Top);
  ReserverNumeroPage(ligne1);
  FHauteurDateDuJour = 0;
  if (FOptionEntete.GetAfficherDateDuJour()) {
    FHauteurDateDuJour = FHauteurCellule;
    Ecrire(ligne1, "le " + DateCourte(TUtilitaireDateTime::Maintenant()), 2);
    FPosLigneRef = std::max(FPosLigneRef, ligne1.Bottom);
  }
  // The photo and the pupil's block start below the date's row when there is one; the school's
  // zone stays at the top of the header.
  const int32_t haut = FRect.Top + FHauteurDateDuJour;
  const bool eleve = EleveExiste();
  const bool classe = ClasseExiste();
  const bool portrait = Portrait();
  const bool entete = FOptionEntete.GetAfficherEntete();
  const bool destinataire = FOptionEntete.GetAfficherDestinataire() != AD_NePasAfficher;

  int32_t hauteurEtab = Cm(2.5);
  if (!entete) {
    Police(10, 0);
    // Without a letterhead the zone shrinks to one row for the school's name, or to nothing when
    // that name is blank.
    hauteurEtab = SansBlancs(FOptionEntete.GetNomEntete()).empty() ? 0 : FHauteurCellule;
  }
  FRectEnteteEtab = {FRect.Left, FRect.Top, FRect.Left + Cm(7.5), FRect.Top + hauteurEtab};
  const int32_t gauchePhoto = FRectEnteteEtab.Right + Cm(portrait ? 1 : 0.5);
  // The zone is empty without a photo, but its right edge still serves to place the pupil's block.
  FRectPhotoEleve = {gauchePhoto, haut, gauchePhoto, haut};
  if (FOptionEntete.GetAfficherPhotoEleve() && eleve)
    FRectPhotoEleve = {gauchePhoto, haut, gauchePhoto + Cm(2), haut + Cm(2.5)};

  int32_t gaucheEleve = FRectPhotoEleve.Right + Cm(0.2);
  // In portrait the pupil's block never starts before 11 cm, so it stays aligned with or without a
  // photo in the usual case. With FRect.Left at 1 cm and no photo, 1 + 7.5 + 1 + 0.2 gives 9.7 cm,
  // raised to 11; with the 2 cm photo it is 11.7 cm and is kept.
  if (portrait) gaucheEleve = std::max(gaucheEleve, Cm(11));
  Police(FRendu.FPoliceTitre);
  // The title's row and the half row of space that DessinerEleve leaves below it, both in the
  // title's font.
  int32_t hauteurEleve = FHauteurCellule + FHauteurCellule / 2;
  if (eleve) {
    Police(FRendu.FPoliceNomEleve);
    hauteurEleve += FHauteurCellule;
    Police(FRendu.FPoliceEnteteEleve);
    // Rows are counted from the options, not from the pupil's data: DessinerEleve skips blank
    // ones, so the zone may be too tall but is not overrun by them. The national number and the
    // repeater mention share one row: with birth, both of these and the boarding status shown, the
    // count is 3.
    const int32_t lignes =
        (FOptionEntete.GetAfficherNaissance() ? 1 : 0) +
        (FOptionEntete.GetAfficherNoNational() || FOptionEntete.GetAfficherRedoublant() ? 1 : 0) +
        (FOptionEntete.GetAfficherEtabPrecedent() ? 1 : 0) +
        (FOptionEntete.GetAfficherRegime() ? 1 : 0);
    hauteurEleve += lignes * FHauteurCellule;
  }
  FRectInfosEleve = {gaucheEleve, haut, portrait ? FRect.Right : gaucheEleve + Cm(9),
                     haut + hauteurEleve};

  Police(FRendu.FPoliceAnneeScolaire);
  int32_t hauteurAnnee = FHauteurCellule;
  // The same three conditions guard the council's row in DessinerAnnee. The row is reserved even
  // when no council date has been entered.
  if (FOptionEntete.GetAfficherDateConseil() && PeriodeOfficielle() && classe) {
    Police(FRendu.FPoliceEnteteClasse);
    hauteurAnnee += FHauteurCellule;
  }
  int32_t hauteurClasse = 0;
  if (classe) {
    Police(FRendu.FPoliceClasse);
    // The headcount adds no height because it is written on the same row as the class name.
    hauteurClasse = FHauteurCellule;
    Police(FRendu.FPoliceEnteteClasse);
    if (FOptionEntete.GetAfficherMEF() && eleve) hauteurClasse += FHauteurCellule;
    if (FOptionEntete.GetAfficherProfPrincipal()) hauteurClasse += FHauteurCellule;
  }
  // Landscape puts the class in a third column, right of the pupil. Portrait puts it under the
  // pupil, unless a recipient is shown for him: the class then goes under the year, leaving the
  // space below the pupil to the address.
  const auto zoneClasse = [&] {
    if (!portrait)
      FRectInfosClasse = {FRectInfosEleve.Right + Cm(1), haut, FRect.Right, haut + hauteurClasse};
    else if (destinataire && eleve)
      FRectInfosClasse = Sous(FRectAnneeDates, Cm(0.2), hauteurClasse);
    else
      FRectInfosClasse = Sous(FRectInfosEleve, Cm(0.2), hauteurClasse);
  };
  // The order matters, because the class zone and the year zone can each be placed under the
  // other. The portrait case that hangs the class under the year needs a pupil, so it falls in
  // this branch, where the year is already placed. In the other branch the class depends only on
  // the pupil's block, and the year goes beneath it.
  if ((eleve && portrait) || !entete) {
    FRectAnneeDates = Sous(FRectEnteteEtab, Cm(0.2), hauteurAnnee);
    zoneClasse();
  } else {
    zoneClasse();
    FRectAnneeDates = Sous(FRectInfosClasse, Cm(0.2), hauteurAnnee);
  }

  // The recipient goes under the last block of its column: the pupil in portrait; in landscape the
  // year, or the class when no letterhead is shown.
  const TRect& dessus = portrait ? FRectInfosEleve : (entete ? FRectAnneeDates : FRectInfosClasse);
  // The height starts at zero and grows only if there is a recipient to write, so otherwise the
  // zone adds nothing but its gap.
  FRectDestinataire = Sous(dessus, Cm(0.2), 0);
  const TypeDestinataireDocument& qui = FInfosSource.FDestinataire;
  if (destinataire && eleve && qui.Genre != ED_Etablissement) {
    Police(8, 0);
    // A teacher, or a recipient shown by name only, takes a single "A l'attention de" row.
    if (qui.Genre == ED_Professeur || FOptionEntete.GetAfficherDestinataire() == AD_AfficherNom) {
      FRectDestinataire.Bottom += FHauteurCellule;
    } else if (FOptionEntete.GetAfficherDestinataireFormatEnveloppe() && portrait &&
               dynamic_cast<TImprimableListe*>(&FImprimable)) {
      // The envelope rectangle replaces the computed zone entirely, position included, since the
      // address must fall where that format expects it.
      FRectDestinataire = TImprimableListe::RectangleAdresseFormatEnveloppe();
    } else {
      // The five fixed rows are the first name, Adresse1, Adresse2, Adresse3 with Adresse4, and
      // the postal code with the town. A second name and a country add one each, so the most is 7,
      // matching what DessinerDestinataire can write in address mode.
      const int32_t lignes =
          5 + (SansBlancs(qui.Nom2).empty() ? 0 : 1) + (SansBlancs(qui.Pays).empty() ? 0 : 1);
      FRectDestinataire.Bottom += lignes * FHauteurCellule;
    }
  }

  const auto atteindre = [this](const TRect& AZone) {
    // Taking the maximum makes the result independent of the drawing order: a short block drawn
    // after a tall one does not pull the position back up.
    FPosLigneRef = std::max(FPosLigneRef, AZone.Bottom);
  };
  DessinerEtablissement();
  atteindre(FRectEnteteEtab);
  if (FOptionEntete.GetAfficherPhotoEleve()) {
    DessinerPhoto();
    atteindre(FRectPhotoEleve);
  }
  DessinerEleve();
  atteindre(FRectInfosEleve);
  DessinerAnnee();
  atteindre(FRectAnneeDates);
  DessinerClasse();
  atteindre(FRectInfosClasse);
  DessinerDestinataire();
  atteindre(FRectDestinataire);

  const std::string mention(SansBlancs(FOptionEntete.GetTexteMention()));
  if (FOptionEntete.GetAfficherMention() && !mention.empty()) {
    Police(FRendu.FPoliceMention);
    const TRect ligne = LigneA(FRect, FPosLigneRef);
    Ecrire(ligne, mention, 2);
    FPosLigneRef = ligne.Bottom;
  } else {
    // Without a mention, a gap of 0.2 cm is left under the lowest block instead of a row of text.
    FHauteurCellule = ConvertisseurUnites().CentimetresEnPixelsY(0.2);
    FPosLigneRef += FHauteurCellule;
  }
}

// Outside a web edition the photo manager is asked directly, with no user's rights involved. On
// the web the user's right is checked before the file is read. Null means that no photo is drawn,
// whatever the reason.
std::unique_ptr<TImageJPEG> TEnteteBulletinReleve::GetPhotoEleve() const {
  const uint32_t eleve = FInfosSource.FNumeroEleve;
  if (!FEditionWeb) return TGestionnairePhotos::GetPhotoRessourceNumero(FBase, GI_Eleve, eleve);
  if (!FUtilisateurWeb.VoitPhotoEleve()) return nullptr;
  std::optional<std::string> photo = LirePhotoIndividu(FBase, GI_Eleve, eleve);
  if (!photo || photo->empty()) return nullptr;
  // A photo file that cannot be decoded costs only the picture, not the whole document.
  try {
    return TImageJPEG::DeOctets(std::vector<uint8_t>(photo->begin(), photo->end()), 90);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void TEnteteBulletinReleve::DessinerPhoto() {
  // Returning here in a measuring pass avoids loading a photo only to discard it; the zone's
  // height is already counted by the caller.
  if (FTest || !FOptionEntete.GetAfficherPhotoEleve() || !EleveExiste()) return;
  const std::unique_ptr<TImageJPEG> photo = GetPhotoEleve();
  if (!photo || photo->Largeur() <= 0 || photo->Hauteur() <= 0) return;
  const TSize taille{photo->Largeur(), photo->Hauteur()};
  TDessinImp::DessinerImageSurCanvas(
      FCanvas, TDessinImp::GetRectangleLimiteImage(FRectPhotoEleve, &taille, 2), &photo->Octets(),
      false, clNone);
}

void TEnteteBulletinReleve::DessinerEtablissement() {
  // The school's block is drawn only for a TImprimableListe; for another printable its zone stays
  // blank, though still reserved.
  if (FTest || !dynamic_cast<TImprimableListe*>(&FImprimable)) return;
  TypeEnteteCP entete;
  // LireEnteteCP is supplied by the report card or transcript class. When it finds no letterhead,
  // the name from the options is written instead, even if the letterhead option is on.
  if (FOptionEntete.GetAfficherEntete() && LireEnteteCP(entete)) {
    TEnteteEtablissement::ImprimerLogoEtablissement(FBase, FCanvas, FRectEnteteEtab, entete.Ident);
    return;
  }
  Police(11, fsBold);
  TDessinImp::EcrireTexteAjuste(FCanvas, LigneA(FRectEnteteEtab, FRectEnteteEtab.Top),
                                std::string(SansBlancs(FOptionEntete.GetNomEntete())), 10, 0, 1,
                                true, ".");
}

void TEnteteBulletinReleve::DessinerEleve() {
  Police(FRendu.FPoliceTitre);
  TRect ligne = LigneA(FRectInfosEleve, FRectInfosEleve.Top);
  // The title stops at the left edge of the last reserved page number so that the two do not
  // overlap.
  if (FRectsReservation && FOptionEntete.GetAfficherNoDePage())
    ligne.Right = std::min(ligne.Right, FRectsReservation->DernierRect().Left);
  EcrireTitre(ligne);
  // The half row is computed before the next Police, so it is half a row of the title's font, as
  // in the reserved height.
  int32_t y = ligne.Bottom + FHauteurCellule / 2;
  if (!EleveExiste()) return;
  const uint32_t eleve = FInfosSource.FNumeroEleve;
  Police(FRendu.FPoliceNomEleve);
  Ecrire(LigneA(FRectInfosEleve, y), NomEleve());
  y += FHauteurCellule;
  Police(FRendu.FPoliceEnteteEleve);
  // Moves down only when something is written, so missing data leaves no hole between two rows.
  const auto suivante = [&](const std::string& ATexte) {
    if (SansBlancs(ATexte).empty()) return;
    Ecrire(LigneA(FRectInfosEleve, y), ATexte);
    y += FHauteurCellule;
  };
  if (FOptionEntete.GetAfficherNaissance()) {
    const std::string naissance = TEleve::StrDateNaissance(FBase, eleve);
    if (!SansBlancs(naissance).empty()) suivante("Né(e) le " + naissance);
  }
  if (FOptionEntete.GetAfficherNoNational() || FOptionEntete.GetAfficherRedoublant()) {
    std::string texte;
    const std::string numero = TEleve::StrNumeroNational(FBase, eleve);
    if (FOptionEntete.GetAfficherNoNational() && !SansBlancs(numero).empty())
      texte = "N° national : " + numero;
    // Added after the number when there is one, as in "N° national : ... - Redoublant"; alone
    // otherwise. If neither applies the text stays empty and the row is skipped.
    if (FOptionEntete.GetAfficherRedoublant() &&
        TableDeBase<TXiEleve>(FBase).Donnees(eleve).ScolariteActive.Redoublant)
      texte = texte.empty() ? "Redoublant" : texte + " - Redoublant";
    suivante(texte);
  }
  if (FOptionEntete.GetAfficherEtabPrecedent()) {
    const std::string origine = TEleve::StrEtablissementOrigine(
        FBase, eleve, false, FOptionEntete.GetAfficherVilleEtabPrecedent());
    if (!SansBlancs(origine).empty()) suivante("Établissement d'origine : " + origine);
  }
  if (FOptionEntete.GetAfficherRegime()) suivante(TEleve::StrRegime(FBase, eleve));
}

void TEnteteBulletinReleve::DessinerAnnee() {
  Police(FRendu.FPoliceAnneeScolaire);
  Ecrire(LigneA(FRectAnneeDates, FRectAnneeDates.Top), LibelleAnneeScolaire(FBase));
  if (!FOptionEntete.GetAfficherDateConseil() || !PeriodeOfficielle() || !ClasseExiste()) return;
  const int32_t y = FRectAnneeDates.Top + FHauteurCellule;
  Police(FRendu.FPoliceEnteteClasse);
  const TDateTime conseil =
      TableDeBase<TXiRelationPeriodeNotationClasse>(FBase).GetDateConseilSaisie(
          FInfosSource.FNumeroClasse, FInfosSource.FNumeroPeriode);
  // A date of zero counts as not entered and leaves the row blank.
  if (conseil > 0)
    Ecrire(LigneA(FRectAnneeDates, y), "Conseil de classe du  " + DateCourte(conseil));
}

void TEnteteBulletinReleve::DessinerClasse() {
  if (!ClasseExiste()) return;
  const uint32_t classe = FInfosSource.FNumeroClasse;
  Police(FRendu.FPoliceClasse);
  TRect ligne = LigneA(FRectInfosClasse, FRectInfosClasse.Top);
  const std::string nom = TableDeBase<TXiClasse>(FBase).Donnees(classe).Nom;
  Ecrire(ligne, nom);
  int32_t y = ligne.Bottom;
  if (FOptionEntete.GetAfficherEffectif()) {
    // The name is measured with the class font before Police changes it; the extra "X" leaves one
    // letter's width between the name and the headcount.
    ligne.Left += FCanvas.TextWidth(nom + "X");
    Police(FRendu.FPoliceEnteteClasse);
    Ecrire(ligne, TexteEffectif());
  }
  Police(FRendu.FPoliceEnteteClasse);
  if (FOptionEntete.GetAfficherMEF() && EleveExiste()) {
    const std::string mef = TEleve::StrLibelleMEF(FBase, FInfosSource.FNumeroEleve);
    if (!SansBlancs(mef).empty()) {
      Ecrire(LigneA(FRectInfosClasse, y), mef);
      // Advances only if there was a label, so the principal teachers move up into its place when
      // it is blank.
      y += FHauteurCellule;
    }
  }
  if (FOptionEntete.GetAfficherProfPrincipal()) {
    const auto* visu = FBase.Requetes<TRequetesVisuClasse>();
    const std::string noms = visu ? visu->ProfesseursPrincipaux(classe, MNP_Civ_Nom, ", ") : "";
    if (!noms.empty()) {
      // The number of principal teachers, not the joined text, chooses between singular and
      // plural. Without any names the row is left out.
      const size_t nombre =
          TableDeBase<TXiRelationClassePP>(FBase).ProfesseursPrincipauxDeClasse(classe).size();
      Ecrire(LigneA(FRectInfosClasse, y),
             (nombre < 2 ? "Professeur principal : " : "Professeurs principaux : ") + noms);
    }
  }
}

// Writes one of three forms: a single line for a teacher, a single line naming one or two people
// in name mode, or the full postal block in address mode. Nothing is written for the school itself
// or without a pupil.
void TEnteteBulletinReleve::DessinerDestinataire() {
  const TypeDestinataireDocument& qui = FInfosSource.FDestinataire;
  const TypeAffichageDestinataire affichage = FOptionEntete.GetAfficherDestinataire();
  if (affichage == AD_NePasAfficher || !EleveExiste() || qui.Genre == ED_Etablissement) return;
  Police(8, 0);
  const bool prenomPuisNom = FOptionEntete.GetAfficherDestinatairePrenomPlusNom();
  const auto nom = [prenomPuisNom](const std::string& ACivilite, const std::string& APrenom,
                                   const std::string& ANom) {
    const std::string texte = prenomPuisNom ? ACivilite + " " + APrenom + " " + ANom
                                            : ACivilite + " " + ANom + " " + APrenom;
    // Stripping the ends lets a person with no title, first name or last name come out as an empty
    // string, which the callers treat as nothing to write.
    return std::string(SansBlancs(texte));
  };
  TRect ligne = LigneA(FRectDestinataire, FRectDestinataire.Top);
  std::string premiere = nom(qui.Civilite, qui.Prenom, qui.Nom);
  if (qui.Genre == ED_Professeur) {
    if (!premiere.empty()) Ecrire(ligne, "A l'attention de " + premiere);
    return;
  }
  if (FOptionEntete.GetAfficherCadreDestinataire() && !FTest) {
    TRect cadre = FRectDestinataire;
    // The frame starts 0.1 cm above the zone and the text is indented by as much, so that it does
    // not touch the lines.
    cadre.Top -= Cm(0.1);
    FCanvas.Rectangle(cadre);
    ligne.Left += Cm(0.1);
  }
  if (affichage == AD_AfficherNom) premiere = "A l'attention de " + premiere;
  const std::string seconde =
      SansBlancs(qui.Nom2).empty() ? std::string() : nom(qui.Civilite2, qui.Prenom2, qui.Nom2);
  // In name mode both people share one line, "A l'attention de X et Y"; in address mode the second
  // has a row of his own.
  if (affichage == AD_AfficherNom && !seconde.empty()) premiere += " et " + seconde;
  // Moves to the next row only after writing, so an empty address line closes up instead of
  // leaving a gap. The row keeps its left edge, and with it the frame's indent.
  const auto ecrire = [&](const std::string& ATexte) {
    if (SansBlancs(ATexte).empty()) return;
    Ecrire(ligne, ATexte);
    ligne.Top += FHauteurCellule;
    ligne.Bottom += FHauteurCellule;
  };
  ecrire(premiere);
  if (affichage != AD_AfficherAdresse) return;
  ecrire(seconde);
  ecrire(qui.Adresse1);
  ecrire(qui.Adresse2);
  ecrire(qui.Adresse3 + " " + qui.Adresse4);
  ecrire(qui.CodePostal + " " + qui.Ville);
  ecrire(qui.Pays);
}

// Two columns start from the same top: the school year and the class on the left, the title and
// the name on the right. FPosLigneRef keeps the lower of the two. When FPourClasse is set the
// class name takes the pupil's place under the title, so the left column shows only the headcount,
// if asked for.
void TEnteteBulletinReleve::ImprimerEnteteCourt() {
  FPosLigneRef = FRect.Top;
  Police(8, 0);
  TRect ligne1 = LigneA(FRect, FRect.Top);
  ReserverNumeroPage(ligne1);
  const auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
  Ecrire(ligne1,
         "Année scolaire : " + TMethodesCalendrier::StrAnneeScolaire(annee.GetPremiereDate()));
  FPosLigneRef = std::max(FPosLigneRef, ligne1.Bottom);
  const bool classe = ClasseExiste();
  const bool eleve = EleveExiste();
  if (classe && (!FPourClasse || FOptionEntete.GetAfficherEffectif())) {
    Police(10, fsBold);
    TRect ligne = LigneA(FRect, FPosLigneRef);
    const std::string nom = TableDeBase<TXiClasse>(FBase).Donnees(FInfosSource.FNumeroClasse).Nom;
    if (!FPourClasse) {
      Ecrire(ligne, nom);
      ligne.Left += FCanvas.TextWidth(nom + "X");
    }
    if (FOptionEntete.GetAfficherEffectif()) {
      Police(10, 0);
      std::string effectif = TexteEffectif();
      // Drops the parentheses, as no class name precedes the number here: "(24 élèves)" becomes
      // "24 élèves". Both are single bytes, so the accented letters are not cut.
      if (FPourClasse) effectif = effectif.substr(1, effectif.size() - 2);
      Ecrire(ligne, effectif);
    }
    FPosLigneRef = std::max(FPosLigneRef, ligne.Bottom);
  }
  const bool photo = FOptionEntete.GetAfficherPhotoEleve();
  Police(13, 0);
  // Goes back to the top of the header: the title stands beside the left column, not below it.
  TRect titre = LigneA(FRect, FRect.Top);
  titre.Left += Cm(Portrait() ? 8.7 : 8.2) + (photo && eleve ? Cm(2) : 0);
  if (FRectsReservation && FOptionEntete.GetAfficherNoDePage())
    titre.Right = std::min(titre.Right, FRectsReservation->DernierRect().Left);
  EcrireTitre(titre);
  // A quarter row of space, included in titre.Bottom because the name's row starts from there.
  titre.Bottom += FHauteurCellule / 4;
  FPosLigneRef = std::max(FPosLigneRef, titre.Bottom);
  if (eleve || (classe && FPourClasse)) {
    Police(10, fsBold);
    TRect ligne = LigneA(FRect, titre.Bottom);
    ligne.Left += Cm(Portrait() ? 8.7 : 8.2) + (photo ? Cm(2) : 0);
    Ecrire(ligne, FPourClasse
                      ? TableDeBase<TXiClasse>(FBase).Donnees(FInfosSource.FNumeroClasse).Nom
                      : NomEleve());
    ligne.Bottom += FHauteurCellule / 2;
    FPosLigneRef = std::max(FPosLigneRef, ligne.Bottom);
  }
}

// Follows the chain from class and period to the report card template, then to its letterhead. Any
// missing link returns false and leaves AEntete untouched, and DessinerEtablissement falls back to
// the name. A letterhead number of 0 means that the template has none.
bool TEnteteBulletin::LireEnteteCP(TypeEnteteCP& AEntete) {
  const uint32_t numero = TableDeBase<TXiRelationPeriodeNotationClasse>(FBase).GetBulletin(
      FInfosSource.FNumeroClasse, FInfosSource.FNumeroPeriode);
  auto& bulletins = TableDeBase<TXiBulletin>(FBase);
  if (!bulletins.ArticleExiste(numero) || bulletins.Donnees(numero).NumeroEntete == 0) return false;
  auto& entetes = TableDeBase<TXiEntete>(FBase);
  const uint32_t entete = bulletins.Donnees(numero).NumeroEntete;
  if (!entetes.ArticleExiste(entete)) return false;
  AEntete = entetes.Donnees(entete);
  return true;
}

const TRenduEntete& TEnteteBulletinReleve::RenduDe(TImprimable& AImprimable) {
  // The default is static because a reference to it is returned; a local object would be gone when
  // the caller used it.
  static const TRenduEntete KRenduParDefaut;
  auto* bulletinReleve = dynamic_cast<TImprimableBulletinReleve*>(&AImprimable);
  return bulletinReleve ? bulletinReleve->GetOptionsBulletinReleve().FRenduEntete : KRenduParDefaut;
}

// Runs one pass, measuring or drawing, and returns the header's height. The canvas font is
// restored at the end because every Police call changes it and the page's body is drawn on the
// same canvas.
int32_t TEnteteBulletinReleve::ImprimerSelonPage(bool APremierePage, bool ATestHauteur,
                                                 TReservationRectsNumeroPage* ARectsReservation) {
  FTest = ATestHauteur;
  // Measuring must not reserve anything, or the same page number would be given a place twice when
  // the drawing pass follows.
  FRectsReservation = ATestHauteur ? nullptr : ARectsReservation;
  const TPolice police = FCanvas.Font;
  // The full form needs both the first page and a report card or transcript printable; another
  // printable gets the short form even on its first page.
  if (APremierePage && dynamic_cast<TImprimableBulletinReleve*>(&FImprimable))
    ImprimerEnteteComplet();
  else
    ImprimerEnteteCourt();
  FCanvas.Font = police;
  return Hauteur();
}

int32_t TEnteteBulletin::Imprimer(TImprimable& AImprimable, TBaseXiMrv& ABase, TCanvas& ACanvas,
                                  const TRect& ARect, const TypeInfosImpression& AInfosSource,
                                  bool APremierePage, bool ATestHauteur,
                                  TReservationRectsNumeroPage* ARectsReservation,
                                  const std::string& ATitre, TypeHttpRessource AGenreUtilisateur,
                                  uint32_t ANumeroUtilisateur, bool APourClasse) {
  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  const uint32_t numero = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase).GetBulletin(
      AInfosSource.FNumeroClasse, AInfosSource.FNumeroPeriode);
  // With no template for this class and period nothing is drawn and the header takes no height.
  if (!bulletins.ArticleExiste(numero)) return 0;
  const TypeBulletin modele = bulletins.Donnees(numero);
  // Declared before the header object, which is built on *options, so that the options are
  // destroyed after it.
  std::unique_ptr<TOptionEnteteBulletin> options;
  if (AGenreUtilisateur != TypeHttpRessource::HttpRessource_Aucune)
    options = std::make_unique<TOptionEnteteBulletinTRV>(modele);
  else
    options = std::make_unique<TOptionEnteteBulletin>(modele);
  TEnteteBulletin entete(AImprimable, ABase, *options, RenduDe(AImprimable), AInfosSource, ARect,
                         ACanvas);
  // The same condition chose the web options above, so the options and the user's rights go
  // together. Council mode is off: a header only needs the right to see the photo.
  if (AGenreUtilisateur != TypeHttpRessource::HttpRessource_Aucune)
    entete.SetUtilisateurWeb(
        TDroitsUtilisateurBulletin(ABase, AGenreUtilisateur, ANumeroUtilisateur, false));
  entete.FPourClasse = APourClasse;
  entete.FTitre = ATitre;
  // A title given by the caller wins; failing that, a class's card takes the fixed title and a
  // pupil's card the template's. The period tag is replaced later, in EcrireTitre.
  if (SansBlancs(ATitre).empty())
    entete.FTitre = APourClasse ? "Bulletin de classe - <<Période>>" : options->GetTitre();
  return entete.ImprimerSelonPage(APremierePage, ATestHauteur, ARectsReservation);
}

uint32_t TEnteteReleve::NumeroMaquette() const {
  return MaquetteReleveDeClasse(FBase, FInfosSource.FNumeroClasse);
}

// Same chain as for the report card, except that the template depends on the class alone, not on
// the period.
bool TEnteteReleve::LireEnteteCP(TypeEnteteCP& AEntete) {
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(FBase);
  const uint32_t numero = NumeroMaquette();
  if (!maquettes.ArticleExiste(numero)) return false;
  const uint32_t entete = maquettes.Donnees(numero).NumeroEntete;
  auto& entetes = TableDeBase<TXiEntete>(FBase);
  if (entete == 0 || !entetes.ArticleExiste(entete)) return false;
  AEntete = entetes.Donnees(entete);
  return true;
}

// Follows the same steps as the report card's Imprimer, but has no variant for a whole class and
// takes no title from the caller.
int32_t TEnteteReleve::Imprimer(TImprimable& AImprimable, TBaseXiMrv& ABase, TCanvas& ACanvas,
                                const TRect& ARect, const TypeInfosImpression& AInfosSource,
                                bool APremierePage, bool ATestHauteur,
                                TReservationRectsNumeroPage* ARectsReservation,
                                TypeHttpRessource AGenreUtilisateur, uint32_t ANumeroUtilisateur) {
  auto& maquettes = TableDeBase<TXiMaquetteReleve>(ABase);
  const uint32_t numero = MaquetteReleveDeClasse(ABase, AInfosSource.FNumeroClasse);
  // A class without a transcript template gets no header, and a height of 0.
  if (!maquettes.ArticleExiste(numero)) return 0;
  const TypeMaquetteReleve modele = maquettes.Donnees(numero);
  std::unique_ptr<TOptionEnteteReleve> options;
  if (AGenreUtilisateur != TypeHttpRessource::HttpRessource_Aucune)
    options = std::make_unique<TOptionEnteteReleveTRV>(modele);
  else
    options = std::make_unique<TOptionEnteteReleve>(modele);
  TEnteteReleve entete(AImprimable, ABase, *options, RenduDe(AImprimable), AInfosSource, ARect,
                       ACanvas);
  if (AGenreUtilisateur != TypeHttpRessource::HttpRessource_Aucune)
    entete.SetUtilisateurWeb(
        TDroitsUtilisateurBulletin(ABase, AGenreUtilisateur, ANumeroUtilisateur, false));
  entete.FTitre = options->GetTitre();
  // A blank template title is replaced here, so a transcript always has a title; the tag in it
  // goes through EcrireTitre like that of a title typed in the template.
  if (SansBlancs(entete.FTitre).empty()) entete.FTitre = "Relevé de notes - <<Période>>";
  return entete.ImprimerSelonPage(APremierePage, ATestHauteur, ARectsReservation);
}

}  // namespace calvane
