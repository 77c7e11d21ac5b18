// The change of school year for the pupils: a pupil not kept, or gone before the end of his
// schooling, is deleted; with the transfer his schooling becomes the previous one and he leaves
// his classes; without it his class and parts move to the new year's dates, the parts refused
// reported, and the GAEV parts are emptied.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/eleves/ImplServiceMrv_RelationMatiereEleve.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"

namespace calvane {
namespace {

// Runs the change of school year on pupils prepared in the base and checks both the rows it leaves
// and the calls it makes to the memberships service. That service is replaced by a recording one,
// registered through a proxy, whose log gives the operation, resource, dates and pupil of each
// call. Memberships that a test needs beforehand are put directly into the base, so they do not
// appear in that log. The constructor must register the services and create the "P3" level before
// it creates the first pupil, because that creation goes through the real pupils' service.
class ChangementAnneeEleve : public essai::TClassesEssai {
 protected:
  ChangementAnneeEleve() {
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceLettreEnvoyee>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRelationMatiereEleve>(FListe, *FImage.Ruz,
                                                                  *FEssai.FBase);
    // A pupil created through the service gets exam information at the level "P3", so this row has
    // to exist before the first NouvelEleve.
    TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    FEssai.Table<TXiPalier>().Creer(palier);
    Recenser<IServiceGestionRessourcesDeleve>(FRessources);
    // The bounds come from the base's own year settings, so the tests work with offsets from them
    // and hold no fixed calendar date.
    const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
    FPremiere = annee.GetPremiereDate();
    FDerniere = annee.GetDerniereDate();
    FEleve = NouvelEleve("MARTIN");
  }
  template <class I, class T>
  void Recenser(const TRef<T>& AImplementation) {
    const TRef<essai::TProxyEssai<I>> proxy = Creer<essai::TProxyEssai<I>>();
    proxy->SetImplementation(AImplementation);
    FListe.SetProxy(I::IID, proxy);
  }
  // A pupil of 6A for the year; one in no class can be deleted, since the stand-in of the
  // memberships service takes no membership away.
  uint32_t NouvelEleve(const std::string& ANom, bool ADansClasse = true) {
    uint32_t eleve = 0;
    FEleves->Creer(ANom, "Léa", EncoderDate(2012, 3, 4), eleve);
    // Written by the test base and not by the service, so Appels("Classe") later shows the calls
    // of the change of year alone.
    if (ADansClasse) FEssai.Membre(eleve, TypeGenreRessource::Classe, FClasse);
    return eleve;
  }
  const TypeEleve& Eleve(uint32_t AEleve) { return FEssai.Table<TXiEleve>().Donnees(AEleve); }
  // The choice belongs to FEleve and has order 2, a value the transfer test looks for again on the
  // copied row.
  uint32_t Choix(uint32_t AMatiere, TypeGenreAnnee AAnnee) {
    return FEssai.Table<TXiRelationMatiereEleve>().Creer(
        TypeRelationMatiereEleve{0, AMatiere, FEleve, 2, AAnnee, SansModalite});
  }
  std::vector<TypeRelationMatiereEleve> ChoixDeLEleve() {
    std::vector<TypeRelationMatiereEleve> choix;
    auto& table = FEssai.Table<TXiRelationMatiereEleve>();
    // Walks the whole table, as the tests need the rows by pupil and not by number; a number
    // without a row is passed over.
    for (const uint32_t numero : table.ListeNumeros())
      if (table.ArticleExiste(numero) && table.Donnees(numero).NumeroEleve == FEleve)
        choix.push_back(table.Donnees(numero));
    return choix;
  }
  uint32_t Partie(const std::string& ANom, bool AGaev) {
    const uint32_t partie = FEssai.NouvellePartie(FClasse, ANom);
    auto& partitions = FEssai.Table<TXiPartition>();
    // The GAEV mark is held by the partition and not by the part, so the part's partition is
    // looked up, copied, marked and written back.
    const uint32_t partition = FEssai.Table<TXiPartieDeClasse>().Donnees(partie).NumeroPartition;
    TypePartition ligne = partitions.Donnees(partition);
    ligne.Gaev = AGaev;
    partitions.Modifier(partition, ligne);
    return partie;
  }
  // The pupil's change of year, his kept and transferred as asked.
  TypePartiesAvecDatesDynArray Changer(uint32_t AEleve, bool AConserver, bool ATransferer,
                                       bool AReinitialiser = false, bool AIgnorerSortis = false) {
    TypePartiesAvecDatesDynArray enErreur;
    // The flags are all booleans and easily swapped: keep, transfer, reset the options, delete
    // those gone early, then one left false throughout these tests.
    FEleves->TtSurChangementAnneeScolaire(AEleve, AConserver, ATransferer, AReinitialiser,
                                          AIgnorerSortis, false, FPremiere, FDerniere, enErreur);
    return enErreur;
  }
  std::vector<essai::TRessourcesEleveEssai::TAppel> Appels(const std::string& AOperation) {
    std::vector<essai::TRessourcesEleveEssai::TAppel> appels;
    for (const auto& appel : FRessources->Appels)
      if (appel.Operation == AOperation) appels.push_back(appel);
    return appels;
  }

  // Initialised with the member, hence before the constructor body hands it to Recenser.
  TRef<essai::TRessourcesEleveEssai> FRessources = Creer<essai::TRessourcesEleveEssai>();
  TDateTime FPremiere = 0;
  TDateTime FDerniere = 0;
  uint32_t FEleve = 0;
};

TEST_F(ChangementAnneeEleve, APupilNotKeptIsDeleted) {
  const uint32_t eleve = NouvelEleve("DURAND", false);
  // The transfer is asked for as well, yet the pupil goes: not being kept wins over it.
  Changer(eleve, false, true);
  EXPECT_FALSE(FEssai.Table<TXiEleve>().ArticleExiste(eleve));
}

TEST_F(ChangementAnneeEleve, APupilGoneBeforeTheEndOfHisSchoolingIsDeletedOnlyWhenAsked) {
  const uint32_t parti = NouvelEleve("DURAND", false);
  TypeEleve ligne = Eleve(parti);
  // Dates count in days, so this exit falls thirty days before the end of the schooling year given
  // to the service.
  ligne.DateSortieEtablissement = FDerniere - 30;
  FEssai.Table<TXiEleve>().Modifier(parti, ligne);

  TypePartiesAvecDatesDEleveDynArray enErreur;
  // The fourth flag is false here and true in the second call, the one difference between the two;
  // the early exit alone must not delete the pupil.
  FEleves->TtTableauSurChangementAnneeScolaire({FEleve, parti}, true, true, false, false, false,
                                               FPremiere, FDerniere, enErreur, OOT_AnnulerSiErreur);
  EXPECT_TRUE(FEssai.Table<TXiEleve>().ArticleExiste(parti));
  FEleves->TtTableauSurChangementAnneeScolaire({FEleve, parti}, true, true, false, true, false,
                                               FPremiere, FDerniere, enErreur, OOT_AnnulerSiErreur);
  EXPECT_FALSE(FEssai.Table<TXiEleve>().ArticleExiste(parti));
  EXPECT_TRUE(FEssai.Table<TXiEleve>().ArticleExiste(FEleve)) << "no exit, no deletion";
}

TEST_F(ChangementAnneeEleve, TheTransferShiftsTheSchoolingAndKeepsACopyOfTheChoices) {
  TypeMEF mef = FEssai.Table<TXiMEF>().NouvelArticle();
  TypeEleve ligne = Eleve(FEleve);
  ligne.ScolariteActive.NumeroMEF = FEssai.Table<TXiMEF>().Creer(mef);
  ligne.ScolariteActive.Redoublant = true;
  // Both dates lie three days inside the year, so a transfer that filled the previous schooling
  // with the year's bounds instead of the pupil's own dates would be caught.
  ligne.ScolariteActive.DateDebutScolarite = FPremiere + 3;
  ligne.ScolariteActive.DateFinScolarite = FDerniere - 3;
  ligne.EstDelegue = true;
  FEssai.Table<TXiEleve>().Modifier(FEleve, ligne);
  const uint32_t latin = FEssai.NouvelleMatiere("Latin");
  const uint32_t grec = FEssai.NouvelleMatiere("Grec");
  Choix(grec, IA_Precedente);
  const uint32_t courant = Choix(latin, IA_EnCours);

  // The result is the list of refused parts, empty here as the pupil has none to move.
  EXPECT_TRUE(Changer(FEleve, true, true).empty());
  const TypeEleve apres = Eleve(FEleve);
  EXPECT_EQ(apres.ScolaritePrecedente.NumeroMEF, ligne.ScolariteActive.NumeroMEF);
  EXPECT_EQ(apres.ScolaritePrecedente.DateDebutScolarite, FPremiere + 3);
  EXPECT_EQ(apres.ScolaritePrecedente.DateFinScolarite, FDerniere - 3);
  // The class name is written into the previous schooling as text, since the pupil is about to
  // leave the class it comes from.
  EXPECT_EQ(apres.ScolaritePrecedente.NomClasse, "6A");
  EXPECT_EQ(apres.ScolariteActive.NumeroMEF, 0u);
  EXPECT_FALSE(apres.ScolariteActive.Redoublant);
  // The new schooling starts clean, with the bounds passed to the service in place of the two
  // inner dates.
  EXPECT_EQ(apres.ScolariteActive.DateDebutScolarite, FPremiere);
  EXPECT_EQ(apres.ScolariteActive.DateFinScolarite, FDerniere);
  EXPECT_FALSE(apres.EstDelegue);

  // The previous year's Greek went; its row number may serve again.
  const std::vector<TypeRelationMatiereEleve> choix = ChoixDeLEleve();
  // Greek of the previous year and current Latin become two Latin rows: the original under its
  // number, still IA_EnCours, and a copy for the previous year with the same order.
  ASSERT_EQ(choix.size(), 2u);
  EXPECT_EQ(FEssai.Table<TXiRelationMatiereEleve>().Donnees(courant).GenreAnnee, IA_EnCours);
  for (const TypeRelationMatiereEleve& c : choix) {
    EXPECT_EQ(c.NumeroMatiere, latin);
    EXPECT_EQ(c.Ordre, 2u);
  }
  EXPECT_NE(choix[0].GenreAnnee, choix[1].GenreAnnee) << "the current one and its copy";

  const auto sorties = Appels("SansClasse");
  ASSERT_EQ(sorties.size(), 1u);
  // From 0 to DateInfinie covers all time, so the pupil leaves his classes altogether and not for
  // the new year only.
  EXPECT_EQ(sorties[0].Debut, 0);
  EXPECT_EQ(sorties[0].Fin, DateInfinie);
  EXPECT_TRUE(Appels("Classe").empty()) << "a transferred pupil is put in no class";
}

TEST_F(ChangementAnneeEleve, ResetOptionsMakeTheCurrentChoicesThoseOfThePreviousYear) {
  const uint32_t courant = Choix(FEssai.NouvelleMatiere("Latin"), IA_EnCours);
  Changer(FEleve, true, true, true);
  // One row and the same number: the choice is moved to the previous year in place, where the
  // plain transfer would have left two.
  ASSERT_EQ(ChoixDeLEleve().size(), 1u);
  EXPECT_EQ(FEssai.Table<TXiRelationMatiereEleve>().Donnees(courant).GenreAnnee, IA_Precedente);
}

TEST_F(ChangementAnneeEleve, WithoutTransferTheClassAndPartsMoveAndTheRefusedPartsComeBack) {
  const uint32_t autre = NouvelEleve("DURAND");
  const uint32_t groupe = Partie("G1", false);
  const uint32_t refusee = Partie("G2", false);
  const uint32_t gaev = Partie("Latinistes", true);
  FEssai.Membre(FEleve, TypeGenreRessource::PartieDivision, groupe);
  FEssai.Membre(FEleve, TypeGenreRessource::PartieDivision, refusee);
  FEssai.Membre(autre, TypeGenreRessource::PartieDivision, gaev);
  // The recording service will refuse this part, which is the way to get an entry in the error
  // list.
  FRessources->PartiesRefusees = {refusee};
  // A copy and not a reference, since Eleve returns the table's own row and the change of year
  // could alter it.
  const TypeEleve avant = Eleve(FEleve);

  TypePartiesAvecDatesDEleveDynArray enErreur;
  FEleves->TtTableauSurChangementAnneeScolaire({FEleve}, true, false, false, false, false,
                                               FPremiere, FDerniere, enErreur, OOT_AnnulerSiErreur);
  ASSERT_EQ(enErreur.size(), 1u);
  EXPECT_EQ(enErreur[0].NumeroEleve, FEleve);
  // A refused part comes back with the dates it was to have had, here the whole new year.
  EXPECT_EQ(enErreur[0].ListeParties,
            (TypePartiesAvecDatesDynArray{{refusee, {FPremiere, FDerniere}}}));

  const auto classes = Appels("Classe");
  ASSERT_EQ(classes.size(), 1u);
  EXPECT_EQ(classes[0].Ressource, FClasse);
  EXPECT_EQ(classes[0].Debut, FPremiere);
  EXPECT_EQ(classes[0].Fin, FDerniere);
  EXPECT_TRUE(classes[0].Partiel);
  // The refused part must not show among the calls, so G1 stands alone.
  const auto parties = Appels("Partie");
  ASSERT_EQ(parties.size(), 1u);
  EXPECT_EQ(parties[0].Ressource, groupe);
  const auto videes = Appels("SansPartie");
  ASSERT_EQ(videes.size(), 1u);
  // The list passed to the service holds FEleve only, yet the other pupil leaves the GAEV part:
  // emptying works by part and not by pupil.
  EXPECT_EQ(videes[0].Ressource, gaev);
  EXPECT_EQ(videes[0].Eleve, autre) << "every pupil of a GAEV part leaves it";
  EXPECT_EQ(Eleve(FEleve).ScolariteActive.DateDebutScolarite,
            avant.ScolariteActive.DateDebutScolarite)
      << "without transfer the schooling stays";
}

}  // namespace
}  // namespace calvane
