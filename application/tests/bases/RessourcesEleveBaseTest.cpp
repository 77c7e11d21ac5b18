// A pupil's classes change through the memberships service the start-up registrations give every
// school base: the pupils' service reaches it for a creation into a class and for its entry and
// exit dates, and the class rows are cut, kept and merged as the dates say. A pupil's deletion
// goes through the services the base lists, and deleting all keeps the delegates when asked.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/ressources/ImplServiceMrv_GestionRessourcesDEleve.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using TRangee = std::tuple<uint32_t, TDateTime, TDateTime>;

// A complete school base with two classes, 6A and 6B, and the services that act on its pupils.
// Helpers write rows straight into the tables to set a scene, while the tests make the change they
// examine through FRessources or FEleves.
class RessourcesEleveBase : public ::testing::Test {
 protected:
  RessourcesEleveBase() {
    // Must come first: the base and its services are built from what is registered here.
    EnregistrerUnitesServeur();
    // Fills both the base and its image. The image is then prepared for a version before any row
    // is written.
    FInstanciateur.InstancierBase(1, FBase, FImage);
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
    // The school year runs from FPremiere to FDerniere. The membership service measures its
    // requests against these dates.
    ParametresDeBase<TParametresAnnee>(*FBase).InitialiserDepuisDates(FPremiere, FDerniere, true);
    // The services reach each other through the base's own list, as in the server.
    auto locale = std::make_unique<TProxiesServicesLocauxMrv>(
        nullptr, static_cast<IInterface*>(FImage.get()));
    // The raw pointer is taken before the list is moved into the image, which owns it from then
    // on.
    FLocale = locale.get();
    FImage->SetServicesLocaux(std::move(locale));
    // Checks that the list given to the image is the very one the base hands out to its services.
    EXPECT_EQ(FBase->Services(), FLocale);
    auto& regimes = TableDeBase<TXiRegimeSortie>(*FBase);
    // The table has to know its empty exit regime, so the row is created and its number kept
    // there.
    regimes.RegimeSortieVide = regimes.Creer(TypeRegimeSortie{0, "", ""});
    auto& paliers = TableDeBase<TXiPalier>(*FBase);
    TypePalier palier = paliers.NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    paliers.Creer(palier);
    FClasseA = NouvelleClasse("6A");
    FClasseB = NouvelleClasse("6B");
    FRessources = FLocale->GetProxyParInterface<IServiceGestionRessourcesDeleve>();
    FEleves = FLocale->GetProxyParInterface<IServiceEleve>();
  }

  // Creates a class together with the rows it refers to. The constraints are new for each class,
  // while the main establishment and the standard template are made on the first call and shared
  // afterwards.
  uint32_t NouvelleClasse(const std::string& ANom) {
    auto& classes = TableDeBase<TXiClasse>(*FBase);
    TypeClasse classe = classes.NouvelArticle();
    classe.Nom = ANom;
    auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
    classe.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    auto& etablissements = TableDeBase<TXiEtablissementBase>(*FBase);
    // Zero means that the first class is being made. Testing it keeps a second call from adding
    // another main establishment.
    if (FEtablissement == 0) {
      auto& entetes = TableDeBase<TXiEntete>(*FBase);
      TypeEnteteCP entete = entetes.NouvelArticle();
      entete.Libelle = "Principal";
      entete.OrigineCreation = OCE_Pre_Principal;
      // The header is created and declared as the main one in a single step, since the setter
      // takes the number that Creer returns.
      entetes.SetEntetePrincipal(entetes.Creer(entete));
      auto& fiches = TableDeBase<TXiEtablissement>(*FBase);
      TypeEtablissementBase principal = etablissements.NouvelArticle();
      principal.NumeroEtablissement = fiches.Creer(fiches.NouvelArticle());
      principal.Rang = Et_Principal;
      FEtablissement = etablissements.Creer(principal);
    }
    classe.NumeroEtablissementBase = FEtablissement;
    auto& maquettes = TableDeBase<TXiMaquetteReleve>(*FBase);
    // The table itself remembers the standard template, so it serves as the marker here and no
    // fixture field is needed.
    if (maquettes.MaquetteStandard == 0) {
      TypeMaquetteReleve standard;
      standard.OrigineCreation = OCMR_Pre_Standard;
      standard.Libelle = "Standard";
      maquettes.MaquetteStandard = maquettes.Creer(standard);
    }
    classe.NumeroMaquetteReleve = maquettes.MaquetteStandard;
    return classes.Creer(classe);
  }
  // Part "G1" of class A, in its partition "Groupes".
  uint32_t PartieG1() {
    auto& partitions = TableDeBase<TXiPartition>(*FBase);
    TypePartition partition = partitions.NouvelArticle();
    partition.NumeroClasse = FClasseA;
    partition.Nom = "Groupes";
    auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
    TypePartieDeClasse partie = parties.NouvelArticle();
    partie.Nom = "G1";
    partie.NumeroClasse = FClasseA;
    // The partition is created at this point because the part stores its number. Both rows name
    // class A.
    partie.NumeroPartition = partitions.Creer(partition);
    return parties.Creer(partie);
  }
  // Goes through the pupils' service and not the table, so the pupil also gets the rows that the
  // service adds, such as his accounts.
  uint32_t NouvelEleve() {
    uint32_t eleve = 0;
    FEleves->Creer("MARTIN", "Paul", EncoderDate(2014, 3, 2), eleve);
    return eleve;
  }
  // Writes the membership directly into the table, without the checks, trimming or merging of the
  // service. A test can thus start from a row that overruns the school year.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
              TDateTime AFin) {
    auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    TypeRelationRessourceEleve lien = liens.NouvelArticle();
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.NumeroEleve = AEleve;
    lien.DateDebut = ADebut;
    lien.DateFin = AFin;
    liens.Creer(lien);
  }
  // The pupil's class rows, by end date.
  std::vector<TRangee> Classes(uint32_t AEleve) {
    // The range from 0 to DateInfinie takes in rows outside the school year too, so a leftover
    // piece on either side would be seen.
    auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
    std::vector<TRangee> rangees;
    for (const uint32_t numero :
         liens.RelationsDEleveDeGenre(AEleve, TypeGenreRessource::Classe, 0, DateInfinie)) {
      const TypeRelationRessourceEleve& lien = liens.Donnees(numero);
      rangees.emplace_back(lien.NumeroRessource, lien.DateDebut, lien.DateFin);
    }
    return rangees;
  }

  // These dates are initialised before the constructor's body, which uses them to set the year.
  const TDateTime FPremiere = EncoderDate(2025, 9, 1);
  const TDateTime FDerniere = EncoderDate(2026, 7, 4);
  // The base image keeps its instantiator: it goes last.
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  // Not owned: it points into the list held by the image and is valid only while the image lives.
  TProxiesServicesLocauxMrv* FLocale = nullptr;
  // Declared after the base and the image, so these references are released before them.
  TRef<IServiceGestionRessourcesDeleve> FRessources;
  TRef<IServiceEleve> FEleves;
  uint32_t FEtablissement = 0;
  uint32_t FClasseA = 0;
  uint32_t FClasseB = 0;
};

TEST_F(RessourcesEleveBase, TheBaseListsTheServiceThatRunsHere) {
  ASSERT_TRUE(FRessources);
  EXPECT_NE(dynamic_cast<TServiceGestionRessourcesDeleve*>(FRessources.get()), nullptr);
  // Its trials, for the other services of the base, are found on the same object.
  EXPECT_EQ(dynamic_cast<TServiceGestionRessourcesDeleve*>(
                FLocale->GetProxyParInterface<IServiceIntegriteRessourcesDEleve>().get()),
            dynamic_cast<TServiceGestionRessourcesDeleve*>(FRessources.get()));
}

TEST_F(RessourcesEleveBase, APupilCreatedIntoAClassIsInItOverTheSchoolYear) {
  uint32_t eleve = 0;
  FEleves->CreerDansClasse("DUPONT", "Lea", EncoderDate(2014, 1, 5), FClasseA, eleve);
  // One row bounded by the year: it begins on 1 September 2025 and ends on 4 July 2026, not at
  // DateInfinie.
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, FDerniere}}));
}

TEST_F(RessourcesEleveBase, AClassOverAPeriodKeepsTheFormerClassOnBothSides) {
  const uint32_t eleve = NouvelEleve();
  // The starting row has no real end, so that the test can see whether its tail survives beyond
  // the year.
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  // Both bounds belong to the period and one unit is one day. From 1 January to 31 March, the row
  // before ends on 31 December and the row after begins on 1 April.
  const TDateTime janvier = EncoderDate(2026, 1, 1);
  const TDateTime mars = EncoderDate(2026, 3, 31);
  TIntervalDatetimeDynArray ajoutees;
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseB, janvier, mars, false, false,
                                                    false, ajoutees);
  // The year's last date bounds the request, not the stored tail.
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, janvier - 1},
                                                  {FClasseB, janvier, mars},
                                                  {FClasseA, mars + 1, DateInfinie}}));
  // The service reports what it really added, here the whole requested period.
  EXPECT_EQ(ajoutees, (TIntervalDatetimeDynArray{{janvier, mars}}));

  // The same class again changes nothing; its return over the same period rejoins the rows.
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseB, janvier, mars, false, false,
                                                    false, ajoutees);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, janvier - 1},
                                                  {FClasseB, janvier, mars},
                                                  {FClasseA, mars + 1, DateInfinie}}));
  // Giving class A back over the gap leaves three touching rows of the same class, which must
  // become one from FPremiere to DateInfinie again.
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseA, janvier, mars, false, false,
                                                    false, ajoutees);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, DateInfinie}}));
}

TEST_F(RessourcesEleveBase, TwoAdjacentAssignmentsMakeOneRow) {
  const uint32_t eleve = NouvelEleve();
  // The first assignment ends on 30 September and the second begins on 1 October. With no day
  // between them, they must be stored as one row.
  const TDateTime octobre = EncoderDate(2025, 10, 1);
  TIntervalDatetimeDynArray ajoutees;
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseB, FPremiere, octobre - 1, false,
                                                    false, false, ajoutees);
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseB, octobre, FDerniere, false,
                                                    false, false, ajoutees);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseB, FPremiere, FDerniere}}));
}

TEST_F(RessourcesEleveBase, LeavingEveryClassOverTheYearOpensTheRange) {
  const uint32_t eleve = NouvelEleve();
  // The row begins on 1 June 2025, three months before the year, and has no end.
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, EncoderDate(2025, 6, 1), DateInfinie);
  // The request covers exactly the school year, yet no piece may remain from June to August or
  // after July. A request for part of the year cuts the row instead.
  FRessources->EnleverLEleveDeSesClassesEntreLesDates(eleve, FPremiere, FDerniere, false, true);
  EXPECT_TRUE(Classes(eleve).empty()) << "the row that began before the year goes too";
}

TEST_F(RessourcesEleveBase, ARangeBeforeTheEntryIsRefused) {
  const uint32_t eleve = NouvelEleve();
  // The entry date is written through the table, so that no service adjusts the pupil's rows
  // before the refusal is tried.
  TypeEleve ligne = TableDeBase<TXiEleve>(*FBase).Donnees(eleve);
  ligne.DateEntreeEtablissement = EncoderDate(2026, 2, 1);
  TableDeBase<TXiEleve>(*FBase).Modifier(eleve, ligne);
  TIntervalDatetimeDynArray ajoutees;
  // The period from 1 September to 15 January ends before the entry on 1 February, so no day of it
  // could be kept.
  EXPECT_THROW(
      FRessources->AffecterLEleveALaClasseEntreLesDates(
          eleve, FClasseA, FPremiere, EncoderDate(2026, 1, 15), false, false, false, ajoutees),
      EErreurDatesIncoherentes);
  // The refusal must come before any write: a row left behind would mean a half-made change.
  EXPECT_TRUE(Classes(eleve).empty());
}

TEST_F(RessourcesEleveBase, ALaterExitLeavesNoClassAfterIt) {
  uint32_t eleve = 0;
  FEleves->CreerDansClasse("DUPONT", "Lea", EncoderDate(2014, 1, 5), FClasseA, eleve);
  const TDateTime sortie = EncoderDate(2026, 4, 10);
  // The exit day still belongs to the stay: the row that ended on 4 July now ends on 10 April
  // itself.
  FEleves->ModifierDateSortieEtablissement(eleve, sortie, false, false);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, sortie}}));
}

TEST_F(RessourcesEleveBase, ALaterEntryLeavesNoClassBeforeIt) {
  uint32_t eleve = 0;
  FEleves->CreerDansClasse("DUPONT", "Lea", EncoderDate(2014, 1, 5), FClasseA, eleve);
  const TDateTime entree = EncoderDate(2025, 10, 6);
  // The mirror case: the row that began on 1 September now begins on 6 October, and its end does
  // not move.
  FEleves->ModifierDateEntreeEtablissement(eleve, entree, true);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, entree, FDerniere}}));
}

TEST_F(RessourcesEleveBase, AClassChangeTakesThePupilOutOfThePartsOfTheClassLeft) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, FDerniere);
  const uint32_t g1 = PartieG1();
  // The part row covers the same dates as the class row, so whatever is cut from it comes from the
  // change of class.
  Membre(eleve, TypeGenreRessource::PartieDivision, g1, FPremiere, FDerniere);
  const TDateTime janvier = EncoderDate(2026, 1, 5);
  TIntervalDatetimeDynArray ajoutees;
  // The last flag is true in this call, unlike in the other assignments of these tests. The pupil
  // changes class from 5 January to the end of the year.
  FRessources->AffecterLEleveALaClasseEntreLesDates(eleve, FClasseB, janvier, FDerniere, false,
                                                    false, true, ajoutees);
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, janvier - 1},
                                                  {FClasseB, janvier, FDerniere}}));
  auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  const std::vector<uint32_t> rangees =
      liens.RelationsDEleveDeGenre(eleve, TypeGenreRessource::PartieDivision, 0, DateInfinie);
  // One row is expected, shortened and not deleted: the pupil did belong to the part until 4
  // January.
  ASSERT_EQ(rangees.size(), 1u);
  EXPECT_EQ(liens.Donnees(rangees[0]).NumeroRessource, g1);
  EXPECT_EQ(liens.Donnees(rangees[0]).DateFin, janvier - 1) << "no part row outside its class";
}

TEST_F(RessourcesEleveBase, APupilGoesWithHisClassesAccountsAndContactDetails) {
  TypeEleve modele = TableDeBase<TXiEleve>(*FBase).NouvelArticle();
  modele.Nom = "DUPONT";
  modele.Prenom = "Lea";
  TypeCoordonnees coordonnees = TableDeBase<TXiCoordonnees>(*FBase).NouvelArticle();
  coordonnees.Adresse1 = "1 rue Haute";
  uint32_t eleve = 0;
  // Creates the pupil and his contact details together. The accounts checked below come from the
  // service, as the test makes none.
  FEleves->CreerSurModeleAvecCoordonnees(modele, coordonnees, eleve);
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  // A copy taken before the deletion, since the numbers of the accounts and contact details could
  // not be read from a deleted row.
  const TypeEleve ligne = TableDeBase<TXiEleve>(*FBase).Donnees(eleve);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  // Without these two assertions, the checks after the deletion could pass on rows that never
  // existed.
  ASSERT_TRUE(comptes.ArticleExiste(ligne.NumeroAuthentifiant));
  ASSERT_TRUE(TableDeBase<TXiCoordonnees>(*FBase).ArticleExiste(ligne.NumeroCoordonnees));

  FEleves->Supprimer(eleve, false);
  EXPECT_FALSE(TableDeBase<TXiEleve>(*FBase).ArticleExiste(eleve));
  EXPECT_TRUE(Classes(eleve).empty());
  EXPECT_FALSE(comptes.ArticleExiste(ligne.NumeroAuthentifiant));
  // The pupil has a second account, which must go as well.
  EXPECT_FALSE(comptes.ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_FALSE(TableDeBase<TXiCoordonnees>(*FBase).ArticleExiste(ligne.NumeroCoordonnees));
  EXPECT_TRUE(TableDeBase<TXiInfosBrevetEleve>(*FBase).ListerParEleve(eleve).empty());
}

TEST_F(RessourcesEleveBase, AllGoButTwoDelegatesWhoStayInTheirClassOutOfItsParts) {
  std::vector<uint32_t> eleves;
  // Five pupils, all in class A. The second and the fourth become the delegates.
  for (const char* nom : {"A", "B", "C", "D", "E"}) {
    uint32_t eleve = 0;
    FEleves->Creer(nom, "Paul", EncoderDate(2014, 3, 2), eleve);
    eleves.push_back(eleve);
    Membre(eleves.back(), TypeGenreRessource::Classe, FClasseA, FPremiere, FDerniere);
  }
  const uint32_t g1 = PartieG1();
  for (const uint32_t delegue : {eleves[1], eleves[3]}) {
    FEleves->ModifierEstDelegue(delegue, true);
    // The delegates are put in a part too, so that the test can see that they keep their class but
    // lose the part.
    Membre(delegue, TypeGenreRessource::PartieDivision, g1, FPremiere, FDerniere);
  }

  // The second argument asks that the delegates be kept.
  FEleves->SupprimerTous(false, true, OOT_ContinuerSiErreur);
  auto& table = TableDeBase<TXiEleve>(*FBase);
  EXPECT_EQ(table.NombreArticles(), 2u);
  auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  for (const uint32_t delegue : {eleves[1], eleves[3]}) {
    ASSERT_TRUE(table.ArticleExiste(delegue));
    // The class row must be the same as before, neither cut nor written anew with other dates.
    EXPECT_EQ(Classes(delegue), (std::vector<TRangee>{{FClasseA, FPremiere, FDerniere}}));
    EXPECT_TRUE(
        liens.RelationsDEleveDeGenre(delegue, TypeGenreRessource::PartieDivision, 0, DateInfinie)
            .empty());
    EXPECT_TRUE(TableDeBase<TXiInfosBrevetEleve>(*FBase).ListerParEleve(delegue).empty());
  }
}

// The year change through the base's own services: a pupil carried without transfer keeps his
// class and part over the new year's dates; with the transfer he is in no class and his former
// class is named in his previous schooling.
TEST_F(RessourcesEleveBase, TheYearChangeCarriesOrTransfersThePupilsClass) {
  // The base already holds the new year, 2025 to 2026. The former year is known to the service
  // only through the dates passed to it.
  const TDateTime anciennePremiere = EncoderDate(2024, 9, 2);
  const TDateTime ancienneDerniere = EncoderDate(2025, 7, 4);
  const uint32_t g1 = PartieG1();
  const uint32_t reporte = NouvelEleve();
  uint32_t transfere = 0;
  FEleves->Creer("DURAND", "Lea", EncoderDate(2014, 5, 6), transfere);
  // Both pupils start with the same rows, all in the former year, so the difference at the end
  // comes from the transfer flag alone.
  for (const uint32_t eleve : {reporte, transfere}) {
    Membre(eleve, TypeGenreRessource::Classe, FClasseA, anciennePremiere, ancienneDerniere);
    Membre(eleve, TypeGenreRessource::PartieDivision, g1, anciennePremiere, ancienneDerniere);
  }
  TypePartiesAvecDatesDEleveDynArray enErreur;
  // The second flag is false for this pupil and true for the next one: it is the transfer.
  FEleves->TtTableauSurChangementAnneeScolaire({reporte}, true, false, false, false, false,
                                               anciennePremiere, ancienneDerniere, enErreur,
                                               OOT_AnnulerSiErreur);
  EXPECT_TRUE(enErreur.empty());
  const std::vector<TRangee> classes = Classes(reporte);
  // Looks for the new row among the others and does not compare the whole list, as rows of the
  // former year are not the subject here.
  EXPECT_NE(std::find(classes.begin(), classes.end(), TRangee{FClasseA, FPremiere, FDerniere}),
            classes.end());
  auto& liens = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  // The part is looked up over the new year only, so a row left in the former year does not count.
  EXPECT_EQ(
      liens
          .RelationsDEleveDeGenre(reporte, TypeGenreRessource::PartieDivision, FPremiere, FDerniere)
          .size(),
      1u);

  // The same call and the same dates for the other pupil, with the transfer asked for.
  FEleves->TtTableauSurChangementAnneeScolaire({transfere}, true, true, false, false, false,
                                               anciennePremiere, ancienneDerniere, enErreur,
                                               OOT_AnnulerSiErreur);
  EXPECT_TRUE(Classes(transfere).empty());
  const TypeEleve ligne = TableDeBase<TXiEleve>(*FBase).Donnees(transfere);
  // The name is kept as text in the pupil's own row, so it stays readable although he no longer
  // has a class row.
  EXPECT_EQ(ligne.ScolaritePrecedente.NomClasse, "6A");
  // His current schooling takes the bounds of the new year, not those of the year he leaves.
  EXPECT_EQ(ligne.ScolariteActive.DateDebutScolarite, FPremiere);
  EXPECT_EQ(ligne.ScolariteActive.DateFinScolarite, FDerniere);
}

// The whole row with its accounts through the base's own services: the pupil's two accounts take
// the given logins.
TEST_F(RessourcesEleveBase, AWholeRowWithItsAccountsRewritesThePupilsTwoAccounts) {
  const uint32_t eleve = NouvelEleve();
  TypeEleve ligne = TableDeBase<TXiEleve>(*FBase).Donnees(eleve);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  // These are copies of the stored accounts. Changing their logins has no effect on the base until
  // the service is called.
  TypeAuthentifiant morvex = comptes.Donnees(ligne.NumeroAuthentifiant);
  morvex.Login.Creer("paul.martin");
  TypeAuthentifiant ent = comptes.Donnees(ligne.NumeroAuthentifiantENT);
  ent.Login.Creer("paul.martin.ent");
  // A blank account that was not read from the table: the pupil's row has numbers here only for
  // the two others.
  TypeAuthentifiant cas = comptes.NouvelArticle();
  TypeCoordonnees coordonnees = TableDeBase<TXiCoordonnees>(*FBase).NouvelArticle();
  coordonnees.Adresse1 = "1 rue Haute";
  ligne.Prenom2 = "Louis";
  FEleves->ModifierSurModeleAvecCoordonneesEtAuthentifiants(
      eleve, ligne, coordonnees, morvex, cas, ent, false, false, false, false, false, false);
  // The row is read again because the service may have given it other numbers. The checks follow
  // the numbers stored now, not those of the copy.
  const TypeEleve apres = TableDeBase<TXiEleve>(*FBase).Donnees(eleve);
  EXPECT_EQ(apres.Prenom2, "Louis");
  // The login is compared through its own method and not read as plain text.
  EXPECT_TRUE(
      comptes.Donnees(apres.NumeroAuthentifiant).Login.MemeValeurQue(std::string("paul.martin")));
  EXPECT_TRUE(comptes.Donnees(apres.NumeroAuthentifiantENT)
                  .Login.MemeValeurQue(std::string("paul.martin.ent")));
  EXPECT_EQ(TableDeBase<TXiCoordonnees>(*FBase).Donnees(apres.NumeroCoordonnees).Adresse1,
            "1 rue Haute");
}

// Internships and booklet correspondences follow a class change.
class StagesEtLivretApresChangementBase : public RessourcesEleveBase {
 protected:
  // Creates a session open to the given classes. An empty list gives a session that reaches no one
  // until a test links it to something else.
  uint32_t Session(const std::string& ALibelle, std::initializer_list<uint32_t> AClasses) {
    auto& types = TableDeBase<TXiTypeDeStage>(*FBase);
    // The internship type is made on the first call and shared by the later sessions. The test of
    // historical sessions relies on it being set.
    if (FTypeDeStage == 0) {
      TypeTypeDeStage type = types.NouvelArticle();
      type.Libelle = "Observation";
      FTypeDeStage = types.Creer(type);
    }
    auto& sessions = TableDeBase<TXiSessionDeStage>(*FBase);
    TypeSessionDeStage session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.NumeroTypeDeStage = FTypeDeStage;
    const uint32_t numero = sessions.Creer(session);
    for (const uint32_t classe : AClasses) Lier(numero, classe);
    return numero;
  }
  // Makes a class one of the resources of a session. Which pupils a session reaches follows from
  // these links.
  void Lier(uint32_t ASession, uint32_t AClasse) {
    auto& liens = TableDeBase<TXiRelationSessionDeStageRessource>(*FBase);
    TypeRelationSessionDeStageRessource lien = liens.NouvelArticle();
    lien.NumeroSessionDeStage = ASession;
    lien.GenreRessource = TypeGenreRessource::Classe;
    lien.NumeroRessource = AClasse;
    liens.Creer(lien);
  }
  // An internship of the pupil in the session over February.
  uint32_t Stage(uint32_t AEleve, uint32_t ASession, uint32_t AHistorique = 0) {
    auto& stages = TableDeBase<TXiStage>(*FBase);
    TypeStage stage = stages.NouvelArticle();
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = ASession;
    // Zero in the usual case. An internship of a past session gives a number here and 0 as its
    // current session.
    stage.NumeroSessionStageHistorique = AHistorique;
    const uint32_t numero = stages.Creer(stage);
    auto& dates = TableDeBase<TXiDatesStage>(*FBase);
    TypeDatesStage periode = dates.NouvelArticle();
    periode.NumeroStage = numero;
    // From 2 to 13 February, which lies inside the period from FJanvier to FMars that most of the
    // class changes use.
    periode.DateDebut = EncoderDate(2026, 2, 2);
    periode.DateFin = EncoderDate(2026, 2, 13);
    dates.Creer(periode);
    return numero;
  }
  // A relation number of 0 means that there is no link.
  bool Liee(uint32_t ASession, uint32_t AClasse) {
    return TableDeBase<TXiRelationSessionDeStageRessource>(*FBase).RelationSessionRessource(
               ASession, TypeGenreRessource::Classe, AClasse) != 0;
  }
  uint32_t Correspondance(uint32_t AEleve) {
    auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(*FBase);
    TypeCorrespondanceLivretScolaire correspondance = correspondances.NouvelArticle();
    // Of a service and subject the base does not hold: stored as the data server sends it.
    correspondance.Ident = ++FIdent;
    correspondance.NumeroEleve = AEleve;
    // The ident has just been incremented, so each correspondence names another subject and two of
    // them never collide.
    correspondance.NumeroMetaMatiere = FIdent;
    // Stored through TCustomXi, since the row names things that the base does not hold.
    return correspondances.TCustomXi::Creer(&correspondance);
  }
  // Changes the pupil's class over a period. Class 0 takes him out of all classes.
  void Changer(uint32_t AEleve, uint32_t AClasse, TDateTime AD1, TDateTime AD2) {
    TIntervalDatetimeDynArray ajoutees;
    FRessources->AffecterLEleveALaClasseEntreLesDates(AEleve, AClasse, AD1, AD2, false, false,
                                                      false, ajoutees);
  }

  const TDateTime FJanvier = EncoderDate(2026, 1, 1);
  const TDateTime FMars = EncoderDate(2026, 3, 31);
  uint32_t FTypeDeStage = 0;
  // Incremented before use: the first ident given is 9101. Correspondences and services draw from
  // the same counter.
  uint32_t FIdent = 9100;
};

TEST_F(StagesEtLivretApresChangementBase, TheSessionOfAnInternshipFollowsThePupilToHisNewClass) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  // The session is open to class A only, so once the pupil is in B over February it would no
  // longer reach him by itself.
  const uint32_t session = Session("Février", {FClasseA});
  const uint32_t stage = Stage(eleve, session);

  Changer(eleve, FClasseB, FJanvier, FMars);

  // The internship is saved by opening its session to the new class, not by moving it to another
  // session.
  EXPECT_TRUE(Liee(session, FClasseB));
  EXPECT_TRUE(Liee(session, FClasseA)) << "the former class keeps its link";
  EXPECT_TRUE(TableDeBase<TXiStage>(*FBase).ArticleExiste(stage));
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{{FClasseA, FPremiere, FJanvier - 1},
                                                  {FClasseB, FJanvier, FMars},
                                                  {FClasseA, FMars + 1, DateInfinie}}));
}

TEST_F(StagesEtLivretApresChangementBase,
       APupilLeavingHisClassesKeepsOnlyTheInternshipsThatReachHim) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  // The pupil has an internship in each session but belongs only to class A. The session of 6B
  // does not reach him from the start.
  const uint32_t deA = Session("de 6A", {FClasseA});
  const uint32_t deB = Session("de 6B", {FClasseB});
  const uint32_t stageA = Stage(eleve, deA), stageB = Stage(eleve, deB);
  // An internship from a former year hangs on a historical session and on no current one, so the
  // loss of a class must not concern it.
  auto& historiques = TableDeBase<TXiSessionDeStageHistorique>(*FBase);
  TypeSessionDeStageHistorique ancienne = historiques.NouvelArticle();
  ancienne.Libelle = "2024";
  ancienne.NumeroTypeDeStage = FTypeDeStage;
  const uint32_t historique = Stage(eleve, 0, historiques.Creer(ancienne));
  auto& stages = TableDeBase<TXiStage>(*FBase);

  // Out of every class over the winter only: still in 6A over the year, so the session of 6B,
  // which no longer reaches him, is given his class of the year.
  Changer(eleve, 0, FJanvier, FMars);
  EXPECT_TRUE(stages.ArticleExiste(stageA));
  EXPECT_TRUE(stages.ArticleExiste(stageB));
  // The pupil is out of class during the internship itself, yet the class he has in the rest of
  // the year is enough to take the session.
  EXPECT_TRUE(Liee(deB, FClasseA));

  // Out of every class over the whole year: no session reaches him and he has no class to
  // take them, so his internships go; the historical one stays.
  Changer(eleve, 0, FPremiere, FDerniere);
  // The starting row had no end, and leaving over the whole year removes it entirely, as in the
  // fixture's own tests.
  EXPECT_EQ(Classes(eleve), (std::vector<TRangee>{}));
  EXPECT_FALSE(stages.ArticleExiste(stageA));
  EXPECT_FALSE(stages.ArticleExiste(stageB));
  // This separates a deletion of the internships that lost their session from a deletion of
  // everything the pupil has.
  EXPECT_TRUE(stages.ArticleExiste(historique));
}

TEST_F(StagesEtLivretApresChangementBase, BookletCorrespondencesOfServicesNoLongerThePupilsGo) {
  const uint32_t eleve = NouvelEleve();
  uint32_t autre = 0;
  // A second pupil in the same class with a correspondence of his own, to catch a deletion made by
  // class and not by pupil.
  FEleves->Creer("DURAND", "Zoé", EncoderDate(2014, 5, 6), autre);
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  Membre(autre, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(*FBase);
  const uint32_t premiere = Correspondance(eleve);
  const uint32_t dAutre = Correspondance(autre);

  // A change of class within the year: a correspondence whose service is not the pupil's goes.
  Changer(eleve, FClasseB, FJanvier, FMars);
  // It names a service that is not the pupil's, so a change for part of the year is enough to
  // remove it.
  EXPECT_FALSE(correspondances.ArticleExiste(premiere));

  // Out of every class: all his correspondences go, and no one else's.
  const uint32_t seconde = Correspondance(eleve);
  Changer(eleve, 0, FPremiere, FDerniere);
  EXPECT_FALSE(correspondances.ArticleExiste(seconde));
  // The other pupil never changed class, so his row must outlast both changes.
  EXPECT_TRUE(correspondances.ArticleExiste(dAutre));
}

// A pupil leaving a part leaves the booklet correspondences of the services of its groups, and
// an internship of a group session that no longer reaches him goes to his class.
TEST_F(StagesEtLivretApresChangementBase, LeavingAPartLeavesItsGroupsCorrespondencesAndSessions) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  const uint32_t g1 = PartieG1();
  Membre(eleve, PartieDivision, g1, FPremiere, DateInfinie);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  TypeGroupe ligne = groupes.NouvelArticle();
  ligne.NomCALVANE = ligne.NomZAV = "Latin";
  const uint32_t latin = groupes.Creer(ligne);
  // The group is made of part g1. The pupil belongs to "Latin" only through this part, so leaving
  // the part takes him out of the group.
  TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
      TypeRelationGroupeComposante{0, latin, g1, PartieDivision});
  TypeService service = TableDeBase<TXiService>(*FBase).NouvelArticle();
  // The service is stored with an ident drawn by the test, through TCustomXi, and is tied to the
  // group alone.
  service.Ident = ++FIdent;
  service.NumeroGroupe = latin;
  const uint32_t deLatin = TableDeBase<TXiService>(*FBase).TCustomXi::Creer(&service);
  auto& correspondances = TableDeBase<TXiCorrespondanceLivretScolaire>(*FBase);
  const uint32_t correspondance = Correspondance(eleve);
  // The helper sets no service, so the stored row is read back, attached to the group's service
  // and written again.
  TypeCorrespondanceLivretScolaire modifiee = correspondances.Donnees(correspondance);
  modifiee.NumeroService = deLatin;
  correspondances.TCustomXi::Modifier(correspondance, &modifiee);
  // A second correspondence without the group's service. It shows that leaving a part is narrower
  // than leaving all classes, which removes them all.
  const uint32_t autre = Correspondance(eleve);
  // No class is linked: the session reaches the pupil through the group alone, by the link added
  // next.
  const uint32_t session = Session("Latin", {});
  auto& liens = TableDeBase<TXiRelationSessionDeStageRessource>(*FBase);
  TypeRelationSessionDeStageRessource lien = liens.NouvelArticle();
  lien.NumeroSessionDeStage = session;
  lien.GenreRessource = Groupe;
  lien.NumeroRessource = latin;
  liens.Creer(lien);
  const uint32_t stage = Stage(eleve, session);

  // The pupil leaves the part for the whole year but stays in class A, which can therefore take
  // over the session.
  FRessources->EnleverLEleveDeLaPartieEntreLesDates(eleve, g1, FPremiere, FDerniere, false, false);

  EXPECT_FALSE(correspondances.ArticleExiste(correspondance));
  EXPECT_TRUE(correspondances.ArticleExiste(autre)) << "not of the group's services";
  EXPECT_TRUE(TableDeBase<TXiStage>(*FBase).ArticleExiste(stage));
  // The class was not linked at the start, so this link can only come from the departure.
  EXPECT_TRUE(Liee(session, FClasseA));
}

// A pupil changing group takes his internship session over to the new group.
TEST_F(StagesEtLivretApresChangementBase, AGroupChangeTakesTheSessionToTheNewGroup) {
  const uint32_t eleve = NouvelEleve();
  Membre(eleve, TypeGenreRessource::Classe, FClasseA, FPremiere, DateInfinie);
  const uint32_t g1 = PartieG1();
  Membre(eleve, PartieDivision, g1, FPremiere, DateInfinie);
  auto& parties = TableDeBase<TXiPartieDeClasse>(*FBase);
  TypePartieDeClasse partie = parties.NouvelArticle();
  partie.Nom = "G2";
  partie.NumeroClasse = FClasseA;
  // The second part sits in the same partition as the first, as another division of the same
  // class.
  partie.NumeroPartition = parties.Donnees(g1).NumeroPartition;
  const uint32_t g2 = parties.Creer(partie);
  auto& groupes = TableDeBase<TXiGroupe>(*FBase);
  // Creates a group with a single part, so that moving from one group to the other means moving
  // from g1 to g2.
  const auto groupe = [&](const std::string& ANom, uint32_t APartie) {
    TypeGroupe ligne = groupes.NouvelArticle();
    ligne.NomCALVANE = ligne.NomZAV = ANom;
    const uint32_t numero = groupes.Creer(ligne);
    TableDeBase<TXiRelationGroupeComposante>(*FBase).Creer(
        TypeRelationGroupeComposante{0, numero, APartie, PartieDivision});
    return numero;
  };
  const uint32_t latin = groupe("Latin", g1);
  const uint32_t grec = groupe("Grec", g2);
  // Open to no class and linked below to "Latin" only. "Grec" must gain its link from the change
  // of group.
  const uint32_t session = Session("Langues anciennes", {});
  auto& liens = TableDeBase<TXiRelationSessionDeStageRessource>(*FBase);
  TypeRelationSessionDeStageRessource lien = liens.NouvelArticle();
  lien.NumeroSessionDeStage = session;
  lien.GenreRessource = Groupe;
  lien.NumeroRessource = latin;
  liens.Creer(lien);
  const uint32_t stage = Stage(eleve, session);

  // The change runs from 1 January to 31 March, around the internship in February.
  FRessources->ChangerLEleveDeGroupeEntreLesDates(eleve, latin, grec, FJanvier, FMars, false, false,
                                                  false, false, false);

  // The new group is added as a resource of the session beside the former one, so pupils who stay
  // in "Latin" are still reached.
  EXPECT_NE(liens.RelationSessionRessource(session, Groupe, grec), 0u);
  EXPECT_NE(liens.RelationSessionRessource(session, Groupe, latin), 0u)
      << "the former group keeps its link";
  EXPECT_TRUE(TableDeBase<TXiStage>(*FBase).ArticleExiste(stage));
  auto& membres = TableDeBase<TXiRelationRessourceEleve>(*FBase);
  // The groups are passed to the service, but the membership is stored on the part: the pupil must
  // now have a row for g2 in the period.
  EXPECT_FALSE(
      membres.RelationsDEleveEtRessource(eleve, PartieDivision, g2, FJanvier, FMars).empty());
}

}  // namespace
}  // namespace calvane
