/*
 * Turns grades and coefficients into display text and explains an average as a written formula.
 * DecrireCalculMoyenne replays the calculation grade by grade, building the formula's texts beside
 * its sums and marking special treatments with span classes. Bonus and rounding go through the
 * calculator, held by reference, which must outlive this object. DescriptionEnHTMLBody then lays
 * the pieces out as a table and picks its legends from the classes found in the numerator.
 * ResultatAffiche has to be filled between the two calls: the first clears it and the second
 * compares against it.
 */
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"

#include <array>
#include <cmath>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource RS_ChaineAbsent{"RequetesVisuCalculMoyenne_RS_ChaineAbsent", 65000,
                                           "Abs"};
constexpr TChaineRessource RS_ChaineAbsentIDNB{"RequetesVisuCalculMoyenne_RS_ChaineAbsentIDNB",
                                               65001, "AB"};
constexpr TChaineRessource RS_ChaineDispense{"RequetesVisuCalculMoyenne_RS_ChaineDispense", 65002,
                                             "Disp"};
constexpr TChaineRessource RS_ChaineDispenseIDNB{"RequetesVisuCalculMoyenne_RS_ChaineDispenseIDNB",
                                                 65003, "DI"};
constexpr TChaineRessource RS_ChaineNonNote{"RequetesVisuCalculMoyenne_RS_ChaineNonNote", 65004,
                                            "N.Not"};
constexpr TChaineRessource RS_ChaineNonNoteIDNB{"RequetesVisuCalculMoyenne_RS_ChaineNonNoteIDNB",
                                                65005, "NN"};
constexpr TChaineRessource RS_ChaineInapte{"RequetesVisuCalculMoyenne_RS_ChaineInapte", 65006,
                                           "Inap"};
constexpr TChaineRessource RS_ChaineNonRendu{"RequetesVisuCalculMoyenne_RS_ChaineNonRendu", 65007,
                                             "N.Rdu"};
constexpr TChaineRessource RS_MoyenneArrondie{"RequetesVisuCalculMoyenne_RS_MoyenneArrondie", 65008,
                                              "moyenne arrondie à"};
constexpr TChaineRessource RS_DeBonus{"RequetesVisuCalculMoyenne_RS_DeBonus", 65009, "de bonus"};
constexpr TChaineRessource RS_DeMalus{"RequetesVisuCalculMoyenne_RS_DeMalus", 65010, "de malus"};
constexpr TChaineRessource RS_LegendeBonus{
    "RequetesVisuCalculMoyenne_RS_LegendeBonus", 65011,
    "Facultatif comme un bonus : seuls les points supérieurs à la moyenne sont comptabilisés"};
constexpr TChaineRessource RS_LegendeFacult{
    "RequetesVisuCalculMoyenne_RS_LegendeFacult", 65012,
    "Facultatif comme une note : la note n'est prise en compte que si elle augmente la moyenne"};
constexpr TChaineRessource RS_LegendeNonBonus{
    "RequetesVisuCalculMoyenne_RS_LegendeNonBonus", 65013,
    "Tous les devoirs étant « facultatifs comme un bonus », cette propriété ne peut pas être "
    "prise en compte"};
constexpr TChaineRessource RS_LegendeNonFacult{
    "RequetesVisuCalculMoyenne_RS_LegendeNonFacult", 65014,
    "La propriété « facultative » n'est pas prise en compte car elle nécessite la présence de "
    "devoir non facultatif"};
constexpr TChaineRessource RS_LegendeSur20{"RequetesVisuCalculMoyenne_RS_LegendeSur20", 65015,
                                           "La note est ramenée sur 20"};
constexpr TChaineRessource RS_LegendeInf10{
    "RequetesVisuCalculMoyenne_RS_LegendeInf10", 65016,
    "La note n'est pas comptabilisée car elle est inférieure à la moyenne"};
constexpr TChaineRessource RS_LegendeMini{
    "RequetesVisuCalculMoyenne_RS_LegendeMini", 65017,
    "Pondération de la note la plus basse : elle est multipliée par le coefficient défini"};
constexpr TChaineRessource RS_LegendeMaxi{
    "RequetesVisuCalculMoyenne_RS_LegendeMaxi", 65018,
    "Pondération de la note la plus haute : elle est multipliée par le coefficient défini"};
constexpr TChaineRessource RS_ParametresDevoirs{"RequetesVisuCalculMoyenne_RS_ParametresDevoirs",
                                                65019, "Paramètres définis sur les devoirs"};
constexpr TChaineRessource RS_ParametresService{"RequetesVisuCalculMoyenne_RS_ParametresService",
                                                65020, "Paramètres définis sur le service"};

// What EnregistrerRequetesVisuCalculMoyenne declares: a new RS_ constant must be added here too,
// or it stays undeclared.
constexpr std::array KChaines = {
    RS_ChaineAbsent,     RS_ChaineAbsentIDNB,  RS_ChaineDispense,   RS_ChaineDispenseIDNB,
    RS_ChaineNonNote,    RS_ChaineNonNoteIDNB, RS_ChaineInapte,     RS_ChaineNonRendu,
    RS_MoyenneArrondie,  RS_DeBonus,           RS_DeMalus,          RS_LegendeBonus,
    RS_LegendeFacult,    RS_LegendeNonBonus,   RS_LegendeNonFacult, RS_LegendeSur20,
    RS_LegendeInf10,     RS_LegendeMini,       RS_LegendeMaxi,      RS_ParametresDevoirs,
    RS_ParametresService};

const char* const KCRLF = "\r\n";

// The search resumes after the inserted text, so an APar containing ACherche is not replaced
// again. ACherche must not be empty: it would match everywhere and the loop would not end.
std::string Remplacer(std::string ATexte, std::string_view ACherche, std::string_view APar) {
  for (size_t position = ATexte.find(ACherche); position != std::string::npos;
       position = ATexte.find(ACherche, position + APar.size()))
    ATexte.replace(position, ACherche.size(), APar);
  return ATexte;
}

}  // namespace

void EnregistrerRequetesVisuCalculMoyenne() {
  DeclarerChainesRessources(KChaines);
}

// Special codes are sorted out before any arithmetic, since they are not quantities. Other values
// are split into sign and hundredths: 7.5 gives "7.50", or "07.50" with ADeuxChiffres.
std::string TRequetesVisuCalculMoyenne::NoteEnChaine(TypeNote ANote, bool ADeuxChiffres,
                                                     bool ACourt) const {
  switch (ANote) {
    case KNoteNonRenseignee:
    case KNoteSansValeur:
      return {};
    case KNoteAbsent:
      return ChaineRessource(ACourt ? RS_ChaineAbsentIDNB : RS_ChaineAbsent);
    case KNoteDispense:
      return ChaineRessource(ACourt ? RS_ChaineDispenseIDNB : RS_ChaineDispense);
    case KNoteNonNote:
      return ChaineRessource(ACourt ? RS_ChaineNonNoteIDNB : RS_ChaineNonNote);
    case KNoteInapte:
      // This code borrows the short text of KNoteDispense, and KNoteNonRendu that of KNoteNonNote,
      // so the short forms cannot be told apart.
      return ChaineRessource(ACourt ? RS_ChaineDispenseIDNB : RS_ChaineInapte);
    case KNoteNonRendu:
      return ChaineRessource(ACourt ? RS_ChaineNonNoteIDNB : RS_ChaineNonRendu);
    default:
      break;
  }
  // Kept apart because the whole part can be 0: -0.50 has 0 units and would lose its minus.
  std::string signe = SigneNote(ANote) < 0 ? "-" : "";
  uint64_t centiemes = EnCentiemes(ValeurAbsolueNote(ANote));
  // From 100.00 up a single decimal is shown, rounded half up on the absolute value: 12345
  // hundredths give 1235 tenths, hence "123.5". ADeuxChiffres has no effect here.
  if (centiemes >= 10000) {
    uint64_t dixiemes = (centiemes + 5) / 10;
    return signe + std::to_string(dixiemes / 10) + FSeparateurDecimal +
           std::to_string(dixiemes % 10);
  }
  std::string unites = std::to_string(centiemes / 100);
  if (ADeuxChiffres && unites.size() < 2) unites.insert(0, "0");
  uint64_t reste = centiemes % 100;
  return signe + unites + FSeparateurDecimal + static_cast<char>('0' + reste / 10) +
         static_cast<char>('0' + reste % 10);
}

std::string TRequetesVisuCalculMoyenne::CoefficientEnChaine(TypeNote ACoefficient) const {
  if (!EstNoteRenseignee(ACoefficient)) return {};
  // The low byte counts hundredths, and 100 or more of them carry into the units: 306 (256 + 50)
  // gives 1 and 50, hence "1.5"; 376 (256 + 120) gives 2 and 20, hence "2.2".
  uint32_t unites = (ACoefficient >> 8) + (ACoefficient & 0xFF) / 100;
  uint32_t reste = (ACoefficient & 0xFF) % 100;
  std::string texte = std::to_string(unites);
  if (reste == 0) return texte;
  texte += FSeparateurDecimal;
  texte += static_cast<char>('0' + reste / 10);
  if (reste % 10) texte += static_cast<char>('0' + reste % 10);
  return texte;
}

void TDescriptionCalculMoyenne::ConcatAdd(std::string& AOperande, std::string_view AOperateur,
                                          std::string_view AOperation) {
  if (!AOperande.empty()) AOperande += AOperation;
  AOperande += AOperateur;
}

// Signs inside parentheses are ignored, so "(14.00-10.00)" is simple, while "-2.00" is not and
// gets parentheses in a product. The scan reads markup too, so a class name put into these texts
// must hold no "+" or "-".
bool TDescriptionCalculMoyenne::EstTermeSimple(std::string_view ATexte) {
  int profondeur = 0;
  for (char c : ATexte) {
    if (c == '(')
      ++profondeur;
    else if (c == ')')
      --profondeur;
    else if ((c == '+' || c == '-') && profondeur == 0)
      return false;
  }
  return true;
}

void TDescriptionCalculMoyenne::ConcatMult(std::string& AOperande, std::string_view AOperateur,
                                           std::string_view AOperation) {
  if (AOperande.empty()) AOperande = "1";
  if (!EstTermeSimple(AOperande)) AOperande = "(" + AOperande + ")";
  AOperande += AOperation;
  if (EstTermeSimple(AOperateur))
    AOperande += AOperateur;
  else
    AOperande += "(" + std::string(AOperateur) + ")";
}

// The gross mean adds grades and scales as they are; the net mean applies coefficients, extremes,
// optional and bonus rules, possibly over several passes. Texts and sums advance side by side, so
// a change to one needs the same change in the other, or the printed formula no longer leads to
// the printed result.
void TRequetesVisuCalculMoyenne::DecrireCalculMoyenne(TDescriptionCalculMoyenne& ADescription,
                                                      const TypeTableauDeNotes& ATableau,
                                                      TypeNote ACoefficientPlusHaute,
                                                      TypeNote ACoefficientPlusBasse,
                                                      TypeNote ABonusMalus,
                                                      TypeArrondiNote AArrondi) const {
  TDescriptionCalculMoyenne& d = ADescription;
  // ResultatAffiche goes too, so a reused description keeps nothing of an earlier average; only
  // ChaineTitre and PourMoyenneNette stay.
  d.ChaineNumerateur.clear();
  d.ChaineDenominateur.clear();
  d.ChaineMultiplicateur.clear();
  d.ChaineBonus.clear();
  d.ChaineResultat.clear();
  d.ChaineNotePonderee.clear();
  d.ChaineNoteArrondie.clear();
  d.ResultatAffiche.clear();
  bool numerique = false;
  for (int i = 1; i <= ATableau.NombreTotalNotes; ++i)
    numerique = numerique || EstNoteNumerique(ATableau.Note(i));
  if (!numerique) return;

  const TRequetesCPCalculMoyenne& calcul = FCalculMoyenne;
  const TypeNote bareme = calcul.BaremeCalcul();
  const bool nette = d.PourMoyenneNette;
  auto n = [&](TypeNote ANote) { return NoteEnChaine(ANote); };
  auto k = [&](TypeNote ACoefficient) { return CoefficientEnChaine(ACoefficient); };
  auto s = [&](TypeNote ABareme) { return NoteEnTexteEntier(ABareme, false, FSeparateurDecimal); };
  // -1 matches no grade, since the loop counts from 1. A neutral coefficient leaves it there,
  // which keeps a pointless ×1 out of the formula.
  const int iH = nette && ATableau.NombreNotes > 0 && ACoefficientPlusHaute != KNoteUn
                     ? ATableau.IndiceNoteLaPlusHaute()
                     : -1;
  const int iB = nette && ATableau.NombreNotes > 0 && ACoefficientPlusBasse != KNoteUn
                     ? ATableau.IndiceNoteLaPlusBasse()
                     : -1;
  // Pass 0 counts the ordinary grades, adds bonus points and puts optional grades off. Pass 1
  // counts bonus grades like ordinary ones. Pass 2 brings the optional grades in, compared with
  // the mean of the pass before. A table whose NombreNotes is 0 starts at 2 without a reference,
  // so its optional grades are counted without comparison.
  int passe = ATableau.NombreNotes == 0 ? 2 : 0;
  TypeLongNote reference = KLongNoteSansValeur;
  std::string numerateur, coefficients, baremes;
  TypeLongNote sommeNotes = 0, sommeCoefficients = 0, sommeBaremes = 0;
  bool memeBareme = true;
  uint32_t compte = 0;
  for (;;) {
    // Each pass starts from nothing, because a grade's text, tags and weight can differ from one
    // pass to the next.
    numerateur.clear();
    coefficients.clear();
    baremes.clear();
    sommeNotes = sommeCoefficients = sommeBaremes = 0;
    memeBareme = true;
    compte = 0;
    bool differe = false;
    for (int i = 1; i <= ATableau.NombreTotalNotes; ++i) {
      TypeNote note = ATableau.Note(i);
      if (!EstNoteNumerique(note)) continue;
      TypeNote baremeNote = ATableau.Bareme(i);
      TypeNote coefficient = ATableau.Coefficient(i);
      std::string tN = n(note), tC = k(coefficient), tS = s(baremeNote);
      bool comptee = true;
      // Coefficients and optional or bonus marks play no part here; compte becomes the denominator
      // when the scales agree.
      if (!nette) {
        TDescriptionCalculMoyenne::ConcatAdd(numerateur, tN, " + ");
        TDescriptionCalculMoyenne::ConcatAdd(baremes, tS, " + ");
        sommeNotes = AjouterLongNotes(sommeNotes, note);
        sommeBaremes = AjouterLongNotes(sommeBaremes, baremeNote);
        ++compte;
        memeBareme = memeBareme && baremeNote == bareme;
        continue;
      }
      TypeLongNote valeur = note;
      const TypeNote moitie = calcul.DemiBaremeDe(baremeNote);
      // The grade must be strictly above half: with this option 10.00 on 20 is dropped just like
      // 9.00. Such a grade bypasses the optional rule below and is zeroed in every pass.
      const bool sousMoitie = ATableau.SiSuperieureA10(i) && !(note > moitie);
      if (ATableau.FacultatifNote(i) && !sousMoitie) {
        if (passe != 2) {
          differe = true;
          continue;
        }
        // Brought to the calculator's scale before comparing: against a reference of 13.00 on 20,
        // 7.00 on 10 is 14.00 and counts, whereas 13.00 on 20 does not beat it and becomes ×0.
        if (EstLongNoteNumerique(reference) &&
            !(DiviserNotes(MultiplierNotes(note, bareme), baremeNote) > reference)) {
          valeur = 0;
          tN = "<span class=\"facult\">" + tN + "×0</span>";
          comptee = false;
          // The rescaling further down is skipped for a zeroed grade, so its tag, which also
          // triggers the legend, is added here.
          if (ATableau.RamenerSur20(i) && baremeNote != bareme)
            tN += "<span class=\"sur20\">×" + s(bareme) + "/" + s(baremeNote) + "</span>";
        }
      }
      if (comptee && sousMoitie) {
        valeur = 0;
        tN = "<span class=\"inf10\">" + tN + "×0</span>";
        comptee = false;
      }
      // An extreme coefficient of 0 takes the grade out of numerator and denominator alike. When
      // one grade is both highest and lowest, testing comptee prevents a second ×0.
      if (comptee && i == iH && ACoefficientPlusHaute == 0) {
        valeur = 0;
        tN += "<span class=\"maxi\">×0</span>";
        comptee = false;
      }
      if (comptee && i == iB && ACoefficientPlusBasse == 0) {
        valeur = 0;
        tN += "<span class=\"mini\">×0</span>";
        comptee = false;
      }
      // A bonus grade brings only its points above half and no weight in the denominator: 14.00 on
      // 20 adds 4.00, so beside an ordinary 12.00, both with coefficient 1, the sum is 16.00 over
      // 1. In pass 1 it is handled as an ordinary grade instead.
      if (comptee && ATableau.EstBonusEcarte(i) && passe != 1) {
        comptee = false;
        if (note < moitie) {
          valeur = 0;
          tN = "<span class=\"bonus\">" + tN + "×0</span>";
        } else {
          tN = "(<span class=\"bonus\">" + tN + "-" + n(moitie) + "</span>)";
          valeur = EcartNotes(note, moitie);
        }
      }
      // Bonus points have comptee false but still need weighting, hence the test on the value; a
      // zeroed grade keeps its text as it is.
      if (comptee || valeur != 0) {
        if (coefficient != KNoteUn) {
          valeur = MultiplierNotes(valeur, coefficient);
          TDescriptionCalculMoyenne::ConcatMult(tN, k(coefficient), "×");
          TDescriptionCalculMoyenne::ConcatMult(tS, k(coefficient), "×");
        }
        // Changes the coefficient as well as the value, so that the denominator follows: 16.00
        // with coefficient 2 and an extreme of 1.5 gives 48.00 above and 3 below, shown as
        // "2×1.5".
        auto extreme = [&](TypeNote ACoefficientExtreme, const char* AClasse) {
          valeur = MultiplierNotes(valeur, ACoefficientExtreme);
          coefficient = LongNoteEnNote(MultiplierNotesReel(coefficient, ACoefficientExtreme));
          tN +=
              std::string("<span class=\"") + AClasse + "\">×" + k(ACoefficientExtreme) + "</span>";
          tC += "×" + k(ACoefficientExtreme);
          TDescriptionCalculMoyenne::ConcatMult(tS, k(ACoefficientExtreme), "×");
        };
        if (i == iH && ACoefficientPlusHaute != 0) extreme(ACoefficientPlusHaute, "maxi");
        if (i == iB && ACoefficientPlusBasse != 0) extreme(ACoefficientPlusBasse, "mini");
        // 8.00 on 10 becomes 16.00 on 20. baremeNote then takes the calculator's scale, so this
        // grade does not turn memeBareme false, and tS is rebuilt because it was made with the old
        // scale.
        if (ATableau.RamenerSur20(i) && baremeNote != bareme) {
          valeur = DiviserNotes(MultiplierNotes(valeur, bareme), baremeNote);
          tN += "<span class=\"sur20\">×" + s(bareme) + "/" + s(baremeNote) + "</span>";
          baremeNote = bareme;
          tS = s(bareme);
          if (coefficient != KNoteUn) TDescriptionCalculMoyenne::ConcatMult(tS, tC, "×");
        }
        // These tags mark a property without effect: an optional grade when NombreNotes is 0, or a
        // bonus grade counted as ordinary.
        if (comptee && ATableau.FacultatifNote(i) && ATableau.NombreNotes == 0)
          tN = "<span class=\"nonfacult\">" + tN + "</span>";
        else if (comptee && ATableau.FacultatifBonus(i))
          tN = "<span class=\"nonbonus\">" + tN + "</span>";
      }
      TDescriptionCalculMoyenne::ConcatAdd(numerateur, tN, " + ");
      if (EstLongNoteNumerique(valeur)) sommeNotes = AjouterLongNotes(sommeNotes, valeur);
      // A grade that does not count puts 0 in both denominators, which keeps their terms aligned
      // with the numerator's.
      if (comptee) {
        TDescriptionCalculMoyenne::ConcatAdd(coefficients, tC, " + ");
        TDescriptionCalculMoyenne::ConcatAdd(baremes, tS, " + ");
        sommeCoefficients = AjouterLongNotes(sommeCoefficients, coefficient);
        sommeBaremes = AjouterLongNotes(sommeBaremes, MultiplierNotesReel(baremeNote, coefficient));
        ++compte;
        memeBareme = memeBareme && baremeNote == bareme;
      } else {
        TDescriptionCalculMoyenne::ConcatAdd(coefficients, "0", " + ");
        TDescriptionCalculMoyenne::ConcatAdd(baremes, "0", " + ");
      }
    }
    if (!nette) break;
    // Nothing counted, but there are bonus grades: they are retried as ordinary ones. This is
    // tested before the optional grades, which need a mean to be compared with.
    if (passe != 1 && compte == 0 && ATableau.NombreNotesFacultativesBonus > 0) {
      passe = 1;
    } else if (passe != 2 && differe) {
      // The mean so far, on the calculator's scale: 12.00 and 14.00 on 20 give 26.00 × 20 / 40 =
      // 13.00.
      reference = DiviserNotes(MultiplierNotes(sommeNotes, bareme), sommeBaremes);
      passe = 2;
    } else {
      break;
    }
  }
  d.ChaineNumerateur = numerateur;
  TypeLongNote resultat;
  // When the counted grades share the calculator's scale, the grade count or the coefficients
  // suffice as denominator. Otherwise the scales are summed: 8.00 on 10 and 15.00 on 20 give 23.00
  // × 20 / 30 = 15.33.
  if (memeBareme) {
    if (!nette) {
      d.ChaineDenominateur = std::to_string(compte);
      resultat = DiviserNoteParEntier(sommeNotes, compte);
    } else {
      d.ChaineDenominateur = coefficients;
      resultat = DiviserNotes(sommeNotes, sommeCoefficients);
    }
  } else {
    d.ChaineMultiplicateur = "× " + s(bareme);
    d.ChaineDenominateur = baremes;
    resultat = DiviserNotes(MultiplierNotes(sommeNotes, bareme), sommeBaremes);
  }
  TypeNote moyenne = LongNoteEnNote(resultat);
  d.ChaineResultat = n(moyenne);
  if (!nette) return;
  // DescriptionEnHTMLBody picks the bonus or malus wording from this leading sign. A zero or
  // non-numeric value leaves the text empty, and ChaineNotePonderee with it.
  if (EstNoteNumerique(ABonusMalus) && SigneNote(ABonusMalus) < 0)
    d.ChaineBonus = "- " + n(ValeurAbsolueNote(ABonusMalus));
  else if (EstNoteNumerique(ABonusMalus) && ABonusMalus != 0)
    d.ChaineBonus = "+ " + n(ABonusMalus);
  TypeNote apresBonus = calcul.AppliquerBonusMalus(moyenne, ABonusMalus);
  if (!d.ChaineBonus.empty()) d.ChaineNotePonderee = n(apresBonus);
  TypeNote arrondie = apresBonus;
  calcul.Arrondir(arrondie, AArrondi);
  std::string texteArrondi = n(arrondie);
  const std::string& avant = d.ChaineNotePonderee.empty() ? d.ChaineResultat : d.ChaineNotePonderee;
  // Texts are compared, not values: a rounding that leaves the shown figures alone adds no row.
  if (texteArrondi != avant) d.ChaineNoteArrondie = texteArrondi;
}

// Only the last figure of the chain (rounded, else after bonus, else the mean) is set against
// ResultatAffiche; the earlier ones print as computed. That is why the rows are prepared from the
// last to the first.
std::string TDescriptionCalculMoyenne::DescriptionEnHTMLBody(bool AEnDebug) const {
  auto remplace = [&](const std::string& ATexte) {
    // On a difference, debug shows the computed text in red, while normal output puts
    // ResultatAffiche in its place, so an empty ResultatAffiche blanks the result there. An empty
    // text comes back empty and yields no row.
    if (ATexte.empty() || ATexte == ResultatAffiche) return ATexte;
    return AEnDebug ? "<font style=\"color:Red\">" + ATexte + "</font>" : ResultatAffiche;
  };
  std::string ligneArrondie, lignePonderee;
  std::string arrondie = remplace(ChaineNoteArrondie);
  // Each optional row closes the one before it and leaves its own open for the next fragment. Its
  // cells must add up to the four columns of the fraction row.
  if (!arrondie.empty())
    ligneArrondie = std::string("  </tr><tr class=\"margearrondi\">") + KCRLF +
                    "    <td colspan=\"3\" class=\"complement\">" +
                    ChaineRessource(RS_MoyenneArrondie) + "</td>" + KCRLF +
                    "    <td class=\"complement resultat\">" + arrondie + "</td>" + KCRLF;
  std::string ponderee = ligneArrondie.empty() ? remplace(ChaineNotePonderee) : ChaineNotePonderee;
  if (!ponderee.empty())
    lignePonderee = std::string("  </tr><tr>") + KCRLF +
                    "    <td colspan=\"2\" class=\"complement\">" + ChaineBonus + " " +
                    ChaineRessource(ChaineBonus.starts_with("+") ? RS_DeBonus : RS_DeMalus) +
                    "&nbsp;&nbsp;</td>" + KCRLF + "\t   <td class=\"spanFormule\">=</td>" + KCRLF +
                    "    <td class=\"complement" + (ligneArrondie.empty() ? " resultat" : "") +
                    "\">" + ponderee + "</td>" + KCRLF;
  std::string resultat =
      ligneArrondie.empty() && lignePonderee.empty() ? remplace(ChaineResultat) : ChaineResultat;
  std::string multiplicateur = Remplacer(ChaineMultiplicateur, " ", "&nbsp;");
  std::string numerateur;
  const std::string_view ouverture = "<span class=";
  for (size_t i = 0; i < ChaineNumerateur.size(); ++i) {
    numerateur += ChaineNumerateur[i];
    // Adds spanFormule in front of the class of each opening span. The 12 characters copied from i
    // + 1 end on the quote, where i then stands, so the loop goes on with the old name: "maxi"
    // becomes "spanFormule maxi".
    if (i + ouverture.size() < ChaineNumerateur.size() &&
        ChaineNumerateur[i + ouverture.size()] == '"') {
      std::string debut = ChaineNumerateur.substr(i, ouverture.size());
      for (char& c : debut) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (debut == ouverture) {
        numerateur += ChaineNumerateur.substr(i + 1, ouverture.size());
        numerateur += "spanFormule ";
        i += ouverture.size();
      }
    }
  }
  std::string html;
  if (!ChaineTitre.empty()) html += "<p class=\"titre\">" + ChaineTitre + "</p>" + KCRLF;
  html += std::string("<table class=\"tableFormule\" cellspacing=\"0\" cellpadding=\"0\">") +
          KCRLF + "  <tr>" + KCRLF + "    <td class=\"numera\">" + numerateur + "</td>" + KCRLF +
          "  </tr><tr>" + KCRLF + "    <td><hr noshade class=\"fraction\"/></td>" + KCRLF +
          "\t   <td class=\"multipli\">" + multiplicateur + "</td>" + KCRLF +
          "\t   <td class=\"spanFormule\">=</td>" + KCRLF + "\t   <td class=\"resultat\">" +
          resultat + "</td>" + KCRLF + "  </tr><tr>" + KCRLF + "\t   <td class=\"numera\">" +
          ChaineDenominateur + "</td>" + KCRLF + lignePonderee + ligneArrondie + "  </tr>" + KCRLF +
          "</table>" + KCRLF;
  // Classe must match a class name written by DecrireCalculMoyenne; Devoirs chooses between the
  // assignments' block and the service's. Within a block, legends follow the order of the table.
  struct TLegende {
    const char* Classe;
    const TChaineRessource* Texte;
    bool Devoirs;
  };
  static const TLegende legendes[] = {
      {"bonus", &RS_LegendeBonus, true},       {"facult", &RS_LegendeFacult, true},
      {"nonbonus", &RS_LegendeNonBonus, true}, {"nonfacult", &RS_LegendeNonFacult, true},
      {"sur20", &RS_LegendeSur20, true},       {"inf10", &RS_LegendeInf10, false},
      {"mini", &RS_LegendeMini, false},        {"maxi", &RS_LegendeMaxi, false},
  };
  std::string devoirs, service;
  for (const TLegende& legende : legendes) {
    // The search runs on ChaineNumerateur because in numerateur "spanFormule " now precedes the
    // name and the quoted form would not match. The quotes also keep "bonus" from matching
    // "nonbonus".
    if (ChaineNumerateur.find(std::string("\"") + legende.Classe + "\"") == std::string::npos)
      continue;
    (legende.Devoirs ? devoirs : service) += std::string("<div class=\"") + legende.Classe +
                                             " divFormule\">" + ChaineRessource(*legende.Texte) +
                                             "</div>" + KCRLF;
  }
  if (!devoirs.empty())
    devoirs = "<div class=\"separ divFormule\">" + ChaineRessource(RS_ParametresDevoirs) +
              "</div>" + KCRLF + devoirs;
  if (!service.empty())
    service = "<div class=\"separ divFormule\">" + ChaineRessource(RS_ParametresService) +
              "</div>" + KCRLF + service;
  if (!devoirs.empty() || !service.empty())
    html += "<div class=\"divFormule\">&nbsp;</div>" + devoirs + service;
  return html;
}

}  // namespace calvane
