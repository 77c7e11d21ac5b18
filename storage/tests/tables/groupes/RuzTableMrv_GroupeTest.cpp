/*
 * Covers the stored tables GROUPE and GROUPEGEP and the rule that gives a base its empty group.
 * The first tests check which reader class a product and version get and the exact bytes of a
 * group row, before version 21 and now. The next ones run the manager of initial rows on a base
 * with one group, then through the base with a group service that records its calls. In both, the
 * result is the number left in NumeroGroupeVide, where 0 means that there is no empty group. The
 * last test reads and writes a GEP group and its two references.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/groupes/RuzTableMrv_Groupe.h"
#include "storage/tables/groupes/RuzTableMrv_GroupeGEP.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

TBaseEtImage ImageGroupes(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("GROUPE"), InstanciateurTableMrv("GROUPEGEP")});
}

// Gives the class name of the reader chosen for a table, or an empty string when the base has no
// such table. One string comparison thus covers both the presence of the table and the choice of
// its format.
std::string LecteurGroupe(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

// One product and version with the reader class expected for each of the two tables.
struct TCasLecteursGroupe {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Groupe;     // empty: no stored table
  const char* GroupeGEP;  // empty: no stored table
};

class LecteursGroupes : public testing::TestWithParam<TCasLecteursGroupe> {};

TEST_P(LecteursGroupes, SelonProduitEtVersion) {
  const TCasLecteursGroupe& cas = GetParam();
  TBaseEtImage image = ImageGroupes(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurGroupe(image, "GROUPE"), cas.Groupe);
  EXPECT_EQ(LecteurGroupe(image, "GROUPEGEP"), cas.GroupeGEP);
}

// The cases sit on both sides of the limits. Morvex has neither table at 19 and both at 20.
// Calvane gains GROUPEGEP between 11 and 12, and its group reader is TRuzGroupeAvant21 at 12 and
// TRuzGroupe at 21.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursGroupes,
    testing::Values(
        TCasLecteursGroupe{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", ""},
        TCasLecteursGroupe{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzGroupeAvant21", "TRuzGroupeGEP"},
        TCasLecteursGroupe{"Calvane11", PQS_CALVANE, {11, 0, 0, 0}, "TRuzGroupeAvant21", ""},
        TCasLecteursGroupe{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "TRuzGroupeAvant21", "TRuzGroupeGEP"},
        TCasLecteursGroupe{"Calvane21", PQS_CALVANE, {21, 0, 0, 0}, "TRuzGroupe", "TRuzGroupeGEP"},
        TCasLecteursGroupe{"Zav5", PQS_ZAV, {5, 0, 0, 0}, "TRuzGroupeAvant21", "TRuzGroupeGEP"}),
    [](const testing::TestParamInfo<TCasLecteursGroupe>& AInfo) { return AInfo.param.Nom; });

// A 20.x group: every field but the automatic update, which stays false.
TEST(GroupesStockes, GroupeAvant21LuSansMiseAJourAuto) {
  TBaseEtImage image = ImageGroupes({20, 0, 0, 0});
  // The row ends with the name "LAT". The current format, checked in the next test, has one more
  // byte after that name for the automatic update.
  const Octets ligne = Entier(14) + Octets{0} + Chaine("G1") + Chaine("Latin") + Octets{1} +
                       Entier(12) + Octets{1} + Entier(0) + Entier(0) + Octets{2} + Entier(0) +
                       Chaine("LAT");
  const Octets bloc = Entier(14) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("GROUPE", std::string(Vue(bloc)));
  // An exception caught during the read is checked apart from the returned error, with the error
  // text as the message in both checks.
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& groupes = image.Base->Table<TXiGroupe>();
  // The row is looked up by its stored ident, which reading must have kept.
  const uint32_t numero = groupes.NumeroDIdent(14);
  ASSERT_NE(numero, 0u);
  const TypeGroupe& lu = groupes.Donnees(numero);
  EXPECT_EQ(lu.NomZAV, "G1");
  EXPECT_EQ(lu.NomCALVANE, "Latin");
  EXPECT_TRUE(lu.CreeDansZAV);
  EXPECT_EQ(lu.Effectif, 12u);
  EXPECT_TRUE(lu.CreeParRepartition);
  // Stored as the byte 2 in the row above; the next test shows Annuelle as 3.
  EXPECT_EQ(lu.GenreNotation, Semestrielle);
  EXPECT_EQ(lu.NomGroupeGEP, "LAT");
  EXPECT_FALSE(lu.MAJAutoDepuisZAV);
  EXPECT_FALSE(lu.EstExtrait);
}

TEST(GroupesStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageGroupes({24, 0, 0, 0});
  // The converter is needed as its concrete class, since ConvertirVersRuz takes the typed row. The
  // cast gives null if the version selects another reader.
  auto* table = dynamic_cast<TRuzGroupe*>(image.Ruz->GetRuzDonneeParNom("GROUPE"));
  ASSERT_NE(table, nullptr);
  TypeGroupe article;
  article.Ident = 2;
  article.OrigineCreation = OCGr_Hist_ConservationNotesCV;
  article.NomZAV = "Z";
  article.Effectif = 5;
  article.GenreNotation = Annuelle;
  article.MAJAutoDepuisZAV = true;
  // This field has no place in the stored row, as the expected bytes show. It is set so that the
  // end of the test can check what reading makes of it.
  article.Visible = true;
  TypeRuzGroupe ruz;
  TRef<IErreur> erreur;
  table->ConvertirVersRuz(article, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // Conversion and serialisation are separate steps: the converter fills a typed row, and this
  // call turns that row into bytes.
  TSerialiseurArticle::De<TypeRuzGroupe>().Ecrire(formateur, &ruz);
  // In order: ident 2, origin 2, the two names, a flag, the size 5, another flag, two zero
  // integers, the notation kind 3, a zero integer, the empty GEP name and the automatic update
  // flag.
  const Octets attendu = Entier(2) + Octets{2} + Chaine("Z") + Chaine("") + Octets{0} + Entier(5) +
                         Octets{0} + Entier(0) + Entier(0) + Octets{3} + Entier(0) + Chaine("") +
                         Octets{1};
  EXPECT_EQ(Contenu(flux), attendu);
  TypeGroupe relu;
  // Starts at true so that the false found after the conversion must have been set by it and
  // cannot be a leftover default.
  relu.Visible = true;
  table->ConvertirDepuisRuz(ruz, relu, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(relu.MAJAutoDepuisZAV);
  EXPECT_FALSE(relu.Visible);
}

// The empty group: by origin, else the group without timetabling name, else
// the one without own name, else a new one; found or made, it loses both
// names. With creation forbidden nothing changes but the number handed over.
struct TCasGroupeVide {
  const char* Nom;
  // A group whose origin is already OCGr_Vide is taken before the names are looked at, and it
  // keeps the names it has.
  TypeOrigineCreationGroupe Origine;  // of the existing group
  const char* NomZAV;
  const char* NomCALVANE;
  // Still lets an existing group be adopted, but without any change to it; when no group fits,
  // none is made.
  bool CreationInterdite;
  bool Adopte;   // the existing group becomes the empty group
  bool Cree;     // a new group is created
  // False with Adopte true means that the group is used as it stands.
  bool Modifie;  // the existing group is changed
};

class GroupeVide : public testing::TestWithParam<TCasGroupeVide> {};

TEST_P(GroupeVide, AssureSelonLaBase) {
  const TCasGroupeVide& cas = GetParam();
  TBaseEtImage image = ImageGroupes({24, 0, 0, 0});
  auto& groupes = image.Base->Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.OrigineCreation = cas.Origine;
  groupe.NomZAV = cas.NomZAV;
  groupe.NomCALVANE = cas.NomCALVANE;
  // The number of the one group present before the manager runs, against which the result is
  // compared.
  const uint32_t existant = groupes.Creer(groupe);
  TGestionnaireArticlesInitiauxGroupe gestionnaire(groupes);
  gestionnaire.CreerArticlesPrealables(cas.CreationInterdite);
  EXPECT_EQ(groupes.NombreArticles(), cas.Cree ? 2 : 1);
  // The journal gets an entry for a created group. Adopting or changing an existing one leaves it
  // empty.
  EXPECT_EQ(gestionnaire.Journal().size(), cas.Cree ? 1u : 0u);
  if (cas.Adopte) {
    EXPECT_EQ(groupes.NumeroGroupeVide, existant);
  } else if (cas.Cree) {
    EXPECT_NE(groupes.NumeroGroupeVide, 0u);
    // The new group must be a row of its own, next to the existing one that did not fit.
    EXPECT_NE(groupes.NumeroGroupeVide, existant);
  } else {
    EXPECT_EQ(groupes.NumeroGroupeVide, 0u);
  }
  const TypeGroupe& apres = groupes.Donnees(existant);
  // Checks the existing group in every case, also when another group became the empty one and this
  // one must be untouched.
  EXPECT_EQ(apres.OrigineCreation, cas.Modifie ? OCGr_Vide : cas.Origine);
  EXPECT_EQ(apres.NomZAV, cas.Modifie ? "" : cas.NomZAV);
  EXPECT_EQ(apres.NomCALVANE, cas.Modifie ? "" : cas.NomCALVANE);
  if (groupes.NumeroGroupeVide != 0) {
    const TypeGroupe& vide = groupes.Donnees(groupes.NumeroGroupeVide);
    // A group adopted without change may still have its names or its old origin, so these checks
    // apply to changed and created groups.
    if (cas.Modifie || cas.Cree) {
      EXPECT_EQ(vide.OrigineCreation, OCGr_Vide);
      EXPECT_EQ(vide.NomZAV, "");
      EXPECT_EQ(vide.NomCALVANE, "");
    }
  }
}

// "ParOrigine" keeps the names "V" and "Vide", since its origin already fits. "SansNomZAV" and
// "SansNomCalvane" each lack one name, so the other is cleared and the origin changed.
// "SansNomZAVInterdite" is the first of these two again with creation forbidden: it is adopted but
// stays "Anglais". The group "G3" has both names and so never fits, which leads to a new group or,
// when creation is forbidden, to none.
INSTANTIATE_TEST_SUITE_P(
    Cas, GroupeVide,
    testing::Values(
        TCasGroupeVide{"ParOrigine", OCGr_Vide, "V", "Vide", false, true, false, false},
        TCasGroupeVide{"SansNomZAV", OCGr_Utilisateur, "", "Anglais", false, true, false, true},
        TCasGroupeVide{"SansNomCalvane", OCGr_Utilisateur, "G2", "", false, true, false, true},
        TCasGroupeVide{"SansNomZAVInterdite", OCGr_Utilisateur, "", "Anglais", true, true, false,
                       false},
        TCasGroupeVide{"Creation", OCGr_Utilisateur, "G3", "Chinois", false, false, true, false},
        TCasGroupeVide{"AucunInterdite", OCGr_Utilisateur, "G3", "Chinois", true, false, false,
                       false}),
    [](const testing::TestParamInfo<TCasGroupeVide>& AInfo) { return AInfo.param.Nom; });

// A group service that records its calls and makes the group with a name
// of its own, or answers a number of no row.
class TServiceGroupeEssai : public TObjetInterfacable, public TServiceGroupeNonApplicable {
  CALVANE_CLASSE(TServiceGroupeEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGroupe)

 public:
  // Holds a reference to the table, which must therefore outlive the service.
  explicit TServiceGroupeEssai(TXiGroupe& AGroupes) : FGroupes(AGroupes) {}
  void Creer(const std::string& ANom, bool ACreeDansZAV, bool AMAJAutoDepuisZAV,
             uint32_t& ANumeroCree) override {
    // A bool is printed as 0 or 1, so an empty name with both flags false gives "[] 00".
    Appels.push_back("[" + ANom + "] " + std::to_string(ACreeDansZAV) +
                     std::to_string(AMAJAutoDepuisZAV));
    if (SansLigne) {
      // A number that belongs to no row of the table, to check that the caller does not take the
      // answer on trust.
      ANumeroCree = 4242;
      return;
    }
    TypeGroupe groupe = FGroupes.NouvelArticle();
    // Both names are filled on purpose: the caller has to clear them, which could not be seen if
    // they were empty from the start.
    groupe.NomZAV = "service";
    groupe.NomCALVANE = "service";
    ANumeroCree = FGroupes.Creer(groupe);
  }
  void ActualiserGenreNotation(uint32_t ANumeroGroupe) override {
    Appels.push_back("genre " + std::to_string(ANumeroGroupe));
  }
  // Calls of both methods go into the same list in order, so comparing the whole list also shows
  // that no other call was made.
  std::vector<std::string> Appels;
  bool SansLigne = false;

 private:
  TXiGroupe& FGroupes;
};

// With the base's group service, a missing empty group is asked of it
// (empty name, not made nor updated by the timetabling product) and then
// given its origin and emptied; an answer that names no row leaves none.
TEST(GroupesStockes, GroupeVideParLeService) {
  // The same setup runs twice: once with a service that creates the group, once with one that
  // answers 4242.
  for (const bool sansLigne : {false, true}) {
    TBaseEtImage image = ImageGroupes({24, 0, 0, 0});
    auto& groupes = image.Base->Table<TXiGroupe>();
    essai::TServicesBaseEssai services(*image.Base);
    const TRef<TServiceGroupeEssai> service = Creer<TServiceGroupeEssai>(groupes);
    // Must be set before the base initialises its rows, as the service reads it during that call.
    service->SansLigne = sansLigne;
    services.Ajouter<IServiceGroupe>(service);
    // The manager that the stored table registered with the base.
    image.Base->InitialiserArticles(&TXiGroupe::ClasseStatique(), false);
    // Exactly one request, made in both passes. The wrong number does not lead to a second
    // attempt.
    EXPECT_EQ(service->Appels, std::vector<std::string>{"[] 00"});
    if (sansLigne) {
      // The number 4242 is not stored: the field stays at 0, as if there were no empty group.
      EXPECT_EQ(groupes.NumeroGroupeVide, 0u);
      continue;
    }
    ASSERT_NE(groupes.NumeroGroupeVide, 0u);
    const TypeGroupe& vide = groupes.Donnees(groupes.NumeroGroupeVide);
    // The service gave the group the name "service" twice and no origin, so the values checked
    // here were set after it returned.
    EXPECT_EQ(vide.OrigineCreation, OCGr_Vide);
    EXPECT_EQ(vide.NomZAV, "");
    EXPECT_EQ(vide.NomCALVANE, "");
  }
}

// The establishment and the contract of a GEP group are mandatory.
TEST(GroupesStockes, GroupeGEPReferencesObligatoires) {
  TBaseEtImage image = ImageGroupes({24, 0, 0, 0});
  auto& base = *image.Base;
  TypeEtablissementBase etablissement = base.Table<TXiEtablissementBase>().NouvelArticle();
  // The idents 500 and 600 are imposed on the two rows so that the stored GEP row can refer to
  // them.
  etablissement.Ident = 500;
  const uint32_t numeroEtablissement =
      base.Table<TXiEtablissementBase>().TCustomXi::Creer(&etablissement);
  TypeContrat contrat{600, "C", "", "", ""};
  const uint32_t numeroContrat = base.Table<TXiContrat>().TCustomXi::Creer(&contrat);
  auto* table = dynamic_cast<TRuzGroupeGEP*>(image.Ruz->GetRuzDonneeParNom("GROUPEGEP"));
  ASSERT_NE(table, nullptr);
  const Octets ligne = Entier(3) + Chaine("3A-ALL") + Entier(24) + Octets{1} + Chaine("N1") +
                       Entier(500) + Entier(600);
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing leaves the position at the end of the stream, so it must go back to the start before
  // the row is read.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzGroupeGEP ruz;
  TSerialiseurArticle::De<TypeRuzGroupeGEP>().Lire(lecture, &ruz);
  TypeGroupeGEP article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.Nom, "3A-ALL");
  EXPECT_EQ(article.Effectif, 24u);
  EXPECT_TRUE(article.Traite);
  EXPECT_EQ(article.ANFF, "N1");
  // The row holds the ident 500, but the article must hold the number of the row that has this
  // ident. The contract works the same way with 600.
  EXPECT_EQ(article.NumeroEtablissementBase, numeroEtablissement);
  EXPECT_EQ(article.NumeroContrat, numeroContrat);
  TypeRuzGroupeGEP ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzGroupeGEP>().Ecrire(formateur, &ecrit);
  // Converting back must turn the row numbers into the idents 500 and 600 again, so the bytes are
  // those read at the start.
  EXPECT_EQ(Contenu(sortie), ligne);

  // No establishment, no contract, and an establishment ident that no row has. An ident of 0 is an
  // error here and not a way to say none.
  const struct {
    uint32_t Etablissement;
    uint32_t Contrat;
  } fautifs[] = {{0, 600}, {500, 0}, {501, 600}};
  for (const auto& f : fautifs) {
    // The row read earlier is reused with its other fields unchanged, so the two idents are what
    // causes the error.
    ruz.IdentEtablissementBase = f.Etablissement;
    ruz.IdentContrat = f.Contrat;
    // A new error for each case; a shared one would still be set from the case before and hide a
    // missing report.
    TRef<IErreur> faute;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, faute);
    EXPECT_TRUE(faute) << f.Etablissement << ' ' << f.Contrat;
  }
}

}  // namespace
}  // namespace calvane
