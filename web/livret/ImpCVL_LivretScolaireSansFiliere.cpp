/*
 * Prints a pupil's booklet as one vertical list in three parts: the subject lines of
 * FLivretSansFiliere, the general averages kept in FMoyennes, and a last element for the head
 * teacher's opinion. FIndiceParcoursVertical tells which part is current, and LigneCourante turns
 * it into a line. Heights are found by the same helpers that serve the printing, with ImprimerAvis
 * doing both jobs according to a flag. Lines must be measured before they are printed, and printed
 * in order, because FNbLignesDuBloc, FLeRegroupement and FNomProfEcrit carry values from one step
 * or line to the next.
 */
#include "web/livret/ImpCVL_LivretScolaireSansFiliere.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/livret/MrvRequeteHttpLivretScolaire.h"

namespace calvane {

namespace {

struct TypeColonneLSF {
  int32_t Identifiant;
  const char* Titre;
  int32_t Largeur;
  TypeOptionsColonne Options;
};

// Columns are added in this order, from left to right. InitialiserColonnes leaves out those that
// the options turn off, so a column's position can change and code must find it by its identifier.
constexpr TypeColonneLSF KColonnes[] = {
    {colLSF_Service, "Service", 400, 0},
    {colLSF_Periode, "", 100, 0},
    {colLSF_Rang, "Rang", 100, 0},
    {colLSF_MoyenneEleve, "Moyenne Élève", 150, 0},
    {colLSF_MoyenneClasse, "Moyenne Classe", 150, 0},
    {colLSF_Inf8, "<8", 110, 0},
    {colLSF_De8A12, "entre   8 et 12", 110, 0},
    {colLSF_Sup12, ">=12", 110, 0},
    {colLSF_Appreciation, "Appréciations des professeurs", 400, impLargeurAdaptative},
    {colLSF_AppreciationAnnuelle, "Appréciation annuelle", 300, impLargeurAdaptative},
    {colLSF_Signature, "Signature des professeurs", 300, impLargeurAdaptative},
};

// A share of zero or less leaves the cell empty; 33.33 gives "33.3%".
std::string Part(double AValeur) {
  if (AValeur <= 0) return {};
  char texte[32];
  std::snprintf(texte, sizeof texte, "%3.1f%%", AValeur);
  return texte;
}

// "00.00": at least two digits before the point.
std::string PartAvis(double AValeur) {
  char texte[32];
  // The width of 5 counts the point and the decimals: 7.5 gives "07.50", 100 gives "100.00", and
  // zero is written "00.00" where Part would return nothing.
  std::snprintf(texte, sizeof texte, "%05.2f", AValeur);
  return texte;
}

}  // namespace

// Builds all the lines up front, so the later methods only read them. The base class comes first
// because it provides FOptions, whose font is kept in FPoliceSouhaitee for InitialiserColonnes to
// put back.
TLivretSansFiliere::TLivretSansFiliere(TImprimableLivretScolaire& AImprimable, uint32_t AEleve,
                                       uint32_t AClasse, TPrinterOrientation AOrientation)
    : TListeLivretScolaireMrv(AImprimable, AEleve, AClasse),
      FPoliceSouhaitee(FOptions.FPolice),
      FChoixOrientation(AOrientation) {
  FLivretSansFiliere.RemplirAvecOptions(
      FXi, AImprimable.TableCache(), AClasse, AEleve, FOptions.FAvecServiceBulletin,
      {.AvecMoyenneAnnuelle = FOptions.FAvecMoyennesAnnuelles,
       .AvecAppreciationsParPeriode = FOptions.FAvecAppreciationsParPeriode,
       .AvecMoyenneGenerale = FOptions.FAvecMoyenneGenerale},
      AImprimable.FProfesseurCourant);
  const int32_t lignes = FLivretSansFiliere.NombreDeLignes();
  // General averages are added only under at least one subject line; alone they would not make a
  // booklet.
  if (lignes > 0 && FOptions.FAvecMoyenneGenerale) {
    const TypeInfosCache& generale = CalculerMoyennesGeneralesLivret(
        FXi, AImprimable.TableCache(), AClasse, AEleve, FOptions.FAvecMoyennesAnnuelles);
    const TypeGenreNotation rythme = TableDeBase<TXiClasse>(FXi).GenreNotation(AClasse);
    const int32_t nombre = NombreDeLignesInfosCache(generale);
    for (int32_t rang = 1; rang <= nombre; ++rang) {
      const int32_t indice = TRequeteHttpLivretScolaire::IndicePeriodeDeLigneMoyenne(
          rythme, rang, NombrePeriodesRemplies(generale.FTabInfosEleve));
      // Stops before the period arrays are read at an index beyond the booklet's periods.
      if (indice >= kNombrePeriodesLivret) break;
      TypeAffichageLivretSansFiliere ligne;
      ligne.Libelle = "Moyennes générales";
      ligne.IndicePeriode = indice;
      ligne.LigneDansArticle = rang;
      ligne.NombreDeLignesArticle = nombre;
      ligne.EstLaDerniereLigne = rang == nombre;
      ligne.Eleve = generale.FTabInfosEleve[indice];
      ligne.Classe = generale.FTabInfosClasse[indice];
      FMoyennes.push_back(std::move(ligne));
    }
    // When the loop stopped early, no line had reached the last rank. The last one kept is marked
    // here, since that mark draws the bottom border of the block.
    if (!FMoyennes.empty()) FMoyennes.back().EstLaDerniereLigne = true;
  }
  // The extra element is the opinion section: 12 subject lines and 3 averages give 16 elements.
  // Without subject lines the count is 0, and ImprimerEntete then prints no header either.
  FNombreElementsVertical = lignes > 0 ? lignes + NombreLignesMoyennes() + 1 : 0;
  FPositionnementBloc = impActionSautPageForcer;
}

// The opinion section also comes after the table's lines, so the index alone is not enough to tell
// an average.
bool TLivretSansFiliere::EstLigneDeMoyenne() const {
  return FIndiceParcoursVertical >= NombreLignesTable() && !EstSectionAvis();
}

// Returns null for the opinion section and for an index past the averages, so callers test the
// result. The pointer leads into data held by this object or its table and is not to be freed.
const TypeAffichageLivretSansFiliere* TLivretSansFiliere::LigneCourante() const {
  if (EstSectionAvis()) return nullptr;
  if (EstLigneDeMoyenne()) {
    const auto rang = static_cast<size_t>(FIndiceParcoursVertical - NombreLignesTable());
    return rang < FMoyennes.size() ? &FMoyennes[rang] : nullptr;
  }
  // The table counts its lines from 1, the list from 0.
  return FLivretSansFiliere.Ligne(FIndiceParcoursVertical + 1);
}

// Callers read a negative number as a column that is not part of this print.
int32_t TLivretSansFiliere::NumeroColonne(int32_t AIdentifiant) const {
  return Colonnes().GetNumColonneParIdent(AIdentifiant);
}

void TLivretSansFiliere::InitialiserColonnes(TBlocImpression& ABloc) {
  TColonnesImprimableListe& colonnes = Colonnes();
  colonnes.SupprimerColonnes();
  FOptions.FPolice.Assign(FPoliceSouhaitee);
  AppliquerPoliceParDefaut(ABloc);
  // The font is put back and applied before this measure, because the width of a mark depends on
  // it.
  const int32_t mesure = ABloc.Canvas().TextExtent("9.99").cx;
  for (const TypeColonneLSF& colonne : KColonnes) {
    bool avec = true;
    switch (colonne.Identifiant) {
      case colLSF_Rang:
        avec = FOptions.FAvecRang;
        break;
      case colLSF_Inf8:
      case colLSF_De8A12:
      case colLSF_Sup12:
        avec = FOptions.FAvecRepartition;
        break;
      case colLSF_Appreciation:
        avec = FOptions.FAvecAppreciationsParPeriode;
        break;
      case colLSF_AppreciationAnnuelle:
        // The annual column goes only when both options are on. With annual averages but no
        // appraisals by period, or the reverse, it stays.
        avec = !(FOptions.FAvecMoyennesAnnuelles && FOptions.FAvecAppreciationsParPeriode);
        break;
      case colLSF_Signature:
        avec = FOptions.FAvecSignatureProf;
        break;
      default:
        break;
    }
    if (!avec) continue;
    const int32_t largeur = std::max(colonne.Largeur, 0);
    TColonne& ajoutee = colonnes.AjouterColonneMM(colonne.Identifiant, colonne.Options, largeur);
    // Before the fit to the page, no column is narrower than a mark such as "9.99".
    ajoutee.FLargeurEnPixels = std::max(ajoutee.FLargeurEnPixels, mesure);
  }
  colonnes.AdapterColonnesSurLargeur();
}

void TLivretSansFiliere::ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage,
                                        TSize& ATaillePage) {
  if (FNombreElementsVertical == 0) return;
  // Starting from 0 makes the position after the printing equal to the height of the header. A
  // header 300 high moves the origin of the page down by 300 and takes 300 off its height.
  ABloc.FPosLigneRef = 0;
  TDonneesEnteteLivret& donnees = Livret().DonneesEntete();
  TEnteteAdministrativeEleve::Imprimer(
      FImprimable, ABloc, donnees, FLEleve, !ParcoursEnCours(),
      "Classe de " + donnees.NomClasse(FLaClasse), "", nullptr, FOptions.FAvecLogo, false, false,
      nullptr, 0, TableDeBase<TXiEntete>(FXi).EnteteDeLibelle(FOptions.FLibelleEnteteSansFiliere));
  AOriginePage.Y += ABloc.FPosLigneRef;
  ATaillePage.cy -= ABloc.FPosLigneRef;
}

// Must agree with what ImprimerTitreListe advances: two rows of column titles, plus one for the
// name of the grouping when the list resumes on a subject inside it. A heading line needs no such
// row, since it prints its own name.
int32_t TLivretSansFiliere::HauteurTitreListe(TBlocImpression&) {
  if (EstSectionAvis()) return 0;
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  const bool regroupement =
      ligne != nullptr && !ligne->EstRegroupement && ligne->NumeroSurMatiere != 0;
  return (regroupement ? 3 : 2) * FOptions.HauteurLigneStd();
}

TRect TLivretSansFiliere::Cellule(const TBlocImpression& ABloc, int32_t AColonne,
                                  int32_t ARangees) const {
  return ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, AColonne, ARangees, 1);
}

bool TLivretSansFiliere::ImprimerTitreListe(TBlocImpression& ABloc) {
  if (EstSectionAvis()) return true;
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  for (int32_t numero = 0; numero < Colonnes().GetNbColonnes(); ++numero) {
    const int32_t identifiant = Colonnes().GetColonneParNum(numero).FIdentifiant;
    const char* titre = "";
    // The title is looked up by identifier, as the position in KColonnes differs from the column
    // number once an option has removed a column.
    for (const TypeColonneLSF& colonne : KColonnes)
      if (colonne.Identifiant == identifiant) titre = colonne.Titre;
    TypeTraitsCellule traits = impTraitCadre;
    // The subject and period titles drop the side they share, so the two cells look like one.
    if (identifiant == colLSF_Service) traits = impTraitHaut | impTraitBas | impTraitGauche;
    if (identifiant == colLSF_Periode) traits = impTraitHaut | impTraitBas | impTraitDroite;
    EcrireTextesDansRect(ABloc, {titre}, Cellule(ABloc, numero, 2), 0, fsBold, taCenter,
                         KAlignCentre, true, traits, true);
    ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  }
  ABloc.AvancerLigneRef(2, false);
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  // Same condition as in HauteurTitreListe. The name comes from FLeRegroupement, which
  // ImprimerLigne stored when it printed the heading, so this row repeats the grouping that is
  // still open.
  if (ligne != nullptr && !ligne->EstRegroupement && ligne->NumeroSurMatiere != 0) {
    const TRect rangee = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
    TDessinImp::PeindreRect(ABloc.Canvas(), rangee, KCouleurFaceBouton);
    ABloc.Canvas().Font.Couleur = TDessinImp::CouleurTexteSurFond(KCouleurFaceBouton);
    TDessinImp::EcrireTexte(ABloc.Canvas(), FImprimable.RectReduitDesMarges(rangee, true, true),
                            FLeRegroupement, taLeftJustify, KAlignHaut, true, ".");
    ABloc.Canvas().Font.Couleur = clBlack;
    TDessinImp::EncadrerRect(ABloc.Canvas(), rangee, impTraitCadre);
    ABloc.AvancerLigneRef(1, false);
  }
  return true;
}

// Measures without drawing. The result is at least 1, for an empty text and for a print without
// this column as well.
int32_t TLivretSansFiliere::RangeesAppreciation(TBlocImpression& ABloc, const std::string& ATexte) {
  const int32_t numero = NumeroColonne(colLSF_Appreciation);
  if (numero < 0) return 1;
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  const TRect rect = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, numero, 1, 1);
  // Measured in a cell as tall as many rows, so that the count is not cut to one.
  const TRect haute{rect.Left, rect.Top, rect.Right, rect.Top + 100 * FOptions.HauteurLigneStd()};
  return std::max(1, FImprimable.EcrireTexteAjusteSurPlusieursLignes(ABloc.Canvas(), haute, true,
                                                                     true, true, ATexte));
}

// Gives the rows to reserve from this line on. The first line of a subject answers for the whole
// subject, and the later ones for themselves only, so the room for a subject is asked for at its
// start. The first line also stores the total in FNbLignesDuBloc, which ImprimerLigne uses as the
// height of the annual appraisal.
int32_t TLivretSansFiliere::NombreDeLignesDuBloc(TBlocImpression& ABloc,
                                                 const TypeAffichageLivretSansFiliere& ALigne,
                                                 int32_t APosition) {
  if (FOptions.FAvecAppreciationsParPeriode) {
    if (ALigne.LigneDansArticle != 1)
      return RangeesAppreciation(
          ABloc, AppreciationLisible(ALigne.NumeroService, ALigne.Eleve.FAppreciation));
    // Three periods whose appraisals take 2, 1 and 4 rows give a block of 7.
    int32_t somme = 0;
    for (int32_t delta = 0; delta < ALigne.NombreDeLignesArticle; ++delta) {
      const int32_t position = APosition + delta;
      // APosition counts from 0 over the table and then the averages, so a block of averages is
      // read from FMoyennes. A position past both ends the sum.
      const TypeAffichageLivretSansFiliere* autre =
          position < NombreLignesTable()
              ? FLivretSansFiliere.Ligne(position + 1)
              : (static_cast<size_t>(position - NombreLignesTable()) < FMoyennes.size()
                     ? &FMoyennes[static_cast<size_t>(position - NombreLignesTable())]
                     : nullptr);
      if (autre == nullptr) break;
      somme += RangeesAppreciation(
          ABloc, AppreciationLisible(autre->NumeroService, autre->Eleve.FAppreciation));
    }
    FNbLignesDuBloc = std::max(1, somme);
    return FNbLignesDuBloc;
  }
  if (ALigne.LigneDansArticle == 1) {
    // Without appraisals by period each line counts for one row, so three periods make a block of
    // 3.
    FNbLignesDuBloc = std::max(1, ALigne.NombreDeLignesArticle);
    return FNbLignesDuBloc;
  }
  return 1;
}

int32_t TLivretSansFiliere::HauteurLigneCourante(TBlocImpression& ABloc, int32_t) {
  const int32_t standard = FOptions.HauteurLigneStd();
  // The opinion section is measured by running its own printing code with drawing turned off.
  if (EstSectionAvis()) return ImprimerAvis(ABloc, false) * standard;
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  if (ligne == nullptr) return standard;
  if (ligne->EstRegroupement) {
    // A heading never ends a page: it asks for the room of its first subject's block.
    const TypeAffichageLivretSansFiliere* suivante =
        FLivretSansFiliere.Ligne(FIndiceParcoursVertical + 2);
    if (suivante == nullptr) return standard;
    // The heading's own row is added to its first subject: a subject of three one-row periods
    // makes the heading ask for 4 rows.
    const int32_t lignes = NombreDeLignesDuBloc(ABloc, *suivante, FIndiceParcoursVertical + 1);
    return (1 + lignes) * standard;
  }
  return (1 + NombreDeLignesDuBloc(ABloc, *ligne, FIndiceParcoursVertical)) * standard;
}

// Gives the text of a cell, with an empty result for columns that have none, such as the
// signature, whose cell stays blank. The subject's name appears on its first line only.
std::string TLivretSansFiliere::TexteColonne(int32_t AColonne,
                                             const TypeAffichageLivretSansFiliere& ALigne) const {
  const auto* notes = FXi.Requetes<TRequetesVisuCalculMoyenne>();
  const auto note = [&](TypeNote ANote) {
    return notes != nullptr ? notes->NoteEnChaine(ANote) : std::string();
  };
  switch (AColonne) {
    case colLSF_Service:
      return ALigne.LigneDansArticle == 1 ? ALigne.Libelle : std::string();
    // The table's cells, the general averages' lines included.
    case colLSF_Periode:
      // The numbers 1, 2, 10 and 11 passed to the table in this method are its own cell numbers,
      // unrelated to the column identifiers used here.
      return FLivretSansFiliere.TexteCelluleDeLigne(1, ALigne);
    case colLSF_Rang:
      return FLivretSansFiliere.TexteCelluleDeLigne(2, ALigne);
    case colLSF_MoyenneEleve:
      return note(ALigne.Eleve.FMoyenneEleve);
    case colLSF_MoyenneClasse:
      return note(ALigne.Classe.FMoyenne);
    // The printed shares keep no blank before "%": their column is narrow.
    case colLSF_Inf8:
      return Part(ALigne.Classe.FINF8);
    case colLSF_De8A12:
      return Part(ALigne.Classe.FDE8A12);
    case colLSF_Sup12:
      return Part(ALigne.Classe.FSUPA12);
    case colLSF_Appreciation:
      return FLivretSansFiliere.TexteCelluleDeLigne(10, ALigne);
    case colLSF_AppreciationAnnuelle:
      return FLivretSansFiliere.TexteCelluleDeLigne(11, ALigne);
    default:
      return {};
  }
}

void TLivretSansFiliere::ImprimerLigne(TBlocImpression& ABloc) {
  AppliquerPoliceParDefaut(ABloc);
  const int32_t standard = FOptions.HauteurLigneStd();
  ABloc.SetHauteurCellule(standard);
  TCanvas& canvas = ABloc.Canvas();
  if (EstSectionAvis()) {
    ImprimerAvis(ABloc, true);
    return;
  }
  const TypeAffichageLivretSansFiliere* ligne = LigneCourante();
  if (ligne == nullptr) return;
  if (ligne->EstRegroupement) {
    const TRect rangee = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
    TDessinImp::PeindreRect(canvas, rangee, KCouleurFaceBouton);
    canvas.Font.Couleur = TDessinImp::CouleurTexteSurFond(KCouleurFaceBouton);
    // Kept for ImprimerTitreListe, which writes it again when the titles are printed in the middle
    // of the grouping.
    FLeRegroupement = ligne->Libelle;
    TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(rangee, true, true),
                            FLeRegroupement, taLeftJustify, KAlignHaut, true, ".");
    canvas.Font.Couleur = clBlack;
    TDessinImp::EncadrerRect(canvas, rangee, impTraitCadre);
    ABloc.AvancerLigneRef(1, true);
    return;
  }
  const bool moyenne = EstLigneDeMoyenne();
  int32_t rangees = 1;
  if (FOptions.FAvecAppreciationsParPeriode) {
    // Each period's line is as tall as its own appraisal.
    rangees = RangeesAppreciation(ABloc, TexteColonne(colLSF_Appreciation, *ligne));
  } else if (ligne->EstLaDerniereLigne && NumeroColonne(colLSF_AppreciationAnnuelle) >= 0) {
    const TRect annuelle =
        ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, NumeroColonne(colLSF_AppreciationAnnuelle),
                                   ligne->NombreDeLignesArticle, 1);
    const TRect haute{annuelle.Left, annuelle.Top, annuelle.Right, annuelle.Top + 100 * standard};
    const int32_t besoin = FImprimable.EcrireTexteAjusteSurPlusieursLignes(
        canvas, haute, true, true, true, TexteColonne(colLSF_AppreciationAnnuelle, *ligne));
    // The last line of the subject takes the rows that the earlier ones do not cover. If the
    // annual text needs 7 rows and the subject has 3 lines, the last takes 7 - 2 = 5, and 1 + 1 +
    // 5 makes 7. If 3 rows are enough, it stays at 1.
    rangees = std::max(1, besoin - (ligne->NombreDeLignesArticle - 1));
  }
  if (ligne->LigneDansArticle == 1) FNbLignesDuBloc = std::max(FNbLignesDuBloc, 1);
  const bool premiere = ligne->LigneDansArticle == 1;
  const bool derniere = ligne->EstLaDerniereLigne;
  // Lines of general averages never carry the grouping bar, whatever their other fields hold.
  const bool groupe = ligne->NumeroSurMatiere != 0 && !moyenne;
  for (int32_t numero = 0; numero < Colonnes().GetNbColonnes(); ++numero) {
    const int32_t identifiant = Colonnes().GetColonneParNum(numero).FIdentifiant;
    TRect rect = Cellule(ABloc, numero, rangees);
    // Colour and style are reset for each column so that nothing set for the previous cell carries
    // over.
    canvas.Font.Couleur = clBlack;
    canvas.Font.Style = 0;
    TypeTraitsCellule traits = impTraitGauche | impTraitDroite;
    switch (identifiant) {
      case colLSF_Service: {
        traits = impTraitGauche;
        TRect texte = rect;
        if (groupe) {
          // The grey strip at the left continues the heading's band down along its subjects; the
          // text is moved to the right of it.
          const TRect barre{rect.Left, rect.Top, rect.Left + 50, rect.Bottom};
          TDessinImp::PeindreRect(canvas, barre, KCouleurFaceBouton);
          TDessinImp::TracerTrait(canvas, barre.Left, barre.Top, barre.Left, barre.Bottom);
          texte.Left = barre.Right;
        }
        const TRect premiereRangee{texte.Left, rect.Top, texte.Right, rect.Top + standard};
        const TRect deuxiemeRangee{texte.Left, rect.Top + standard, texte.Right,
                                   rect.Top + 2 * standard};
        if (premiere) {
          // Cleared at the start of each subject, so that the teachers' names are written at most
          // once per subject.
          FNomProfEcrit = false;
          canvas.Font.Style = fsBold;
          TDessinImp::EcrireTexte(canvas,
                                  FImprimable.RectReduitDesMarges(premiereRangee, true, true),
                                  ligne->Libelle, taLeftJustify, KAlignHaut, true, ".");
          canvas.Font.Style = 0;
          // A subject inside a grouping draws no top side here, which leaves the strip unbroken
          // from one subject to the next.
          if (!groupe) traits |= impTraitHaut;
          // The teachers' names go on the second row of the first line if that line has one.
          // Otherwise they wait for the subject's second line, below. A subject with a single
          // one-row line shows no names.
          if (rangees >= 2 && !moyenne) {
            TDessinImp::EcrireTexte(canvas,
                                    FImprimable.RectReduitDesMarges(deuxiemeRangee, true, true),
                                    ligne->Professeurs, taLeftJustify, KAlignHaut, true, ".");
            FNomProfEcrit = true;
          }
        } else if (ligne->LigneDansArticle == 2 && !FNomProfEcrit && !moyenne) {
          TDessinImp::EcrireTexte(canvas,
                                  FImprimable.RectReduitDesMarges(premiereRangee, true, true),
                                  ligne->Professeurs, taLeftJustify, KAlignHaut, true, ".");
          FNomProfEcrit = true;
        }
        if (groupe) rect.Left += 0;
        break;
      }
      case colLSF_Periode:
        // Only the right side is drawn, to match the left side alone of the subject's cell:
        // together they form one frame.
        traits = impTraitDroite;
        TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(rect, true, true),
                                TexteColonne(identifiant, *ligne), taLeftJustify, KAlignHaut, true,
                                ".");
        break;
      case colLSF_MoyenneEleve:
      case colLSF_MoyenneClasse:
        // The averages differ from the other figures by their bold type only, and then share the
        // same right-aligned writing.
        canvas.Font.Style = fsBold;
        [[fallthrough]];
      case colLSF_Rang:
      case colLSF_Inf8:
      case colLSF_De8A12:
      case colLSF_Sup12:
        TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(rect, true, true),
                                TexteColonne(identifiant, *ligne), taRightJustify, KAlignHaut, true,
                                ".");
        canvas.Font.Style = 0;
        break;
      case colLSF_Appreciation:
        FImprimable.EcrireTexteAjusteSurPlusieursLignes(canvas, rect, false, true, true,
                                                        TexteColonne(identifiant, *ligne));
        break;
      case colLSF_AppreciationAnnuelle:
        if (premiere) {
          // Written once, from the subject's first line, over the height of the block. This is why
          // the height must have been computed before: FNbLignesDuBloc would otherwise still hold
          // the value of an earlier subject.
          const TRect bloc = ABloc.GetCellulesParNombre(ABloc.FNumLigneRef, numero,
                                                        std::max(FNbLignesDuBloc, rangees), 1);
          FImprimable.EcrireTexteAjusteSurPlusieursLignes(canvas, bloc, false, true, true,
                                                          TexteColonne(identifiant, *ligne));
        }
        break;
      default:
        break;
    }
    if (derniere) traits |= impTraitBas;
    TDessinImp::EncadrerRect(canvas, rect, traits);
    // Periods of the same subject are separated by a light line, except in the columns whose
    // content belongs to the subject as a whole.
    if (!derniere && identifiant != colLSF_Service && identifiant != colLSF_AppreciationAnnuelle &&
        identifiant != colLSF_Signature)
      TDessinImp::TracerTraitDeCouleur(canvas, rect.Left, rect.Bottom, rect.Right, rect.Bottom,
                                       clSilver, TypeStylePen::psSolid);
  }
  // The grouping bar closes at the end of the grouping or at the foot of the page.
  if (groupe && derniere) {
    // The current line is at the index + 1, so the next is at + 2. With 4 free lines, a next
    // subject of 4 lines exceeds 4 - 1 = 3 and the bar is closed here.
    const TypeAffichageLivretSansFiliere* suivante =
        FLivretSansFiliere.Ligne(FIndiceParcoursVertical + 2);
    if (suivante == nullptr || suivante->NumeroSurMatiere != ligne->NumeroSurMatiere ||
        suivante->NombreDeLignesArticle > ABloc.NbLignesLibres() - 1)
      TDessinImp::EncadrerRect(canvas, Cellule(ABloc, 0, rangees), impTraitBas);
  }
  ABloc.AvancerLigneRef(rangees, true);
}

// Builds one text line per opinion, in the order set by their Ordre field, with its share of the
// class's pupils. An opinion that nobody has still gets its line, at "00.00".
std::vector<std::string> TLivretSansFiliere::LignesRepartitionAvis() const {
  std::vector<std::string> lignes;
  auto& avis = TableDeBase<TXiAvisChefDEtablissement>(FXi);
  auto& infosLivret = TableDeBase<TXiInfosLivretScolaireEleve>(FXi);
  auto& classes = TableDeBase<TXiClasse>(FXi);
  // Booklet records are looked up by pupil and level, so the level of the class is needed; an
  // unknown class gives 0.
  const uint32_t niveau =
      classes.ArticleExiste(FLaClasse) ? classes.Donnees(FLaClasse).NumeroNiveau : 0;
  TypeEnsembleCardinal eleves;
  if (TRequetesEleve* requetes = FXi.RequetesEleve())
    eleves = requetes->ElevesDontClasseSurAnnee(FLaClasse);
  std::vector<uint32_t> ordre;
  for (const uint32_t numero : avis.ListeNumeros()) ordre.push_back(numero);
  // The sort is stable: opinions with the same Ordre keep the order in which the table lists them.
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t AUn, uint32_t AAutre) {
    return avis.Donnees(AUn).Ordre < avis.Donnees(AAutre).Ordre;
  });
  double somme = 0;
  // An empty class skips the loop, which avoids dividing by zero and leaves the whole 100 to the
  // line for missing opinions.
  if (eleves.Count() > 0)
    for (const uint32_t numero : ordre) {
      int32_t nombre = 0;
      for (const uint32_t eleve : eleves.Items()) {
        const uint32_t infos = infosLivret.ChercherInfos(eleve, niveau);
        // A pupil without a record, or whose record names no listed opinion, is counted nowhere
        // and so ends up in the remainder.
        if (infos != 0 && infosLivret.Donnees(infos).NumeroAvisChefDetablissement == numero)
          ++nombre;
      }
      const double part = 100.0 * nombre / eleves.Count();
      somme += part;
      lignes.push_back(PartAvis(part) + "  % " + avis.Donnees(numero).Libelle);
    }
  // The sum is rounded, not each share: three thirds leave nobody without an opinion.
  const double reste = 100 - std::round(somme * 100) / 100;
  // With 20 pupils, 11 and 6 of them holding an opinion, the shares are 55 and 30, and the
  // remainder is written as "15.00". When all have one, the line is left out.
  if (reste > 0) lignes.push_back(PartAvis(reste) + "  % Avis non rempli");
  return lignes;
}

// Returns the number of rows of the section. With AImprimer false it only counts, and
// HauteurLigneCourante relies on that count, so any row added to the printing must be added to the
// count in both modes.
int32_t TLivretSansFiliere::ImprimerAvis(TBlocImpression& ABloc, bool AImprimer) {
  TCanvas& canvas = ABloc.Canvas();
  AppliquerPoliceParDefaut(ABloc);
  ABloc.SetHauteurCellule(FOptions.HauteurLigneStd());
  int32_t rangees = 0;
  // Counts a row in both modes, but draws and moves the reference line only when printing. An
  // empty text makes a blank row.
  const auto ecrire = [&](const std::string& ATexte, TFontStyles AStyle) {
    if (AImprimer) {
      canvas.Font.Style = AStyle;
      const TRect rangee = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
      TDessinImp::EcrireTexte(canvas, FImprimable.RectReduitDesMarges(rangee, true, true), ATexte,
                              taLeftJustify, KAlignCentre, true, ".");
      canvas.Font.Style = 0;
      ABloc.AvancerLigneRef(1, true);
    }
    ++rangees;
  };
  auto& infosLivret = TableDeBase<TXiInfosLivretScolaireEleve>(FXi);
  auto& avis = TableDeBase<TXiAvisChefDEtablissement>(FXi);
  auto& classes = TableDeBase<TXiClasse>(FXi);
  const uint32_t niveau =
      classes.ArticleExiste(FLaClasse) ? classes.Donnees(FLaClasse).NumeroNiveau : 0;
  const uint32_t infos = infosLivret.ChercherInfos(FLEleve, niveau);
  // A pupil without a booklet record at this level gets no opinion, comment or signature, though
  // the class's distribution can still follow.
  if (FOptions.FAvecAvisCE && infos != 0) {
    const TypeInfosLivretScolaireEleve& article = infosLivret.Donnees(infos);
    ecrire("", 0);
    const std::string libelle = "Avis du chef d'établissement : ";
    const std::string avisEleve = avis.ArticleExiste(article.NumeroAvisChefDetablissement)
                                      ? avis.Donnees(article.NumeroAvisChefDetablissement).Libelle
                                      : std::string();
    if (AImprimer) {
      const TRect rangee =
          FImprimable.RectReduitDesMarges(ABloc.GetLignes(ABloc.FNumLigneRef, 1), true, true);
      canvas.Font.Style = fsBold;
      // The label is written in bold and returns the room left on its right, where the opinion
      // continues in normal type.
      const TRect suite =
          TImprimableListe::EcrireTexteAvecSuite(canvas, rangee, ".", true, libelle);
      canvas.Font.Style = 0;
      TDessinImp::EcrireTexte(canvas, suite, avisEleve, taLeftJustify, KAlignCentre, true, ".");
      ABloc.AvancerLigneRef(1, true);
    }
    ++rangees;
    // The label's width is measured in bold, as it is printed. The comment is then split to the
    // width of the block less that width, 1800 - 500 = 1300 for example, and never to less than 1.
    canvas.Font.Style = fsBold;
    const int32_t retrait = canvas.TextExtent(libelle).cx;
    canvas.Font.Style = 0;
    std::vector<std::string> morceaux;
    const std::string commentaire(SansBlancs(article.Commentaire));
    // A comment made of blanks alone adds no row.
    if (!commentaire.empty())
      TDessinImp::DecomposerTexteAvecRetourChariot(canvas, commentaire, morceaux, " ",
                                                   std::max(1, ABloc.FTaille.cx - retrait));
    for (const std::string& morceau : morceaux) ecrire(morceau, 0);
    ecrire("", 0);
    if (FOptions.FAvecSignatureCE) {
      const TRect zone = ABloc.GetLignes(ABloc.FNumLigneRef, 1);
      const TRect signature{zone.Left, zone.Top, zone.Right,
                            zone.Top + Livret().GetHauteurSignatureEnPixel()};
      // The third argument asks for a trial without drawing when only counting. If the call
      // reports no signature, no room is taken for it.
      if (Livret().ImprimerLaSignatureDeLibelle(ABloc, signature, !AImprimer,
                                                FOptions.FLibelleSignatureCE, 0)) {
        if (AImprimer) ABloc.FPosLigneRef += Livret().GetHauteurSignatureEnPixel();
        // The count is in whole rows and rounds up, while the position moves by the exact height.
        // A signature 100 high with rows of 30 counts 100 / 30 + 1 = 4 rows, or 120, so the
        // reserved room is enough.
        rangees += Livret().GetHauteurSignatureEnPixel() / FOptions.HauteurLigneStd() + 1;
      }
    }
  }
  // Keeps the section at one row at least, so its height is not zero when there is no opinion to
  // show.
  if (rangees == 0) ecrire("", 0);
  if (FOptions.FAvecRepartitionAvis) {
    ecrire("Répartition des avis :", fsBold);
    // The distribution is computed again on each call, once to measure and once to print, and both
    // must give the same number of lines.
    for (const std::string& ligne : LignesRepartitionAvis()) ecrire(ligne, 0);
  }
  return rangees;
}

}  // namespace calvane
