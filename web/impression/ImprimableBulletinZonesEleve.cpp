// The footer zones only a pupil's card has: certificates, competences and internships.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/OptionsBulletinReleve.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_MaitreDeStage.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"
#include "schooldata/visu/RequetesVisu_Stage.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"
#include "web/impression/ImprimableBulletin.h"

namespace calvane {

namespace {

// The text calls take the horizontal code first and the vertical one second. This one only goes in
// the first place, KAlignementCentre only in the second.
constexpr int32_t KAlignementGauche = 0;
constexpr int32_t KAlignementCentre = 2;
// Certificate texts shrink down to this font height.
constexpr int32_t KTailleMinCertificat = 4;
// Same value as KAlignementCentre but for the horizontal argument; the two are kept apart so that
// one can change without moving the other direction.
constexpr int32_t KAlignementCentreHorizontal = 2;
// Besides being the printed heading, this text sizes the table: its bold width sets the date
// column and its height the least row height. A longer wording therefore narrows the pillar
// column.
constexpr const char* KTitreDateValidation = "Compétence validée le";

// The template's switch of the pillar's kind; none for a pillar of no known kind.
std::optional<TypePilierDeCompetenceEnGenre> GenrePilier(TXiPilierDeCompetence& APiliers,
                                                         uint32_t APilier) {
  // Number 0 and a number with no record both stop here, so the tests below are asked only about
  // an existing pillar.
  if (APilier == 0 || !APiliers.ArticleExiste(APilier)) return std::nullopt;
  if (APiliers.EstPilierLANGFRANC(APilier)) return PC_Languefrancaise;
  if (APiliers.EstPilierLVEA2(APilier)) return PC_Languevivanteetrangere;
  // Two kinds of pillar answer to one switch, so they are shown or hidden together.
  if (APiliers.EstPilierMATH(APilier) || APiliers.EstPilierCSCT(APilier))
    return PC_Mathematiqueetculturescientique;
  if (APiliers.EstPilierINFCOM(APilier)) return PC_Informationetcommunication;
  if (APiliers.EstPilierHUMAN(APilier)) return PC_Culturehumaniste;
  if (APiliers.EstPilierCIVIQ(APilier)) return PC_Socialeetcivique;
  if (APiliers.EstPilierAUTOINI(APilier)) return PC_Autonomieetinitiative;
  // Reached only when none of the tests above matched: a pillar the user created but which is of a
  // known kind keeps the switch of that kind.
  if (APiliers.Donnees(APilier).OrigineCreation == OCPIL_Utilisateur)
    return PC_CompetencesPersonnalisees;
  return std::nullopt;
}

}  // namespace

// Collects the table ImprimerCompetences prints: one block per level, with a row for each
// validation kept by the switches. The result is empty without a current list or for a blank card,
// and the caller then takes no room at all. Nothing is cached, so the records are read again at
// each call.
std::vector<TImprimableBulletin::TypePalierCompetences> TImprimableBulletin::PaliersCompetences()
    const {
  std::vector<TypePalierCompetences> resultat;
  TListeBulletin* liste = GetListeBulletin();
  if (liste == nullptr || liste->FBulletinVierge) return resultat;
  const TypeAffichageCompetence& affichees = liste->Affichage().AffichageDesCompetences;
  const uint32_t eleve = liste->FInfosSource.FNumeroEleve;
  TBaseXiMrv& base = BaseMrv();
  auto& paliers = TableDeBase<TXiPalier>(base);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(base);
  auto& validations = TableDeBase<TXiRelationElevePilierDeCompetence>(base);
  auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(base);
  auto& brevets = TableDeBase<TXiInfosBrevetEleve>(base);
  auto& services = TableDeBase<TXiService>(base);
  auto& matieres = TableDeBase<TXiMatiere>(base);
  std::vector<uint32_t> ordrePiliers;
  for (const uint32_t pilier : piliers) ordrePiliers.push_back(pilier);
  // The rows follow the pillars' Ordre within each level. The sort is stable, so pillars of equal
  // Ordre stay in table order and a test and a printing lay them out alike.
  std::stable_sort(ordrePiliers.begin(), ordrePiliers.end(), [&](uint32_t AUn, uint32_t AAutre) {
    return piliers.Donnees(AUn).Ordre < piliers.Donnees(AAutre).Ordre;
  });
  for (const uint32_t palier : paliers.ListerPaliersParOrdre()) {
    TypePalierCompetences etape{paliers.GetLibelle(palier), {}};
    // This is a relation's number, not a pillar's: it is compared below with the relations listed
    // for the pupil. When it matches none of them, the level has no language row.
    const uint32_t pourExamen = brevets.GetRelationElevePilier(eleve, palier);
    for (const uint32_t pilier : ordrePiliers) {
      const auto genre = GenrePilier(piliers, pilier);
      // The kind is the index into the switches, so its absence has to be tested first.
      if (!genre || !affichees.AfficherPilier[*genre]) continue;
      const bool langue = *genre == PC_Languevivanteetrangere;
      for (const uint32_t relation :
           validations.ListerRelationsDeLEleveDuPilierAuPalier(eleve, pilier, palier)) {
        // Of the languages, only the one the exam takes.
        if (langue && relation != pourExamen) continue;
        const TypeRelationElevePilierDeCompetence& validation = validations.Donnees(relation);
        TypeLigneCompetence ligne;
        ligne.EstPilierLVE = langue;
        ligne.LibellePilier = piliers.Donnees(pilier).Libelle;
        // Without an existing service the subject stays empty and the row is still kept; its label
        // then ends with empty brackets.
        if (langue && services.ArticleExiste(validation.NumeroService))
          ligne.LibMatiereLVE = matieres.Libelle(services.GetMatiere(validation.NumeroService));
        const uint32_t niveau = validation.NumeroNiveauDAcquisition;
        // A date is shown only for a level that counts as acquired and a date other than 0.
        // Otherwise LibResultat stays empty, and the row prints with a blank date box instead of
        // disappearing.
        if (niveaux.EstAcquis(niveau) && validation.Date != 0)
          ligne.LibResultat = DateCourteVisu(validation.Date, true);
        etape.Lignes.push_back(std::move(ligne));
      }
    }
    // A level whose rows were all filtered out is dropped here, which spares the printing a title
    // over nothing.
    if (!etape.Lignes.empty()) resultat.push_back(std::move(etape));
  }
  return resultat;
}

// Lays out one two-column table per level, pillar on the left and validation date on the right.
// With ATest nothing is drawn, but FPosLigneRef moves exactly as in a printing, so both modes take
// the same height. Any new step that takes room must therefore move it outside the ATest
// conditions.
void TImprimableBulletin::ImprimerCompetences(TBlocImpression& ABloc, bool ATest) {
  const std::vector<TypePalierCompetences> etapes = PaliersCompetences();
  if (etapes.empty()) return;
  const TOptionsBulletin& options = GetOptionsBulletin();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t marges =
      options.FMargesTexte.GaucheEnPixels() + options.FMargesTexte.DroiteEnPixels();
  // Set before the measures below: the columns are sized in bold, the style of the title row,
  // although the pillar rows print in the regular one.
  canvas.Font.Style = fsBold;
  // A framed row holds a whole line of its text, accents and descenders included, between the
  // vertical text margins: a row only as tall as the characters would let them cross its frame.
  const int32_t taille = std::max(HauteurLignePied(), canvas.TextHeight(KTitreDateValidation)) +
                         options.FMargesTexte.HautEnPixels() + options.FMargesTexte.BasEnPixels();
  // The heading is measured with three spaces on each side but written with one, which leaves some
  // air around it in the column.
  const int32_t largeurDate =
      canvas.TextWidth(std::string("   ") + KTitreDateValidation + "   ") + marges;
  // One width serves all the levels, so the column edges line up from one table to the next.
  int32_t largeurPilier = 0;
  for (const TypePalierCompetences& etape : etapes)
    for (const TypeLigneCompetence& ligne : etape.Lignes)
      largeurPilier = std::max(
          largeurPilier, canvas.TextWidth(ligne.EstPilierLVE ? " " + ligne.LibellePilier + " -  " +
                                                                   ligne.LibMatiereLVE
                                                             : " " + ligne.LibellePilier + " "));
  // The pillar column gives way when the two do not fit. In a block 1000 pixels wide with a date
  // column of 300, a widest label of 800 plus 20 of margins asks for 820 and gets 700.
  largeurPilier =
      std::min(largeurPilier + marges, ABloc.FRect.Right - ABloc.FRect.Left - largeurDate);
  const int32_t gauche = ABloc.FRect.Left;
  // The block is captured by reference, so the rectangle is that of FPosLigneRef at the moment of
  // the call. Both cells of a row must be taken before the position moves on.
  const auto rangee = [&](int32_t ADebut, int32_t ALargeur) {
    return TRect{ADebut, ABloc.FRect.Top + ABloc.FPosLigneRef, ADebut + ALargeur,
                 ABloc.FRect.Top + ABloc.FPosLigneRef + taille};
  };
  for (const TypePalierCompetences& etape : etapes) {
    if (!ATest) {
      canvas.Font.Style = fsBold;
      const TRect titre = rangee(gauche, largeurPilier);
      const TRect date = rangee(gauche + largeurPilier, largeurDate);
      TDessinImp::EcrireTexte(canvas, titre, " " + etape.Libelle + " ", KAlignementCentreHorizontal,
                              KAlignementCentre, true, ".");
      TDessinImp::EncadrerRect(canvas, titre, impTraitCadre);
      TDessinImp::EcrireTexte(canvas, date, std::string(" ") + KTitreDateValidation + " ",
                              KAlignementCentreHorizontal, KAlignementCentre, true, ".");
      TDessinImp::EncadrerRect(canvas, date, impTraitCadre);
    }
    // Outside the condition, as the title row counts in a test too.
    ABloc.FPosLigneRef += taille;
    canvas.Font.Style = 0;
    // Goes by index because a language row looks at its neighbours to know which sides of the box
    // it draws.
    for (size_t i = 0; i < etape.Lignes.size(); ++i) {
      const TypeLigneCompetence& ligne = etape.Lignes[i];
      if (!ATest) {
        const TRect pilier = rangee(gauche, largeurPilier);
        const TRect date = rangee(gauche + largeurPilier, largeurDate);
        if (ligne.EstPilierLVE) {
          // The languages share one box under the pillar's label written once.
          const bool premiere = i == 0 || !etape.Lignes[i - 1].EstPilierLVE;
          // The ends of the list are tested before the neighbour is read. A language row with no
          // other beside it is both first and last, and gets all four sides.
          const bool derniere = i + 1 == etape.Lignes.size() || !etape.Lignes[i + 1].EstPilierLVE;
          // A row after the first of a run keeps only its subject in brackets, since the pillar's
          // label already stands above it.
          const std::string texte =
              (premiere ? ligne.LibellePilier : std::string()) + " ( " + ligne.LibMatiereLVE + " )";
          TDessinImp::EcrireTexte(canvas, pilier, texte, KAlignementGauche, KAlignementCentre, true,
                                  ".");
          // The sides are traced one by one because EncadrerRect would also draw a line between
          // two rows of the same box. The vertical sides belong to every language row, the top to
          // the first and the bottom to the last.
          const auto trait = [&](int32_t AX1, int32_t AY1, int32_t AX2, int32_t AY2) {
            TDessinImp::TracerTraitDeCouleur(canvas, AX1, AY1, AX2, AY2, clBlack,
                                             TypeStylePen::psSolid);
          };
          trait(pilier.Left, pilier.Top, pilier.Left, pilier.Bottom);
          trait(pilier.Right, pilier.Top, pilier.Right, pilier.Bottom);
          if (premiere) trait(pilier.Left, pilier.Top, pilier.Right, pilier.Top);
          if (derniere) trait(pilier.Left, pilier.Bottom, pilier.Right, pilier.Bottom);
        } else {
          TDessinImp::EcrireTexte(canvas, pilier, " " + ligne.LibellePilier + " ",
                                  KAlignementGauche, KAlignementCentre, true, ".");
          TDessinImp::EncadrerRect(canvas, pilier, impTraitCadre);
        }
        // The date's text may shrink down to KTailleMinCertificat to stay in its column, whose
        // width was measured on the heading and not on the results.
        TDessinImp::EcrireTexteAjuste(canvas, date, " " + ligne.LibResultat + " ",
                                      KTailleMinCertificat, KAlignementCentreHorizontal,
                                      KAlignementCentre, true, ".");
        TDessinImp::EncadrerRect(canvas, date, impTraitCadre);
      }
      ABloc.FPosLigneRef += taille;
    }
    // One footer row of space follows each level, the last one included, and it is part of the
    // height a test finds.
    ABloc.FPosLigneRef += HauteurLignePied();
  }
}

// Builds the label and value pairs that ImprimerCertificats writes, in printing order: the InfoB2I
// lines level by level, then InfoSecurite, then InfoAFPS. Each group depends on its own switch. A
// blank card, or no current list, gives no line.
std::vector<TImprimableBulletin::TypeLigneCertificat> TImprimableBulletin::LignesCertificats()
    const {
  std::vector<TypeLigneCertificat> lignes;
  TListeBulletin* liste = GetListeBulletin();
  if (liste == nullptr || liste->FBulletinVierge) return lignes;
  const TypeInfosAffichageBulletin& affichage = liste->Affichage();
  const uint32_t eleve = liste->FInfosSource.FNumeroEleve;
  if (affichage.InfoB2I.Affiche) {
    auto& paliers = TableDeBase<TXiPalier>(BaseMrv());
    auto& validations = TableDeBase<TXiRelationElevePilierDeCompetence>(BaseMrv());
    auto& niveaux = TableDeBase<TXiNiveauDAcquisition>(BaseMrv());
    const uint32_t pilier = TableDeBase<TXiPilierDeCompetence>(BaseMrv()).PilierINFCOM();
    for (const uint32_t palier : paliers.ListerPaliersParOrdre()) {
      // Pillar number 0 stands for no such pillar: the relations are then empty without asking the
      // table, and the level is skipped.
      const std::vector<uint32_t> relations =
          pilier == 0 ? std::vector<uint32_t>{}
                      : validations.ListerRelationsDeLEleveDuPilierAuPalier(eleve, pilier, palier);
      if (relations.empty()) continue;
      // Only the first relation listed gives the result, even when the pupil has several for this
      // level. The test above guarantees there is one.
      const uint32_t niveau = validations.Donnees(relations.front()).NumeroNiveauDAcquisition;
      // A relation whose acquisition level has no record still gives a line, with its value left
      // empty.
      lignes.push_back(
          {affichage.InfoB2I.IntituleBulletin + " " + paliers.GetLibelle(palier) + " : ",
           niveaux.ArticleExiste(niveau) ? niveaux.Donnees(niveau).Libelle : ""});
    }
  }
  // The queries may be absent. The two lines below are then still made, with their heading and an
  // empty value, so the footer keeps its height.
  const auto* visu = BaseMrv().Requetes<TRequetesVisuEleve>();
  if (affichage.InfoSecurite.Affiche)
    lignes.push_back({affichage.InfoSecurite.IntituleBulletin + " : ",
                      visu ? visu->AttestationsASSR(eleve) : ""});
  if (affichage.InfoAFPS.Affiche)
    lignes.push_back(
        {affichage.InfoAFPS.IntituleBulletin + " : ", visu ? visu->AttestationPSC1(eleve) : ""});
  return lignes;
}

// Writes each certificate on one row, the label in bold and its value after it. As for the
// competences, ATest only withholds the drawing: the position moves in both modes, and the font
// style is left regular after a line.
void TImprimableBulletin::ImprimerCertificats(TBlocImpression& ABloc, bool ATest) {
  const TOptionsBulletin& options = GetOptionsBulletin();
  TCanvas& canvas = ABloc.Canvas();
  const int32_t taille = HauteurLignePied();
  for (const TypeLigneCertificat& certificat : LignesCertificats()) {
    const TRect ligne =
        RectReduitDesMarges({ABloc.FRect.Left, ABloc.FRect.Top + ABloc.FPosLigneRef,
                             ABloc.FRect.Right, ABloc.FRect.Top + ABloc.FPosLigneRef + taille},
                            true, false);
    canvas.Font.Style = fsBold;
    // The value starts where the bold label ends, so the width must be measured while the bold is
    // still set. From a left edge of 10, a label of 120 and margins of 5 and 5 put it at 140. The
    // right edge caps it, so a very long label leaves the value an empty rectangle and not a
    // reversed one.
    const int32_t debut = std::min(ligne.Right, ligne.Left + canvas.TextWidth(certificat.Libelle) +
                                                    options.FMargesTexte.GaucheEnPixels() +
                                                    options.FMargesTexte.DroiteEnPixels());
    if (!ATest)
      TDessinImp::EcrireTexteAjuste(canvas, ligne, certificat.Libelle, KTailleMinCertificat,
                                    KAlignementGauche, KAlignementCentre, true, ".");
    canvas.Font.Style = 0;
    if (!ATest)
      TDessinImp::EcrireTexteAjuste(canvas, {debut, ligne.Top, ligne.Right, ligne.Bottom},
                                    certificat.Valeur, KTailleMinCertificat, KAlignementGauche,
                                    KAlignementCentre, true, ".");
    // The gap between rows grows with the row height, its fraction of a pixel being dropped: with
    // rows of 21 and a factor of 0.3, the position moves by 21 + 6 = 27.
    ABloc.FPosLigneRef += taille + static_cast<int32_t>(static_cast<Extended>(taille) *
                                                        options.FGonflageMargeTexteVertical);
  }
}

// Writes the pupil's internships of the card's period: a heading, then the referring teachers,
// then the internship tutors, each with an appraisal. A current card list is a precondition. All
// the writing goes through EcrireZoneTexte, which receives ATest, so the same calls are made in a
// test and in a printing.
void TImprimableBulletin::ImprimerStages(TBlocImpression& ABloc, bool ATest) {
  TListeBulletin& liste = *GetListeBulletin();
  if (liste.FBulletinVierge) return;
  const TypeInfosAffichageBulletin& affichage = liste.Affichage();
  TBaseXiMrv& base = BaseMrv();
  auto& stages = TableDeBase<TXiStage>(base);
  auto& periodes = TableDeBase<TXiRelationStagePeriodeNotation>(base);
  auto& sujets = TableDeBase<TXiSujetDeStage>(base);
  auto& professeurs = TableDeBase<TXiRelationStageProfesseur>(base);
  auto& maitres = TableDeBase<TXiRelationStageMaitreDeStage>(base);
  const auto* visuStages = base.Requetes<TRequetesVisuStage>();
  const auto* visuProfesseurs = base.Requetes<TRequetesVisuProfesseur>();
  const auto* visuMaitres = base.Requetes<TRequetesVisuMaitreDeStage>();
  for (const uint32_t stage : stages.StagesDEleve(liste.FInfosSource.FNumeroEleve)) {
    if (!periodes.EstStageDePeriodeNotation(stage, liste.FInfosSource.FNumeroPeriode)) continue;
    std::string texte;
    if (affichage.AffichageSujetStage) {
      const uint32_t sujet = stages.NumeroSujetDeStage(stage);
      if (sujets.ArticleExiste(sujet)) texte = sujets.Donnees(sujet).Libelle;
    }
    if (affichage.AffichageEntreprise && visuStages != nullptr) {
      const std::string entreprise = visuStages->RaisonSocialeEntreprise(stage);
      // The linking word only appears after a subject. With a subject of "Vente" the heading reads
      // "Stage Vente chez" and the company's name; without one, the name directly follows "Stage".
      if (!entreprise.empty()) texte += (texte.empty() ? "" : " chez ") + entreprise;
    }
    // A switch that is off gives an empty list, which both removes the people's lines and keeps
    // them from calling for a heading.
    const std::vector<uint32_t> referents = affichage.AffichageAppreciationProf
                                                ? professeurs.ProfesseursDeStage(stage)
                                                : std::vector<uint32_t>{};
    const std::vector<uint32_t> tuteurs = affichage.AffichageAppreciationMDS
                                              ? maitres.MaitresDeStageParOrdreHierarchique(stage)
                                              : std::vector<uint32_t>{};
    // The heading is written as soon as one thing is to be shown, and is the bare word "Stage"
    // when only people are. An internship with nothing to show leaves no trace.
    if (!texte.empty() || !referents.empty() || !tuteurs.empty())
      EcrireZoneTexte(ABloc, ATest, texte.empty() ? "Stage" : "Stage " + texte, true, " ", false,
                      "");
    // The flag after the title is true when no appraisal follows, as it is for the heading, which
    // has none either.
    const auto responsable = [&](const std::string& ANom, const char* AQualite,
                                 const std::string& AAppreciation) {
      EcrireZoneTexte(ABloc, ATest, ANom + " " + AQualite, AAppreciation.empty(), " ", false,
                      AAppreciation);
    };
    // Without the queries, a person's line is still written with the role alone, so the number of
    // lines depends on the records and the switches only.
    for (const uint32_t professeur : referents)
      responsable(visuProfesseurs ? visuProfesseurs->Nom(professeur, MNP_Civ_Nom_Prenom) : "",
                  "(Professeur référent)",
                  visuStages ? visuStages->AppreciationProfesseur(stage, professeur, true) : "");
    for (const uint32_t maitre : tuteurs)
      responsable(visuMaitres ? visuMaitres->Nom(maitre, MNP_Civ_Nom_Prenom) : "",
                  "(Maître de stage)",
                  visuStages ? visuStages->AppreciationMaitreDeStage(stage, maitre, true) : "");
  }
}

}  // namespace calvane
