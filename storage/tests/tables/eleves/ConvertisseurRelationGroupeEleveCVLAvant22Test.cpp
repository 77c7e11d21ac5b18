/*
 * Checks how group memberships stored by CALVANE 21 are taken over: rows of kind Groupe do not
 * become relation rows but are handed to a converter, which keeps them as date intervals per pupil
 * and group. Executer later assigns the pupils through a services interface, replaced here by a
 * class that records calls and refuses chosen intervals. The tests follow this path from
 * registration and reading to the calls and the error tree. Services must be set before Executer,
 * otherwise it changes nothing.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/ConvertisseurRelationGroupeEleveCVLAvant22.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// 1 Sep, 3 Sep, 30 Sep, 1 Oct, 31 Oct 2025; 4 Jul 2026.
constexpr TDateTime kGr1Sep = 45901, kGr3Sep = 45903, kGr30Sep = 45930, kGr1Oct = 45931,
                    kGr31Oct = 45961, kGr4Jul = 46207;

// Only the pupil relation table is asked for; the converter comes with it when product and version
// call for one.
TBaseEtImage ImageGroupesEleves(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RELATIONRESSOURCEELEVE")});
}

// A year 3 Sep–4 Jul; a group of Ident 701 (number 1); pupils of Idents 601
// (entered 1 Sep) and 602 (entered 1 Oct), numbers 1 and 2.
void RemplirGroupesEleves(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  auto& annee = ParametresDeBase<TParametresAnnee>(base);
  // The year opens two days after pupil 1's entry date, so intervals starting on 1 Sep must be cut
  // to 3 Sep.
  annee.SetPremiereDate(kGr3Sep);
  annee.SetDerniereDate(kGr4Jul);
  auto& groupes = base.Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.Ident = 701;
  groupe.NomCALVANE = "G1";
  ASSERT_EQ(groupes.TCustomXi::Creer(&groupe), 1u);
  // Stored rows name their group by kind and Ident; this lets Ident 701 be searched among the
  // groups.
  base.AssocParGenre().Associer(&InfoType<TypeGenreRessource>(), Groupe, &groupes);
  auto& eleves = base.Table<TXiEleve>();
  uint32_t ident = 601;
  // The first turn creates pupil 601, present all year, and the second 602, who enters on 1 Oct
  // and so has no valid day in September.
  for (TDateTime entree : {kGr1Sep, kGr1Oct}) {
    TypeEleve eleve = eleves.NouvelArticle();
    eleve.Ident = ident;
    eleve.Nom = "E" + std::to_string(ident);
    eleve.DateEntreeEtablissement = entree;
    ASSERT_NE(eleves.TCustomXi::Creer(&eleve), 0u);
    ++ident;
  }
}

// Records the calls; refuses the intervals it is told to, the first time or
// always; answers the dates it accepted as the pupil's dates in the group.
class TServicesGroupesElevesEssai : public IServicesGroupesElevesAvant22 {
 public:
  // Calls in the order received, arguments included; the tests compare the whole list, so an extra
  // or misplaced call fails.
  std::vector<std::string> Appels;
  // Intervals (start) refused on the first try / on every try.
  std::set<TDateTime> RefusesUneFois;
  // Holds start dates and is never emptied, so the retry after FairePlace is refused too.
  std::set<TDateTime> RefusesToujours;
  // Accepted intervals per (pupil, group).
  std::map<std::pair<uint32_t, uint32_t>, TTableauIntervalDateTime> Acceptes;

  void PreparerEmploiDuTemps(TRef<IErreur>&) override { Appels.push_back("Preparer"); }
  void AffecterLEleveAuGroupeEntreLesDates(uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
                                           TDateTime ADateDebut, TDateTime ADateFin) override {
    // Logged before any refusal, so a refused attempt appears in the list as well as its retry.
    Appels.push_back("Affecter " + std::to_string(ANumeroEleve) + " " +
                     std::to_string(ANumeroGroupe) + " " + std::to_string(int(ADateDebut)) + "-" +
                     std::to_string(int(ADateFin)));
    if (RefusesToujours.count(ADateDebut)) throw std::runtime_error("refus");
    // erase returns 1 and removes the date on the first attempt, then 0 on the next, which lets
    // the retry through.
    if (RefusesUneFois.erase(ADateDebut)) throw std::runtime_error("refus");
    // Reached only when nothing was thrown, so refused intervals are never counted as the pupil's
    // dates.
    Acceptes[{ANumeroEleve, ANumeroGroupe}].push_back({ADateDebut, ADateFin});
  }
  // Frees nothing and reports no error; whether the retry succeeds depends only on the two refusal
  // sets.
  TRef<IErreur> FairePlace(TConvertisseurRelationGroupeEleveCVLAvant22&, uint32_t ANumeroEleve,
                           uint32_t, const TypeIntervalDateTime& AInterval) override {
    Appels.push_back("FairePlace " + std::to_string(ANumeroEleve) + " " +
                     std::to_string(int(AInterval.DateDebut)));
    return {};
  }
  TTableauIntervalDateTime DatesEleveDansGroupe(uint32_t ANumeroEleve,
                                                uint32_t ANumeroGroupe) override {
    // A pair without accepted intervals gives an empty list. This is what sets the totally
    // incompatible case, with nothing accepted, apart from the partial one, with one interval of
    // two.
    return Acceptes[{ANumeroEleve, ANumeroGroupe}];
  }
  void ActualiserGenreNotation(uint32_t ANumeroGroupe) override {
    Appels.push_back("GenreNotation " + std::to_string(ANumeroGroupe));
  }
  void TerminerEmploiDuTemps() override { Appels.push_back("Terminer"); }
};

// Returns null when the image has no converters or none of this type under that name, so callers
// check it first. The pointer is only borrowed from the image.
TConvertisseurRelationGroupeEleveCVLAvant22* ConvertisseurGroupes(TBaseEtImage& AImage) {
  TDictionnaireConvertisseurs* convertisseurs = AImage.Ruz->Convertisseurs();
  if (!convertisseurs) return nullptr;
  return dynamic_cast<TConvertisseurRelationGroupeEleveCVLAvant22*>(
      convertisseurs->Get(kNomConvertisseurGroupesRelationRessourceEleve));
}

struct TCasEnregistrementConvertisseurGroupes {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Present;
};

class EnregistrementConvertisseurGroupes
    : public testing::TestWithParam<TCasEnregistrementConvertisseurGroupes> {};

TEST_P(EnregistrementConvertisseurGroupes, SelonProduitEtVersion) {
  const TCasEnregistrementConvertisseurGroupes& cas = GetParam();
  TBaseEtImage image = ImageGroupesEleves(cas.Version, cas.Produit);
  EXPECT_EQ(ConvertisseurGroupes(image) != nullptr, cas.Present);
}

// CALVANE has the converter throughout 21 but not at {22}. As a shorter version sorts below its
// longer forms, {22} is the lowest version of 22, and testing it pins the limit more tightly than
// {22, 0, 0, 0} would. The other products lack it even at 21.
INSTANTIATE_TEST_SUITE_P(
    Cas, EnregistrementConvertisseurGroupes,
    testing::Values(
        TCasEnregistrementConvertisseurGroupes{"Calvane21", PQS_CALVANE, {21, 0, 0, 0}, true},
        TCasEnregistrementConvertisseurGroupes{"Calvane21_9", PQS_CALVANE, {21, 9, 0, 0}, true},
        TCasEnregistrementConvertisseurGroupes{"Calvane22", PQS_CALVANE, {22}, false},
        TCasEnregistrementConvertisseurGroupes{"Zav21", PQS_ZAV, {21, 0, 0, 0}, false},
        TCasEnregistrementConvertisseurGroupes{"Morvex21", PQS_MORVEX, {21, 0, 0, 0}, false}),
    [](const testing::TestParamInfo<TCasEnregistrementConvertisseurGroupes>& AInfo) {
      return AInfo.param.Nom;
    });

const Octets kArTiGroupesEleves{'A', 'r', 'T', 'i'};

// Ident, kind, group, pupil, start and end: 4+1+4+4+8+8 = 29 bytes. The dates are copied as raw
// 8-byte values because they may carry a time of day in their fraction.
Octets LigneGroupeEleve(uint32_t AIdent, uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  Octets debut(8), fin(8);
  std::memcpy(debut.data(), &ADebut, 8);
  std::memcpy(fin.data(), &AFin, 8);
  return Entier(static_cast<int32_t>(AIdent)) + Octets{Groupe} + Entier(701) +
         Entier(static_cast<int32_t>(AEleve)) + debut + fin;
}

TEST(ConvertisseurGroupesEleves, LesLignesDeGroupeVontAuConvertisseurSansDevenirDesLignes) {
  TBaseEtImage image = ImageGroupesEleves({21, 0, 0, 0}, PQS_CALVANE);
  RemplirGroupesEleves(image);
  // With a time of day; then a reversed interval, which never reaches it.
  const Octets bloc = Entier(3) + Entier(2) + kArTiGroupesEleves +
                      LigneGroupeEleve(1, 601, kGr3Sep + 0.5, kGr30Sep + 0.25) +
                      kArTiGroupesEleves + LigneGroupeEleve(2, 602, kGr31Oct, kGr1Oct);
  // Reading only collects the intervals; Executer is not called here, so no assignment takes
  // place.
  const TRef<IErreur> erreur =
      image.LireBloc("RELATIONRESSOURCEELEVE", std::string(bloc.begin(), bloc.end()));
  EXPECT_FALSE(erreur) << Messages(erreur);
  // The block holds two rows, yet the table stays empty, because both are of kind Groupe.
  EXPECT_EQ(image.Base->Table<TXiRelationRessourceEleve>().NombreArticles(), 0u);
  TConvertisseurRelationGroupeEleveCVLAvant22* convertisseur = ConvertisseurGroupes(image);
  ASSERT_NE(convertisseur, nullptr);
  // Pupil 2 is absent: the interval from 31 Oct to 1 Oct was dropped, and without an error.
  EXPECT_EQ(convertisseur->Liste().NumerosEleves(), (std::set<uint32_t>{1}));
  const TTableauIntervalDateTime dates =
      convertisseur->Liste().DatesDeLEleveDansLeGroupe(*image.Base, 1, 1);
  ASSERT_EQ(dates.size(), 1u);
  // The time of day is gone: 45903.5 became 45903 and 45930.25 became 45930.
  EXPECT_EQ(dates[0], (TypeIntervalDateTime{kGr3Sep, kGr30Sep}));
}

// Lues are the intervals given to the converter, in that order. Appels lists only the calls
// specific to the case; those common to all cases are added by the test.
struct TCasAdhesionGroupe {
  const char* Nom;
  uint32_t Eleve;
  std::vector<TypeIntervalDateTime> Lues;
  std::set<TDateTime> RefusesUneFois;
  std::set<TDateTime> RefusesToujours;
  std::vector<std::string> Appels;
  const char* Message;  // null: no error
};

class AdhesionsGroupes : public testing::TestWithParam<TCasAdhesionGroupe> {};

TEST_P(AdhesionsGroupes, AppelsEtErreurs) {
  const TCasAdhesionGroupe& cas = GetParam();
  TBaseEtImage image = ImageGroupesEleves({21, 0, 0, 0}, PQS_CALVANE);
  RemplirGroupesEleves(image);
  TServicesGroupesElevesEssai services;
  // Copied into the services, which use up this set during the run; the case itself stays
  // unchanged.
  services.RefusesUneFois = cas.RefusesUneFois;
  services.RefusesToujours = cas.RefusesToujours;
  TConvertisseurRelationGroupeEleveCVLAvant22* convertisseur = ConvertisseurGroupes(image);
  ASSERT_NE(convertisseur, nullptr);
  // Passed by address, so services must stay alive until Executer has finished.
  convertisseur->SetServices(&services);
  for (const TypeIntervalDateTime& lue : cas.Lues)
    convertisseur->AjouterDatesGroupe(cas.Eleve, 1, lue.DateDebut, lue.DateFin);
  TRef<IErreur> erreur;
  convertisseur->Executer(erreur);
  // The frame is the same in every case: preparation first, then the group's grading kind and the
  // closing call, even when no assignment succeeded.
  std::vector<std::string> attendus = {"Preparer"};
  attendus.insert(attendus.end(), cas.Appels.begin(), cas.Appels.end());
  attendus.push_back("GenreNotation 1");
  attendus.push_back("Terminer");
  EXPECT_EQ(services.Appels, attendus);
  if (!cas.Message) {
    EXPECT_FALSE(erreur) << Messages(erreur);
    return;
  }
  ASSERT_TRUE(erreur);
  // The root of the tree carries the heading; the reason itself lies somewhere below it.
  EXPECT_EQ(erreur->GetMessage(), convertisseur->Entete());
  const std::string texte = Messages(erreur);
  EXPECT_NE(texte.find("**** PB AJOUT ELEVES AUX GROUPES"), std::string::npos) << texte;
  // Searches the tree for a node whose message is exactly the expected one, which a search in the
  // joined text would not prove. Results that are not errors are skipped. It is a std::function
  // because the lambda must call itself by name.
  std::function<bool(const TRef<IErreur>&)> contient = [&](const TRef<IErreur>& ANoeud) {
    if (ANoeud->GetMessage() == cas.Message) return true;
    for (const auto& fille : ANoeud->GetTousLesResultats())
      if (auto noeud = Interroger<IErreur>(fille); noeud && contient(noeud)) return true;
    return false;
  };
  EXPECT_TRUE(contient(erreur)) << texte;
}

// Pupil 1, group 1, 3 Sep to 30 Sep, in the form the services log it.
const std::string kAffecterSep = "Affecter 1 1 45903-45930";
const std::string kAffecterSepOct = "Affecter 1 1 45903-45961";

// In the first case October comes before September: the start is cut from 45901 to 45903, and
// since 45930 and 45931 are consecutive days, one call covers 45903-45961. In the last case the
// second interval starts at 45931 + 10 = 45941, so the gap keeps two separate calls. A refused
// interval gets one FairePlace and one retry, and an error only if the retry fails.
INSTANTIATE_TEST_SUITE_P(
    Cas, AdhesionsGroupes,
    testing::Values(
        TCasAdhesionGroupe{"DeuxMoisFusionnes",
                           1,
                           {{kGr1Oct, kGr31Oct}, {kGr1Sep, kGr30Sep}},
                           {},
                           {},
                           {kAffecterSepOct},
                           nullptr},
        // Pupil 2 entered on 1 Oct: nothing is left of September.
        TCasAdhesionGroupe{"AvantLEntree",
                           2,
                           {{kGr3Sep, kGr30Sep}},
                           {},
                           {},
                           {},
                           "Elève non présent dans l'établissement pour ses dates de groupe, ou "
                           "dates de groupe incohérentes"},
        TCasAdhesionGroupe{"PlaceFaitePuisAcceptee",
                           1,
                           {{kGr3Sep, kGr30Sep}},
                           {kGr3Sep},
                           {},
                           {kAffecterSep, "FairePlace 1 45903", kAffecterSep},
                           nullptr},
        TCasAdhesionGroupe{"TotalementIncompatible",
                           1,
                           {{kGr3Sep, kGr30Sep}},
                           {},
                           {kGr3Sep},
                           {kAffecterSep, "FairePlace 1 45903", kAffecterSep},
                           "L'ZAV de l'élève est totalement incompatible avec celui du groupe (à "
                           "voir car on aurait du annuler ou supprimer les cours)"},
        TCasAdhesionGroupe{"PartiellementIncompatible",
                           1,
                           {{kGr3Sep, kGr30Sep}, {kGr1Oct + 10, kGr31Oct}},
                           {},
                           {kGr1Oct + 10},
                           {kAffecterSep, "Affecter 1 1 45941-45961", "FairePlace 1 45941",
                            "Affecter 1 1 45941-45961"},
                           "L'ZAV de l'élève est partiellement incompatible avec celui du groupe "
                           "(à voir car on aurait du annuler ou supprimer les cours)"}),
    [](const testing::TestParamInfo<TCasAdhesionGroupe>& AInfo) { return AInfo.param.Nom; });

// Erreurs is how many errors are raised, Chainees how many of them remain attached to the parent.
struct TCasEnteteGroupes {
  const char* Nom;
  int32_t Erreurs;
  int32_t Chainees;
  const char* Entete;
};

class EntetesGroupes : public testing::TestWithParam<TCasEnteteGroupes> {};

TEST_P(EntetesGroupes, AuPlus300Detaillees) {
  const TCasEnteteGroupes& cas = GetParam();
  // No reference rows are needed, as errors are added directly and nothing is converted.
  TBaseEtImage image = ImageGroupesEleves({21, 0, 0, 0}, PQS_CALVANE);
  TConvertisseurRelationGroupeEleveCVLAvant22* convertisseur = ConvertisseurGroupes(image);
  ASSERT_NE(convertisseur, nullptr);
  TRef<IErreur> parent;
  // The parent starts empty and is created by the first error; the later ones are attached to it.
  for (int32_t rang = 0; rang < cas.Erreurs; ++rang)
    convertisseur->AjouterErreurConversion("e" + std::to_string(rang), parent, "parent");
  ASSERT_TRUE(parent);
  EXPECT_EQ(static_cast<int32_t>(parent->GetTousLesResultats().size()), cas.Chainees);
  // The counter keeps rising past the limit, so the heading can give the true total.
  EXPECT_EQ(convertisseur->NombreErreurs(), cas.Erreurs);
  EXPECT_EQ(convertisseur->Entete(), cas.Entete);
}

// 300 is the last count with the plain heading. At 301 one error is counted but not attached, and
// the heading changes to an extract, 300 / 301.
INSTANTIATE_TEST_SUITE_P(
    Cas, EntetesGroupes,
    testing::Values(
        TCasEnteteGroupes{"Une", 1, 1,
                          "******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVECVLAVANT22 (1) "},
        TCasEnteteGroupes{"Trois300", 300, 300,
                          "******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVECVLAVANT22 (300) "},
        TCasEnteteGroupes{"Trois301", 301, 300,
                          "******\r\nExtrait des erreurs "
                          "TCONVERTISSEURRELATIONGROUPEELEVECVLAVANT22 (300 / 301) "}),
    [](const testing::TestParamInfo<TCasEnteteGroupes>& AInfo) { return AInfo.param.Nom; });

TEST(ConvertisseurGroupesEleves, SansServicesRienNeChange) {
  TBaseEtImage image = ImageGroupesEleves({21, 0, 0, 0}, PQS_CALVANE);
  RemplirGroupesEleves(image);
  TConvertisseurRelationGroupeEleveCVLAvant22* convertisseur = ConvertisseurGroupes(image);
  ASSERT_NE(convertisseur, nullptr);
  convertisseur->AjouterDatesGroupe(1, 1, kGr3Sep, kGr30Sep);
  TRef<IErreur> erreur;
  // SetServices was not called, so there is nobody to carry out the assignment: no error is
  // raised, and the interval added above stays in the list.
  convertisseur->Executer(erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(convertisseur->Liste().NumerosGroupesDEleve(1), (std::set<uint32_t>{1}));
}

}  // namespace
}  // namespace calvane
