/*
 * Holds the options of a printed title and turns its text, which contains tags, into the final
 * title. RemplacerBalises copies the text, has Analyse note which tags are present, then replaces
 * each tag in list order. Tags of the period kind go through RemplacementDomaine, the others
 * through RemplacerBaliseRessource. The presence flags are shared state: the text of one tag can
 * depend on whether another is in the title.
 */
#include "printing/rapports/UtilitaireMrv_ImpressionPageTitre.h"

#include <vector>

#include "foundation/texte/Chaine.h"
#include "platform/texte/Casse.h"
#include "platform/texte/Utf.h"
#include "printing/moteur/LiaisonProprietes.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// The search resumes after the inserted value, so a value that contains the tag is not replaced
// again and the loop ends. ABalise must not be empty, since an empty text is found at every
// position.
void RemplacerPartout(std::string& ATexte, std::string_view ABalise, std::string_view AValeur) {
  size_t position = ATexte.find(ABalise);
  while (position != std::string::npos) {
    ATexte.replace(position, ABalise.size(), AValeur);
    position = ATexte.find(ABalise, position + AValeur.size());
  }
}

}  // namespace

void TOptionsTitreMrv::LireProps(const TProprietes& AProps) {
  // Noted before the binding, because afterwards FTexteTitre no longer tells a stored title from
  // one that was already there.
  FAvecTexteTitreInitialise = AProps.ProprieteExiste("TexteTitre");
  const TLiaisonProprietes liaison = TLiaisonProprietes::Lecture(AProps);
  liaison.Lier("TexteTitre", FTexteTitre);
  liaison.LierBooleen("AvecReglette", FAvecReglette);
  liaison.LierBooleen("AvecDateSurReglette", FAvecDateSurReglette);
  liaison.LierBooleen("AvecSemaineSurReglette", FAvecSemaineSurReglette);
}

// Uses the same four names as LireProps. FAvecTexteTitreInitialise is not written, since the
// presence of "TexteTitre" is enough to work it out again.
void TOptionsTitreMrv::EcrireProps(TProprietes& AProps) const {
  AProps.Ajouter("TexteTitre", FTexteTitre);
  AProps.Ajouter("AvecReglette", FAvecReglette);
  AProps.Ajouter("AvecDateSurReglette", FAvecDateSurReglette);
  AProps.Ajouter("AvecSemaineSurReglette", FAvecSemaineSurReglette);
}

void TOptionsTitreMrv::GetEtatReglette(bool& AAvecReglette, bool& AAvecRegletteActif) const {
  AAvecReglette = FAvecReglette;
  AAvecRegletteActif = FAvecRegletteActif;
}

// Updates only the flags whose tag is in FBalisesTitre; the flag of a tag that is not offered
// keeps its earlier value.
void TOptionsTitreMrv::Analyse() {
  for (int32_t position = 0; position < FBalisesTitre.GetNombreDeBalises(); ++position) {
    const bool present = FBalisesTitre.EstTexteBaliseNumeroPresent(position, FTexteTitre);
    switch (FBalisesTitre.TypeBaliseNumero(position)) {
      case BaliseImpNom:
      case BaliseImpNomObjet:
        FAvecNomDansTitre = present;
        break;
      case BaliseImpDate:
        FAvecDateDansTitre = present;
        break;
      case BaliseImpJour:
        FAvecJourDansTitre = present;
        break;
      case BaliseImpPeriode:
        FAvecPeriodeDansTitre = present;
        break;
      case BaliseImpQuinzaine:
        FAvecQuinzaineDansTitre = present;
        break;
      case BaliseImpSemaine:
        FAvecSemaineDansTitre = present;
        break;
      default:
        break;
    }
  }
}

void TOptionsTitreMrv::RemplacerBalises(uint32_t ANumeroRessource, uint8_t AGenreRessource,
                                        const TypeDomaine& ADomaine, int32_t ANumeroPeriode,
                                        int32_t APremierJour, int32_t ADernierJour,
                                        int32_t ALongueurLibelles, std::string& ATitre) {
  // FTexteTitre stays intact as the model, so the same options can produce a title for one
  // resource after another. Whatever ATitre held is overwritten.
  ATitre = FTexteTitre;
  // Must run before the loop: RemplacementDomaine reads the period and date flags that it sets.
  Analyse();
  for (int32_t position = 0; position < FBalisesTitre.GetNombreDeBalises(); ++position) {
    const std::string balise = FBalisesTitre.TexteBaliseNumero(position);
    // A tag the title does not hold is not computed: its text may cost a base query.
    if (ATitre.find(balise) == std::string::npos) continue;
    // Texts of the period kind depend on the weeks, days and period passed in; the other kinds
    // depend on the resource.
    const std::string valeur =
        FBalisesTitre.GenreBaliseNumero(position) == GenreDomaineImp
            ? RemplacementDomaine(FBalisesTitre.TypeBaliseNumero(position), ADomaine,
                                  ANumeroPeriode, APremierJour, ADernierJour, ALongueurLibelles)
            : RemplacerBaliseRessource(position, ANumeroRessource, AGenreRessource);
    // Replaces every occurrence at once. If two tags of the list share the same text, the first
    // one supplies the value and the second finds nothing left to replace.
    RemplacerPartout(ATitre, balise, valeur);
  }
}

std::string TOptionsTitreMrv::RemplacementDomaine(TypeImpBalise AType, const TypeDomaine& ADomaine,
                                                  int32_t ANumeroPeriode, int32_t APremierJour,
                                                  int32_t ADernierJour,
                                                  int32_t ALongueurLibelles) const {
  // A lambda, so that the dates are worked out only in the branches that use them.
  const auto dates = [&] {
    return TexteDatesDomaine(ADomaine, APremierJour, ADernierJour,
                             FormatDateTitre(ALongueurLibelles));
  };
  switch (AType) {
    case BaliseImpDate:
    case BaliseImpDateSession:
      // The period already tells the dates.
      if (FAvecPeriodeDansTitre && FAvecPeriodeActif) return {};
      return dates();
    case BaliseImpPeriode: {
      if (!FAvecPeriodeActif) return {};
      std::string texte(SansBlancs(TextePeriode(ANumeroPeriode)));
      // The date tag gives nothing when an active period is in the title, so a blank period text
      // would leave the title without dates. They are put in the period's place here, provided the
      // title asked for a date.
      if (texte.empty() && FAvecDateDansTitre) texte = dates();
      return texte;
    }
    case BaliseImpQuinzaine:
      if (!FAvecQuinzaineActif) return {};
      return std::string(SansBlancs(TexteQuinzaine(ADomaine, ANumeroPeriode)));
    case BaliseImpSemaine:
      return TexteSemaines(ADomaine);
    default:
      return {};
  }
}

std::string TOptionsTitreMrv::RemplacerBaliseRessource(int32_t /*APosition*/,
                                                       uint32_t /*ANumeroRessource*/,
                                                       uint8_t /*AGenreRessource*/) {
  return {};
}

std::string TOptionsTitreMrv::TexteSemaines(const TypeDomaine& ADomaine) const {
  const std::string texte = ADomaine.ToString();
  // Drops the first and last characters of the domain's text: five characters give the middle
  // three, and two give an empty string. An empty text would make substr throw.
  return texte.substr(1, texte.size() - 2);
}

// Lengths 1 and 2 shorten the month and use a two-digit year; any other value, 0 included, gives
// the long form.
std::string TOptionsTitreMrv::FormatDateTitre(int32_t ALongueurLibelles) {
  switch (ALongueurLibelles) {
    case 1:
      return "duau dd mmm yy";
    case 2:
      return "duau dd mm yy";
    default:
      return "duau dd mmmm yyyy";
  }
}

std::string TOptionsTitreMrv::InitialesPrenom(std::string_view APrenom) {
  const std::string prenom(SansBlancs(APrenom));
  // Only the first word counts: "jean-pierre marie" gives "J.-P.", with nothing for "marie".
  const std::string premierMot = ChaineDecouper(prenom, " ", 2).front();
  std::vector<std::string> initiales;
  for (const std::string& partie : ChaineDecouper(premierMot, "-")) {
    // A doubled or trailing hyphen leaves an empty part, which has no initial: "jean-" gives "J.".
    if (partie.empty()) continue;
    size_t position = 0;
    // Reads a whole code point, as the first letter may take several bytes in UTF-8: "élodie"
    // gives "É.", where a single byte would be invalid text.
    const char32_t initiale = LirePointDeCode(partie, position);
    initiales.push_back(PointDeCodeEnUtf8(PointDeCodeEnMajuscule(initiale)) + ".");
  }
  return ChaineJoindre("-", initiales);
}

std::string TOptionsTitreMrv::TexteDatesDomaine(const TypeDomaine& /*ADomaine*/,
                                                int32_t /*APremierJour*/, int32_t /*ADernierJour*/,
                                                std::string_view /*AFormat*/) const {
  return {};
}

// The empty text sends RemplacementDomaine to its fallback on the dates when the title has a date
// tag.
std::string TOptionsTitreMrv::TextePeriode(int32_t /*ANumeroPeriode*/) const {
  return {};
}

// An empty text makes the fortnight tag disappear from the title, as the tag is replaced by
// nothing.
std::string TOptionsTitreMrv::TexteQuinzaine(const TypeDomaine& /*ADomaine*/,
                                             int32_t /*ANumeroPeriode*/) const {
  return {};
}

}  // namespace calvane
