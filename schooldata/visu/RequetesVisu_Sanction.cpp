/*
 * Writes the texts of a pupil's sanction: dates, nature, length, suspended part and a full label.
 * Most of them start from the sanction row and then read its nature, whose kind decides the unit
 * of the length and the wording of the label. DureeNature is shared by the length and the partly
 * suspended length, and DatesSanction feeds most labels. For an exclusion from meals, the label
 * also follows the pupil to the meal regime. The wording comes from a table of resource strings,
 * declared by EnregistrerRequetesVisu_Sanction.
 */
#include "schooldata/visu/RequetesVisu_Sanction.h"

#include <array>

#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/viescolaire/Requetes_Sanction.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/visu/TextesVisu.h"

namespace calvane {

namespace {

// Each value is an index into kTextesSanctionVisu, so both lists must keep the same order and
// length. From kSanctionEtabCourt on, each long text must directly follow its short one, because
// LibelleSanction reaches it by adding 1.
enum TexteSanctionVisu : uint8_t {
  kSanctionDemiJournee,
  kSanctionJour,
  kSanctionJours,
  kSanctionNuit,
  kSanctionNuits,
  kSanctionHeure,
  kSanctionHeures,
  kSanctionAucun,
  kSanctionTotal,
  kSanctionLeve,
  kSanctionDuAu,
  kSanctionLe,
  kSanctionMatinDu,
  kSanctionApresMidiDu,
  kSanctionEtabCourt,
  kSanctionEtabLong,
  kSanctionClasseCourt,
  kSanctionClasseLong,
  kSanctionDefinitiveCourt,
  kSanctionDefinitiveLong,
  kSanctionInternatCourt,
  kSanctionInternatLong,
  kSanctionResponsabilisationCourt,
  kSanctionResponsabilisationLong,
  kSanctionMidiCourt,
  kSanctionMidiLong,
  kSanctionSoirCourt,
  kSanctionSoirLong,
  kSanctionMidiEtSoirCourt,
  kSanctionMidiEtSoirLong,
  // Has no short partner, so it must not be passed to the short/long choice in LibelleSanction.
  kSanctionAucunRepasLong
};

// The entries with %s are templates completed by Formater; "du %s au %s" takes two arguments, the
// start then the end, and the others take one.
constexpr std::array kTextesSanctionVisu{
    TChaineRessource{"RequetesVisu_Sanction_DemiJournee", 99480, "journée"},
    TChaineRessource{"RequetesVisu_Sanction_Jour", 99481, "jour"},
    TChaineRessource{"RequetesVisu_Sanction_Jours", 99482, "jours"},
    TChaineRessource{"RequetesVisu_Sanction_Nuit", 99483, "nuit"},
    TChaineRessource{"RequetesVisu_Sanction_Nuits", 99484, "nuits"},
    TChaineRessource{"RequetesVisu_Sanction_Heure", 99485, "Heure"},
    TChaineRessource{"RequetesVisu_Sanction_Heures", 99486, "heures"},
    TChaineRessource{"RequetesVisu_Sanction_Aucun", 99487, "Aucun"},
    TChaineRessource{"RequetesVisu_Sanction_Total", 99488, "Total"},
    TChaineRessource{"RequetesVisu_Sanction_Leve", 99489, "Levé"},
    TChaineRessource{"RequetesVisu_Sanction_DuAu", 99490, "du %s au %s"},
    TChaineRessource{"RequetesVisu_Sanction_Le", 99491, "le %s"},
    TChaineRessource{"RequetesVisu_Sanction_MatinDu", 99492, "le matin du %s"},
    TChaineRessource{"RequetesVisu_Sanction_ApresMidiDu", 99493, "l'après-midi du %s"},
    TChaineRessource{"RequetesVisu_Sanction_EtabCourt", 99495, "Étab. %s"},
    TChaineRessource{"RequetesVisu_Sanction_EtabLong", 99496, "Exclusion de l'établissement %s"},
    TChaineRessource{"RequetesVisu_Sanction_ClasseCourt", 99497, "Classe %s"},
    TChaineRessource{"RequetesVisu_Sanction_ClasseLong", 99498, "Exclusion de la classe %s"},
    TChaineRessource{"RequetesVisu_Sanction_DefinitiveCourt", 99499, "Définitive %s"},
    TChaineRessource{"RequetesVisu_Sanction_DefinitiveLong", 99500,
                     "Exclusion définitive depuis le %s"},
    TChaineRessource{"RequetesVisu_Sanction_InternatCourt", 99501, "Internat %s"},
    TChaineRessource{"RequetesVisu_Sanction_InternatLong", 99502, "Exclusion internat %s"},
    TChaineRessource{"RequetesVisu_Sanction_ResponsabilisationCourt", 99503, "Mes. resp. %s"},
    TChaineRessource{"RequetesVisu_Sanction_ResponsabilisationLong", 99504,
                     "Mesure de responsabilisation %s"},
    TChaineRessource{"RequetesVisu_Sanction_MidiCourt", 99505, "(midi) %s"},
    TChaineRessource{"RequetesVisu_Sanction_MidiLong", 99506, "Exclusion DP (midi) %s"},
    TChaineRessource{"RequetesVisu_Sanction_SoirCourt", 99507, "(soir) %s"},
    TChaineRessource{"RequetesVisu_Sanction_SoirLong", 99508, "Exclusion DP (soir) %s"},
    TChaineRessource{"RequetesVisu_Sanction_MidiEtSoirCourt", 99509, "(midi et soir) %s"},
    TChaineRessource{"RequetesVisu_Sanction_MidiEtSoirLong", 99510,
                     "Exclusion DP (midi et soir) %s"},
    TChaineRessource{"RequetesVisu_Sanction_AucunRepasLong", 99511,
                     "Exclusion DP (aucun repas) %s"}};

std::string TexteSanction(TexteSanctionVisu ATexte) {
  return ChaineRessource(kTextesSanctionVisu[ATexte]);
}

// These are the kinds whose length DureeNature counts in days or nights. SursisSanction uses the
// test to decide whether the absence of a suspended part is worth stating.
bool EstExclusionTemporaireVisu(uint8_t AGenre) {
  return AGenre == GS_ExclusionTemporaireEtablissement || AGenre == GS_ExclusionTemporaireClasse ||
         AGenre == GS_Autre_Exclusion || AGenre == GS_ExclusionInternat || AGenre == GS_ExclusionDP;
}

// The number as the system writes a floating number: its shortest form, a decimal comma.
std::string NombreVisu(float AValeur) {
  // Seven significant digits suit a float: 3 gives "3" and 1.5 gives "1,5", without trailing
  // zeros.
  return Formater(KParametresFormatFrancais, "%.7g", {AValeur});
}

}  // namespace

void EnregistrerRequetesVisu_Sanction() {
  DeclarerChainesRessources(kTextesSanctionVisu);
}

const TypeSanction* TRequetesVisuSanction::Ligne(uint32_t ANumero) const {
  return LigneVisu(FSources.Sanctions, ANumero);
}

std::string TRequetesVisuSanction::DateDemandeSanction(uint32_t ANumero) const {
  const TypeSanction* sanction = Ligne(ANumero);
  return sanction ? DateSystemeVisu(sanction->DateDemande) : std::string();
}

std::string TRequetesVisuSanction::NatureSanction(uint32_t ANumero) const {
  const TypeSanction* sanction = Ligne(ANumero);
  if (!sanction) return {};
  // The sanction holds only the number of its nature, so the label needs a second lookup, which
  // can fail on its own.
  const TypeNatureSanction* nature = LigneVisu(FSources.Natures, sanction->NumeroNatureSanction);
  return nature ? nature->Libelle : std::string();
}

std::string TRequetesVisuSanction::CirconstancesSanction(uint32_t ANumero) const {
  const TypeSanction* sanction = Ligne(ANumero);
  return sanction ? sanction->Circonstances : std::string();
}

std::string TRequetesVisuSanction::DateDebutSanction(uint32_t ANumero, bool AAvecAnnee) const {
  const TypeSanction* sanction = Ligne(ANumero);
  return sanction ? DateCourteVisu(sanction->DateDebut, AAvecAnnee) : std::string();
}

std::string TRequetesVisuSanction::DateFinSanction(uint32_t ANumero, bool AAvecAnnee) const {
  const TypeSanction* sanction = Ligne(ANumero);
  return sanction ? DateCourteVisu(sanction->DateFin, AAvecAnnee) : std::string();
}

std::string TRequetesVisuSanction::DatesSanction(uint32_t ANumero, bool AAvecAnnee) const {
  const TypeSanction* sanction = Ligne(ANumero);
  // Both dates must be set, that is above 0; with one of them missing the whole text is empty
  // rather than half a range.
  if (!sanction || !(sanction->DateDebut > 0) || !(sanction->DateFin > 0)) return {};
  const std::string debut = DateCourteVisu(sanction->DateDebut, AAvecAnnee);
  // Different dates give the "du ... au ..." form, whatever the number of days says.
  if (sanction->DateDebut != sanction->DateFin)
    return Formater(TexteSanction(kSanctionDuAu),
                    {debut, DateCourteVisu(sanction->DateFin, AAvecAnnee)});
  // On a single day, only a length of exactly 0.5 names a half-day. The equality test is sound
  // because 0.5 has an exact float representation. With 0.5 and DemiJourneeDebut equal to
  // ApresMidi the text begins "l'après-midi du"; any other half-day value gives "le matin du".
  if (sanction->NombreDeJours != 0.5f) return Formater(TexteSanction(kSanctionLe), {debut});
  return Formater(TexteSanction(sanction->DemiJourneeDebut == ApresMidi ? kSanctionApresMidiDu
                                                                        : kSanctionMatinDu),
                  {debut});
}

std::string TRequetesVisuSanction::DureeNature(const TypeSanction& ASanction, float AJours) const {
  // A value of -1 or less asks for the sanction's own number of days, while 0 is a real length and
  // gives an empty text. Callers depend on that difference: DureeSanction passes -1 for the
  // sanction itself, then the suspended total, which may be 0.
  const float valeur = AJours > -1 ? AJours : ASanction.NombreDeJours;
  const TypeNatureSanction* nature = LigneVisu(FSources.Natures, ASanction.NumeroNatureSanction);
  if (!(valeur > 0) || !nature) return {};
  switch (nature->GenreSanction) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionTemporaireClasse:
    case GS_Autre_Exclusion:
    case GS_ExclusionDP:
      // The half-day has its own wording, "1/2 journée", and must be handled before the general
      // form, which would write "0,5 jour".
      if (valeur == 0.5f) return "1/2 " + TexteSanction(kSanctionDemiJournee);
      // The plural starts at 2, as in French: 1.5 gives "1,5 jour" and 2 gives "2 jours".
      return NombreVisu(valeur) + " " + TexteSanction(valeur >= 2 ? kSanctionJours : kSanctionJour);
    case GS_ExclusionInternat:
      return NombreVisu(valeur) + " " + TexteSanction(valeur >= 2 ? kSanctionNuits : kSanctionNuit);
    case GS_Responsabilisation:
      return NombreVisu(valeur) + " " +
             TexteSanction(valeur >= 1 ? kSanctionHeures : kSanctionHeure);
    default:
      return {};
  }
}

std::string TRequetesVisuSanction::DureeSanction(uint32_t ANumero) const {
  const TypeSanction* sanction = Ligne(ANumero);
  if (!sanction) return {};
  // The row is copied because a query runs between the two uses; both lengths are then computed
  // from the same values, whatever that query does to the row behind the pointer.
  const TypeSanction ligne = *sanction;
  const std::string propre = DureeNature(ligne, -1);
  // The suspended days of the earlier sanctions it takes up.
  float sursis = 0;
  FSources.RequetesSanctions.SanctionsPrecedentes(ANumero, sursis, false);
  // The suspended days are written in the unit of this sanction's nature. For an exclusion of 3
  // days that takes up 2, the result is "3 jours + 2 jours"; a total of 0 leaves "3 jours" alone.
  const std::string reprise = DureeNature(ligne, sursis);
  return reprise.empty() ? propre : Formater("%s + %s", {propre, reprise});
}

std::string TRequetesVisuSanction::SursisSanction(uint32_t ANumero, bool ACourt) const {
  const TypeSanction* sanction = Ligne(ANumero);
  if (!sanction) return {};
  // There is no default case: a value outside the four listed leaves the switch and gives an empty
  // text. ACourt matters only where nothing is suspended.
  switch (sanction->Sursis) {
    case GSU_SansSursis: {
      const TypeNatureSanction* nature =
          LigneVisu(FSources.Natures, sanction->NumeroNatureSanction);
      // "Aucun" appears only in the long form and for a temporary exclusion; other kinds, or a
      // missing nature, stay empty.
      return !ACourt && nature && EstExclusionTemporaireVisu(nature->GenreSanction)
                 ? TexteSanction(kSanctionAucun)
                 : std::string();
    }
    case GSU_SursisPartiel:
      return DureeNature(*sanction, sanction->DureeSursis);
    case GSU_SursisTotal:
      return TexteSanction(kSanctionTotal);
    case GSU_SursisLeve:
      return TexteSanction(kSanctionLeve);
  }
  return {};
}

// Follows the sanction to its pupil, then to the regime of the pupil's active schooling. Both
// results are cleared first, so a missing pupil or regime reads as no meal at all, whatever the
// caller's variables held.
void TRequetesVisuSanction::RepasDeSanction(const TypeSanction& ASanction, bool& AMidi,
                                            bool& ASoir) const {
  AMidi = false;
  ASoir = false;
  const TypeEleve* eleve = LigneVisu(FSources.Eleves, ASanction.NumeroEleve);
  if (!eleve) return;
  const uint32_t regime = eleve->ScolariteActive.NumeroRegimeEleve;
  // The row itself is not needed; the lookup only confirms that the regime exists before the table
  // is asked about its meals.
  if (!LigneVisu(FSources.Regimes, regime)) return;
  AMidi = FSources.Regimes.ARepasMidi(regime);
  ASoir = FSources.Regimes.ARepasSoir(regime);
}

std::string TRequetesVisuSanction::LibelleSanction(uint32_t ANumero, bool ACourt) const {
  const TypeSanction* sanction = Ligne(ANumero);
  if (!sanction) return {};
  const TypeNatureSanction* nature = LigneVisu(FSources.Natures, sanction->NumeroNatureSanction);
  if (!nature) return {};
  // Picks the short text or the one right after it: kSanctionEtabCourt gives "Étab. %s" and, plus
  // 1, "Exclusion de l'établissement %s". The sum is an integer, hence the cast back to the
  // enumeration.
  const auto selon = [&](TexteSanctionVisu ACourtTexte, const std::string& AArgument) {
    return Formater(
        TexteSanction(static_cast<TexteSanctionVisu>(ACourt ? ACourtTexte : ACourtTexte + 1)),
        {AArgument});
  };
  // The mask ignores the highest bit of the kind, so a kind with that bit set gets the same label
  // as without it.
  switch (nature->GenreSanction & 0x7F) {
    case GS_ExclusionTemporaireEtablissement:
      return selon(kSanctionEtabCourt, DatesSanction(ANumero, false));
    case GS_ExclusionTemporaireClasse:
      return selon(kSanctionClasseCourt, DatesSanction(ANumero, false));
    case GS_ExclusionDefinitive:
      // A definitive exclusion is described by its start date alone, with the year; its end date
      // is not consulted.
      return selon(kSanctionDefinitiveCourt, DateDebutSanction(ANumero, true));
    case GS_ExclusionInternat:
      return selon(kSanctionInternatCourt, DatesSanction(ANumero, false));
    case GS_Responsabilisation:
      return selon(kSanctionResponsabilisationCourt, DatesSanction(ANumero, false));
    case GS_ExclusionDP: {
      bool midi = false;
      bool soir = false;
      RepasDeSanction(*sanction, midi, soir);
      const std::string dates = DatesSanction(ANumero, false);
      // Both meals must be tested before each one alone, otherwise a pupil with lunch and dinner
      // would be labelled for lunch only.
      if (midi && soir) return selon(kSanctionMidiEtSoirCourt, dates);
      if (midi) return selon(kSanctionMidiCourt, dates);
      if (soir) return selon(kSanctionSoirCourt, dates);
      // Reached when the regime has neither meal or could not be found. The short form is the bare
      // dates, as no short template exists for this case.
      return ACourt ? dates : Formater(TexteSanction(kSanctionAucunRepasLong), {dates});
    }
    default:
      return {};
  }
}

}  // namespace calvane
