// Deleting class parts and partitions on a server-made base, through the services the base
// lists: what blocks refuses before anything changes, and a deletion takes the part's pupils,
// courses, links and dependants with it, the last part of a partition taking the partition.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/InfoNaissance.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/cours/LeveeVerrouSemaines.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verificateurs/ErreursServicesStructure.h"

namespace calvane {
namespace {

class SuppressionPartiesBase : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  SuppressionPartiesBase() {
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    FLocale = locale.get();
    FImage->SetServicesLocaux(std::move(locale));
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    grille.PlacesParSequence = 1;
    grille.JoursOuvres = {true, true, true, true, true, false, false};
    ParametresDeBase<TParametresGrille>(*FBase).InitialiserDepuis(grille);
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(FPremiere, FDerniere, true);
    // A new course takes the base's empty alternation and usual modality, as a loaded base has.
    FMatiere = Ligne<TXiMatiere>();
    TableDeBase<TXiMatiere>(*FBase).SetMatiereVide(FMatiere);
    FAlternance = Ligne<TXiAlternance>();
    TableDeBase<TXiAlternance>(*FBase).DefinirAlternancePredefinie(OCA_Vide, FAlternance);
    FModalite = Ligne<TXiModalite>();
    TableDeBase<TXiModalite>(*FBase).SetModaliteCG(FModalite);
    FPonderation = Ligne<TXiPonderation>();
    FClasse = NouvelleClasse("6A");
    FAutreClasse = NouvelleClasse("6B");
    FParties = FLocale->GetProxyParInterface<IServicePartieDeClasse>();
    FPartitions = FLocale->GetProxyParInterface<IServicePartition>();
  }

  template <class T>
  T& Table() {
    return TableDeBase<T>(*FBase);
  }
  template <class T>
  uint32_t Ligne() {
    auto ligne = Table<T>().NouvelArticle();
    ligne.Ident = ++FIdent;
    return Table<T>().TCustomXi::Creer(&ligne);
  }
  uint32_t NouvelleClasse(const std::string& ANom) {
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = ++FIdent;
    classe.Nom = ANom;
    classe.NumeroContraintes = Ligne<TXiContraintesClasse>();
    return Table<TXiClasse>().TCustomXi::Creer(&classe);
  }
  uint32_t Partition(const std::string& ANom,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    uint32_t numero = 0;
    FPartitions->Creer(ANom, FClasse, AGeneration, false, numero);
    return numero;
  }
  uint32_t Partie(const std::string& ANom, uint32_t APartition) {
    uint32_t numero = 0;
    FParties->Creer(ANom, FClasse, APartition, true, numero);
    return numero;
  }
  uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    TypeCours article = Table<TXiCours>().NouvelArticle();
    article.Ident = ++FIdent;
    article.StatutCours = AStatut;
    article.Place = 12;
    article.Duree = 1;
    article.Etat = Pose;
    article.Periode = SemaineAB;
    article.ChoixSemaine = {S1, S2};
    article.DomaineCours = semaines;
    article.DomainePotentiel = semaines;
    article.NumeroMatiere = FMatiere;
    article.NumeroAlternance = FAlternance;
    article.NumeroModalite = FModalite;
    article.NumeroPonderation = FPonderation;
    const uint32_t cours = Table<TXiCours>().TCustomXi::Creer(&article);
    article = Table<TXiCours>().Donnees(cours);
    article.NumeroCoursPere = cours;
    Table<TXiCours>().TCustomXi::Modifier(cours, &article);
    for (const auto& [genre, ressource] : ARessources) {
      TypeRelationCoursRessource relation = Table<TXiRelationCoursRessource>().NouvelArticle();
      relation.Ident = ++FIdent;
      relation.NumeroCours = cours;
      relation.GenreRessource = genre;
      relation.NumeroRessource = ressource;
      relation.DomaineRelation = semaines;
      relation.NumeroMatiere = FMatiere;
      relation.NumeroAlternance = FAlternance;
      relation.NumeroPonderation = FPonderation;
      Table<TXiRelationCoursRessource>().TCustomXi::Creer(&relation);
    }
    return cours;
  }
  uint32_t NouvelEleve() {
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = ++FIdent;
    eleve.Nom = "MARTIN";
    return Table<TXiEleve>().TCustomXi::Creer(&eleve);
  }
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource) {
    TypeRelationRessourceEleve lien = Table<TXiRelationRessourceEleve>().NouvelArticle();
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.NumeroEleve = AEleve;
    lien.DateDebut = FPremiere;
    lien.DateFin = FDerniere;
    Table<TXiRelationRessourceEleve>().Creer(lien);
  }
  std::vector<uint32_t> PartiesDEleve(uint32_t AEleve) {
    return Table<TXiRelationRessourceEleve>().RelationsDEleveDeGenre(
        AEleve, TypeGenreRessource::PartieDivision, 0, DateInfinie);
  }
  uint32_t Modification(uint32_t APartie) {
    TypeModificationRessource modification = Table<TXiModificationRessource>().NouvelArticle();
    modification.GenreRessourceEx = PartieEx;
    modification.NumeroRessource = APartie;
    return Table<TXiModificationRessource>().Creer(modification);
  }
  TypeDomaine SemainesVerrouillees() {
    return ParametresDeBase<TParametresConfiguration>(*FBase).GetDomaineVerrouSemaines();
  }
  void VerrouillerSemaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine semaines;
    semaines.AjouterIntervalle(APremiere, ADerniere);
    FLocale->GetProxyParInterface<IServiceParametresConfiguration>()
        ->ModifierDomaineVerrouillageSemaines(semaines);
  }

  const TDateTime FPremiere = EncoderDate(2025, 9, 1);
  const TDateTime FDerniere = EncoderDate(2026, 7, 3);
  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  TProxiesServicesLocauxMrv* FLocale = nullptr;
  TRef<IServicePartieDeClasse> FParties;
  TRef<IServicePartition> FPartitions;
  uint32_t FIdent = 500;
  uint32_t FMatiere = 0, FAlternance = 0, FModalite = 0, FPonderation = 0;
  uint32_t FClasse = 0, FAutreClasse = 0;
};

TEST_F(SuppressionPartiesBase, APartGoesWithItsPupilsLinksCoursesAndMarks) {
  const uint32_t groupes = Partition("Groupes"), langues = Partition("Langues");
  const uint32_t a = Partie("A", groupes), b = Partie("B", groupes);
  const uint32_t anglais = Partie("Anglais", langues);
  ASSERT_FALSE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(a).empty());
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::PartieDivision, a);
  Membre(eleve, TypeGenreRessource::PartieDivision, anglais);
  const uint32_t seul = Cours({{PartieDivision, a}});
  const uint32_t partage = Cours({{PartieDivision, a}, {TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t substitut = Cours(
      {{PartieDivision, a}, {TypeGenreRessource::Classe, FAutreClasse}}, EnseignementRemplacement);
  const uint32_t marque = Modification(a);
  VerrouillerSemaines(3, 5);

  FParties->Supprimer(a, {}, {});

  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(a));
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(a).empty());
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().SontLiees(anglais, b)) << "the link to B stays";
  EXPECT_FALSE(Table<TXiRelationPartiesDeClasse>().SontLiees(anglais, a));
  const std::vector<uint32_t> rangees = PartiesDEleve(eleve);
  ASSERT_EQ(rangees.size(), 1u);
  EXPECT_EQ(Table<TXiRelationRessourceEleve>().Donnees(rangees[0]).NumeroRessource, anglais);
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(seul)) << "a course left with no resource goes";
  ASSERT_TRUE(Table<TXiCours>().ArticleExiste(partage));
  EXPECT_EQ(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(partage, PartieDivision,
                                                                           a),
            0u);
  EXPECT_NE(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(
                partage, TypeGenreRessource::Classe, FAutreClasse),
            0u);
  EXPECT_EQ(Table<TXiRelationCoursRessource>().RelationDeCoursEtRessource(substitut,
                                                                           PartieDivision, a),
            0u)
      << "a substitute in locked weeks loses the part too";
  EXPECT_FALSE(Table<TXiModificationRessource>().ArticleExiste(marque));
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 5);
  EXPECT_EQ(SemainesVerrouillees(), verrou) << "the locked weeks come back";
  EXPECT_TRUE(Table<TXiPartition>().ArticleExiste(groupes)) << "B is left in it";
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(b));
}

TEST_F(SuppressionPartiesBase, TheLastPartOfAPartitionTakesThePartitionWithIt) {
  const uint32_t premiere = Partition("P1"), deuxieme = Partition("P2"),
                 troisieme = Partition("P3");
  const uint32_t seule = Partie("A", premiere);
  Partie("B", deuxieme);
  Partie("C", troisieme);
  ASSERT_EQ(Table<TXiPartition>().Donnees(deuxieme).CouleurParties, 0xFFFF80);

  FParties->Supprimer(seule, {}, {});

  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(premiere));
  // The class is coloured again without it.
  EXPECT_EQ(Table<TXiPartition>().Donnees(deuxieme).CouleurParties, 0x800080);
  EXPECT_EQ(Table<TXiPartition>().Donnees(troisieme).CouleurParties, 0xFFFF80);
}

TEST_F(SuppressionPartiesBase, APartOfAGeneratedHalvingIsRefusedUnlessForced) {
  const uint32_t dedoublement = Partition("Dédoublement", GAPDedoublement);
  const uint32_t premiere = Partie("G1", dedoublement);
  const uint32_t seconde = Partie("G2", dedoublement);
  const uint32_t cours = Cours({{PartieDivision, premiere}});
  VerrouillerSemaines(3, 5);
  try {
    FParties->Supprimer(premiere, {}, {});
    FAIL() << "a part of a generated halving went";
  } catch (const EErreurSuppressionPartiesSystem& e) {
    EXPECT_STREQ(e.what(), "Suppression d'une partie d'une partition non modifiable");
  }
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(premiere)) << "a refusal changes nothing";
  EXPECT_TRUE(Table<TXiCours>().ArticleExiste(cours));

  FParties->Supprimer(premiere, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, {});
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(premiere));
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(seconde));
  TypeDomaine verrou;
  verrou.AjouterIntervalle(3, 5);
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

TEST_F(SuppressionPartiesBase, APartitionGoesWithItsPartsAndCountsNoSuccess) {
  const uint32_t dedoublement = Partition("Dédoublement", GAPDedoublement);
  const uint32_t autre = Partition("Autre");
  const uint32_t premiere = Partie("G1", dedoublement), seconde = Partie("G2", dedoublement);
  const uint32_t restante = Partie("X", autre);
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::PartieDivision, premiere);

  const TRef<IResultat> resultat =
      FPartitions->SupprimerTableau({dedoublement, 4242}, {}, {}, OOT_ContinuerSiErreur);

  EXPECT_FALSE(Table<TXiPartition>().ArticleExiste(dedoublement));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(premiere));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(seconde));
  EXPECT_TRUE(PartiesDEleve(eleve).empty());
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(restante));
  EXPECT_TRUE(Table<TXiRelationPartiesDeClasse>().LiensDePartie(restante).empty());
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(resultat.get());
  ASSERT_NE(partiel, nullptr) << "the unknown partition is reported";
  EXPECT_EQ(partiel->NombreSucces(), 0) << "a deleted partition is no success";
  EXPECT_EQ(partiel->ArticlesEnErreur(), std::vector<uint32_t>{4242});
}

TEST_F(SuppressionPartiesBase, TheLockedWeeksAreLiftedForAScopeAndComeBackWhateverTheExit) {
  VerrouillerSemaines(3, 5);
  const TypeDomaine verrou = SemainesVerrouillees();
  ASSERT_FALSE(verrou.EstVide());
  try {
    const TLeveeVerrouSemaines levee(*FBase);
    EXPECT_TRUE(SemainesVerrouillees().EstVide());
    throw EArgumentInvalide("sortie par exception");
  } catch (const EArgumentInvalide&) {
  }
  EXPECT_EQ(SemainesVerrouillees(), verrou);
}

TEST_F(SuppressionPartiesBase, AnUnknownPartOrPartitionIsRefused) {
  EXPECT_THROW(FParties->Supprimer(4242, {}, {}), EExceptionArticleInexistant);
  EXPECT_THROW(FPartitions->Supprimer(4242, {}, {}), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
