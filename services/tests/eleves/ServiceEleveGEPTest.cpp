// The national database's mirror pupils: each keeps an address of its own, switched and deleted
// with it; a division brings its establishment; a transfer moves each pupil once and reports the
// refused ones; a one-row deletion takes the address that an array deletion leaves; a write the
// table refuses is reported, not passed over.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "services/contacts/ImplServiceMrv_CoordonneesMemoire.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/eleves/ImplServiceMrv_EleveGEP.h"
#include "services/responsables/ImplServiceMrv_EleveGEP_Direct.h"
#include "services/responsables/ImplServiceMrv_RelationBourseEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationGroupeEleveGEP.h"
#include "services/responsables/ImplServiceMrv_RelationMatiereEleveGEP.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "services/tests/responsables/ResponsablesEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Refuses every change of the rows while armed.
class THookRefusant : public THookXi {
 public:
  using THookXi::THookXi;
  // Returning false vetoes the change. The answer follows the flag at the time of the call, so one
  // installed hook can show both a refused write and an accepted one.
  bool AvantModification(uint32_t, const void*, const void*) override { return !Refuser; }
  // The hook keeps nothing from one transaction to another, so it has no state to hand over, and
  // cancelling or validating has nothing to do.
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}
  // Starts disarmed: installing the hook changes nothing until a test sets this flag.
  bool Refuser = false;
};

// Describes the slots of both interfaces, in this order, and compares the text with the list
// stored beside the tests. Adding, moving or renaming a slot makes the two differ until the list
// is updated too. The check for an empty text comes first so that an absent list is not reported
// as a difference of slots.
TEST(InterfacesMiroirsEleves, SlotsMatchTheCommittedList) {
  const std::string attendu = essai::ListeSlotsCommise("eleves/InterfacesMiroirsEleves.txt");
  ASSERT_FALSE(attendu.empty()) << "committed list missing";
  EXPECT_EQ(essai::DecrireSlots({&IServiceEleveGEP::Table(), &IServiceCoordonneesMemoire::Table()}),
            attendu);
}

// Joins the test framework's fixture to the helper class that supplies the base, the service list
// and the table access. Mirror pupils are made through the service, because their address comes
// with them, while establishments and divisions are written directly into the tables as plain
// supporting rows.
class ServiceEleveGEP : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  // The services of the rows around a mirror pupil, such as his relations and his address, are
  // registered in the same list and on the same base before his own. Only the last service is
  // kept, since the tests call the others through it or not at all.
  ServiceEleveGEP() {
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceEleveGEPDirect>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationBourseEleveGEP>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationGroupeEleveGEP>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceRelationMatiereEleveGEP>(FListe, *FImage.Ruz, Base());
    TServiceInvocable::CreerService<TServiceCoordonneesMemoire>(FListe, *FImage.Ruz, Base());
    FService = TServiceInvocable::CreerService<TServiceEleveGEP>(FListe, *FImage.Ruz, Base());
  }
  TXiEleveGEP& Miroirs() { return Table<TXiEleveGEP>(); }
  TXiCoordonneesMemoire& Adresses() { return Table<TXiCoordonneesMemoire>(); }
  // Goes through CreerSurModele, which takes the address content as a separate record and makes
  // the row for it. The new pupil's number comes back through the last argument.
  uint32_t Miroir(const std::string& ANom, const std::string& AAdresse = "1 rue Haute") {
    TypeEleveGEP miroir = Miroirs().NouvelArticle();
    miroir.Nom = ANom;
    TypeCoordonnees adresse = Adresses().NouvelArticle();
    adresse.Adresse1 = AAdresse;
    uint32_t numero = 0;
    FService->CreerSurModele(miroir, adresse, numero);
    return numero;
  }
  // Builds two linked rows: a record of the establishment, then the base row that points to it.
  // The number returned is that of the base row, the one mirror pupils and divisions refer to, and
  // must not be confused with the first.
  uint32_t Etablissement() {
    const uint32_t fiche =
        Table<TXiEtablissement>().Creer(Table<TXiEtablissement>().NouvelArticle());
    TypeEtablissementBase base = Table<TXiEtablissementBase>().NouvelArticle();
    base.NumeroEtablissement = fiche;
    base.Rang = Et_Secondaire;
    return Table<TXiEtablissementBase>().Creer(base);
  }
  uint32_t Division(uint32_t AEtablissement) {
    TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
    division.Nom = "3A";
    division.NumeroEtablissementBase = AEtablissement;
    return Table<TXiDivisionGEP>().Creer(division);
  }
  // Reads the address number from the pupil's row as it stands now. A test that deletes the pupil
  // or switches his address has to call this beforehand if it needs the old number.
  uint32_t Adresse(uint32_t AMiroir) { return Miroirs().Donnees(AMiroir).NumeroCoordonneesMemoire; }

  TRef<TServiceEleveGEP> FService;
};

TEST_F(ServiceEleveGEP, ANewMirrorPupilGetsItsOwnAddressAndItsDivisionsEstablishment) {
  const uint32_t etablissement = Etablissement();
  // The record names a division but no establishment, so the establishment found afterwards can
  // only have come through the division.
  TypeEleveGEP miroir = Miroirs().NouvelArticle();
  miroir.Nom = "LEA";
  miroir.NumeroDivision = Division(etablissement);
  // Whatever address the caller names, a new one is made.
  const uint32_t donnee = Adresses().Creer(Adresses().NouvelArticle());
  miroir.NumeroCoordonneesMemoire = donnee;
  TypeCoordonnees adresse = Adresses().NouvelArticle();
  adresse.Adresse1 = "2 rue Basse";
  uint32_t numero = 0;
  FService->CreerSurModele(miroir, adresse, numero);

  ASSERT_TRUE(Miroirs().ArticleExiste(numero));
  EXPECT_EQ(Miroirs().Donnees(numero).NumeroEtablissementBase, etablissement);
  EXPECT_EQ(miroir.NumeroEtablissementBase, etablissement) << "the caller's record comes back";
  // The row, the caller's record and the address table must agree on one new number. It differs
  // from the number the caller gave, and its content is that of the address record passed along.
  const uint32_t sienne = Adresse(numero);
  EXPECT_EQ(miroir.NumeroCoordonneesMemoire, sienne);
  EXPECT_NE(sienne, donnee);
  ASSERT_TRUE(Adresses().ArticleExiste(sienne));
  EXPECT_EQ(Adresses().Donnees(sienne).Adresse1, "2 rue Basse");
}

TEST_F(ServiceEleveGEP, ARowKeepsItsAddressSwitchesToAFreeOneAndIsRefusedAnother) {
  const uint32_t lea = Miroir("LEA");
  const uint32_t tom = Miroir("TOM", "3 place Neuve");
  const uint32_t saienne = Adresse(lea);

  // The copy carries the row's own address number, which is by definition already in use. The
  // refusal of a used address must not strike the row that owns it, or no ordinary change could be
  // saved.
  TypeEleveGEP ligne = Miroirs().Donnees(lea);
  ligne.Prenom = "Léa";
  FService->ModifierSurModele(lea, ligne);
  EXPECT_EQ(Adresse(lea), saienne);
  EXPECT_TRUE(Adresses().ArticleExiste(saienne)) << "its own address stays";

  // Another pupil's address: nothing changes, not even the other fields.
  ligne = Miroirs().Donnees(lea);
  ligne.Prenom = "Autre";
  ligne.NumeroCoordonneesMemoire = Adresse(tom);
  // Caught by hand because the wording is checked as well as the type. Without the explicit
  // failure, a call that throws nothing would pass unnoticed.
  try {
    FService->ModifierSurModele(lea, ligne);
    ADD_FAILURE() << "no refusal";
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Modification impossible : adresse déjà référencée");
  }
  EXPECT_EQ(Miroirs().Donnees(lea).Prenom, "Léa");
  EXPECT_EQ(Adresse(lea), saienne);

  // A free address: the row takes it and the old one goes.
  const uint32_t libre = Adresses().Creer(Adresses().NouvelArticle());
  // The copy refused above is sent again with only its address replaced. Its acceptance shows that
  // the address alone had caused the refusal.
  ligne.NumeroCoordonneesMemoire = libre;
  FService->ModifierSurModele(lea, ligne);
  EXPECT_EQ(Adresse(lea), libre);
  EXPECT_FALSE(Adresses().ArticleExiste(saienne));
  // Only the address that the row has left is deleted; the other pupil's remains.
  EXPECT_TRUE(Adresses().ArticleExiste(Adresse(tom)));
}

TEST_F(ServiceEleveGEP, ADivisionBringsItsEstablishmentAndZeroKeepsIt) {
  const uint32_t premier = Etablissement();
  const uint32_t second = Etablissement();
  const uint32_t lea = Miroir("LEA");
  FService->ModifierDivisionGEP(lea, Division(premier));
  EXPECT_EQ(Miroirs().Donnees(lea).NumeroEtablissementBase, premier);
  // The establishment is moved away from the division's own before the division is cleared.
  // Keeping the second one then proves that 0 neither empties the field nor brings the first back.
  FService->ModifierEtablissementBase(lea, second);
  FService->ModifierDivisionGEP(lea, 0);
  EXPECT_EQ(Miroirs().Donnees(lea).NumeroDivision, 0u);
  EXPECT_EQ(Miroirs().Donnees(lea).NumeroEtablissementBase, second);
  // An unknown division, an unknown curriculum and an unknown pupil all end in the same exception
  // type.
  EXPECT_THROW(FService->ModifierDivisionGEP(lea, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierMEFGEPAnneeEnCours(lea, 4242), EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierIdPrv(4242, 1), EExceptionArticleInexistant);
}

TEST_F(ServiceEleveGEP, ATransferMovesEachPupilOnceAndAnEmptyOneNothing) {
  const uint32_t source = Etablissement();
  const uint32_t autre = Etablissement();
  const uint32_t destination = Etablissement();
  // Two pupils go into the source and the third elsewhere, so a transfer that ignored its list of
  // sources would show on the third.
  const uint32_t lea = Miroir("LEA");
  const uint32_t tom = Miroir("TOM");
  const uint32_t eva = Miroir("EVA");
  FService->ModifierEtablissementBase(lea, source);
  FService->ModifierEtablissementBase(tom, source);
  FService->ModifierEtablissementBase(eva, autre);

  // An empty list means no source at all, not every establishment. A source without a row simply
  // has no pupil to move, and neither call throws.
  FService->TransfererDEtablissementsVersEtablissement(destination, {});
  FService->TransfererDEtablissementsVersEtablissement(destination, {4242});
  EXPECT_EQ(Miroirs().Donnees(lea).NumeroEtablissementBase, source);

  // The source is named twice, yet its pupils are moved without error and end at the destination,
  // while the pupil of the other establishment is not touched.
  FService->TransfererDEtablissementsVersEtablissement(destination, {source, source});
  EXPECT_EQ(Miroirs().Donnees(lea).NumeroEtablissementBase, destination);
  EXPECT_EQ(Miroirs().Donnees(tom).NumeroEtablissementBase, destination);
  EXPECT_EQ(Miroirs().Donnees(eva).NumeroEtablissementBase, autre);

  // A destination that is no row refuses each pupil: the transfer reports it.
  EXPECT_THROW(FService->TransfererDEtablissementsVersEtablissement(4242, {autre}), EEtapeRefusee);
  // The refusal is reported by an exception and the pupil stays where he was.
  EXPECT_EQ(Miroirs().Donnees(eva).NumeroEtablissementBase, autre);
}

TEST_F(ServiceEleveGEP, AOneRowDeletionTakesTheAddressAndAnArrayOneLeavesIt) {
  const uint32_t lea = Miroir("LEA");
  const uint32_t tom = Miroir("TOM");
  const uint32_t sienne = Adresse(lea);
  const uint32_t celleDeTom = Adresse(tom);
  // Links the school pupil to the mirror one directly in the table, so that the deletion below has
  // a reference to clear.
  TypeEleve eleve = Table<TXiEleve>().Donnees(Eleve);
  eleve.NumeroEleveGEP = lea;
  Table<TXiEleve>().Modifier(Eleve, eleve);

  FService->Supprimer(lea);
  EXPECT_FALSE(Miroirs().ArticleExiste(lea));
  EXPECT_FALSE(Adresses().ArticleExiste(sienne));
  EXPECT_EQ(Table<TXiEleve>().Donnees(Eleve).NumeroEleveGEP, 0u) << "the school pupil stays";

  // The array form removes the pupil but not his address, even for a single number. A caller
  // cannot swap one form of deletion for the other without changing what remains in the address
  // table.
  FService->SupprimerTableau({tom}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Miroirs().ArticleExiste(tom));
  EXPECT_TRUE(Adresses().ArticleExiste(celleDeTom));
  // The second deletion of the same pupil throws instead of passing as already done.
  EXPECT_THROW(FService->Supprimer(lea), EExceptionArticleInexistant);
}

TEST_F(ServiceEleveGEP, AMarkTheTableRefusesIsReportedAndChangesNothing) {
  const uint32_t lea = Miroir("LEA");
  FService->MarquerATraiter(lea);
  EXPECT_TRUE(Miroirs().Donnees(lea).ATraiter);
  // Installed only after the mark has been set, so that the hook meets the general unmarking
  // alone. The pointer given back is kept, in its real type, to arm the hook and later to remove
  // it.
  auto* hook =
      static_cast<THookRefusant*>(Miroirs().AjouterHook(CreerPossede<THookRefusant>(Miroirs())));
  hook->Refuser = true;
  // With the hook armed the write is refused, the caller gets an exception and the mark is still
  // there.
  EXPECT_THROW(FService->MarquerTousANePasTraiter(), EExceptionModificationImpossible);
  EXPECT_TRUE(Miroirs().Donnees(lea).ATraiter);
  hook->Refuser = false;
  // The same call succeeds once the hook is disarmed, so the earlier failure came from the veto
  // and not from the row.
  FService->MarquerTousANePasTraiter();
  EXPECT_FALSE(Miroirs().Donnees(lea).ATraiter);
  // Comes last, as the pointer is needed until then to switch the flag.
  Miroirs().RetirerHook(hook);
}

}  // namespace
}  // namespace calvane
