// A pupil's deletion: what belongs to him goes through its services, then his row, accounts and
// contact details; rows whose service the base does not list refuse the deletion, naming it, with
// nothing changed; the array form releases the make-room lock whatever happens; deleting all keeps
// the delegates, stripped of their data, when asked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/contacts/ImplServiceMrv_Authentifiant.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/courriers/ImplServiceMrv_LettreEnvoyee.h"
#include "services/interfaces/notation/ServiceNoteDEleve.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "services/tests/eleves/RessourcesEleveEssai.h"
#include "services/tests/structure/ClassesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tests/ServiceFichierExterneEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"

namespace calvane {
namespace {

// Counts the make-room locks it is asked for.
class TSubstitutEssai : public TObjetInterfacable, public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  // Verrous is the balance of locks and Pris the number ever taken. A balance of zero would also
  // hold if no lock had been taken, so a test needs both.
  void VerrouillerMajAnnulationsPourFairePlace() override {
    ++Verrous;
    ++Pris;
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override { --Verrous; }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  int Verrous = 0;
  int Pris = 0;
};

// Deletes the absences it is given, no more.
class TAbsencesSupprimeesEssai : public TObjetInterfacable,
                                 public TServiceAbsenceEleveNonApplicable {
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAbsenceEleve)

 public:
  // Keeps a reference to the base's own table, so the table must outlive the double.
  explicit TAbsencesSupprimeesEssai(TXiAbsenceEleve& AAbsences) : FAbsences(AAbsences) {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AAbsences,
                                   TypeOptionOperationTableau) override {
    // The rows really leave the table, unlike with a double that only records. A refused deletion
    // must then bring them back, which the tests can see.
    for (const uint32_t absence : AAbsences) FAbsences.Supprimer(absence);
    return {};
  }

 private:
  TXiAbsenceEleve& FAbsences;
};

// Lists the services a plain deletion goes through, some real and some doubles. Those for
// orientation, grades and meetings are left out on purpose: a pupil with such rows is the way
// these tests obtain a refusal.
class SuppressionEleve : public essai::TClassesEssai {
 protected:
  SuppressionEleve() {
    TServiceInvocable::CreerService<TServiceAuthentifiant>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceInfosBrevetEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceLettreEnvoyee>(FListe, *FImage.Ruz, *FEssai.FBase);
    // One level is created before any pupil. The tests then count on one TXiInfosBrevetEleve row
    // for each pupil created.
    TypePalier palier = FEssai.Table<TXiPalier>().NouvelArticle();
    palier.Code = palier.Libelle = "P3";
    FEssai.Table<TXiPalier>().Creer(palier);
    // The doubles are fields, already built when this body runs, so a test can later read their
    // counters through the same objects.
    Recenser<IServiceGestionRessourcesDeleve>(FRessources);
    Recenser<IServiceSubstitut>(FSubstitut);
    Recenser<IServiceAbsenceEleve>(
        calvane::Creer<TAbsencesSupprimeesEssai>(FEssai.Table<TXiAbsenceEleve>()));
  }
  template <class I, class T>
  void Recenser(const TRef<T>& AImplementation) {
    const TRef<essai::TProxyEssai<I>> proxy = calvane::Creer<essai::TProxyEssai<I>>();
    proxy->SetImplementation(AImplementation);
    FListe.SetProxy(I::IID, proxy);
  }
  // Goes through the service and not the table, because the tests need the accounts and the
  // TXiInfosBrevetEleve row that come with a new pupil.
  uint32_t NouvelEleve(const std::string& ANom, bool ADelegue = false) {
    uint32_t eleve = 0;
    FEleves->Creer(ANom, "Léa", EncoderDate(2012, 3, 4), eleve);
    if (ADelegue) FEleves->ModifierEstDelegue(eleve, true);
    return eleve;
  }
  // Written straight into the table. The places only give the row a span: no test here looks at
  // them.
  uint32_t Absence(uint32_t AEleve) {
    auto& absences = FEssai.Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.Ident = absences.NouvelIdent();
    absence.NumeroEleve = AEleve;
    absence.PlaceDebut = 10;
    absence.PlaceFin = 12;
    return absences.TCustomXi::Creer(&absence);
  }
  // A grade blocks the deletion in the same way as an orientation wish, its service not being
  // listed either.
  uint32_t Note(uint32_t AEleve) {
    auto& notes = FEssai.Table<TXiNoteDEleve>();
    TypeNoteDEleve note = notes.NouvelArticle();
    note.Ident = notes.NouvelIdent();
    note.NumeroEleve = AEleve;
    return notes.TCustomXi::Creer(&note);
  }
  // An orientation wish: the fixture lists no service for it, so it refuses the deletion.
  uint32_t Orientation(uint32_t AEleve) {
    auto& orientations = FEssai.Table<TXiOrientationEleve>();
    TypeOrientationEleve orientation = orientations.NouvelArticle();
    orientation.Ident = orientations.NouvelIdent();
    orientation.NumeroEleve = AEleve;
    return orientations.TCustomXi::Creer(&orientation);
  }
  // Returns the text of the exception, or an empty string when the call succeeds. A deletion that
  // wrongly goes through therefore fails the comparison instead of passing unnoticed.
  static std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  TXiEleve& Eleves() { return FEssai.Table<TXiEleve>(); }
  TXiAuthentifiant& Comptes() { return FEssai.Table<TXiAuthentifiant>(); }

  TRef<essai::TRessourcesEleveEssai> FRessources = calvane::Creer<essai::TRessourcesEleveEssai>();
  TRef<TSubstitutEssai> FSubstitut = calvane::Creer<TSubstitutEssai>();
};

TEST_F(SuppressionEleve, ThePupilHisRowsAccountsAndContactDetailsGo) {
  const uint32_t eleve = NouvelEleve("DUPONT");
  const uint32_t autre = NouvelEleve("MARTIN");
  // Setting an address is what gives the pupil a contact details row; the assertion below makes
  // sure of it before its deletion is tested.
  FEleves->ModifierAdresse1(eleve, "1 rue Haute");
  // A copy taken before the deletion: the numbers of the accounts and contact details can no
  // longer be read from the row afterwards.
  const TypeEleve ligne = Eleves().Donnees(eleve);
  ASSERT_NE(ligne.NumeroCoordonnees, 0u);
  const uint32_t absence = Absence(eleve);
  const uint32_t absenceAutre = Absence(autre);
  ASSERT_EQ(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(eleve).size(), 1u);

  FEleves->Supprimer(eleve, false);

  EXPECT_FALSE(Eleves().ArticleExiste(eleve));
  EXPECT_FALSE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_FALSE(Comptes().ArticleExiste(ligne.NumeroAuthentifiantENT));
  EXPECT_FALSE(FEssai.Table<TXiCoordonnees>().ArticleExiste(ligne.NumeroCoordonnees));
  EXPECT_TRUE(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(eleve).empty());
  EXPECT_FALSE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
  // The class is left once, over the whole of time, from 0 to DateInfinie, and not only from today
  // on.
  ASSERT_EQ(FRessources->Appels.size(), 1u);
  EXPECT_EQ(FRessources->Appels[0].Operation, "SansClasse");
  EXPECT_EQ(FRessources->Appels[0].Debut, 0);
  EXPECT_EQ(FRessources->Appels[0].Fin, DateInfinie);
  // Nothing of the other pupil is touched.
  EXPECT_TRUE(Eleves().ArticleExiste(autre));
  EXPECT_TRUE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absenceAutre));
  EXPECT_TRUE(Comptes().ArticleExiste(Eleves().Donnees(autre).NumeroAuthentifiant));
  EXPECT_EQ(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(autre).size(), 1u);

  // Deleting the same number again raises, so a caller cannot take a missing pupil for a deleted
  // one.
  EXPECT_THROW(FEleves->Supprimer(eleve, false), EExceptionArticleInexistant);
}

TEST_F(SuppressionEleve, RowsOfAServiceOutOfReachRefuseNamingItWithNothingChanged) {
  const uint32_t eleve = NouvelEleve("DUPONT");
  const TypeEleve ligne = Eleves().Donnees(eleve);
  // The absence can be deleted through its listed service, the orientation wish cannot. Having
  // both shows that a refusal also keeps the rows that could have gone.
  const uint32_t absence = Absence(eleve);
  const uint32_t orientation = Orientation(eleve);

  // The whole message is compared: it must carry the IID of the service that was missing, here the
  // orientation one.
  EXPECT_EQ(Message([&] { FEleves->Supprimer(eleve, false); }),
            "Service non recensé " + IServiceOrientationEleve::IID.Texte());
  EXPECT_TRUE(Eleves().ArticleExiste(eleve));
  EXPECT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant));
  EXPECT_TRUE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence)) << "rolled back";
  EXPECT_EQ(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(eleve).size(), 1u);

  // So do grades and meetings.
  FEssai.Table<TXiOrientationEleve>().Supprimer(orientation);
  // With the orientation wish gone, the grade is the only obstacle left, so the IID looked for in
  // the message can only come from it.
  const uint32_t note = Note(eleve);
  EXPECT_NE(
      Message([&] { FEleves->Supprimer(eleve, false); }).find(IServiceNoteDEleve::IID.Texte()),
      std::string::npos);
  EXPECT_TRUE(Eleves().ArticleExiste(eleve));
  EXPECT_TRUE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
  // The grade is removed in turn so that the meeting alone causes the next refusal.
  FEssai.Table<TXiNoteDEleve>().Supprimer(note);
  auto& rencontres = FEssai.Table<TXiRencontre>();
  TypeRencontre rencontre = rencontres.NouvelArticle();
  rencontre.Ident = rencontres.NouvelIdent();
  rencontre.NumeroEleve = eleve;
  rencontres.TCustomXi::Creer(&rencontre);
  EXPECT_NE(
      Message([&] { FEleves->Supprimer(eleve, false); }).find(IServiceRencontreDirect::IID.Texte()),
      std::string::npos);
  EXPECT_TRUE(Eleves().ArticleExiste(eleve));
  EXPECT_TRUE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence));
}

// Records the files it is asked to delete: a file removed from the disk does not come back with
// a rolled-back transaction.
class TFichiersEssai : public essai::TServiceFichierExterneNeutre {
 public:
  // The number stays recorded even if the transaction is undone, just as a file would stay
  // deleted.
  void SupprimerFichier(uint32_t ANumero, bool) override { Supprimes.push_back(ANumero); }
  std::vector<uint32_t> Supprimes;
};

TEST_F(SuppressionEleve, ARefusedDeletionLeavesThePhotosFileOnTheDisk) {
  const TRef<TFichiersEssai> fichiers = calvane::Creer<TFichiersEssai>();
  // Listed in this test only, under the same interface the pupil's deletion asks for.
  Recenser<IServiceFichierExterne>(fichiers);
  const uint32_t photo =
      FEssai.Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 10, "ELEVES\\1.jpg", 0, {}});
  const uint32_t eleve = NouvelEleve("DUPONT");
  TypeEleve ligne = Eleves().Donnees(eleve);
  ligne.NumeroFichierExternePhoto = photo;
  // The photo is attached through the table, so no service has had a reason to touch the file
  // before the deletion.
  Eleves().Modifier(eleve, ligne);
  const uint32_t orientation = Orientation(eleve);

  EXPECT_NE(Message([&] {
              FEleves->Supprimer(eleve, false);
            }).find(IServiceOrientationEleve::IID.Texte()),
            std::string::npos);
  // The file may go only once nothing can refuse the deletion any more. Asking for it earlier
  // would leave a pupil whose photo row points to a file that is gone.
  EXPECT_TRUE(fichiers->Supprimes.empty());
  EXPECT_EQ(Eleves().Donnees(eleve).NumeroFichierExternePhoto, photo);

  FEssai.Table<TXiOrientationEleve>().Supprimer(orientation);
  // Same pupil, with the obstacle removed: the file is now asked for, and exactly once.
  FEleves->Supprimer(eleve, false);
  EXPECT_EQ(fichiers->Supprimes, std::vector<uint32_t>{photo});
}

TEST_F(SuppressionEleve, TheArrayFormReleasesTheMakeRoomLockAndCountsNoSuccess) {
  const uint32_t premier = NouvelEleve("DUPONT");
  const uint32_t bloque = NouvelEleve("MARTIN");
  const uint32_t dernier = NouvelEleve("DURAND");
  // The blocked pupil is in the middle, so the array has one success before the failure and one
  // after it.
  Orientation(bloque);

  const TRef<IResultat> resultat =
      FEleves->SupprimerTableau({premier, bloque, dernier}, false, OOT_ContinuerSiErreur);
  // Each lock taken has been given back, although one pupil failed on the way.
  EXPECT_EQ(FSubstitut->Verrous, 0);
  EXPECT_GE(FSubstitut->Pris, 1) << "held around the array";
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Eleves().ArticleExiste(premier));
  EXPECT_TRUE(Eleves().ArticleExiste(bloque)) << "the refused pupil is rolled back alone";
  EXPECT_FALSE(Eleves().ArticleExiste(dernier));

  const uint32_t encore = NouvelEleve("PETIT");
  // MARTIN still has his orientation wish and comes second. PETIT is thus handled before the
  // failure, and finding him afterwards proves that the finished part is undone too.
  EXPECT_ANY_THROW(FEleves->SupprimerTableau({encore, bloque}, false, OOT_AnnulerSiErreur));
  // The release has to happen on the way out of the exception as well; a lock left behind would
  // show as 1.
  EXPECT_EQ(FSubstitut->Verrous, 0) << "released when the array raises";
  EXPECT_TRUE(Eleves().ArticleExiste(encore)) << "the first failure undoes the whole array";
}

TEST_F(SuppressionEleve, AllGoButTheDelegatesWhoKeepTheirRowClassesAndAccounts) {
  std::vector<uint32_t> autres;
  for (const char* nom : {"A", "B", "C"}) autres.push_back(NouvelEleve(nom));
  const uint32_t delegue = NouvelEleve("D", true);
  // The second delegate has no class and no part, so he must add nothing to the calls checked
  // below.
  const uint32_t delegue2 = NouvelEleve("E", true);
  const uint32_t partie = FEssai.NouvellePartie(FClasse, "G1");
  FEssai.Membre(delegue, TypeGenreRessource::Classe, FClasse);
  FEssai.Membre(delegue, TypeGenreRessource::PartieDivision, partie);
  const uint32_t absence = Absence(delegue);
  // Copied beforehand so that the account numbers checked later are those the delegate had before
  // the deletion.
  const TypeEleve ligne = Eleves().Donnees(delegue);

  // The second flag keeps the delegates; the last call of this test passes false and they go too.
  FEleves->SupprimerTous(false, true, OOT_ContinuerSiErreur);

  for (const uint32_t eleve : autres) EXPECT_FALSE(Eleves().ArticleExiste(eleve));
  ASSERT_TRUE(Eleves().ArticleExiste(delegue));
  ASSERT_TRUE(Eleves().ArticleExiste(delegue2));
  // Five pupils were created: A, B and C go, the two delegates remain.
  EXPECT_EQ(Eleves().NombreArticles(), 2u);
  EXPECT_FALSE(FEssai.Table<TXiAbsenceEleve>().ArticleExiste(absence)) << "stripped of its data";
  EXPECT_TRUE(FEssai.Table<TXiInfosBrevetEleve>().ListerParEleve(delegue).empty());
  EXPECT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiant)) << "its accounts stay";
  EXPECT_TRUE(Comptes().ArticleExiste(ligne.NumeroAuthentifiantENT));
  // The delegate leaves its class parts, not its class.
  int sansClasse = 0;
  std::vector<uint32_t> partiesQuittees;
  for (const auto& appel : FRessources->Appels) {
    if (appel.Operation == "SansClasse") ++sansClasse;
    if (appel.Operation == "SansPartie") partiesQuittees.push_back(appel.Ressource);
  }
  // One call for each of A, B and C. A fourth would mean that a delegate had lost his class.
  EXPECT_EQ(sansClasse, 3);
  // Only D belonged to a part, so G1 is the one part left.
  EXPECT_EQ(partiesQuittees, std::vector<uint32_t>{partie});
  EXPECT_EQ(FSubstitut->Verrous, 0);

  // The stand-in of the memberships service leaves the class rows that the real one takes.
  auto& liens = FEssai.Table<TXiRelationRessourceEleve>();
  // The numbers are listed once, before the loop, while rows are deleted inside it. ArticleExiste
  // is therefore asked before each row is read.
  for (const uint32_t lien : liens.ListeNumeros())
    if (liens.ArticleExiste(lien) && liens.Donnees(lien).NumeroEleve == delegue)
      liens.Supprimer(lien);
  // The result is kept for the failure message alone, and tested before use since the reference
  // can be empty.
  const TRef<IResultat> resultat = FEleves->SupprimerTous(false, false, OOT_ContinuerSiErreur);
  EXPECT_EQ(Eleves().NombreArticles(), 0u)
      << "without the flag the delegates go too: " << (resultat ? resultat->GetMessage() : "");
}

}  // namespace
}  // namespace calvane
