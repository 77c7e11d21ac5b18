// Sent SMS get identifiers of their own and keep their history when people go; templates keep
// their predefined rows and take their references with them when deleted.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "platform/aleatoire/RandomObjet.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "services/messages/ImplServiceMrv_SMSEnvoye.h"
#include "services/messages/ImplServiceMrv_SMSType.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/viescolaire/ImplServiceMrv_MotifAbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_MotifRetard.h"
#include "services/viescolaire/ImplServiceMrv_NatureSanction.h"
#include "services/viescolaire/ImplServiceMrv_Retard.h"

namespace calvane {
namespace {

// Exercises the services that hold sent messages and message templates, over a test school whose
// tables can also be read and written directly. Each test starts with one template, FModele, and
// one pupil, FLea, and creates further rows with Modele and Envoyer. Deleting a template clears
// its number in the rows of other tables through the services that run for those tables, so the
// tests on lateness and on reasons create those services first. The clock is fixed, which makes
// the date part of a drawn identifier known.
class ServicesSMS : public testing::Test {
 protected:
  ServicesSMS() {
    FEnvoyes = TServiceInvocable::CreerService<TServiceSMSEnvoye>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                  FEcole.Base());
    FTypes = TServiceInvocable::CreerService<TServiceSMSType>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                              FEcole.Base());
    // The reference is not kept: creating the service in FListe is enough for a template's
    // deletion to reach the sanction natures.
    TServiceInvocable::CreerService<TServiceNatureSanction>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                            FEcole.Base());
    // Dates are a day number plus a fraction of a day: 14:05:09 is 50709 seconds, divided by
    // 86400. The division by a floating-point number matters, as an integer one would give 0.
    FEnvoyes->SetMaintenant(
        [] { return EncoderDate(2026, 3, 10) + (14 * 3600 + 5 * 60 + 9) / 86400.0; });
    // Comes last because Modele calls FTypes, which must exist by then.
    FModele = Modele("Absence");
  }

  uint32_t Modele(const std::string& ALibelle) {
    uint32_t numero = 0;
    FTypes->Creer(OCSMST_Utilisateur, GI_Responsable, CM_Absence, ALibelle, "Votre enfant",
                  TypeProduitsMessage{PQS_MORVEX}, TypeOptionsVisibiliteMessage{OVM_VS}, numero);
    return numero;
  }
  // An empty APNSMID makes the service draw an identifier; any other is stored as given. AModele 0
  // stands for a message without a template.
  uint32_t Envoyer(const std::string& APNSMID, const std::string& ATelephone = "0600000001",
                   uint32_t AModele = 0) {
    uint32_t numero = 0;
    FEnvoyes->Creer(APNSMID, 46000.5, GI_Eleve, "Léa", "6A", FLea, GI_Responsable, "M. Dupont",
                    ATelephone, 0, "Absence", AModele, "Léa est absente", PQS_OV, numero);
    return numero;
  }
  TXiSMSEnvoye& Envoyes() { return FEnvoyes->SMSEnvoyes(); }
  TXiSMSTypeCP& Types() { return FTypes->SMSTypes(); }

  essai::TEcoleVieScolaireEssai FEcole;
  // Members are initialised in the order of declaration, and this one calls FEcole, so it must
  // stay below it.
  uint32_t FLea = FEcole.Eleve("Léa");
  TRef<TServiceSMSEnvoye> FEnvoyes;
  TRef<TServiceSMSType> FTypes;
  uint32_t FModele = 0;
};

TEST_F(ServicesSMS, TwoMessagesInOneSecondGetDifferentIdentifiers) {
  // A fixed seed makes the draws the same at each run.
  TRandomObjet::Initialiser(1);
  const std::string premier = Envoyes().Donnees(Envoyer("")).PNSMID;
  const std::string second = Envoyes().Donnees(Envoyer("")).PNSMID;
  EXPECT_NE(premier, second);
  for (const std::string& identifiant : {premier, second}) {
    // 22 characters: 12 for the date, where 260310140509 is 10 March 2026 at 14:05:09, and 10
    // after it. Both messages share the first 12, so the rest must tell them apart.
    ASSERT_EQ(identifiant.size(), 22u);
    EXPECT_EQ(identifiant.substr(0, 12), "260310140509");
    EXPECT_EQ(identifiant[12], '0');
  }
}

TEST_F(ServicesSMS, AnIdentifierAlreadyHeldIsDrawnAgain) {
  TRandomObjet::Initialiser(77);
  // The test makes the draw itself and builds the identifier that the service would get from it.
  // Once that one is stored and the same seed set again, the service's first draw falls on a taken
  // identifier.
  const uint32_t premierTirage = TRandomObjet::GetCardinal(999999999);
  const std::string pris = TServiceSMSEnvoye::PNSMIDDe(
      EncoderDate(2026, 3, 10) + (14 * 3600 + 5 * 60 + 9) / 86400.0, premierTirage);
  Envoyer(pris);
  TRandomObjet::Initialiser(77);
  const uint32_t numero = Envoyer("");
  EXPECT_NE(Envoyes().Donnees(numero).PNSMID, pris);
  // The date part is kept: a new draw changes what follows it and nothing before.
  EXPECT_EQ(Envoyes().Donnees(numero).PNSMID.substr(0, 12), pris.substr(0, 12));
}

TEST_F(ServicesSMS, AnEmptyPhoneIsRefusedAndNothingIsWritten) {
  try {
    Envoyer("", "");
    // Reached if the empty phone is accepted; FAIL then ends the test.
    FAIL() << "accepted";
  } catch (const EResultat& erreur) {
    EXPECT_STREQ(erreur.what(), "Contexte d'appel incorrect");
  }
  EXPECT_EQ(Envoyes().NombreArticles(), 0u);
}

TEST_F(ServicesSMS, AGivenDuplicateIsRefusedAtCreation) {
  Envoyer("ABC");
  // An identifier given by the caller is not replaced when it is already held, unlike a drawn one:
  // the creation fails and the first row stays alone.
  EXPECT_THROW(Envoyer("ABC"), Exception);
  EXPECT_EQ(Envoyes().NombreArticles(), 1u);
}

TEST_F(ServicesSMS, APredefinedTemplateChangesOnlyItsText) {
  // From here the template counts as predefined: its text may still change, while its label, its
  // category and its deletion are refused.
  Types().ProtegerSMSType(FModele);
  FTypes->ModifierTexte(FModele, "Nouveau texte");
  EXPECT_EQ(Types().Donnees(FModele).Texte, "Nouveau texte");
  EXPECT_THROW(FTypes->ModifierLibelle(FModele, "Autre"), EResultat);
  EXPECT_THROW(FTypes->ModifierCategorie(FModele, CM_Retard), EResultat);
  EXPECT_THROW(FTypes->Supprimer(FModele), EResultat);
  EXPECT_EQ(Types().Donnees(FModele).Libelle, "Absence");
  EXPECT_EQ(Types().Donnees(FModele)._Categorie, CM_Absence);
}

TEST_F(ServicesSMS, AWholeChangeMakesTheTemplateTheWebSpacesOwn) {
  FTypes->Modifier(FModele, OCSMST_Utilisateur, GI_Eleve, CM_Retard, "Retard", "En retard", true,
                   TypeOptionsVisibiliteMessage{OVM_Client, OVM_HTTP});
  const TypeSMSTypeCP& modele = Types().Donnees(FModele);
  // 16 is bit 4 alone, so the first byte of the set holds a single product after the change.
  EXPECT_EQ(modele.ProduitsUtilisateurs.Octets()[0], 16);
  // Bits 1 and 3, for the two options passed: the set replaces the one given at creation and is
  // not added to it.
  EXPECT_EQ(modele._OptionsVisibilite, 0b1010u);
  EXPECT_EQ(modele._GenreDestinataire, GI_Eleve);
  EXPECT_TRUE(modele.ProposeParDefaut);
}

TEST_F(ServicesSMS, ADeletedTemplateLeavesTheRowsThatUsedItWithNone) {
  const uint32_t sms = Envoyer("", "0600000001", FModele);
  const uint32_t absence = FEcole.Absence(FLea, FEcole.Place(6, essai::Lundi, 1),
                                          FEcole.Place(6, essai::Lundi, 2), FEcole.FMaladie);
  auto& absences = FEcole.Absences();
  // A copy of the row: the template's number reaches the table through Modifier, here and in the
  // tests below.
  TypeAbsenceEleve ligne = absences.Donnees(absence);
  ligne.NumeroSMSType = FModele;
  absences.Modifier(absence, ligne);
  TypeNatureSanction nature;
  nature.Libelle = "Exclusion";
  nature.NumeroSMSType = FModele;
  const uint32_t numeroNature = FEcole.FEssai.Table<TXiNatureSanction>().Creer(nature);
  const uint32_t autre = Modele("Autre");
  // A message on another template, to show that the deletion touches the rows of the deleted one
  // and no others.
  const uint32_t smsAutre = Envoyer("", "0600000002", autre);

  FTypes->Supprimer(FModele);

  EXPECT_FALSE(Types().ArticleExiste(FModele));
  EXPECT_EQ(Envoyes().Donnees(sms).NumeroSMSType, 0u);
  // The number goes but the label stays, so the history still tells which template the message
  // came from.
  EXPECT_EQ(Envoyes().Donnees(sms).LibelleSMSType, "Absence");
  EXPECT_EQ(absences.Donnees(absence).NumeroSMSType, 0u);
  EXPECT_EQ(FEcole.FEssai.Table<TXiNatureSanction>().Donnees(numeroNature).NumeroSMSType, 0u);
  EXPECT_EQ(Envoyes().Donnees(smsAutre).NumeroSMSType, autre);
}

TEST_F(ServicesSMS, ADeletedTemplateLeavesTheLatenessWithNone) {
  // Without this service the lateness row would keep naming the template. The deletion clears it
  // through the service.
  TServiceInvocable::CreerService<TServiceRetard>(FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
  const uint32_t retard = FEcole.Retard(FLea, FEcole.Place(6, essai::Lundi, 1));
  TypeRetard ligne = FEcole.FEssai.Table<TXiRetard>().Donnees(retard);
  ligne.NumeroSMSType = FModele;
  FEcole.FEssai.Table<TXiRetard>().Modifier(retard, ligne);
  FTypes->Supprimer(FModele);
  EXPECT_EQ(FEcole.FEssai.Table<TXiRetard>().Donnees(retard).NumeroSMSType, 0u);
}

TEST_F(ServicesSMS, ADeletedTemplateLeavesTheAbsenceAndLatenessReasonsWithNone) {
  TServiceInvocable::CreerService<TServiceMotifAbsenceEleve>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                             FEcole.Base());
  auto& motifs = FEcole.FEssai.Table<TXiMotifAbsenceEleve>();
  // Two reasons name the template, so clearing just the first row found would not pass.
  for (const uint32_t numero : {FEcole.FMaladie, FEcole.FInconnu}) {
    TypeMotifAbsenceEleve motif = motifs.Donnees(numero);
    motif.NumeroSMSType = FModele;
    motifs.Modifier(numero, motif);
  }
  TServiceInvocable::CreerService<TServiceMotifRetard>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                       FEcole.Base());
  auto& motifsRetard = FEcole.FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard retard = motifsRetard.Donnees(FEcole.FMotifRetard);
  retard.NumeroSMSType = FModele;
  motifsRetard.Modifier(FEcole.FMotifRetard, retard);
  FTypes->Supprimer(FModele);
  EXPECT_FALSE(Types().ArticleExiste(FModele));
  EXPECT_EQ(motifs.Donnees(FEcole.FMaladie).NumeroSMSType, 0u);
  EXPECT_EQ(motifs.Donnees(FEcole.FInconnu).NumeroSMSType, 0u);
  EXPECT_EQ(motifsRetard.Donnees(FEcole.FMotifRetard).NumeroSMSType, 0u);
}

TEST_F(ServicesSMS, ATemplateALatenessReasonNamesStaysWholeUntilItsServiceRuns) {
  const uint32_t sms = Envoyer("", "0600000001", FModele);
  auto& motifs = FEcole.FEssai.Table<TXiMotifRetard>();
  TypeMotifRetard motif = motifs.Donnees(FEcole.FMotifRetard);
  motif.NumeroSMSType = FModele;
  motifs.Modifier(FEcole.FMotifRetard, motif);
  // TServiceMotifRetard has not been created here, so nothing clears the reason's row and the
  // deletion fails as a whole.
  EXPECT_THROW(FTypes->Supprimer(FModele), Exception);
  EXPECT_TRUE(Types().ArticleExiste(FModele));
  // The message had named the template too; its number must be back, or never have gone, once the
  // deletion has failed.
  EXPECT_EQ(Envoyes().Donnees(sms).NumeroSMSType, FModele) << "rolled back";
}

TEST_F(ServicesSMS, AnArrayDeletionStopsAtAMissingNumberWhateverTheOption) {
  for (const TypeOptionOperationTableau option :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    const uint32_t premier = Envoyer(""), dernier = Envoyer("");
    // The missing number stands between two that exist: the row after it must survive, which shows
    // that the deletion stopped there even with an option that continues on error.
    const std::vector<uint32_t> tableau = {premier, 9999, dernier};
    EXPECT_THROW(FEnvoyes->SupprimerTableau(tableau, option), EExceptionArticleInexistant)
        << option;
    EXPECT_TRUE(Envoyes().ArticleExiste(dernier)) << option;
    // Empties the table, so that the next option starts from no messages.
    FEnvoyes->SupprimerTous(OOT_ContinuerSiErreur);
    EXPECT_EQ(Envoyes().NombreArticles(), 0u);
  }
}

TEST_F(ServicesSMS, ARefusedTemplateInAnArrayIsRecordedAndTheOthersGo) {
  const uint32_t autre = Modele("Autre");
  Types().ProtegerSMSType(FModele);
  const std::vector<uint32_t> tableau = {FModele, autre};
  // Unlike a missing number, a refused row does not throw with this option: the refusal goes into
  // the result and the next number is still handled.
  const TRef<IResultat> resultat =
      FTypes->ModifierProposeParDefautTableau(tableau, true, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  // One refusal is enough to make the whole result an error, although the other template was
  // changed.
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_FALSE(Types().Donnees(FModele).ProposeParDefaut);
  EXPECT_TRUE(Types().Donnees(autre).ProposeParDefaut);
}

TEST_F(ServicesSMS, ADeletedPersonLeavesTheMessagesReadable) {
  const uint32_t sms = Envoyer("");
  // Called directly, without deleting the pupil. The link to the person becomes 0, while the name,
  // the kind and the phone are texts and values held by the message itself and stay.
  FEnvoyes->GererSuppressionCibleOuDestinataire(GI_Eleve, FLea);
  const TypeSMSEnvoyeCP& ligne = Envoyes().Donnees(sms);
  EXPECT_EQ(ligne.NumeroCible, 0u);
  EXPECT_EQ(ligne.NomCible, "Léa");
  EXPECT_EQ(ligne._GenreCible, GI_Eleve);
  EXPECT_EQ(ligne.TelDestinataire, "0600000001");
}

TEST_F(ServicesSMS, TheSchoolHalfRegistersInPlaceOfTheCPHalf) {
  EXPECT_TRUE(FEcole.FListe.ProxyRecense(IServiceSMSEnvoye::IID));
  EXPECT_FALSE(FEcole.FListe.ProxyRecense(IServiceSMSEnvoyeCP::IID));
  // The list has no proxy under the CP identifier, but the object behind the school proxy answers
  // to the CP interface as well.
  EXPECT_TRUE(Interroger<IServiceSMSEnvoyeCP>(
      FEnvoyes->ListeProxies().GetProxy(IServiceSMSEnvoye::IID)->GetImplementation()));
  // A second list holding the CP service alone, to compare what the client kinds see of each half.
  TListeProxiesServicesInvocables seule;
  TServiceInvocable::CreerService<TServiceSMSEnvoyeCP>(seule, FEcole.Base(), Envoyes(),
                                                       FEcole.FEssai.Table<TXiSMSType>(), nullptr);
  ASSERT_TRUE(seule.ProxyRecense(IServiceSMSEnvoyeCP::IID));
  // Every client kind sees the CP half; only the school clients (mask 10) see the school one.
  const auto contient = [](const TypeTableauProxies& AProxies, const TGUID& AGuid) {
    for (const auto& proxy : AProxies)
      if (proxy->GetGuidService() == AGuid) return true;
    return false;
  };
  EXPECT_TRUE(contient(seule.TableauProxies(1), IServiceSMSEnvoyeCP::IID));
  // Mask 10 is 8 + 2: kind 1 has no bit in common with it and does not see the school half, while
  // kind 2 does.
  EXPECT_FALSE(contient(FEcole.FListe.TableauProxies(1), IServiceSMSEnvoye::IID));
  EXPECT_TRUE(contient(FEcole.FListe.TableauProxies(2), IServiceSMSEnvoye::IID));
  seule.Vider();
}

}  // namespace
}  // namespace calvane
