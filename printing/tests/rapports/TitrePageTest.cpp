/*
 * Exercises the title tags: their written form, how a list recognises them by kind and type, and
 * how a title text has its tags replaced by names, weeks, dates or a period label. A test double
 * overrides the virtual hooks that supply the texts, records the tags asked for and returns fixed
 * or echoed text, so the expected strings show which arguments reached a hook. The last tests
 * cover first-name initials and the reading and writing of the options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/rapports/UtilitaireMrv_ImpressionPageTitre.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

// Answers as the base would, and keeps which tags were asked for.
class TTitreEssai : public TOptionsTitreMrv {
 public:
  std::string RemplacerBaliseRessource(int32_t APosition, uint32_t ANumeroRessource,
                                       uint8_t /*AGenreRessource*/) override {
    // Recorded before the answer is chosen, so a test can check that a tag was asked for and that
    // an unused or repeated one caused no extra call.
    FDemandes.push_back(FBalisesTitre.TypeBaliseNumero(APosition));
    if (FBalisesTitre.TypeBaliseNumero(APosition) == BaliseImpNom)
      return "DUPONT" + std::to_string(ANumeroRessource);
    return "?";
  }
  std::vector<TypeImpBalise> FDemandes;
  std::string FPeriode;

 protected:
  std::string TexteDatesDomaine(const TypeDomaine& ADomaine, int32_t APremierJour,
                                int32_t ADernierJour, std::string_view AFormat) const override {
    // Echoes its arguments in the order format, domain, day range, as in "duau dd mmmm yyyy [2..3]
    // 0-4".
    return std::string(AFormat) + " " + ADomaine.ToString() + " " + std::to_string(APremierJour) +
           "-" + std::to_string(ADernierJour);
  }
  std::string TextePeriode(int32_t /*ANumeroPeriode*/) const override { return FPeriode; }
};

std::string Remplacer(TTitreEssai& ATitre, const TypeDomaine& ADomaine, int32_t ALongueur = 0) {
  std::string titre;
  // The 7 shows up in DUPONT7 and the days 0 and 4 in the echoed dates; ALongueur selects the date
  // format, mmmm yyyy for 0 and mmm yy for 1.
  ATitre.RemplacerBalises(7, 0, ADomaine, 1, 0, 4, ALongueur, titre);
  return titre;
}

TEST(BaliseTexteTest, UneOccurenceAuDelaDeUnSEcritEntreParentheses) {
  EXPECT_EQ(TBalise(0, " Nom ", "", 0, "x").GetTexteBalise(), "<<Nom>>");
  // Occurrences 0 and 1 are written alike; the number appears from 2 on.
  EXPECT_EQ(TBalise(0, "Nom", "", 1, "x").GetTexteBalise(), "<<Nom>>");
  EXPECT_EQ(TBalise(0, "Nom", "", 2, "x").GetTexteBalise(), "<<Nom(2)>>");
}

TEST(ImpBaliseListeTest, LeMotNomEstLaBaliseDuNomJamaisCelleDeLObjet) {
  TImpBaliseListe liste;
  liste.Add(GenreSalleImp, BaliseImpNomObjet);
  liste.Add(GenreIndifferentImp, BaliseImpSemaine);
  liste.Add(GenreEleveImp, BaliseImpPrenom);
  liste.Add(GenreSalleImp, BaliseImpPrenom);
  EXPECT_EQ(liste.TexteBaliseNumero(0), "<<Nom>>");
  // The entry was added as BaliseImpNomObjet yet reads back as BaliseImpNom, the type that the
  // written word Nom stands for.
  EXPECT_EQ(liste.TypeBaliseNumero(0), BaliseImpNom);
  EXPECT_EQ(liste.GenreBaliseNumero(0), GenreSalleImp);
  EXPECT_EQ(liste.TexteGenreNumero(1), "x");
  EXPECT_EQ(liste.GenreBaliseNumero(1), GenreIndifferentImp);
  EXPECT_EQ(liste.TypeBaliseNumero(1), BaliseImpSemaine);
  EXPECT_EQ(liste.TexteGenreNumero(2), "Elèves");
  EXPECT_EQ(liste.TypeBaliseNumero(2), BaliseImpPrenom);
  // A room has no first name: the tag is not recognised as one.
  EXPECT_EQ(liste.TypeBaliseNumero(3), BaliseImpAbreviation);
  EXPECT_EQ(TImpBaliseListe::GetTexteBaliseType(BaliseImpDate), "<<Date (du ... au ...)>>");
}

TEST(TitrePageTest, LeNomEtLaDateSontRemplacesEtUneBaliseAbsenteNestPasCalculee) {
  TTitreEssai titre;
  titre.FBalisesTitre.Add(GenreProfesseurImp, BaliseImpNom);
  titre.FBalisesTitre.Add(GenreProfesseurImp, BaliseImpCivilite);
  titre.FBalisesTitre.Add(GenreDomaineImp, BaliseImpDate);
  titre.FTexteTitre = "<<Nom>> : <<Date (du ... au ...)>>";
  TypeDomaine domaine;
  domaine.AjouterIntervalle(2, 3);
  EXPECT_EQ(Remplacer(titre, domaine), "DUPONT7 : duau dd mmmm yyyy [2..3] 0-4");
  // BaliseImpCivilite was registered but does not occur in the text, so it is not asked for; the
  // date goes through TexteDatesDomaine and leaves no trace in this list.
  EXPECT_EQ(titre.FDemandes, std::vector<TypeImpBalise>{BaliseImpNom});
  EXPECT_TRUE(titre.FAvecNomDansTitre);
  EXPECT_TRUE(titre.FAvecDateDansTitre);
  // The result goes to a separate string; the template keeps its tags and can be used again.
  EXPECT_EQ(titre.FTexteTitre, "<<Nom>> : <<Date (du ... au ...)>>");
}

TEST(TitrePageTest, UneBaliseRepeteeEstRemplaceePartout) {
  TTitreEssai titre;
  titre.FBalisesTitre.Add(GenreProfesseurImp, BaliseImpNom);
  titre.FTexteTitre = "<<Nom>>/<<Nom>>/<<nom>>";
  // Matching is case-sensitive, so the lower-case tag stays as typed. One lookup serves both of
  // the others, hence the single request below.
  EXPECT_EQ(Remplacer(titre, TypeDomaine()), "DUPONT7/DUPONT7/<<nom>>");
  EXPECT_EQ(titre.FDemandes.size(), 1u);
}

TEST(TitrePageTest, LesSemainesSEcriventSansCrochets) {
  TTitreEssai titre;
  titre.FBalisesTitre.Add(GenreDomaineImp, BaliseImpSemaine);
  titre.FTexteTitre = "Semaines <<Semaine>>";
  TypeDomaine domaine;
  domaine.AjouterIntervalle(1, 4);
  domaine.AjouterSemaine(6);
  // ToString puts brackets around a domain, as the dates above show with [2..3]; the week tag must
  // give the bare list, and an empty domain gives an empty text.
  EXPECT_EQ(Remplacer(titre, domaine), "Semaines 1..4,6");
  EXPECT_EQ(titre.TexteSemaines(TypeDomaine()), "");
}

TEST(TitrePageTest, AvecLaPeriodeOfferteLaDateSEfface) {
  struct TCas {
    bool FPeriodeActif;
    std::string FPeriode;
    std::string FAttendu;
  };
  // FPeriodeActif decides which of the two tags gives text: when true the date tag is emptied,
  // when false the period tag is. The label's outer spaces are dropped, as the padded first case
  // shows.
  const std::vector<TCas> cas = {
      {true, " 1er trimestre ", "[1er trimestre] []"},
      {false, "1er trimestre", "[] [duau dd mmm yy [5] 0-4]"},
      // No label: the period tag falls back on the dates, the date tag stays empty.
      {true, "", "[duau dd mmm yy [5] 0-4] []"},
  };
  for (const TCas& unCas : cas) {
    TTitreEssai titre;
    titre.FAvecPeriodeActif = unCas.FPeriodeActif;
    titre.FPeriode = unCas.FPeriode;
    titre.FBalisesTitre.Add(GenreDomaineImp, BaliseImpPeriode);
    titre.FBalisesTitre.Add(GenreDomaineImp, BaliseImpDate);
    titre.FTexteTitre = "[<<Période>>] [<<Date (du ... au ...)>>]";
    TypeDomaine domaine;
    domaine.AjouterSemaine(5);
    EXPECT_EQ(Remplacer(titre, domaine, 1), unCas.FAttendu) << unCas.FPeriode;
  }
}

TEST(TitrePageTest, LesInitialesDuPrenom) {
  EXPECT_EQ(TOptionsTitreMrv::InitialesPrenom("Jean-Pierre"), "J.-P.");
  // The first name stops at the space, so Marc adds nothing, while both halves of a hyphenated
  // name give a capital initial.
  EXPECT_EQ(TOptionsTitreMrv::InitialesPrenom("jean-pierre Marc"), "J.-P.");
  // In UTF-8 this initial takes two bytes: taking one would cut the letter, and the capital must
  // keep its accent.
  EXPECT_EQ(TOptionsTitreMrv::InitialesPrenom("élodie"), "É.");
  EXPECT_EQ(TOptionsTitreMrv::InitialesPrenom(""), "");
}

TEST(TitrePageTest, LesOptionsSansTexteGardentLeTitre) {
  TOptionsTitreMrv titre;
  titre.FTexteTitre = "<<Nom>>";
  titre.FAvecTexteTitreInitialise = true;
  TProprietes props;
  // Another key is present but no title text, so LireProps must take the switch, leave the title
  // as it was and reset FAvecTexteTitreInitialise to false.
  props.Ajouter("AvecReglette", true);
  titre.LireProps(props);
  EXPECT_EQ(titre.FTexteTitre, "<<Nom>>");
  EXPECT_FALSE(titre.FAvecTexteTitreInitialise);
  EXPECT_TRUE(titre.FAvecReglette);

  titre.FTexteTitre = "Emploi du temps <<Nom>>";
  titre.FAvecSemaineSurReglette = true;
  TProprietes ecrites;
  titre.EcrireProps(ecrites);
  TOptionsTitreMrv relu;
  relu.LireProps(ecrites);
  EXPECT_EQ(relu.FTexteTitre, "Emploi du temps <<Nom>>");
  // EcrireProps stored the text, so reading it back raises the flag that the first half saw
  // cleared.
  EXPECT_TRUE(relu.FAvecTexteTitreInitialise);
  EXPECT_TRUE(relu.FAvecReglette);
  EXPECT_TRUE(relu.FAvecSemaineSurReglette);
}

}  // namespace
}  // namespace calvane
