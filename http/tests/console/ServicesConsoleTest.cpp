/*
 * Calls the console's SOAP operations in process, without HTTP, and checks both the reply and what
 * reached the components behind them. A test registers in-memory components in the process-wide
 * dictionary with Enregistrer, calls operations through Appeler, then reads the reply with XPath
 * and the components' public fields directly. Leaving a component out is itself a case, since the
 * operations look it up in that dictionary. The fixture's destructor clears the dictionary entries
 * and the mail settings store, which would otherwise leak into the next test.
 */
#include <gtest/gtest.h>

#include <map>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/console/I_BaseCouranteCAS.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/console/ServicesConsole.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/soap/GenerateurWsdl.h"
#include "http/soap/InvocateurSoap.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/erreurs/Exception.h"
#include "platform/xml/DocumentXml.h"
#include "shared/internet/StockageParametresInternet.h"

namespace calvane {
namespace {

// The ENT settings component in memory; counts the writes of the CAS settings.
class TParametresENTEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TypeParamAuthCas GetParamAuthCas() override { return Cas; }
  void SetParamAuthCas(const TypeParamAuthCas& AParametres) override {
    Cas = AParametres;
    // Counts calls, not changes: writing equal settings adds one too. That is how a test can tell
    // that an operation skipped the write.
    ++EcrituresCas;
  }
  bool GetPublicationENT() override { return Publication; }
  void SetPublicationENT(bool AValeur) override { Publication = AValeur; }
  // The map's operator[] creates a missing entry, so a text that was never set reads as empty.
  // Publiees works the same way and reads false.
  std::string GetPortPriveWSENT() override { return Textes["PortPrive"]; }
  void SetPortPriveWSENT(const std::string& AValeur) override { Textes["PortPrive"] = AValeur; }
  std::string GetAdressePubliqueWSENT() override { return Textes["Adresse"]; }
  void SetAdressePubliqueWSENT(const std::string& AValeur) override { Textes["Adresse"] = AValeur; }
  std::string GetPortPublicWSENT() override { return Textes["PortPublic"]; }
  void SetPortPublicWSENT(const std::string& AValeur) override { Textes["PortPublic"] = AValeur; }
  std::string GetIPEntranteENT() override { return Textes["IP"]; }
  void SetIPEntranteENT(const std::string& AValeur) override { Textes["IP"] = AValeur; }
  bool GetLogTotalENT() override { return false; }
  void SetLogTotalENT(bool) override {}
  std::string GetNomIdentifiantENT() override { return Textes["Nom"]; }
  void SetNomIdentifiantENT(const std::string& AValeur) override { Textes["Nom"] = AValeur; }
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return MotDePasse; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AValeur) override {
    MotDePasse = AValeur;
  }
  bool GetRessourceENTPubliee(int32_t AGenre) override { return Publiees[AGenre]; }
  void SetRessourceENTPubliee(int32_t AGenre, bool AValeur) override { Publiees[AGenre] = AValeur; }
  uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) override {
    // Ten times the genre, so that a value found in a reply shows which genre was asked for: 20
    // can only come from genre 2.
    return static_cast<uint32_t>(AGenre) * 10;
  }
  void SetTypeIdentifiantRessourceENT(int32_t, uint32_t) override {}

  TypeParamAuthCas Cas;
  int EcrituresCas = 0;
  bool Publication = false;
  std::map<std::string, std::string> Textes;
  TypeMotDePasseChiffre MotDePasse;
  std::map<int32_t, bool> Publiees;
};

// Keeps the export settings and the establishment number it is given, so that a test can see what
// an operation passed on to the current base.
class TBaseCasEssai : public TObjetInterfacable, public virtual IBaseCouranteCAS {
  CALVANE_INTERFACES(TObjetInterfacable, IBaseCouranteCAS)

 public:
  std::string GetUrlPubliqueEspaces() override { return "https://ecole.test/calvane"; }
  bool BaseChargee() override { return true; }
  TypeInfoExportCasIdProduit GetInfoExportCasIdProduit() override { return Export; }
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfos) override {
    Export = AInfos;
  }
  std::string GetNumeroRNE() override { return Rne; }
  void ModifierNumeroRNE(const std::string& ANumero) override { Rne = ANumero; }

  TypeInfoExportCasIdProduit Export;
  std::string Rne;
};

// The setters store clear text that a test can compare, while the getters for the login and the
// password answer empty values. A test therefore looks at the fields and not at the getters.
class TConnexionNTEssai : public TObjetInterfacable,
                          public virtual IParametresConnexionServiceNTClient {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresConnexionServiceNTClient)

 public:
  std::string GetAdresse() override { return Adresse; }
  void SetAdresse(const std::string& AValeur) override { Adresse = AValeur; }
  std::string GetPort() override { return Port; }
  void SetPort(const std::string& AValeur) override { Port = AValeur; }
  TypeLoginChiffre GetLogin() override { return {}; }
  void SetLogin(const TypeLoginChiffre& AValeur) override { Login = AValeur.EnClair(); }
  TypeMotDePasseChiffre GetMotDePasse() override { return {}; }
  void SetMotDePasse(const TypeMotDePasseChiffre& AValeur) override {
    MotDePasse = AValeur.EnClair();
  }
  // "ancien" marks a value that no setter has touched, which is different from one that was
  // overwritten with an empty text.
  std::string Adresse, Port, Login = "ancien", MotDePasse = "ancien";
};

class TSurveillanceEssai : public TObjetInterfacable, public virtual IInfosSurveillanceServeur {
  CALVANE_INTERFACES(TObjetInterfacable, IInfosSurveillanceServeur)

 public:
  // Fails at every call, to show what the supervision operation does with a provider's exception.
  void Remplir(const TNoeudXml&) override { throw Exception("sonde en panne"); }
};

template <class I>
void Enregistrer(TRef<I> AInterface) {
  TSingletonDictionnaireExtensions::SupprimerExtension(I::IID);
  TSingletonDictionnaireExtensions::Ajouter<I>(AInterface);
}

class ServicesConsole : public ::testing::Test {
 protected:
  ServicesConsole()
      : FInvocateur(std::string(KNamespaceConsole), std::string(KPrefixeServicesConsole)) {
    EnregistrerServicesConsole(FInvocateur);
  }
  // Goes through every interface these tests register, whether or not the finished test did so.
  // The mail settings are kept in static storage outside the dictionary and have to be detached
  // separately, or they would go on using the finished test's store.
  ~ServicesConsole() override {
    for (const TGUID& guid :
         {IGestionParametresENT::IID, IBaseCouranteCAS::IID, IBlackListServeurHttp::IID,
          IParametresConnexionServiceNTClient::IID, IInfosSurveillanceServeur::IID,
          IPersistanceParametresApplicatif::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(guid);
    TStockageParametresInternet::SelectionnerFichierParametres(nullptr, "");
  }

  // Calls an operation of a port and answers the reply's Body as a document.
  TNoeudXml Appeler(const std::string& APort, const std::string& AOperation,
                    const std::string& AParametres = {}) {
    // A port's namespace is the common prefix followed by the port name, hence the leading hyphen
    // in APort. With "#" and the operation it makes the action, in the form
    // urn:CvSvcAdminServeurHttp-PortEtatServeurHttp#GetInfosVersion. AParametres is pasted in as
    // XML, so a caller must escape special characters in its values.
    const std::string espace = std::string(KPrefixeServicesConsole) + APort;
    const std::string reponse = FInvocateur.Distribuer(
        espace + "#" + AOperation,
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\"><e:Body><ns:" +
            AOperation + " xmlns:ns=\"" + espace + "\">" + AParametres + "</ns:" + AOperation +
            "></e:Body></e:Envelope>");
    // Goes from the Envelope to the Body and on to its first child, the response element. Paths in
    // the tests therefore start at "return" or at an output parameter such as ATrace.
    return TDocumentXml::Charger(reponse).ElementDocument().PremierFils().PremierFils();
  }

  static std::string Texte(const TNoeudXml& AReponse, const std::string& AChemin) {
    return AReponse.SelectionnerNoeud(AChemin).Texte();
  }

  TInvocateurSoap FInvocateur;
};

// The password makes a one-way trip: reading gives an empty text, and a client that writes back
// what it read must not erase the stored one. The final check reads the store directly, because
// the service cannot show the value.
TEST_F(ServicesConsole, MailPasswordIsNeverSentBackAndWritingItBackKeepsIt) {
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>();
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  const std::string parametres =
      "<AParametres><NomServeur>smtp.test</NomServeur><PortTcpServeur>587</PortTcpServeur>"
      "<AvecAuthentification>true</AvecAuthentification><Identifiant>Moi</Identifiant>"
      "<MotDePasse>secret</MotDePasse><TimeOut>5000</TimeOut></AParametres>";
  Appeler("-PortParametresMessagerie", "SetParametresMessagerie", parametres);
  TNoeudXml lus = Appeler("-PortParametresMessagerie", "GetParametresMessagerie");
  EXPECT_EQ(Texte(lus, "return/MotDePasse"), "");
  EXPECT_EQ(Texte(lus, "return/NomServeur"), "smtp.test");
  EXPECT_EQ(Texte(lus, "return/PortTcpServeur"), "587");
  EXPECT_EQ(Texte(lus, "return/Identifiant"), "Moi");
  std::string sansMotDePasse = parametres;
  // Removes the six characters of "secret" but leaves the empty MotDePasse element in place, which
  // is what a client sends after reading the settings.
  sansMotDePasse.replace(sansMotDePasse.find("secret"), 6, "");
  Appeler("-PortParametresMessagerie", "SetParametresMessagerie", sansMotDePasse);
  EXPECT_EQ(TStockageParametresInternet::Lire().MotDePasse.EnClair(), "secret");
}

// The store is empty, so the operation has no server to try and the trace says that the settings
// are incomplete. The failure is an ordinary reply, false with an explanation in ATrace beside
// return, and not a fault.
TEST_F(ServicesConsole, MailTestAnswersFalseWithATraceWhenNoServerAnswers) {
  TRef<TPersistanceMemoire> commun = Creer<TPersistanceMemoire>();
  TStockageParametresInternet::SelectionnerFichierParametres(commun, "/donnees");
  TNoeudXml reponse = Appeler("-PortParametresMessagerie", "Tester");
  EXPECT_EQ(Texte(reponse, "return"), "false");
  EXPECT_NE(Texte(reponse, "ATrace").find("incomplets"), std::string::npos)
      << Texte(reponse, "ATrace");
}

TEST_F(ServicesConsole, SecurityAnswersAtLeast15MinutesAndSortedAddresses) {
  TRef<TBlackListServeurHttp> blacklist = Creer<TBlackListServeurHttp>(nullptr);
  blacklist->SetDureeExpirationSession(3);
  Enregistrer<IBlackListServeurHttp>(blacklist);
  Appeler("-PortGestionSecurite", "AjouterIPAdressePrivilegiee",
          "<AIPAdresse> 10.0.0.9!</AIPAdresse>");
  Appeler("-PortGestionSecurite", "AjouterIPAdressePrivilegiee",
          "<AIPAdresse>10.0.0.1</AIPAdresse>");
  TNoeudXml reponse = Appeler("-PortGestionSecurite", "GetInfosSecurite");
  EXPECT_EQ(Texte(reponse, "return/DureeExpirationSession"), "15");
  const auto adresses = reponse.SelectionnerNoeuds("return/ListeIPAdressesPrivilegiees/item");
  ASSERT_EQ(adresses.size(), 2u);
  EXPECT_EQ(adresses[0].Texte(), "10.0.0.1");
  EXPECT_EQ(adresses[1].Texte(), "10.0.0.9");
}

// "8 0a8" is stored as "808": the space and the letter are dropped and the digits keep their
// order. Of the password the reply gives only whether it is empty, so the flag is checked after
// setting it and again after clearing it.
TEST_F(ServicesConsole, EntPortsKeepOnlyTheirDigitsAndThePasswordIsOnlyToldEmpty) {
  TRef<TParametresENTEssai> ent = Creer<TParametresENTEssai>();
  Enregistrer<IGestionParametresENT>(ent);
  Appeler("-PortPublicationENT", "SetPortPublicWSENT",
          "<APortPublicWSENT>8 0a8</APortPublicWSENT>");
  EXPECT_EQ(ent->Textes["PortPublic"], "808");
  Appeler("-PortPublicationENT", "SetMotDePasseIdentifiantENT", "<AMdp>mdp</AMdp>");
  EXPECT_EQ(
      Texte(Appeler("-PortPublicationENT", "GetInfosENT"), "return/MotDePasseIdentifiantENTVide"),
      "false");
  Appeler("-PortPublicationENT", "SetMotDePasseIdentifiantENT", "<AMdp></AMdp>");
  TNoeudXml infos = Appeler("-PortPublicationENT", "GetInfosENT");
  EXPECT_EQ(Texte(infos, "return/MotDePasseIdentifiantENTVide"), "true");
  EXPECT_EQ(infos.SelectionnerNoeuds("return/InfosRessourcesENT/item").size(), 3u);
  EXPECT_EQ(Texte(infos, "return/InfosRessourcesENT/item[3]/Genre"), "GRE_Eleve");
  // XPath counts from 1, so item[3] is the last of the three resources. Its 20 is the test
  // component's ten times genre 2, which ties the entry to the genre it was asked for.
  EXPECT_EQ(Texte(infos, "return/InfosRessourcesENT/item[3]/TypeIdentifiant"), "20");
}

// Nothing is registered here, so the exception comes from the missing component and not from the
// values sent. The CAS port is tried as well because its settings are kept by the same component.
TEST_F(ServicesConsole, WithoutTheEntComponentEveryEntCallIsAFault) {
  EXPECT_THROW(
      Appeler("-PortPublicationENT", "SetPublication", "<APublication>true</APublication>"),
      Exception);
  EXPECT_THROW(Appeler("-PortGestionCAS", "SetPort", "<APort>1</APort>"), Exception);
}

// A setter of this port first filters the value, then compares it with the stored one, and writes
// the settings only when they differ.
TEST_F(ServicesConsole, CasSettingsAreSentWithSixCorrespondencesAndSevenAttributes) {
  TRef<TParametresENTEssai> ent = Creer<TParametresENTEssai>();
  ent->Cas.UrlServeurCas = "https://cas.test";
  Enregistrer<IGestionParametresENT>(ent);
  Enregistrer<IBaseCouranteCAS>(Creer<TBaseCasEssai>());
  TNoeudXml reponse = Appeler("-PortGestionCAS", "GetParametresCAS");
  EXPECT_EQ(Texte(reponse, "return/ActivationLogs"), "true");
  EXPECT_EQ(reponse.SelectionnerNoeuds("return/CorrespondancesEspacesCategories/item").size(), 6u);
  EXPECT_EQ(reponse.SelectionnerNoeuds("return/AttributsCAS/item").size(), 7u);
  EXPECT_EQ(Texte(reponse, "return/CorrespondancesEspacesCategories/item[2]/Espace"),
            "GE_Espace_Eleve");
  // The stored value, after filtering, writes nothing.
  Appeler("-PortGestionCAS", "SetURLServeurCAS",
          "<AURLServeurCAS>https://cas.test</AURLServeurCAS>");
  // No port was stored by the test, yet 443 counts as unchanged, so it is already the port of
  // fresh settings.
  Appeler("-PortGestionCAS", "SetPort", "<APort>443</APort>");
  EXPECT_EQ(ent->EcrituresCas, 0);
  Appeler("-PortGestionCAS", "SetURLServeurCAS",
          "<AURLServeurCAS>https://cas2.test/&lt;x&gt;</AURLServeurCAS>");
  EXPECT_EQ(ent->EcrituresCas, 1);
  EXPECT_EQ(ent->Cas.UrlServeurCas, "https://cas2.test/x");
}

// Index 1 is the pupils' filter, and the common space's categories take its place, so A is gone. "
// B ; ;C" is split at the semicolons, each part is trimmed and the blank one is dropped, which
// gives B and C.
TEST_F(ServicesConsole, ACorrespondenceOfTheCommonSpaceReplacesThePupilsFilter) {
  TRef<TParametresENTEssai> ent = Creer<TParametresENTEssai>();
  Enregistrer<IGestionParametresENT>(ent);
  TRef<TBaseCasEssai> base = Creer<TBaseCasEssai>();
  Enregistrer<IBaseCouranteCAS>(base);
  Appeler("-PortGestionCAS", "SaisieParametresIdentificationUtilisateurs",
          "<ACorrespondancesEspacesCategories>"
          "<item><Espace>GE_Espace_Eleve</Espace><Categories>A</Categories></item>"
          "<item><Espace>GE_Espace_Commun</Espace><Categories> B ; ;C</Categories></item>"
          "</ACorrespondancesEspacesCategories>"
          "<AInfosExport><Destinataire>DEC_Kosmos</Destinataire></AInfosExport>"
          "<AModePremiereConnexion>MPC_ChercherParIdProduit</AModePremiereConnexion>"
          "<ANumeroEtablissement>0750001A</ANumeroEtablissement>");
  EXPECT_EQ(ent->Cas.FiltresCategories[1], (TypeFiltreCategoriesCas{"B", "C"}));
  EXPECT_EQ(ent->Cas.ModePremiereConnexion, TypeModePremiereConnexionCas::mpcChercherParIdProduit);
  // One call feeds two components: the filters and the first connection mode go to the ENT
  // settings, the establishment number and the export settings to the current base. The request's
  // export part holds only the recipient, so the search flag has to follow from the chosen mode.
  EXPECT_EQ(base->Rne, "0750001A");
  EXPECT_TRUE(base->Export.RechercheParIdProduit);
  EXPECT_EQ(base->Export.Destinataire, DEIP_Kosmos);
}

// The first call is made before any component is registered and has to fail. In the second the
// login changes from "ancien" to "Admin", while the empty password element leaves the stored
// password alone, as for the mail settings.
TEST_F(ServicesConsole, ServiceConnectionKeepsTheStoredPasswordWhenEmpty) {
  EXPECT_THROW(
      Appeler("-PortParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient"),
      Exception);
  TRef<TConnexionNTEssai> connexion = Creer<TConnexionNTEssai>();
  Enregistrer<IParametresConnexionServiceNTClient>(connexion);
  Appeler("-PortParametresConnexionServiceNTClient", "SetParametresConnexionServiceNTClient",
          "<AParametres><Adresse>10.1.1.1</Adresse><Port>49200</Port><Login>Admin</Login>"
          "<MotDePasse></MotDePasse></AParametres>");
  EXPECT_EQ(connexion->Adresse, "10.1.1.1");
  EXPECT_EQ(connexion->Login, "Admin");
  EXPECT_EQ(connexion->MotDePasse, "ancien");
}

// The category becomes the name of an element under FICHIERSEXTERNES. A second folder for PHOTOS
// replaces the text of that element and does not add another, so the count stays at one and "/b"
// is kept.
TEST_F(ServicesConsole, ExternalFoldersKeepOneElementPerCategory) {
  TRef<TPersistanceMemoire> parametres = Creer<TPersistanceMemoire>();
  Enregistrer<IPersistanceParametresApplicatif>(parametres);
  Appeler("-PortConfigurationServeur", "AjouterRepertoiresFichiersExternes",
          "<ACategorie>PHOTOS</ACategorie><ARepertoireAbsolu>/a</ARepertoireAbsolu>");
  Appeler("-PortConfigurationServeur", "AjouterRepertoiresFichiersExternes",
          "<ACategorie>PHOTOS</ACategorie><ARepertoireAbsolu>/b</ARepertoireAbsolu>");
  const auto elements =
      parametres->Document.ElementDocument().SelectionnerNoeuds("FICHIERSEXTERNES/PHOTOS");
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements[0].Texte(), "/b");
}

// A journal's state is written under its own section only: a name that keeps no journal's state
// (a section of settings, an unknown name) is refused, the file left as it was.
TEST_F(ServicesConsole, JournalsStateIsRefusedForANameThatIsNoJournalsSection) {
  const std::string avant =
      "<ROOT><PARAMETRESPUBLICATION VERSION=\"1\"><OPTIONS><PUBLICATIONAUTOMATIQUE>1"
      "</PUBLICATIONAUTOMATIQUE></OPTIONS></PARAMETRESPUBLICATION></ROOT>";
  TRef<TPersistanceMemoire> parametres = Creer<TPersistanceMemoire>(avant);
  Enregistrer<IPersistanceParametresApplicatif>(parametres);
  // The reference is the document written out again, not the text of avant: parsing and writing
  // may change the form, and only a change made by the operation should make the comparison fail.
  const std::string texte = parametres->Document.EnTexte();
  // A section that exists but holds settings, an unknown name, an empty name and a journal-like
  // name that is no section. Each is tried with both values, so that switching off is refused as
  // firmly as switching on.
  for (const char* nom : {"PARAMETRESPUBLICATION", "Inconnu", "", "Console_TracesICS"})
    for (const char* actif : {"true", "false"}) {
      EXPECT_THROW(Appeler("-PortConfigurationServeur", "SetJournauxActif",
                           std::string("<ANomJournal>") + nom + "</ANomJournal><AActif>" + actif +
                               "</AActif>"),
                   Exception)
          << nom << " " << actif;
      EXPECT_EQ(parametres->Document.EnTexte(), texte) << nom << " " << actif;
    }
  // An unchanged text could still have been saved again, so the number of saves is checked
  // separately.
  EXPECT_EQ(parametres->Sauvegardes, 0);

  // The accepted counterpart: TRACES_ICS gets ACTIF="1" for true, with exactly one save, and the
  // publication section beside it keeps its value.
  Appeler("-PortConfigurationServeur", "SetJournauxActif",
          "<ANomJournal>TRACES_ICS</ANomJournal><AActif>true</AActif>");
  EXPECT_EQ(Texte(parametres->GetRacine(), "PARAMETRESPUBLICATION/OPTIONS/PUBLICATIONAUTOMATIQUE"),
            "1");
  EXPECT_EQ(parametres->GetRacine().SelectionnerNoeud("TRACES_ICS").Attribut("ACTIF"), "1");
  EXPECT_EQ(parametres->Sauvegardes, 1);
}

// The return value is itself an XML document carried as text, hence the searches in the string.
// Without a provider it contains an empty ROOT. With one that throws, the message is put in an
// EXCEPTION element and the call still succeeds, so one failing probe does not cost the caller the
// reply.
TEST_F(ServicesConsole, SupervisionReportsTheProvidersFailureInsideTheDocument) {
  EXPECT_NE(
      Texte(Appeler("-PortSurveillanceServeurHttp", "GetInformations"), "return").find("<ROOT/>"),
      std::string::npos);
  Enregistrer<IInfosSurveillanceServeur>(Creer<TSurveillanceEssai>());
  const std::string texte =
      Texte(Appeler("-PortSurveillanceServeurHttp", "GetInformations"), "return");
  EXPECT_NE(texte.find("<EXCEPTION>sonde en panne</EXCEPTION>"), std::string::npos) << texte;
}

// Loading the text first proves that it is well-formed XML. The other checks compare raw text,
// with its CRLF line ends and indentation, so a change in the generator's layout breaks them even
// when the meaning stays the same.
TEST_F(ServicesConsole, TheWsdlDescribesEveryPortWithItsActionsAndReadsAsXml) {
  const std::string wsdl = GenererWsdl(FInvocateur, "CvAdminServeurHttp");
  const TDocumentXml document = TDocumentXml::Charger(wsdl);
  // local-name() matches the elements whatever namespace prefix they carry. Adding or removing a
  // service port changes this count.
  EXPECT_EQ(document.ElementDocument().SelectionnerNoeuds("*[local-name()='portType']").size(), 9u);
  EXPECT_NE(wsdl.find("<binding name=\"BindingEtatServeurHttp\" type=\"ns1:ISWEtatServeurHttp\">"),
            std::string::npos);
  EXPECT_NE(
      wsdl.find("soapAction=\"urn:CvSvcAdminServeurHttp-PortEtatServeurHttp#GetInfosVersion\""),
      std::string::npos);
  // The generator leaves {RequestHost} in the address, because the host name is known only when a
  // client asks for the WSDL.
  EXPECT_NE(wsdl.find("<port name=\"PortGestionCAS\" binding=\"ns1:BindingGestionCAS\">\r\n"
                      "      <soap:address location=\"http://{RequestHost}/GestionCAS\"/>"),
            std::string::npos);
  // An output parameter becomes a further part of the reply message, after return.
  EXPECT_NE(
      wsdl.find(
          "<message name=\"ReponseTester\">\r\n    <part name=\"return\" type=\"xs:boolean\"/>\r\n"
          "    <part name=\"ATrace\" type=\"xs:string\"/>"),
      std::string::npos);
}

}  // namespace
}  // namespace calvane
