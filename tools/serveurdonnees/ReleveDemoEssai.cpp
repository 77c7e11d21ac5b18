/*
 * Fills in one pupil's record and the standard layouts so that her transcript and report card have
 * something to print in each zone they switch on. The pupil is looked up first, and without her
 * the base is left untouched. Rows that others refer to are created before the reference is
 * stored, as with the regime whose number goes into her record. Existing rows are changed by
 * copying them, editing the copy and writing it back through the table. The signature's picture is
 * drawn in memory, so no image file is needed.
 */
#include "tools/serveurdonnees/ReleveDemoEssai.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/images/ImageBitmap.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/courriers/TableMrv_Signature.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// A hand's loops in dark blue ink over a white card, as a scanned signature looks.
std::vector<uint8_t> ImageSignatureDemo() {
  constexpr int KLargeur = 240;
  constexpr int KHauteur = 80;
  constexpr uint32_t KBlanc = 0xFFFFFFFF;
  constexpr uint32_t KEncre = 0xFF1A2A6C;
  std::vector<uint32_t> pixels(static_cast<size_t>(KLargeur * KHauteur), KBlanc);
  // Inks a square of three by three pixels around the point. Pixels off the card are skipped one
  // by one, so a dot at the edge is cut rather than written outside the vector or wrapped onto the
  // next row.
  const auto point = [&](int AX, int AY) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = AX + dx, y = AY + dy;
        if (x >= 0 && x < KLargeur && y >= 0 && y < KHauteur)
          pixels[static_cast<size_t>(y * KLargeur + x)] = KEncre;
      }
  };
  // The angle runs over 40 radians, a little more than six loops, while the pen moves right and
  // the height of the loops shrinks from 22 towards 11. At step 0 the pen is at (32, 40). A step
  // moves it by less than a pixel, so the dots join into a continuous stroke.
  for (int pas = 0; pas < 2000; ++pas) {
    const double t = pas / 2000.0;
    const double x = 20 + 200 * t + 12 * std::cos(t * 40);
    const double y = 40 - 22 * std::sin(t * 40) * (1 - t * 0.5);
    point(static_cast<int>(x), static_cast<int>(y));
  }
  // The flourish under the name bends slightly through integer division: y is 64 at x = 30, 68 at
  // x = 120 and 64 again at x = 214.
  for (int x = 30; x < 215; ++x) point(x, 68 - std::abs(x - 120) / 20);
  return TImageBitmap::DePixelsARGB(KLargeur, KHauteur, pixels, TypeFormatImage::Jpeg)
      ->EnregistrerJPEG(90);
}

}  // namespace

void AjouterDetailsReleveDemo(TBaseXiMrv& ABase) {
  auto& eleves = TableDeBase<TXiEleve>(ABase);
  // Stays 0 when no row matches. The loop does not stop at a match, so the last one would be kept
  // if there were two.
  uint32_t lea = 0;
  for (const uint32_t numero : eleves.ListeNumeros().Items())
    if (eleves.Donnees(numero).Nom == "PETIT" && eleves.Donnees(numero).Prenom == "Léa")
      lea = numero;
  if (lea == 0) return;

  // Her administrative details, as the pupil's zone of the headers prints them.
  auto& regimes = TableDeBase<TXiRegimeEleve>(ABase);
  TypeRegimeEleve externe = regimes.NouvelArticle();
  externe.LibelleCourt = "EXT";
  externe.LibelleLong = "Externe libre";
  // A copy is edited, and the record changes in the base only at Modifier, after the regime's row
  // exists and its number is known.
  TypeEleve eleve = eleves.Donnees(lea);
  eleve.InfoNaissance.Date = EncoderDate(2013, 3, 14);
  eleve.NumeroNational = "071234567AB";
  eleve.ScolariteActive.NumeroRegimeEleve = regimes.Creer(externe);
  eleves.Modifier(lea, eleve);

  // The base's first signature, the head's, with the picture her transcript prints; the second
  // has none, so that its signatory signs by hand.
  auto& signatures = TableDeBase<TXiSignature>(ABase);
  TypeSignatureCP principale = signatures.NouvelArticle();
  principale.Libelle = "Principale";
  principale.OrigineCreation = OCE_Pre_Principal;
  principale.Logo = ImageSignatureDemo();
  signatures.Creer(principale);
  TypeSignatureCP adjoint = signatures.NouvelArticle();
  adjoint.Libelle = "Professeur principal";
  signatures.Creer(adjoint);

  auto& maquettes = TableDeBase<TXiMaquetteReleve>(ABase);
  if (maquettes.ArticleExiste(maquettes.MaquetteStandard)) {
    TypeMaquetteReleve standard = maquettes.Donnees(maquettes.MaquetteStandard);
    standard.AfficherNaissance = standard.AfficherNoNational = true;
    standard.AfficherRegime = true;
    standard.AfficherAbsence = standard.AfficherRetard = true;
    standard.AfficherAppreciationPiedDeReleve = true;
    // These colours hold blue in the high byte and red in the low one, unlike the ARGB ink of the
    // signature: 0xCCF5FF is red FF, green F5, blue CC, a pale yellow, and 0xFFF0DC a pale blue.
    // Swapping the order would exchange the two tints.
    standard.EsthetiqueReleve[BPR_VieScolaire] = {true, 0xCCF5FF};
    standard.EsthetiqueReleve[BPR_Appreciation] = {true, 0xFFF0DC};
    standard.AfficherNomSignataire = standard.AfficherSignature = true;
    standard.NomSignataire = "La principale";
    standard.AfficherNomCoSignataire = true;
    standard.NomCoSignataire = "Le professeur principal";
    maquettes.Modifier(maquettes.MaquetteStandard, standard);
  }
  // Her report card's header prints her birth and regime too.
  auto& bulletins = TableDeBase<TXiBulletin>(ABase);
  if (bulletins.ArticleExiste(bulletins.BulletinStandard())) {
    TypeBulletin bulletin = bulletins.Donnees(bulletins.BulletinStandard());
    bulletin.AfficherNaissance = bulletin.AfficherRegime = true;
    bulletins.Modifier(bulletins.BulletinStandard(), bulletin);
  }

  // Her general appraisal of each term her class is graded over.
  auto& classes = TableDeBase<TXiClasse>(ABase);
  auto& reglages = TableDeBase<TXiRelationPeriodeNotationClasse>(ABase);
  auto& appreciations = TableDeBase<TXiAppreciation>(ABase);
  // One appraisal is created per grading-period row of class 4A, so three such rows give three.
  // The class is checked to exist before its name is read, which passes over a row whose class is
  // gone.
  for (const uint32_t numero : reglages.ListeNumeros().Items()) {
    const TypeRelationPeriodeNotationClasse& reglage = reglages.Donnees(numero);
    if (!classes.ArticleExiste(reglage.NumeroClasse) ||
        classes.Donnees(reglage.NumeroClasse).Nom != "4A")
      continue;
    TypeAppreciation generale = appreciations.NouvelArticle();
    generale.NumeroEleve = lea;
    generale.NumeroClasse = reglage.NumeroClasse;
    generale.NumeroPeriodeNotation = reglage.NumeroPeriodeNotation;
    generale.Rang = 0;
    generale.Intitule = "Un trimestre sérieux, à poursuivre.";
    appreciations.Creer(generale);
  }
}

}  // namespace calvane
