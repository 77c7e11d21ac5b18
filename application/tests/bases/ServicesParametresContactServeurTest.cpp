/*
 * Runs the parameter services against a base made the way the server makes it, and checks what
 * they leave in the parameter blocks and in the tables. A test usually obtains a service from
 * FEssai.FLocale by its interface, calls it, then reads the block through BlocServeur or the rows
 * through TableDeBase. The cascade test builds its service by hand, so that it can supply a
 * callback that fails halfway. Rows are written straight into the tables before the service runs,
 * and the fixture, with its base, is made anew for each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/parametres/NotifieurCSDateDEffet.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresContact.h"
#include "schooldata/parametres/ServiceParametresRessources.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Walks the base's parameter blocks and returns the first whose dynamic type is T or derives from
// it. A missing block throws, so callers never have a null to test. The reference points at the
// object the base holds, so it sees later changes made by a service.
template <class T>
T& BlocServeur(TBaseXi& ABase) {
  for (const auto& bloc : ABase.Parametres())
    if (auto* trouve = dynamic_cast<T*>(bloc.get())) return *trouve;
  throw std::logic_error("block missing");
}

// The server's registrations come before the base is made.
struct TUnitesServeurEnregistrees {
  TUnitesServeurEnregistrees() { EnregistrerUnitesServeur(); }
};

// The order here matters: base classes are constructed before members, so the registrations held
// in the private base are done by the time FEssai builds its base. Turning that base into a member
// declared after FEssai would register too late.
class ServicesParametresServeur : public ::testing::Test, private TUnitesServeurEnregistrees {
 protected:
  // Stores a contact whose mobile number is the same in each call, so that rows differ by prefix
  // and Ident. The qualified call runs TCustomXi's own Creer, and the result is the row number
  // that Donnees expects, not the Ident.
  uint32_t Contact(const std::string& AIndicatif) {
    auto& table = TableDeBase<TXiCoordonnees>(*FEssai.FBase);
    TypeCoordonnees contact = table.NouvelArticle();
    contact.Ident = ++FIdent;
    contact.TelephonePortable.Indicatif = AIndicatif;
    contact.TelephonePortable.Numero = "612345678";
    return table.TCustomXi::Creer(&contact);
  }
  std::string IndicatifDe(uint32_t ANumero) {
    return TableDeBase<TXiCoordonnees>(*FEssai.FBase).Donnees(ANumero).TelephonePortable.Indicatif;
  }

  essai::TBaseServeurEssai FEssai;
  // Incremented before use, so the first contact of a test gets Ident 9001.
  uint32_t FIdent = 9000;
};

// The base the server makes lists the prefix service, which carries the contact rows that
// bore the old prefix, and only them, when asked.
TEST_F(ServicesParametresServeur, ThePrefixServiceCarriesTheContactRows) {
  auto& bloc = BlocServeur<TParametresContact>(*FEssai.FBase);
  bloc.SetIndicatifTelephonique("33");
  const uint32_t ancien = Contact("33");
  const uint32_t autre = Contact("32");
  ASSERT_NE(autre, 0u);
  const TRef<IServiceParametresContact> service =
      FEssai.FLocale->GetProxyParInterface<IServiceParametresContact>();
  ASSERT_TRUE(service);
  // With false, the block moves from 33 to 262 while the stored row keeps 33.
  service->ModifierIndicatifTelephonique("262", false);
  EXPECT_EQ(bloc.GetIndicatifTelephonique(), "262");
  EXPECT_EQ(IndicatifDe(ancien), "33");
  // The block goes back to 33 first because the cascade looks for rows bearing the prefix being
  // replaced. Going from 262 straight to 590 would leave the row at 33 out; from 33 to 590 it is
  // carried, and the row at 32 stays.
  service->ModifierIndicatifTelephonique("33", false);
  service->ModifierIndicatifTelephonique("590", true);
  EXPECT_EQ(bloc.GetIndicatifTelephonique(), "590");
  EXPECT_EQ(IndicatifDe(ancien), "590");
  EXPECT_EQ(IndicatifDe(autre), "32");
}

// The server's transaction undoes both the rows a failed cascade wrote and the block.
TEST_F(ServicesParametresServeur, AFailedCascadeUndoesTheRowsAndTheBlock) {
  auto& bloc = BlocServeur<TParametresContact>(*FEssai.FBase);
  bloc.SetIndicatifTelephonique("33");
  const uint32_t ancien = Contact("33");
  // The service gets its block, a replacement cascade and a transaction on the same base. The
  // prefix 33 and the contact row are set up before the call, so they are the state the undo must
  // come back to.
  const auto service = Creer<TServiceParametresContact>(
      bloc,
      [&](const std::string&, const std::string& ANouvel) {
        auto& table = TableDeBase<TXiCoordonnees>(*FEssai.FBase);
        TypeCoordonnees contact = table.Donnees(ancien);
        contact.TelephonePortable.Indicatif = ANouvel;
        table.Modifier(ancien, contact);
        // Both the row and the block are changed before the throw, so there is something to undo
        // on each side. The value 0 differs from both 33 and 262, which shows that the block is
        // restored and not merely left unwritten.
        bloc.SetIndicatifTelephonique("0");
        throw EArgumentInvalide("ligne suivante non modifiable");
      },
      TTransactionParametres(FEssai.FBase.get()));
  // The undo does not swallow the failure: the callback's exception still reaches the caller, and
  // the block and the row are read afterwards.
  EXPECT_THROW(service->ModifierIndicatifTelephonique("262", true), EArgumentInvalide);
  EXPECT_EQ(bloc.GetIndicatifTelephonique(), "33");
  EXPECT_EQ(IndicatifDe(ancien), "33");
}

// The setters take the value first and the position second, while the getters take the position
// alone: eongNiveau is written at position 1 and read back with GetPaternNomGroupe(1).
TEST_F(ServicesParametresServeur, TheNamingServiceWritesTheBasesBlock) {
  const TRef<IServiceParametresRessources> service =
      FEssai.FLocale->GetProxyParInterface<IServiceParametresRessources>();
  ASSERT_TRUE(service);
  service->ModifierPaternNomGroupe(eongNiveau, 1);
  service->ModifierNomPartiePredefini("Filles", partieFille);
  const auto& bloc = BlocServeur<TParametresRessources>(*FEssai.FBase);
  EXPECT_EQ(bloc.GetPaternNomGroupe(1), eongNiveau);
  EXPECT_EQ(bloc.GetNomPartiePredefini(partieFille), "Filles");
}

// Listener that counts its notifications, so a test can tell one call from none or from two.
class TEcouteDateDEffet : public TObjetInterfacable, public virtual INotifieurCSDateDEffet {
  CALVANE_CLASSE(TEcouteDateDEffet, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSDateDEffet)

 public:
  void ApresModificationDateDEffet() override { ++FAppels; }
  int FAppels = 0;
};

// Every subscriber hears of a stored minimum effect date; a refused one tells nobody.
TEST_F(ServicesParametresServeur, TheEffectDateSubscribersHearOfEachStoredDate) {
  const TRef<TEcouteDateDEffet> ecoute = Creer<TEcouteDateDEffet>();
  // The subscription works on IInterface, reached here through the listener's
  // INotifieurCSDateDEffet side. The same reference is kept to unsubscribe at the end.
  const TRef<IInterface> abonne(static_cast<INotifieurCSDateDEffet*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> invocateur =
      FEssai.FBase->Invocateurs().InvocateurDe<INotifieurCSDateDEffet>();
  ASSERT_TRUE(invocateur);
  invocateur->Abonner(abonne);
  const TRef<IServiceParametresConfiguration> service =
      FEssai.FLocale->GetProxyParInterface<IServiceParametresConfiguration>();
  ASSERT_TRUE(service);
  service->ModifierDateEffetMinimum(-2);
  EXPECT_EQ(ecoute->FAppels, 1);
  // The count stays at 1 after the refusal, so the date is checked before subscribers are told.
  EXPECT_THROW(service->ModifierDateEffetMinimum(1000), EErreurDateEffetMinHorsAnneeScolaire);
  EXPECT_EQ(ecoute->FAppels, 1);
  // The base belongs to the fixture and outlives this local listener, so the subscription is
  // withdrawn before the test body ends.
  invocateur->Desabonner(abonne);
}

// Leaving other disciplines out of the official booklet deletes their correspondences, and
// only theirs.
TEST_F(ServicesParametresServeur, TheOfficialBookletWithoutOtherDisciplinesLosesTheirRows) {
  auto& table = TableDeBase<TXiCorrespondanceLivretScolaire>(*FEssai.FBase);
  uint32_t ident = 9100;
  // Gives each row its own Ident and a matching NumeroEleve, so the rows belong to different
  // pupils and differ otherwise by their kind of teaching.
  auto ligne = [&](TypeGenreEnseignement AGenre) {
    TypeCorrespondanceLivretScolaire correspondance = table.NouvelArticle();
    correspondance.Ident = ++ident;
    correspondance.NumeroEleve = ident;
    correspondance.GenreEnseignement = AGenre;
    return table.TCustomXi::Creer(&correspondance);
  };
  const uint32_t autres1 = ligne(EnsAutres);
  const uint32_t autres2 = ligne(EnsAutres);
  const uint32_t commun = ligne(EnsCommun);
  ASSERT_TRUE(table.ArticleExiste(autres2));
  ASSERT_TRUE(table.ArticleExiste(commun));
  const TRef<IServiceParametresConfiguration> service =
      FEssai.FLocale->GetProxyParInterface<IServiceParametresConfiguration>();
  ASSERT_TRUE(service);
  TypeOptionsMaquetteLivretScolaireOfficiel avec;
  avec.Inclure(OMLSO_AvecAutresDisciplines);
  // Storing the options with the flag present must delete nothing. This run separates the effect
  // of the missing flag from that of merely saving options.
  service->ModifierOptionsMaquetteLivretScolaireOfficiel(avec);
  EXPECT_TRUE(table.ArticleExiste(autres1));
  // The empty set drops the flag: both EnsAutres rows go and the EnsCommun row remains.
  service->ModifierOptionsMaquetteLivretScolaireOfficiel({});
  EXPECT_FALSE(table.ArticleExiste(autres1));
  EXPECT_FALSE(table.ArticleExiste(autres2));
  EXPECT_TRUE(table.ArticleExiste(commun));
  EXPECT_FALSE(BlocServeur<TParametresConfiguration>(*FEssai.FBase)
                   .GetOptionsMaquetteLivretScolaireOfficiel()
                   .Contient(OMLSO_AvecAutresDisciplines));
}

// New default service settings reach the teaching services not personalised, and only them.
TEST_F(ServicesParametresServeur, DefaultServiceSettingsReachTheServicesNotPersonalised) {
  auto& table = TableDeBase<TXiService>(*FEssai.FBase);
  // The two rows differ by EstPersonnalise and Ident alone, so a different outcome can be put down
  // to the personalised mark.
  auto ligne = [&](bool APersonnalise, uint32_t AIdent) {
    TypeService service = table.NouvelArticle();
    service.Ident = AIdent;
    service.GenreService = GS_Matiere;
    service.EstPersonnalise = APersonnalise;
    return table.TCustomXi::Creer(&service);
  };
  const uint32_t commun = ligne(false, 9001);
  const uint32_t personnalise = ligne(true, 9002);
  const TRef<IServiceParametresConfiguration> service =
      FEssai.FLocale->GetProxyParInterface<IServiceParametresConfiguration>();
  ASSERT_TRUE(service);
  // The sixth setting is the responsible teacher shown on a service without sub-services.
  service->ModifierParametresServiceParDefaut(false, false, false, false, false, true, false, false,
                                              false, false, false);
  // The getter counts from 0, so the sixth argument is read back at index 5.
  EXPECT_TRUE(
      BlocServeur<TParametresConfiguration>(*FEssai.FBase).GetParametresServiceParDefaut(5));
  EXPECT_TRUE(table.Donnees(commun).AfficherProfResponsable);
  EXPECT_FALSE(table.Donnees(personnalise).AfficherProfResponsable);
}

}  // namespace
}  // namespace calvane
