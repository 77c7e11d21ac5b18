// The timetables' publication dates (an infinite date is the moment of the call, only the
// domain's weeks change, the arrays count no successes), the default-aware setters of the web
// publication settings, and a deleted medium leaving the communications and follow-ups.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "services/internet/ServicesInternet.h"
#include "services/tests/relations/ServicesDecritsEssai.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_Communication.h"

namespace calvane {
namespace {

constexpr TDateTime kInfini = std::numeric_limits<double>::infinity();

TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

TResultatOperationTableau& Partiel(const TRef<IResultat>& AResultat) {
  auto* partiel = dynamic_cast<TResultatOperationTableau*>(AResultat.get());
  if (!partiel) throw Exception("Pas de résultat de tableau");
  return *partiel;
}

class Publications : public essai::TServicesDecritsEssai {
 protected:
  Publications() {
    FService = Service<TServicePublication>();
    FService->DefinirHorloge([this] { return FMaintenant; });
  }
  const TypeDatesParSemaine& Dates(uint32_t APublication) {
    return FEssai.Table<TXiPublication>().Donnees(APublication).DatesPublication;
  }
  uint32_t Nouvelle(TDateTime ADate, const TypeDomaine& ADomaine) {
    uint32_t numero = 0;
    FService->Creer(SalleEx, FSalle, gpZavHTML, ADate, ADomaine, 0, numero);
    return numero;
  }

  TRef<TServicePublication> FService;
  uint32_t FSalle = FEssai.NouvelleSalle("B12");
  TDateTime FMaintenant = EncoderDate(2026, 3, 9) + 14.25 / 24;
};

TEST_F(Publications, AnInfiniteDateIsTheMomentOfTheCallInTheDomainsWeeksOnly) {
  const uint32_t publication = Nouvelle(kInfini, Semaines({3, 4}));
  const TypeDatesParSemaine& dates = Dates(publication);
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    EXPECT_EQ(dates[static_cast<size_t>(semaine - 1)],
              semaine == 3 || semaine == 4 ? FMaintenant : 0.0)
        << "week " << semaine;
  EXPECT_EQ(FEssai.Table<TXiPublication>().Donnees(publication).GenrePublication, gpZavHTML);
}

TEST_F(Publications, ChangingTheDatesLeavesTheOtherWeeksAsTheyWere) {
  const uint32_t publication = Nouvelle(45000.5, Semaines({3, 4}));
  FService->ModifierDates(publication, 45100.25, Semaines({4, 5}));
  EXPECT_EQ(Dates(publication)[2], 45000.5);
  EXPECT_EQ(Dates(publication)[3], 45100.25);
  EXPECT_EQ(Dates(publication)[4], 45100.25);
  EXPECT_EQ(Dates(publication)[5], 0.0);
  FService->ModifierDates(publication, kInfini, Semaines({52}));
  EXPECT_EQ(Dates(publication)[51], FMaintenant);
}

TEST_F(Publications, AModelsInfiniteDatesBecomeTheMomentOfTheCall) {
  TypePublication modele = FEssai.Table<TXiPublication>().NouvelArticle();
  modele.GenreRessourceEx = SalleEx;
  modele.NumeroRessource = FSalle;
  modele.DatesPublication.fill(0);
  modele.DatesPublication[0] = kInfini;
  modele.DatesPublication[1] = 45000;
  uint32_t numero = 0;
  FService->CreerSurModele(modele, numero);
  EXPECT_EQ(Dates(numero)[0], FMaintenant);
  EXPECT_EQ(Dates(numero)[1], 45000.0);
  EXPECT_FALSE(std::isinf(Dates(numero)[2]));
}

TEST_F(Publications, TheArraysReportTheirFailuresButCountNoSuccess) {
  const uint32_t publication = Nouvelle(45000, Semaines({1}));
  const uint32_t manquante = publication + 40;
  const TRef<IResultat> modifies = FService->ModifierDatesTableau(
      {publication, manquante}, 45001, Semaines({1}), OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Dates(publication)[0], 45001.0);
  EXPECT_EQ(Partiel(modifies).NombreSucces(), 0);
  EXPECT_EQ(Partiel(modifies).ArticlesEnErreur(), std::vector<uint32_t>{manquante});
  const TRef<IResultat> supprimes =
      FService->SupprimerTableau({publication, manquante}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_FALSE(FEssai.Table<TXiPublication>().ArticleExiste(publication));
  EXPECT_EQ(Partiel(supprimes).NombreSucces(), 0);
  EXPECT_EQ(Partiel(supprimes).ArticlesEnErreur(), std::vector<uint32_t>{manquante});
  EXPECT_EQ(Message([&] { FService->Supprimer(0); }), "Article inexistant");
}

// A setting whose value is V, default D, mark C; ModifierValeur(AValeur, AModifie).
struct CasValeur {
  const char* Nom;
  const char* Valeur;
  const char* Defaut;
  bool Marque;
  const char* Nouvelle;
  bool Modifie;
  // What the row holds afterwards.
  const char* ValeurApres;
  const char* DefautApres;
  bool MarqueApres;
};

class ReglagesPublication : public essai::TServicesDecritsEssai,
                            public testing::WithParamInterface<CasValeur> {
 protected:
  ReglagesPublication() { FService = Service<TServicePublicationSurInternet>(); }
  TXiPublicationSurInternet& Reglages() { return FEssai.Table<TXiPublicationSurInternet>(); }

  TRef<TServicePublicationSurInternet> FService;
};

TEST_P(ReglagesPublication, TheValueSetterKeepsItsDefaultAsTheRuleSays) {
  const CasValeur& cas = GetParam();
  TypePublicationSurInternet reglage = Reglages().NouvelArticle();
  reglage.Nom = "Couleur";
  reglage.TypeVariable = TXiPublicationSurInternet::KTypeChaine;
  reglage.Valeur = cas.Valeur;
  reglage.ValeurParDefaut = cas.Defaut;
  reglage.ValeurModifie = cas.Marque;
  const uint32_t numero = Reglages().Creer(reglage);
  FService->ModifierValeur(numero, cas.Nouvelle, cas.Modifie);
  const TypePublicationSurInternet& apres = Reglages().Donnees(numero);
  EXPECT_EQ(apres.Valeur, cas.ValeurApres);
  EXPECT_EQ(apres.ValeurParDefaut, cas.DefautApres);
  EXPECT_EQ(apres.ValeurModifie, cas.MarqueApres);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ReglagesPublication,
    testing::Values(
        // The current value with a true mark on an unmarked setting: nothing is stored.
        CasValeur{"CurrentValueMarkedStoresNothing", "rouge", "rouge", false, "rouge", true,
                  "rouge", "rouge", false},
        // The current value, the user's own, as a new default: the default moves, unmarked.
        CasValeur{"CurrentValueAsNewDefault", "rouge", "bleu", true, "rouge", false, "rouge",
                  "rouge", false},
        CasValeur{"CurrentValueAgreeingWithDefault", "rouge", "rouge", true, "rouge", false,
                  "rouge", "rouge", true},
        CasValeur{"NewDefault", "rouge", "rouge", false, "vert", false, "vert", "vert", false},
        CasValeur{"UsersChangeKeepsTheDefault", "rouge", "rouge", false, "vert", true, "vert",
                  "rouge", true}),
    [](const testing::TestParamInfo<CasValeur>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(Publications, TheSettingsServiceMakesRowsWithTheirDefaultsAndRefusesMissingOnes) {
  const TRef<TServicePublicationSurInternet> reglages = Service<TServicePublicationSurInternet>();
  uint32_t numero = 0;
  reglages->Creer(0, "Divers", 0, TXiPublicationSurInternet::KTypeCardinal, "12", 3, true, numero);
  const TypePublicationSurInternet& cree =
      FEssai.Table<TXiPublicationSurInternet>().Donnees(numero);
  EXPECT_EQ(cree.ValeurParDefaut, "12");
  EXPECT_EQ(cree.RangParDefaut, 3u);
  EXPECT_TRUE(cree.PublieParDefaut);
  EXPECT_FALSE(cree.ValeurModifie || cree.RangModifie || cree.PublieModifie);
  reglages->ModifierRang(numero, 5, true);
  reglages->ModifierPublie(numero, false, false);
  reglages->ModifierIndice(numero, 7);
  const TypePublicationSurInternet& apres =
      FEssai.Table<TXiPublicationSurInternet>().Donnees(numero);
  EXPECT_EQ(apres.Rang, 5u);
  EXPECT_EQ(apres.RangParDefaut, 3u);
  EXPECT_TRUE(apres.RangModifie);
  EXPECT_FALSE(apres.Publie);
  EXPECT_FALSE(apres.PublieParDefaut);
  EXPECT_EQ(apres.Indice, 7u);
  EXPECT_EQ(Message([&] { reglages->ModifierValeur(numero + 50, "x", false); }),
            "Article inexistant");
}

class Medias : public testing::Test {
 protected:
  Medias() {
    EnregistrerServicesInternet();
    FMedias = Service<TServiceMedia>();
    FCommunications = Service<viescolaire::TServiceCommunication>();
  }
  template <class S>
  TRef<S> Service() {
    return TServiceInvocable::CreerService<S>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  }
  template <class X>
  X& Table() {
    return FEcole.FEssai.Table<X>();
  }

  essai::TEcoleVieScolaireEssai FEcole;
  TRef<TServiceMedia> FMedias;
  TRef<viescolaire::TServiceCommunication> FCommunications;
};

TEST_F(Medias, ADeletedMediumLeavesItsThreeReferencesAtZero) {
  uint32_t media = 0;
  FMedias->Creer("PIG", "Pigeon voyageur", true, media);
  ASSERT_EQ(Table<TXiMedia>().Donnees(media).OrigineCreation, OCM_Utilisateur);
  uint32_t autre = 0;
  FMedias->Creer("TAM", "Tam-tam", true, autre);
  const uint32_t eleve = FEcole.Eleve("Léa");
  TypeCommunication communication = Table<TXiCommunication>().NouvelArticle();
  communication.NumeroEleve = eleve;
  communication.NumeroMedia = media;
  uint32_t parCommunication = 0;
  FCommunications->Creer(communication, parCommunication);
  TypeCommunication gardee = communication;
  gardee.NumeroMedia = autre;
  uint32_t autreCommunication = 0;
  FCommunications->Creer(gardee, autreCommunication);
  TypeSuiviAbsenceRetard suivi = FEcole.Suivis().NouvelArticle();
  suivi.NumeroElement = FEcole.Absence(eleve, FEcole.Place(3, essai::Lundi, 0),
                                       FEcole.Place(3, essai::Lundi, 1), FEcole.FMaladie);
  suivi.Envoi.NumeroMedia = media;
  suivi.Reponse.NumeroMedia = media;
  suivi.Commentaire = "Appel des parents";
  uint32_t parSuivi = 0;
  FEcole.FSuivis->Creer(suivi, parSuivi);

  FMedias->Supprimer(media);

  EXPECT_FALSE(Table<TXiMedia>().ArticleExiste(media));
  EXPECT_EQ(Table<TXiCommunication>().Donnees(parCommunication).NumeroMedia, 0u);
  EXPECT_EQ(Table<TXiCommunication>().Donnees(autreCommunication).NumeroMedia, autre);
  EXPECT_EQ(FEcole.Suivis().Donnees(parSuivi).Envoi.NumeroMedia, 0u);
  EXPECT_EQ(FEcole.Suivis().Donnees(parSuivi).Reponse.NumeroMedia, 0u);
}

TEST_F(Medias, APredefinedMediumIsNeitherChangedNorDeleted) {
  TypeMedia predefini = Table<TXiMedia>().NouvelArticle();
  predefini.OrigineCreation = OCM_Pre_Telephone;
  predefini.Libelle = "Téléphone";
  predefini.Envoi = true;
  const uint32_t telephone = Table<TXiMedia>().Creer(predefini);
  EXPECT_THROW(FMedias->ModifierLibelle(telephone, "Bigophone"), std::exception);
  EXPECT_THROW(FMedias->Supprimer(telephone), std::exception);
  EXPECT_TRUE(Table<TXiMedia>().ArticleExiste(telephone));
  uint32_t media = 0;
  FMedias->Creer("PIG", "Pigeon", false, media);
  FMedias->ModifierLibelle(media, "Pigeon voyageur");
  FMedias->ModifierCode(media, "PGV");
  EXPECT_EQ(Table<TXiMedia>().Donnees(media).Libelle, "Pigeon voyageur");
  EXPECT_EQ(Table<TXiMedia>().Donnees(media).Code, "PGV");
}

}  // namespace
}  // namespace calvane
