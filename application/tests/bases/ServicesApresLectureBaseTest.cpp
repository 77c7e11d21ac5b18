// A base the server reads gets local services bound to the tables the read stored: row numbers
// of the structure and course services travel as rows of those tables.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "application/bases/CablageServicesBaseServeurHttp.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/LiaisonServicesBaseMrv.h"
#include "application/connexion/LectureBasePubliee.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/InvocateurLocal.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_MailType.h"
#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_RegimeSortie.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/etablissements/ServiceEntete.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/gep/ServiceFonctionProf.h"
#include "schooldata/gep/ServiceGrade.h"
#include "schooldata/gep/TableMrv_Correspondance.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/ServicePeriodeNotation.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SuiviStage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/DemarrageDonneesScolaires.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "schooldata/viescolaire/ServiceSessionConseil.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/administration/ServiceMrv_DocJointEtablissement.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"
#include "services/courriers/ServiceMrv_MailType.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/cours/ServiceMrv_AnnulationCours_Direct.h"
#include "services/entreprises/ServicesEntreprises.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/interfaces/cours/ServiceInfosDemandeRemplacement.h"
#include "services/interfaces/eleves/ServiceIssueInterventionInfirmerie.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/interfaces/internet/ServicesInternetMenus.h"
#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"
#include "services/interfaces/professeurs/ServiceProfesseurGEP.h"
#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"
#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"
#include "services/interfaces/rencontres/ServiceSessionRencontre.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "services/interfaces/viescolaire/ServiceDispense.h"
#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"
#include "services/interfaces/viescolaire/ServiceInfoMedicale.h"
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "services/interfaces/viescolaire/ServiceRegimeEleve.h"
#include "services/interfaces/viescolaire/ServiceRelationDossierInfoMedical.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/messages/ServiceMrv_SMSType.h"
#include "services/relations/ServicesLiens.h"
#include "services/stages/ServicesStages.h"
#include "services/structure/ImplServiceMrv_PeriodeNotation.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_PeriodeCalendrier.h"
#include "services/structure/ServiceMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/structure/ServiceMrv_RelationPartiesDeClasse.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tables/absences/ServiceRetard.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/courriers/ServiceLettreType.h"
#include "storage/tables/courriers/ServicesLettreTypeLocaux.h"
#include "storage/tables/internet/ServiceInternetCategorie.h"
#include "storage/tables/internet/ServiceInternetEvenement.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/matieres/ServiceSousMatiere.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/services/SerialisateurArticle.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

// Each test reads a demo school image into a base wired like the server's, then inspects the
// parameter serializers of the local proxies or calls a service as a peer would. FBase owns the
// tables, FImage gives access to the local and client service lists, and FPair keeps the peer's
// proxy. FBase and FImage stay empty until CablerPuisLire has run and the other helpers
// dereference them, so that call comes first in a test. Tables are compared by address, so a
// service bound to a table of the same type in another base would fail.
class ServicesApresLectureBase : public testing::Test {
 protected:
  // The base is made later, in CablerPuisLire, so the units, school data and storage are
  // registered by then. FVersion and FInstanciateur are built by their member initialisers before
  // this body runs and cannot count on these registrations.
  ServicesApresLectureBase() {
    EnregistrerUnitesServeur();
    EnregistrerDonneesScolaires();
    EnregistrerStockageScolaire();
  }
  // FImage was handed a bare pointer to FBase by SetBaseXi, so its reference is dropped first and
  // the tables are destroyed after it. Swapping the two lines would leave FImage pointing at a
  // destroyed base for a moment.
  ~ServicesApresLectureBase() override {
    FImage.Reset();
    FBase.reset();
  }

  // Wires a new base as the server does before any read, then reads AImage into it as the
  // data server sends it.
  void CablerPuisLire(const Octets& AImage) {
    // Both arguments are empty on entry and come back filled: the next line already dereferences
    // FImage and takes the address of the base in FBase.
    FInstanciateur.InstancierBase(1, FBase, FImage);
    // The image does not own the base; the fixture does, through FBase. The link is made before
    // the wiring and the read, which are given the image alone and have to reach the tables
    // through it.
    FImage->SetBaseXi(FBase.get());
    // The services are wired while the tables have not yet received the image's content. That
    // order is what the tests are about: the serializers must end up naming the tables as they
    // stand after the read. The proxy list is passed as a temporary unique_ptr, so the fixture
    // keeps no handle on it and later reaches the lists through GetServicesCourants.
    CablerServicesBaseServeurHttp(*FImage, nullptr,
                                  std::make_unique<TListeProxiesServicesInvocables>(), 7);
    TMemoryStream image;
    image.Write(AImage.data(), static_cast<int64_t>(AImage.size()));
    // Writing leaves the position after the last byte; the stream is rewound so that the formatter
    // is given the image from its beginning.
    image.SetPosition(0);
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    // The string goes ahead of the image in the same stream, so the order of these two writes is
    // part of the format that LireBasePublieeDepuisFlux reads back. Inserting or swapping a write
    // here would shift what the reader meets.
    formateur.EcrireString("BASE-PUBLIEE-ESSAI");
    formateur.EcrireFlux(image);
    // The same rewind for the outer stream: the formatter has just written to its end, and the
    // reader has to start at the string.
    flux.SetPosition(0);
    TMemoryStream parametres;
    LireBasePublieeDepuisFlux(*FImage, flux, parametres, false);
  }

  // A parameter of a local proxy and the table it should travel by.
  struct TParametreDeTable {
    // A reference, not a copy: each case binds it to an interface's static IID, which outlives the
    // arrays of cases. Binding it to a temporary TGUID kept nowhere else would not be sound in a
    // longer-lived object.
    const TGUID& Guid;
    const char* Methode;
    // A path rather than a plain name. "ANumeroClasse" is a parameter itself,
    // "ATableauPartitions.Elements" the numbers inside an array parameter, and
    // "ALienExterne.NumeroFichierExterne" a field of a record parameter.
    const char* Parametre;
    const TXiClientServeur_* Table;
  };

  // How the local proxy of AGuid carries AMethode.AParametre; null without that proxy.
  ISerialisateurParametre* Serialisateur(const TGUID& AGuid, const char* AMethode,
                                         const char* AParametre) {
    // GetServicesCourants answers the local list between these two calls and the client list
    // outside them. The pointer is taken and local mode left at once, so that a test calling this
    // helper goes on with the client list as the current one.
    FImage->EntrerModeLocal();
    TListeProxiesServicesInvocables* locale = FImage->GetServicesCourants();
    FImage->SortirModeLocal();
    // The presence test comes before GetProxy, so an unregistered service ends as a null result
    // that the caller's expectation reports, with the method and parameter named by its trace.
    if (!locale || !locale->ProxyRecense(AGuid)) return nullptr;
    // Only a generic proxy describes its methods and serializers; another implementation of the
    // service gives null here. The bare pointer is used after the reference returned by GetProxy
    // is gone, which relies on the list still holding the proxy.
    auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(locale->GetProxy(AGuid).get());
    if (!proxy) return nullptr;
    return proxy->GetInfoServiceInvocable()
        ->GetInfoMethodeDeNom(AMethode)
        ->GetSerialisateurParametre(AParametre)
        .get();
  }
  // The table that the local proxy of AGuid translates AMethode.AParametre by; null when the
  // parameter travels as a plain number.
  const TXiClientServeur_* TableDuNumero(const TGUID& AGuid, const char* AMethode,
                                         const char* AParametre) {
    // A dynamic_cast of null gives null, so a missing proxy, a proxy of another class and a
    // parameter that travels as a plain number all end in the same null. Callers therefore check
    // first that the table they expect is not null.
    auto* numero =
        dynamic_cast<TSerialisateurNumeroArticle*>(Serialisateur(AGuid, AMethode, AParametre));
    return numero ? numero->Table() : nullptr;
  }
  // The table whose rows AMethode.AParametre travels as; null when it is not a row.
  const TXiClientServeur_* TableDeLaLigne(const TGUID& AGuid, const char* AMethode,
                                          const char* AParametre) {
    // A whole row has a different serializer class from a row number, so a parameter declared as a
    // number gives null here even when it names the right table. The two helpers are not
    // interchangeable: "ANumeroEntete" goes with TableDuNumero and "AEntete" with this one.
    auto* ligne = dynamic_cast<TSerialisateurArticle*>(Serialisateur(AGuid, AMethode, AParametre));
    return ligne ? ligne->Table() : nullptr;
  }

  // Each parameter of ACas travels as a whole row of its table.
  template <size_t N>
  void AttendreLignes(const TParametreDeTable (&ACas)[N]) {
    // The array is taken by reference so that its length N is deduced from the list of cases; a
    // case can be added without touching a count.
    for (const auto& c : ACas) {
      SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
      // Without this check a table absent from the base would compare equal to the null of a
      // parameter that has no row serializer, and the case would pass for nothing. A failed ASSERT
      // returns from this helper only, leaving the remaining cases unchecked, and the calling test
      // goes on after it.
      ASSERT_NE(c.Table, nullptr);
      EXPECT_EQ(TableDeLaLigne(c.Guid, c.Methode, c.Parametre), c.Table);
    }
  }

  // Service I as a peer reaches it: the peer's side translates ANumeros by the loaded base's
  // tables and its calls go through the base's local list.
  // The services AGuids answer from the base's client list, as the connected data server would:
  // here the local list's own.
  void ServirDepuisListeLocale(std::initializer_list<TGUID> AGuids) {
    FImage->EntrerModeLocal();
    // The reference stays valid once local mode is left, because the mode changes which list
    // GetServicesCourants answers, not the lists themselves.
    TListeProxiesServicesInvocables& locale = *FImage->GetServicesCourants();
    FImage->SortirModeLocal();
    TListeProxiesServicesInvocables& cliente = *FImage->GetServicesCourants();
    // If both modes answered the same list, the copy below would set each proxy over itself and
    // the test would no longer say anything about services found in the client list.
    ASSERT_NE(&cliente, &locale);
    // The proxy itself is shared, not rebuilt: a call made through the client list reaches the
    // same service, bound to the same tables, as a call made through the local list. It has to be
    // done before the peer's call, since the service looks these up while it runs.
    for (const TGUID& guid : AGuids) cliente.SetProxy(guid, locale.GetProxy(guid));
  }

  // Builds the peer's end of a call to service I. ANumeros gives a method, a parameter path and a
  // label; ATables gives the table for each label. A row number passed to the returned service is
  // turned into that row's Ident by FPair's serializer, crosses TInvocateurLocal, and is turned
  // back into a row number by the local list's proxy before the real service sees it. Numbers that
  // the service gives back take the same road the other way. Tests can thus speak in row numbers
  // on both ends while the call itself carries Idents.
  template <class I>
  TRef<I> ServiceDuPair(const std::vector<TNumeroArticleParametre>& ANumeros,
                        std::initializer_list<TTableNumeroArticle> ATables) {
    // The list is picked while in local mode and the mode is left before the proxy is made, so the
    // service called later runs with the client list as the current one and finds there what
    // ServirDepuisListeLocale has put in it.
    FImage->EntrerModeLocal();
    TListeProxiesServicesInvocables& locale = *FImage->GetServicesCourants();
    FImage->SortirModeLocal();
    // FPair keeps the proxy alive for the fixture's life; a second call of this helper in one test
    // replaces it. The proxy starts with no knowledge of which numbers are rows.
    FPair = TProxyGeneriqueServiceInvocable::De<I>(false, 10);
    // The declarations are made before the proxy is handed out, so the first call already
    // translates. A number parameter not listed in ANumeros gets no translation on this side,
    // while the local list's proxy would still take it for an Ident.
    DeclarerNumerosArticles(*FPair->GetInfoServiceInvocable(), ANumeros, *FImage, ATables);
    // The invoker is given the local list, so the call is answered by the loaded base's own
    // services and no connection is needed.
    FPair->SetInvocateur(Creer<TInvocateurLocal>(locale, 10));
    return Interroger<I>(TRef<IInterface>(FPair.get()));
  }
  // The labels "Partition" and "Classe" have to be those used by NumerosArticlesServicePartition,
  // which is where each parameter is matched with one of these tables.
  TRef<IServicePartition> PartitionsDuPair() {
    return ServiceDuPair<IServicePartition>(NumerosArticlesServicePartition(),
                                            {{"Partition", &TableDeBase<TXiPartition>(*FBase)},
                                             {"Classe", &TableDeBase<TXiClasse>(*FBase)}});
  }

  // A news item of a new category of the loaded base.
  uint32_t Actualite() {
    // The category is created first because the news row names it by number, and that number
    // exists only once Creer has returned.
    auto& categories = TableDeBase<TXiInternetCategorie>(*FBase);
    auto& actualites = TableDeBase<TXiInternetInfosDiverses>(*FBase);
    TypeInternetCategorie categorie = categories.NouvelArticle();
    categorie.Nom = "Vie du lycée";
    TypeInternetInfosDiverses actualite = actualites.NouvelArticle();
    actualite.NumeroCategorie = categories.Creer(categorie);
    return actualites.Creer(actualite);
  }
  // A document of the loaded base linked to the news item AActualite; the link's number goes
  // to ALien. Rows freed by deletions are taken again under new Idents, as in a base that has
  // lived: three documents are made and deleted first.
  uint32_t DocumentLie(uint32_t AActualite, uint32_t& ALien) {
    // Each call of lier makes one document and one link to the news item, writes the link's number
    // to ALien and returns the document's. In the first call of a test three such pairs are made
    // and deleted before the pair that is kept, so ALien is overwritten on the way and ends with
    // the number of the last link.
    auto& documents = TableDeBase<TXiDocJointEtablissement>(*FBase);
    auto& liens = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
    const auto lier = [&] {
      TypeDocJointEtablissement document = documents.NouvelArticle();
      // The counter is raised before use, so the deleted documents are called "Document 1" to
      // "Document 3", the first one kept "Document 4" and the next "Document 5"; no two share a
      // label within a test.
      document.LienExterne.LibellePublie = "Document " + std::to_string(++FRangDocument);
      const uint32_t numero = documents.Creer(document);
      ALien =
          liens.Creer(TypeInternetRelationActualiteDocJointEtablissement{0, numero, AActualite});
      return numero;
    };
    // The counter also serves as the mark of a first call: it is 0 only until lier has run once.
    // GoogleTest makes a new fixture for each test, so the three throwaway rows are made once per
    // test and not again for its second document.
    if (FRangDocument == 0)
      for (int i = 0; i < 3; ++i) {
        const uint32_t libere = lier();
        // The link goes before the document it names, so that no link row is left naming a deleted
        // document. ALien holds the number that the lier call just above has set.
        liens.Supprimer(ALien);
        documents.Supprimer(libere);
      }
    return lier();
  }

  // The version is taken from the HTTP server's application information, so the base maker and the
  // demo school are given the same one. It is declared before FInstanciateur because members are
  // initialised in order of declaration and the next one uses it.
  const TypeVersion FVersion = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  TInstanciateurBaseServeurHttp FInstanciateur{FVersion, "ServeurHttpCalvane"};
  // Sole owner of the loaded tables. References and addresses taken with TableDeBase or
  // TableDeBaseSiPresente refer into it and are good for one test only.
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  // The peer's proxy made by the last ServiceDuPair. Holding it here keeps it alive for the whole
  // test, whatever the test does with the interface it was given.
  TRef<TProxyGeneriqueServiceInvocable> FPair;
  int FRangDocument = 0;
};

// Covers parameters that carry a bare row number. For each case the local proxy's serializer must
// hold the address of the very table that the loaded base answers for that type, which fails both
// for a parameter left as a plain number and for one bound to another table.
TEST_F(ServicesApresLectureBase, RowNumbersTravelAsRowsOfTheTablesTheReadStored) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  // An ASSERT here ends the test before anything is wired, so a demo school that was not built as
  // expected is reported as such and not as a long list of wrong serializers.
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  // The array is built after the read because each entry looks its table up in *FBase, which is
  // empty before CablerPuisLire. The cases mix numbers given to a service, numbers it hands back
  // such as ANumeroCree, array elements and nested paths such as
  // "ATableauCoursDomaine.Cours.Elements". One method can need several tables:
  // ModifierLettreEnvoyee takes ANumeroCommunication by the communications and
  // ANumeroLettreEnvoyee by the sent letters. Interfaces ending in Serveur have an IID of their
  // own, hence their own entries. A new translated parameter is covered by adding one entry.
  const TParametreDeTable cas[] = {
      {IServicePartition::IID, "CreerDedoublement", "ANumeroClasse",
       TableDeBaseSiPresente<TXiClasse>(*FBase)},
      {IServicePartition::IID, "SupprimerTableau", "ATableauPartitions.Elements",
       TableDeBaseSiPresente<TXiPartition>(*FBase)},
      {IServiceAnnulationCoursDirect::IID, "ModifierDomaine", "ANumeroAnnulationCours",
       TableDeBaseSiPresente<TXiAnnulationCours>(*FBase)},
      {IServiceGroupe::IID, "DupliquerFratrie", "AGroupesCrees.Elements",
       TableDeBaseSiPresente<TXiGroupe>(*FBase)},
      {IServiceRelationOrientationNiveau::IID, "ModifierNature", "ANumeroNature",
       TableDeBaseSiPresente<TXiNature>(*FBase)},
      {IServiceSaisiePrecision::IID, "SupprimerTableau", "ATableauSaisiePrecisions.Elements",
       TableDeBaseSiPresente<TXiSaisiePrecision>(*FBase)},
      {IServiceRelationMetaMatiereEleve::IID, "CreerTableauPourTableauEleve",
       "ATableauEleves.Elements", TableDeBaseSiPresente<TXiEleve>(*FBase)},
      {IServiceSMSEnvoye::IID, "ModifierSMSTypeTableau", "ATableauSMSEnvoyes.Elements",
       TableDeBaseSiPresente<TXiSMSEnvoye>(*FBase)},
      {IServiceSMSType::IID, "Supprimer", "ANumeroSMSType",
       TableDeBaseSiPresente<TXiSMSType>(*FBase)},
      {IServiceLettreType::IID, "SupprimerTableau", "ATableauLettresTypes.Elements",
       TableDeBaseSiPresente<TXiLettreType>(*FBase)},
      {IServiceLettreType::IID, "ModifierEntete", "ANumeroEntete",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceLettreTypeServeur::IID, "RecupererStreamFichier", "ANumeroLettreType",
       TableDeBaseSiPresente<TXiLettreType>(*FBase)},
      {IServiceLettreEnvoyee::IID, "ModifierLettreTypeTableau", "ANumeroLettreType",
       TableDeBaseSiPresente<TXiLettreType>(*FBase)},
      {IServiceLettreEnvoyee::IID, "Creer", "ANumeroCree",
       TableDeBaseSiPresente<TXiLettreEnvoyee>(*FBase)},
      {IServiceLettreEnvoyeeServeur::IID, "RecupererStreamFichier", "ANumeroLettreEnvoyee",
       TableDeBaseSiPresente<TXiLettreEnvoyee>(*FBase)},
      {IServiceMailType::IID, "Modifier", "ANumeroMailType",
       TableDeBaseSiPresente<TXiMailType>(*FBase)},
      {IServiceOffreDeStage::IID, "Creer", "ANumeroSujetDeStage",
       TableDeBaseSiPresente<TXiSujetDeStage>(*FBase)},
      {IServiceMetier::IID, "SupprimerTableau", "ATableauMetier.Elements",
       TableDeBaseSiPresente<TXiMetier>(*FBase)},
      {IServiceRelationEntrepriseMetier::IID, "Creer", "ANumeroEntreprise",
       TableDeBaseSiPresente<TXiEntreprise>(*FBase)},
      {IServiceFonctionEntreprise::IID, "Supprimer", "ANumeroFonctionEntreprise",
       TableDeBaseSiPresente<TXiFonctionEntreprise>(*FBase)},
      {IServiceStage::IID, "ModifierNumeroSessionDeStage", "ANumeroSessionDeStage",
       TableDeBaseSiPresente<TXiSessionDeStage>(*FBase)},
      {IServiceSuiviStage::IID, "SupprimerTableau", "ATableauSuiviStage.Elements",
       TableDeBaseSiPresente<TXiSuiviStage>(*FBase)},
      {IServiceSanction::IID, "ModifierSursis", "ANumeroSanction",
       TableDeBaseSiPresente<TXiSanction>(*FBase)},
      {IServiceSanction::IID, "ModifierPersonnel", "ANumeroPersonnel",
       TableDeBaseSiPresente<TXiPersonnel>(*FBase)},
      {IServiceRetard::IID, "SupprimerTableau", "ATableauRetards.Elements",
       TableDeBaseSiPresente<TXiRetard>(*FBase)},
      {IServiceInternetEvenement::IID, "Supprimer", "ANumeroInternetEvenement",
       TableDeBaseSiPresente<TXiInternetEvenement>(*FBase)},
      {IServiceInternetCategorieServeur::IID, "LireImage", "ANumeroInternetCategorie",
       TableDeBaseSiPresente<TXiInternetCategorie>(*FBase)},
      {IServiceDocJointEtablissement::IID, "Creer", "ALienExterne.NumeroFichierExterne",
       TableDeBaseSiPresente<TXiFichierExterne>(*FBase)},
      {IServiceDocJointEtablissement::IID, "Creer", "ANumeroCree",
       TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceDocJointEtablissement::IID, "CreerPieceJointe", "ANumeroCree",
       TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceDocJointEtablissement::IID, "Modifier", "ANumeroDocJointEtablissement",
       TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceDocJointEtablissement::IID, "ModifierLibellePublie", "ANumeroDocJointEtablissement",
       TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceDocJointEtablissement::IID, "SupprimerTableau", "ATableau.Elements",
       TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceDocJointEtablissementServeur::IID, "RecupererSurLeClient",
       "ANumeroDocJointEtablissement", TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceEntete::IID, "Creer", "ANumeroCree", TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "ModifierCouleur", "ANumeroEntete",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "ModifierSurModele", "ANumeroEntete",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "_SupprimerTableau", "ATableauEntetes.Elements",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "Supprimer", "ANumeroEntete", TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "SupprimerTableau", "ATableauEntetes.Elements",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceCommunication::IID, "Creer", "ANumeroCree",
       TableDeBaseSiPresente<TXiCommunication>(*FBase)},
      {IServiceCommunication::IID, "ModifierLettreEnvoyee", "ANumeroCommunication",
       TableDeBaseSiPresente<TXiCommunication>(*FBase)},
      {IServiceCommunication::IID, "ModifierLettreEnvoyee", "ANumeroLettreEnvoyee",
       TableDeBaseSiPresente<TXiLettreEnvoyee>(*FBase)},
      {IServiceCommunication::IID, "ModifierSMSType", "ANumeroSMSType",
       TableDeBaseSiPresente<TXiSMSType>(*FBase)},
      {IServiceCommunication::IID, "ModifierPersonnel", "ANumeroPersonnel",
       TableDeBaseSiPresente<TXiPersonnel>(*FBase)},
      {IServiceCommunication::IID, "SupprimerTableau", "ATableauCommunications.Elements",
       TableDeBaseSiPresente<TXiCommunication>(*FBase)},
      {IServiceCorrespondance::IID, "ModifierIdentCVLTableau", "ATableauCorrespondances.Elements",
       TableDeBaseSiPresente<TXiCorrespondance>(*FBase)},
      {IServiceCorrespondance::IID, "Supprimer", "ANumeroCorrespondance",
       TableDeBaseSiPresente<TXiCorrespondance>(*FBase)},
      {IServiceInternetRelationActualiteDocJointEtablissement::IID, "Supprimer", "ANumeroRelation",
       TableDeBaseSiPresente<TXiInternetRelationActualiteDocJointEtablissement>(*FBase)},
      {IServiceInternetRelationActualiteDocJointEtablissement::IID, "SupprimerTableau",
       "ATableauRelations.Elements",
       TableDeBaseSiPresente<TXiInternetRelationActualiteDocJointEtablissement>(*FBase)},
      {IServiceInternetRelationActualiteDocJointEtablissement::IID, "Creer",
       "ANumeroDocJointEtablissement", TableDeBaseSiPresente<TXiDocJointEtablissement>(*FBase)},
      {IServiceInternetRelationActualiteDocJointEtablissement::IID, "Creer",
       "ANumeroInternetActualite", TableDeBaseSiPresente<TXiInternetInfosDiverses>(*FBase)},
      {IServiceInternetRelationEvenementDocJointEtablissement::IID, "Modifier", "ANumeroRelation",
       TableDeBaseSiPresente<TXiInternetRelationEvenementDocJointEtablissement>(*FBase)},
      {IServiceInternetRelationEvenementDocJointEtablissement::IID, "Creer",
       "ANumeroInternetEvenement", TableDeBaseSiPresente<TXiInternetEvenement>(*FBase)},
      {IServiceInternetRelationEvenementDocJointEtablissement::IID, "Creer", "ANumeroCree",
       TableDeBaseSiPresente<TXiInternetRelationEvenementDocJointEtablissement>(*FBase)},
      {IServiceInternetRepas::IID, "Supprimer", "ANumeroInternetRepas",
       TableDeBaseSiPresente<TXiInternetRepas>(*FBase)},
      {IServiceService::IID, "CreerSousService", "ANumeroSousMatiere",
       TableDeBaseSiPresente<TXiSousMatiere>(*FBase)},
      {IServiceService::IID, "ModifierProfesseurTableau", "ATableauServices.Elements",
       TableDeBaseSiPresente<TXiService>(*FBase)},
      {IServiceSousMatiere::IID, "Creer", "ANumeroMatiereMere",
       TableDeBaseSiPresente<TXiMatiere>(*FBase)},
      {IServiceQCM::IID, "ModifierContenuSurLeServeur", "ANumeroQCM",
       TableDeBaseSiPresente<TXiQCM>(*FBase)},
      {IServiceQCM::IID, "SupprimerTableau", "ATableauQCMs.Elements",
       TableDeBaseSiPresente<TXiQCM>(*FBase)},
      {IServiceQCMServeur::IID, "RecupererContenuSurLeClient", "ANumeroQCM",
       TableDeBaseSiPresente<TXiQCM>(*FBase)},
      {IServiceExecutionQCM::IID, "Supprimer", "ANumeroExecutionQCM",
       TableDeBaseSiPresente<TXiExecutionQCM>(*FBase)},
      {IServiceRelationAbsenceRessourceProf::IID, "Creer", "ANumeroProf",
       TableDeBaseSiPresente<TXiProfesseur>(*FBase)},
      {IServiceRelationAbsenceRessourceProf::IID, "SupprimerTableau", "ATableauArticles.Elements",
       TableDeBaseSiPresente<TXiRelationAbsenceRessourceProf>(*FBase)},
      {IServiceTravailAFaire::IID, "CopierSurCahierDeTexte", "ANumeroCahier",
       TableDeBaseSiPresente<TXiCahierDeTexte>(*FBase)},
      {IServiceTravailAFaire::IID, "AffecterAuCoursEtDomaine",
       "ATableauCoursDomaine.Cours.Elements", TableDeBaseSiPresente<TXiCours>(*FBase)},
      {IServiceVisaCahierDeTexte::IID, "ModifierDateVisaTableau",
       "ATableauVisasCahierDeTexte.Elements", TableDeBaseSiPresente<TXiVisaCahierDeTexte>(*FBase)},
      {IServiceRelationStageMaitreDeStage::IID, "Creer", "ANumeroStage",
       TableDeBaseSiPresente<TXiStage>(*FBase)},
      {IServiceRelationStagePeriodeNotation::IID, "CreerTableau",
       "ATableauPeriodesNotation.Elements", TableDeBaseSiPresente<TXiPeriodeNotation>(*FBase)},
      {IServiceRelationSessionDeStageRessource::IID, "Supprimer",
       "ANumeroRelationSessionDeStageRessource",
       TableDeBaseSiPresente<TXiRelationSessionDeStageRessource>(*FBase)},
      {IServiceSujetDeStage::IID, "SupprimerTableau", "ATableauSujetsDeStage.Elements",
       TableDeBaseSiPresente<TXiSujetDeStage>(*FBase)},
      {IServiceRegimeEleve::IID, "Supprimer", "ANumeroRegimeEleve",
       TableDeBaseSiPresente<TXiRegimeEleve>(*FBase)},
      {IServiceRegimeSortie::IID, "SupprimerTableau", "ATableauRegimesSortie.Elements",
       TableDeBaseSiPresente<TXiRegimeSortie>(*FBase)},
      {IServiceIssueInterventionInfirmerie::IID, "Supprimer", "ANumeroIssueInterventionInfirmerie",
       TableDeBaseSiPresente<TXiIssueInterventionInfirmerie>(*FBase)},
      {IServiceProfesseurHistorique::IID, "Supprimer", "ANumeroProfesseurHistorique",
       TableDeBaseSiPresente<TXiProfesseurHistorique>(*FBase)},
      {IServiceFonctionProf::IID, "Supprimer", "ANumeroFonctionProf",
       TableDeBaseSiPresente<TXiFonctionProf>(*FBase)},
      {IServiceGrade::IID, "ModifierLibelle", "ANumeroGrade",
       TableDeBaseSiPresente<TXiGrade>(*FBase)},
      {IServiceRelationItemNiveauProfesseur::IID, "CreerTableau", "ATableauProfesseurs.Elements",
       TableDeBaseSiPresente<TXiProfesseur>(*FBase)},
      {IServiceRelationItemNiveauProfesseur::IID, "Supprimer",
       "ANumeroRelationItemNiveauProfesseur",
       TableDeBaseSiPresente<TXiRelationItemNiveauProfesseur>(*FBase)},
      {IServiceInfosDemandeRemplacement::IID, "ModifierSinonCreerSurModele",
       "ANumeroInfosDemandeRemplacementCree",
       TableDeBaseSiPresente<TXiInfosDemandeRemplacement>(*FBase)},
      {IServiceRelationProfesseurEtablissementVS::IID, "DefinirEtablissementPourProfesseur",
       "ATableauEtablissements.Elements", TableDeBaseSiPresente<TXiEtablissement>(*FBase)},
      {IServiceRelationProfesseurEtablissementVS::IID, "Supprimer",
       "ANumeroRelationProfesseurEtablissementVS",
       TableDeBaseSiPresente<TXiRelationProfesseurEtablissementVS>(*FBase)},
      {IServiceHorsEquipePedagogiqueRestreinte::IID, "AffecterPourClasse", "AProfsElus.Elements",
       TableDeBaseSiPresente<TXiProfesseur>(*FBase)},
      {IServiceHorsEquipePedagogiqueRestreinte::IID, "SupprimerTableau",
       "ATableauHorsEquipePedagogiqueRestreinte.Elements",
       TableDeBaseSiPresente<TXiHorsEquipePedagogiqueRestreinte>(*FBase)},
      {IServiceBasesProfesseurs::IID, "CreerInfosBaseProf", "ANumeroProfesseur",
       TableDeBaseSiPresente<TXiProfesseur>(*FBase)},
      {IServiceBasesProfesseurs::IID, "SupprimerTableauInfosBaseProf",
       "ATableauBasesProfesseurs.Elements", TableDeBaseSiPresente<TXiBasesProfesseurs>(*FBase)},
      {IServiceProfesseurGEP::IID, "SupprimerTableau", "ATableauProfesseursGEP.Elements",
       TableDeBaseSiPresente<TXiProfesseurGEP>(*FBase)},
      {IServiceProfesseurGEP::IID, "TransfererDEtablissementsVersEtablissement",
       "ANumeroEtablissementDest", TableDeBaseSiPresente<TXiEtablissementBase>(*FBase)},
      {IServiceClasseHistorique::IID, "Creer", "ANumeroNiveau",
       TableDeBaseSiPresente<TXiNiveau>(*FBase)},
      {IServiceClasseHistorique::IID, "SupprimerTableau", "ATableauClassesHistoriques.Elements",
       TableDeBaseSiPresente<TXiClasseHistorique>(*FBase)},
      {IServiceInformationBase::IID, "ModifierResultatOperation", "ANumeroInformationBase",
       TableDeBaseSiPresente<TXiInformationBase>(*FBase)},
      {IServiceInformationBase::IID, "SupprimerTableau", "ATableauInformationsBase.Elements",
       TableDeBaseSiPresente<TXiInformationBase>(*FBase)},
      {IServiceGestionDEP::IID, "AjouterUneDemiJourneeFermee", "ANumeroCree",
       TableDeBaseSiPresente<TXiDemiJourneeFermeeDEP>(*FBase)},
      {IServicePeriodeCalendrier::IID, "Supprimer", "ANumeroPeriodeCalendrier",
       TableDeBaseSiPresente<TXiPeriodeCalendrier>(*FBase)},
      {IServicePeriodeCalendrier::IID, "ModifierAlternance", "ANumeroAlternance",
       TableDeBaseSiPresente<TXiAlternance>(*FBase)},
      {IServicePeriodeCalendrier::IID, "Dupliquer", "ANumeroPourCalendrier",
       TableDeBaseSiPresente<TXiCalendrier>(*FBase)},
      {IServicePeriodeCalendrier::IID, "SupprimerTableau", "ATableauPeriodesCalendrier.Elements",
       TableDeBaseSiPresente<TXiPeriodeCalendrier>(*FBase)},
      {IServicePeriodeNotation::IID, "ModifierDateFinTableau", "ATableauPeriodeNotation.Elements",
       TableDeBaseSiPresente<TXiPeriodeNotation>(*FBase)},
      {IServicePeriodeNotation::IID, "CreerAvecDates", "ANumeroCree",
       TableDeBaseSiPresente<TXiPeriodeNotation>(*FBase)},
      {IServiceAuthentifiant::IID, "FaireSurChangement", "ANumeroNewAuthentifiant",
       TableDeBaseSiPresente<TXiAuthentifiant>(*FBase)},
      {IServiceAuthentifiant::IID, "SupprimerTableau", "ATableauAuthentifiant.Elements",
       TableDeBaseSiPresente<TXiAuthentifiant>(*FBase)},
      {IServiceAuthentifiant::IID, "Creer", "ANumeroCree",
       TableDeBaseSiPresente<TXiAuthentifiant>(*FBase)},
      {IServiceCopieGroupeUtilisateur::IID, "Supprimer", "ANumeroCopieGroupeUtilisateur",
       TableDeBaseSiPresente<TXiCopieGroupeUtilisateur>(*FBase)},
      {IServiceCopieUtilisateur::IID, "TransfererA", "ANumeroRemplacant",
       TableDeBaseSiPresente<TXiCopieUtilisateur>(*FBase)},
      {IServiceCopieUtilisateur::IID, "AffecterCopieGroupeParDefautANumero",
       "ANumeroCopieUtilisateur", TableDeBaseSiPresente<TXiCopieUtilisateur>(*FBase)},
  };
  for (const auto& c : cas) {
    // Many cases share a method name such as "SupprimerTableau", so the trace joins method and
    // parameter to tell a failure apart.
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    // Null on both sides would count as equal, so the expected table is checked first; a failure
    // here ends the test at the first table that the base does not have.
    ASSERT_NE(c.Table, nullptr);
    EXPECT_EQ(TableDuNumero(c.Guid, c.Methode, c.Parametre), c.Table);
  }
}

// An exemption, convocation or medical record names pupils, subjects, convocations, files and
// items: it travels as a row of the loaded base's table, its references as Idents.
TEST_F(ServicesApresLectureBase, SchoolLifeRecordsTravelAsRowsOfTheTablesTheReadStored) {
  // The difference from the row-number test is in what crosses: here the parameter is a complete
  // record, so one serializer has to handle each reference inside it, and the test checks which
  // table that serializer was given.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  // Creation and change are listed separately for the same record, for instance CreerVSSurModele
  // and ModifierVSSurModele, because each method has its own parameter serializer and one may be
  // declared without the other.
  const TParametreDeTable cas[] = {
      {IServiceDispense::IID, "Modifier", "ADispense", TableDeBaseSiPresente<TXiDispense>(*FBase)},
      {IServiceConvocationVieScolaire::IID, "CreerVSSurModele", "AConvocationVS",
       TableDeBaseSiPresente<TXiConvocationVieScolaire>(*FBase)},
      {IServiceConvocationVieScolaire::IID, "ModifierVSSurModele", "AConvocationVS",
       TableDeBaseSiPresente<TXiConvocationVieScolaire>(*FBase)},
      {IServiceConvocationVieScolaireEvenement::IID, "CreerEvenementVSSurModele",
       "AEvenementConvocationVS",
       TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(*FBase)},
      {IServiceConvocationVieScolaireEvenement::IID, "ModifierEvenementVSSurModele",
       "AEvenementConvocationVS",
       TableDeBaseSiPresente<TXiConvocationVieScolaireEvenement>(*FBase)},
      {IServiceDossierMedical::IID, "CreerSurModele", "ADossierMedical",
       TableDeBaseSiPresente<TXiDossierMedical>(*FBase)},
      {IServiceInfoMedicale::IID, "CreerSurModele", "AInfoMedicale",
       TableDeBaseSiPresente<TXiInfoMedicale>(*FBase)},
      {IServiceRelationDossierInfoMedical::IID, "CreerSurModele", "ARelationDossierInfoMedical",
       TableDeBaseSiPresente<TXiRelationDossierInfoMedical>(*FBase)},
      {IServiceMemoEleve::IID, "Modifier", "AMemoEleve",
       TableDeBaseSiPresente<TXiMemoEleve>(*FBase)},
      {IServiceEntete::IID, "CreerSurModele", "AEntete", TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceEntete::IID, "ModifierSurModele", "AEntete",
       TableDeBaseSiPresente<TXiEntete>(*FBase)},
      {IServiceCommunication::IID, "Creer", "ACommunication",
       TableDeBaseSiPresente<TXiCommunication>(*FBase)},
      {IServiceCommunication::IID, "Modifier", "ACommunication",
       TableDeBaseSiPresente<TXiCommunication>(*FBase)},
      {IServiceInternetRelationActualiteDocJointEtablissement::IID, "Modifier", "ARelation",
       TableDeBaseSiPresente<TXiInternetRelationActualiteDocJointEtablissement>(*FBase)},
      {IServiceInternetRelationEvenementDocJointEtablissement::IID, "CreerSurModele", "ARelation",
       TableDeBaseSiPresente<TXiInternetRelationEvenementDocJointEtablissement>(*FBase)},
  };
  // The helper's ASSERT returns from the helper alone; as this is the last statement, nothing in
  // the test runs on after such a failure.
  AttendreLignes(cas);
}

// The author of a news item, an agenda event, an observation or a memo is a row of the table its
// kind selects (none for the administration): it travels with its kind, as the Ident of that row.
TEST_F(ServicesApresLectureBase, AuthorsTravelAsRowsOfTheTableTheirKindSelects) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  // The parameter paths are the same in each case, "ANumeroIndividu" for the number and
  // "AGenreIndividu" for the kind, so a case needs only its service and method.
  struct TCas {
    const TGUID& Guid;
    const char* Methode;
  };
  const TCas cas[] = {
      {IServiceInternetInfosDiverses::IID, "Creer"},
      {IServiceInternetInfosDiverses::IID, "ModifierNumeroIndividu"},
      {IServiceInternetEvenement::IID, "Creer"},
      {IServiceInternetEvenement::IID, "ModifierIndividu"},
      {IServiceObservationIndividuEleve::IID, "CreerTableauDefautDeCarnetEleveAuxDates"},
      {IServiceObservationIndividuEleve::IID, "CreerOuSupprimerDefautCarnetPourLesElevesTableau"},
      {IServiceMemoEleve::IID, "Creer"},
      {IServiceMemoEleve::IID, "ModifierTexte"},
      {IServiceSanction::IID, "ModifierIndividu"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Methode);
    // This serializer class holds a table for each kind instead of a single one, so a parameter
    // bound to one fixed table gives null here and stops the test.
    auto* auteur = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        Serialisateur(c.Guid, c.Methode, "ANumeroIndividu"));
    ASSERT_NE(auteur, nullptr);
    // The number cannot be translated by itself: teacher 5 and staff member 5 are different
    // people. The serializer reads the kind from this other parameter of the same call, so the
    // path must match that parameter's name.
    EXPECT_EQ(auteur->CheminGenre(), "AGenreIndividu");
    // Null is the expected answer here, not a failed lookup: an administrative author has no row,
    // so there is no table to translate the number by.
    EXPECT_EQ(auteur->TableDuGenre(GIA_Administratif), nullptr);
    EXPECT_EQ(auteur->TableDuGenre(GIA_Professeur), TableDeBaseSiPresente<TXiProfesseur>(*FBase));
    EXPECT_EQ(auteur->TableDuGenre(GIA_Personnel), TableDeBaseSiPresente<TXiPersonnel>(*FBase));
    // A past teacher is looked up in the history table and not in the teachers' table, so the two
    // kinds must not be merged even though both stand for teachers.
    EXPECT_EQ(auteur->TableDuGenre(GIA_ProfesseurHistorique),
              TableDeBaseSiPresente<TXiProfesseurHistorique>(*FBase));
    // For these last two kinds the test asks only that some table be bound, without saying which
    // one.
    EXPECT_NE(auteur->TableDuGenre(GIA_PersonnelHistorique), nullptr);
    EXPECT_NE(auteur->TableDuGenre(GIA_Inspecteur), nullptr);
  }
}

// A quiz's author and owner, a sent letter's recipient and the person it concerns are rows of
// the table their kind selects: they travel with their kind, as the Ident of that row.
TEST_F(ServicesApresLectureBase, PeopleOfQuizzesAndLettersTravelAsRowsOfTheTableTheirKindSelects) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  const TXiClientServeur_* professeurs = TableDeBaseSiPresente<TXiProfesseur>(*FBase);
  const TXiClientServeur_* personnels = TableDeBaseSiPresente<TXiPersonnel>(*FBase);
  // Company staff are kept in the internship tutors' table.
  const TXiClientServeur_* maitres = TableDeBaseSiPresente<TXiMaitreDeStage>(*FBase);
  // The kinds are kept as uint8_t so that quiz kinds and person kinds, which come from different
  // enumerations, fit the same pair type and can be walked by one loop.
  const std::vector<std::pair<uint8_t, const TXiClientServeur_*>> genresQCM = {
      {GPQ_Professeur, professeurs},
      {GPQ_Personnel, personnels},
      {GPQ_Editeur, TableDeBaseSiPresente<TXiQCMEditeur>(*FBase)}};
  // Two pairs of kinds deserve care. GI_MaitreDeStage and GI_PersonnelEntreprise lead to the same
  // table, while GI_ResponsableEntreprise leads to the companies' table, not to a table of people.
  // GI_Academie is listed with null so that the absence of a table is itself checked.
  const std::vector<std::pair<uint8_t, const TXiClientServeur_*>> genresIndividu = {
      {GI_Professeur, professeurs},
      {GI_Responsable, TableDeBaseSiPresente<TXiResponsable>(*FBase)},
      {GI_Eleve, TableDeBaseSiPresente<TXiEleve>(*FBase)},
      {GI_Personnel, personnels},
      {GI_MaitreDeStage, maitres},
      {GI_IPR, TableDeBaseSiPresente<TXiInspecteurPedagogique>(*FBase)},
      {GI_ResponsableEntreprise, TableDeBaseSiPresente<TXiEntreprise>(*FBase)},
      {GI_PersonnelEntreprise, maitres},
      {GI_Academie, nullptr}};
  // The loops below compare with these pointers, and a null expected by accident would match a
  // kind that has no table.
  for (const auto& [genre, table] : genresQCM) ASSERT_NE(table, nullptr);
  // GI_Academie is left out because null is its right answer; for the other kinds null would mean
  // that the base lacks the table.
  for (const auto& [genre, table] : genresIndividu)
    if (genre != GI_Academie) ASSERT_NE(table, nullptr);
  struct TCas {
    const TGUID& Guid;
    const char* Methode;
    const char* Parametre;
    const char* Genre;
    // A reference to one of the two lists above, so the cases share them without copies; the lists
    // have to stay declared before the array and in the same scope.
    const std::vector<std::pair<uint8_t, const TXiClientServeur_*>>& Tables;
  };
  // Creer of a quiz appears twice because author and owner are two numbers with two kinds: a
  // teacher may write a quiz that an editor owns. Each number must follow its own kind parameter.
  // The same holds for the recipient and the person concerned in Creer of a sent letter.
  const TCas cas[] = {
      {IServiceQCM::IID, "Creer", "ANumeroAuteur", "AGenreAuteur", genresQCM},
      {IServiceQCM::IID, "Creer", "ANumeroProprietaire", "AGenreProprietaire", genresQCM},
      {IServiceQCM::IID, "CreerDepuisInstallation", "ANumeroAuteur", "AGenreAuteur", genresQCM},
      {IServiceQCM::IID, "CreerDepuisInstallation", "ANumeroProprietaire", "AGenreProprietaire",
       genresQCM},
      {IServiceQCM::IID, "CreerPourCopieQCM", "ANumeroNouveauProprietaire",
       "AGenreNouveauProprietaire", genresQCM},
      {IServiceLettreEnvoyee::IID, "Creer", "ANumeroDestinataire", "AGenreDestinataire",
       genresIndividu},
      {IServiceLettreEnvoyee::IID, "Creer", "ANumeroCible", "AGenreCible", genresIndividu},
      {IServiceLettreEnvoyee::IID, "GererSuppressionCibleOuDestinataire",
       "ANumeroCibleOuDestinataire", "AGenreCibleOuDestinataire", genresIndividu},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    auto* personne = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        Serialisateur(c.Guid, c.Methode, c.Parametre));
    ASSERT_NE(personne, nullptr);
    // Catches a number tied to its neighbour's kind, for instance ANumeroProprietaire read with
    // AGenreAuteur, which would translate correctly as long as both people are of the same kind.
    EXPECT_EQ(personne->CheminGenre(), c.Genre);
    for (const auto& [genre, table] : c.Tables) {
      // The cast makes the trace print a number; a uint8_t sent to a stream is written as a
      // character.
      SCOPED_TRACE(static_cast<int>(genre));
      EXPECT_EQ(personne->TableDuGenre(genre), table);
    }
  }
}

// A peer names the class by its Ident and gets the new partition's Ident back: the loaded
// base's service creates it in that class.
TEST_F(ServicesApresLectureBase, APeersCallNamesTheClassOfTheLoadedBase) {
  // A full round trip. The test passes the class's row number, the peer's proxy sends its Ident,
  // and the service of the loaded base gets a row number again. The new partition's number comes
  // back the same way into cree, where it can be looked up directly in the table.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  TXiClasse& classes = TableDeBase<TXiClasse>(*FBase);
  TXiPartition& partitions = TableDeBase<TXiPartition>(*FBase);
  // A class whose Ident is not its row number, as in a base that has lived: a row freed by a
  // deletion is taken again under a new Ident.
  auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
  // A class row names a row of constraints, so that row is made first and its number stored in the
  // class before the class itself is created.
  const auto nouvelle = [&](const char* ANom) {
    TypeClasse donnees = classes.NouvelArticle();
    donnees.Nom = ANom;
    donnees.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return classes.Creer(donnees);
  };
  // Class "3A" exists only to be deleted: "3B" then takes the freed row under a later Ident. If
  // "3A" had row 12 and Ident 12, "3B" would have row 12 and Ident 13.
  classes.Supprimer(nouvelle("3A"));
  const uint32_t classe = nouvelle("3B");
  // Guards the point of the test. Were number and Ident equal, a call that forgot to translate
  // would still hit the right class and the expectations below would pass.
  ASSERT_NE(static_cast<int64_t>(classe), classes.Donnees(classe).Ident);
  const TRef<IServicePartition> service = PartitionsDuPair();
  ASSERT_TRUE(service);
  uint32_t cree = 0;
  service->Creer("Langues", classe, GAPAucun, false, cree);
  // An ASSERT because the next lines read the row: if the Ident had come back untranslated, cree
  // could number no row at all.
  ASSERT_TRUE(partitions.ArticleExiste(cree));
  EXPECT_EQ(partitions.Donnees(cree).Nom, "Langues");
  // The strongest of these checks: it compares the class that the service stored with the row
  // number that the test started from, after two translations.
  EXPECT_EQ(partitions.Donnees(cree).NumeroClasse, classe);
}

// A follow-up's event is a row of the table its kind selects: a copy onto another event names
// both events by their Idents in that table.
TEST_F(ServicesApresLectureBase, FollowUpEventsTravelAsRowsOfTheTableTheirKindSelects) {
  // Checks the copy of follow-ups from one event to another. One kind parameter,
  // AGenreAbsenceRetard, governs both the old and the new number, so the two events of one call
  // are looked up in the same table.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  // Both ends are checked in turn because each has its own serializer; with one of them left
  // plain, the copy would read from the right event and write to a wrong one, or the reverse.
  for (const char* parametre : {"ANumeroOldNumeroElement", "ANumeroNewNumeroElement"}) {
    SCOPED_TRACE(parametre);
    auto* evenement = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        Serialisateur(IServiceSuiviAbsenceRetard::IID, "DupliquerFils", parametre));
    ASSERT_NE(evenement, nullptr);
    EXPECT_EQ(evenement->CheminGenre(), "AGenreAbsenceRetard");
    // Four kinds, four tables: an absence, a lateness, a missed meal and a boarding absence can
    // bear the same row number, so the kind is what tells them apart.
    EXPECT_EQ(evenement->TableDuGenre(GAR_Absence), TableDeBaseSiPresente<TXiAbsenceEleve>(*FBase));
    EXPECT_EQ(evenement->TableDuGenre(GAR_Retard), TableDeBaseSiPresente<TXiRetard>(*FBase));
    EXPECT_EQ(evenement->TableDuGenre(GAR_AbsenceRepas),
              TableDeBaseSiPresente<TXiAbsenceRepas>(*FBase));
    EXPECT_EQ(evenement->TableDuGenre(GAR_AbsenceInternat),
              TableDeBaseSiPresente<TXiAbsenceInternat>(*FBase));
  }
}

// A pupil's document names its pupil, its event and its link by rows of the loaded base: each
// travels as the Ident of that row, the document's number too.
TEST_F(ServicesApresLectureBase, PupilDocumentsTravelAsRowsOfTheTablesTheReadStored) {
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  // These two tables come back in many cases below, the documents for the number of a document and
  // the links for the number of a link between a document and an event.
  const TXiClientServeur_* documents = TableDeBaseSiPresente<TXiDocJointEleve>(*FBase);
  const TXiClientServeur_* liens =
      TableDeBaseSiPresente<TXiRelationDocJointEleveEvenementVS>(*FBase);
  // The cases nearly all concern one interface. The name is a reference to its static IID, and the
  // cases' own Guid references bind through it to that same object.
  const TGUID& guid = IServiceDocJointEleve::IID;
  // ANumeroCree does not have one table throughout. After CreerPieceJointe or CreerPJDossierVS it
  // is a new document, but after AjouterRelationDocJointDossierVS or
  // AjouterRelationDocJointMemoEleve it is a new link. Binding it by its name alone would give a
  // peer the Ident of a row in the wrong table. CreerPJSuiviStage takes two numbers, the
  // follow-up's and the internship's, each from its own table. The last case belongs to the server
  // variant of the interface, which has its own IID.
  const TParametreDeTable cas[] = {
      {guid, "CreerPieceJointe", "ANumeroEleve", TableDeBaseSiPresente<TXiEleve>(*FBase)},
      {guid, "CreerPieceJointe", "ANumeroCree", documents},
      {guid, "Modifier", "ANumeroDocJointEleve", documents},
      {guid, "ModifierLibellePublie", "ANumeroDocJointEleve", documents},
      {guid, "Supprimer", "ANumeroDocJointEleve", documents},
      {guid, "SupprimerTableau", "ATableau.Elements", documents},
      {guid, "MAJSurSuppressionRelationDocJointEvenementVS",
       "ANumeroRelationDocJointEleveEvenementVS", liens},
      {guid, "CreerPJDossierVS", "ANumeroDossier", TableDeBaseSiPresente<TXiDossier>(*FBase)},
      {guid, "CreerPJDossierVS", "ANumeroEleve", TableDeBaseSiPresente<TXiEleve>(*FBase)},
      {guid, "CreerPJDossierVS", "ANumeroCree", documents},
      {guid, "AjouterRelationDocJointDossierVS", "ANumeroDocJointEleve", documents},
      {guid, "AjouterRelationDocJointDossierVS", "ANumeroCree", liens},
      {guid, "CreerPJPunition", "ANumeroPunition", TableDeBaseSiPresente<TXiPunition>(*FBase)},
      {guid, "AjouterRelationDocJointSanction", "ANumeroSanction",
       TableDeBaseSiPresente<TXiSanction>(*FBase)},
      {guid, "CreerPJSuiviStage", "ANumeroSuiviStage",
       TableDeBaseSiPresente<TXiSuiviStage>(*FBase)},
      {guid, "CreerPJSuiviStage", "ANumeroStage", TableDeBaseSiPresente<TXiStage>(*FBase)},
      {guid, "AjouterRelationDocJointSuiviStage", "ANumeroStage",
       TableDeBaseSiPresente<TXiStage>(*FBase)},
      {guid, "AjouterRelationDocJointStage", "ANumeroStage",
       TableDeBaseSiPresente<TXiStage>(*FBase)},
      {guid, "CreerPJDispense", "ANumeroDispense", TableDeBaseSiPresente<TXiDispense>(*FBase)},
      {guid, "AjouterRelationDocJointOrientationEleve", "ANumeroOrientationEleve",
       TableDeBaseSiPresente<TXiOrientationEleve>(*FBase)},
      {guid, "CreerPJMemoEleve", "ANumeroMemoEleve", TableDeBaseSiPresente<TXiMemoEleve>(*FBase)},
      {guid, "AjouterRelationDocJointMemoEleve", "ANumeroCree", liens},
      {IServiceDocJointEleveServeur::IID, "RecupererContenuSurLeClient", "ANumeroDocJointEleve",
       documents},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    ASSERT_NE(c.Table, nullptr);
    // As the expected table was found non-null just above, equality here means that a number
    // serializer exists for the parameter and that it points to that table.
    EXPECT_EQ(TableDuNumero(c.Guid, c.Methode, c.Parametre), c.Table);
  }
}

// A document's owner is a row of the table its kind selects (none for the administration), and
// the event whose deletion cleans the documents is a row of the table of its kind.
TEST_F(ServicesApresLectureBase, PupilDocumentOwnersAndEventsTravelAsRowsOfTheirKindsTable) {
  // The other half of the document parameters: those whose table cannot be fixed in advance
  // because it depends on a kind sent in the same call.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  // Three creation methods stand for documents attached to a pupil, a punishment and an internship
  // follow-up; they share the parameter names ANumeroProprietaire and AGenreProprietaire, so one
  // loop serves them.
  for (const char* methode : {"CreerPieceJointe", "CreerPJPunition", "CreerPJSuiviStage"}) {
    SCOPED_TRACE(methode);
    auto* proprietaire = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        Serialisateur(IServiceDocJointEleve::IID, methode, "ANumeroProprietaire"));
    ASSERT_NE(proprietaire, nullptr);
    EXPECT_EQ(proprietaire->CheminGenre(), "AGenreProprietaire");
    // The administration owns documents without having a row, so no table is the right answer for
    // this kind and the checks after it ask for a real one.
    EXPECT_EQ(proprietaire->TableDuGenre(GPDJE_Administratif), nullptr);
    EXPECT_EQ(proprietaire->TableDuGenre(GPDJE_Professeur),
              TableDeBaseSiPresente<TXiProfesseur>(*FBase));
    EXPECT_EQ(proprietaire->TableDuGenre(GPDJE_Personnel),
              TableDeBaseSiPresente<TXiPersonnel>(*FBase));
    EXPECT_EQ(proprietaire->TableDuGenre(GPDJE_Responsable),
              TableDeBaseSiPresente<TXiResponsable>(*FBase));
    EXPECT_EQ(proprietaire->TableDuGenre(GPDJE_MaitreDeStage),
              TableDeBaseSiPresente<TXiMaitreDeStage>(*FBase));
  }
  // Here the number is that of the event being deleted. The service uses it to find the documents
  // tied to that event, so a number read in another kind's table would clean up after the wrong
  // event.
  auto* evenement = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(Serialisateur(
      IServiceDocJointEleve::IID, "MAJSurSuppressionEvenementVS", "ANumeroEvenementVS"));
  ASSERT_NE(evenement, nullptr);
  EXPECT_EQ(evenement->CheminGenre(), "AGenreEvenementVS");
  // Six kinds of event are checked, each against its own table. An absence and a lateness are
  // separate kinds here as well, with separate row numbering.
  EXPECT_EQ(evenement->TableDuGenre(GEVS_DossierVS), TableDeBaseSiPresente<TXiDossier>(*FBase));
  EXPECT_EQ(evenement->TableDuGenre(GEVS_Stage), TableDeBaseSiPresente<TXiStage>(*FBase));
  EXPECT_EQ(evenement->TableDuGenre(GEVS_Punition), TableDeBaseSiPresente<TXiPunition>(*FBase));
  EXPECT_EQ(evenement->TableDuGenre(GEVS_AbsenceEleve),
            TableDeBaseSiPresente<TXiAbsenceEleve>(*FBase));
  EXPECT_EQ(evenement->TableDuGenre(GEVS_Retard), TableDeBaseSiPresente<TXiRetard>(*FBase));
  EXPECT_EQ(evenement->TableDuGenre(GEVS_MemoEleve), TableDeBaseSiPresente<TXiMemoEleve>(*FBase));
}

// A peer links a pupil's document to a memo, both named by their Idents: the loaded base's
// service links that document to that memo, and the link comes back as the peer's number.
TEST_F(ServicesApresLectureBase, APeerLinksThePupilDocumentToTheMemoItNames) {
  // Follows two numbers into a single call and a third one out of it. Document and memo are in
  // different tables, so each must be translated by its own, and the link made by the service is
  // then read in the loaded base.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  auto& documents = TableDeBase<TXiDocJointEleve>(*FBase);
  auto& memos = TableDeBase<TXiMemoEleve>(*FBase);
  auto& liens = TableDeBase<TXiRelationDocJointEleveEvenementVS>(*FBase);
  // Any pupil will do, as the documents and memos only need one to belong to. This relies on the
  // demo school having at least one, since an empty table's begin must not be dereferenced.
  const uint32_t eleve = *eleves.begin();
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  const auto document = [&](const std::string& ALibelle) {
    // The row starts from NouvelArticle and not from a bare record, so the fields not set here
    // keep the table's own starting values.
    TypeDocJointEleve ligne = documents.NouvelArticle();
    ligne.NumeroEleve = eleve;
    ligne.LienExterne.LibellePublie = ALibelle;
    return documents.Creer(ligne);
  };
  const auto memo = [&] {
    TypeMemoEleve ligne = memos.NouvelArticle();
    ligne.NumeroEleve = eleve;
    return memos.Creer(ligne);
  };
  // Documents and memos are both worn in, as each table counts its own rows and Idents. In a table
  // starting with row 1 and Ident 1, the three passes would take row 1 under Idents 1, 2 and 3;
  // the first row kept would then be row 1 with Ident 4 and the second row 2 with Ident 5.
  for (int i = 0; i < 3; ++i) {
    documents.Supprimer(document("Libéré " + std::to_string(i)));
    memos.Supprimer(memo());
  }
  // The bystanders are created first, so the document and memo aimed at are not simply the first
  // rows kept; the last two expectations check that no link was attached to the bystanders.
  const uint32_t autreDocument = document("Autre");
  const uint32_t vise = document("Certificat");
  const uint32_t autreMemo = memo();
  // Not const, unlike its neighbours: AjouterRelationDocJointMemoEleve takes the memo's number by
  // reference and may hand back another one.
  uint32_t memoVise = memo();
  // If number and Ident were equal for either row, an untranslated call would pass unnoticed, so
  // both are checked before the call.
  ASSERT_NE(static_cast<int64_t>(vise), documents.Donnees(vise).Ident);
  ASSERT_NE(static_cast<int64_t>(memoVise), memos.Donnees(memoVise).Ident);

  // Only the method called below is declared. Each entry's third text must be one of the labels in
  // the second list, which says by which table the number is translated; ANumeroCree is declared
  // too, because the new link's number has to be translated on its way back.
  const auto service = ServiceDuPair<IServiceDocJointEleve>(
      {{"AjouterRelationDocJointMemoEleve", "ANumeroDocJointEleve", "Document"},
       {"AjouterRelationDocJointMemoEleve", "ANumeroMemoEleve", "Memo"},
       {"AjouterRelationDocJointMemoEleve", "ANumeroCree", "Lien"}},
      {{"Document", &documents}, {"Memo", &memos}, {"Lien", &liens}});
  ASSERT_TRUE(service);
  // A copy taken before the call, since the call may write to memoVise.
  const uint32_t memoDemande = memoVise;
  uint32_t lien = 0;
  service->AjouterRelationDocJointMemoEleve(vise, memoVise, lien);
  // Also shows that the number came back through the Ident to the row number it set out as.
  EXPECT_EQ(memoVise, memoDemande) << "a live memo is kept";
  ASSERT_TRUE(liens.ArticleExiste(lien));
  EXPECT_EQ(liens.Donnees(lien).NumeroDocJointEleve, vise);
  // The link stores the event as a kind and a number together; a number without its kind would not
  // say whether it means a memo, a punishment or another event.
  EXPECT_EQ(liens.Donnees(lien).GenreEvenementVS, GEVS_MemoEleve);
  EXPECT_EQ(liens.Donnees(lien).NumeroEvenementVS, memoVise);
  // Checks the neighbours as well: a link made from a wrong translation could exist and look well
  // formed while belonging to another document or memo.
  EXPECT_TRUE(liens.RelationsDeDocument(autreDocument).empty());
  EXPECT_TRUE(liens.RelationsDEvenement(GEVS_MemoEleve, autreMemo).empty());
}

// A peer deletes a news item's document link by its Ident: the loaded base's service deletes
// that link, not the row that the Ident would number.
TEST_F(ServicesApresLectureBase, APeerDeletesTheNewsDocumentLinkItNames) {
  // Two links hang on the same news item and differ only by their document, so the one to delete
  // can be told apart by its own number alone.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& liens = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
  const uint32_t actualite = Actualite();
  uint32_t visee = 0, autre = 0;
  // The returned document numbers are dropped on purpose; this test needs the links, which come
  // back through the second argument.
  DocumentLie(actualite, visee);
  DocumentLie(actualite, autre);
  // The throwaway links made by the first DocumentLie call are what pushes the Idents ahead of the
  // row numbers. With equal values the deletion would succeed even without translation.
  ASSERT_NE(static_cast<int64_t>(visee), liens.Donnees(visee).Ident);

  const auto service = ServiceDuPair<IServiceInternetRelationActualiteDocJointEtablissement>(
      {{"Supprimer", "ANumeroRelation", "Relation"}}, {{"Relation", &liens}});
  ASSERT_TRUE(service);
  // The peer's proxy sends the Ident of visee. Should the other end take it for a row number, it
  // would delete another row or find none, and one of the two expectations below would fail.
  service->Supprimer(visee);
  EXPECT_FALSE(liens.ArticleExiste(visee));
  EXPECT_TRUE(liens.ArticleExiste(autre));
}

// A peer deletes a school document by its Ident: the loaded base's service deletes that
// document and its news link, not the row that the Ident would number, nor another's link.
TEST_F(ServicesApresLectureBase, APeerDeletesTheSchoolDocumentItNames) {
  // Deleting a document reaches further than its own row, since links name it. The test therefore
  // keeps a second document with its own link to the same news item and looks at both pairs
  // afterwards.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& documents = TableDeBase<TXiDocJointEtablissement>(*FBase);
  auto& liens = TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(*FBase);
  const uint32_t actualite = Actualite();
  uint32_t lienVise = 0, lienAutre = 0;
  const uint32_t visee = DocumentLie(actualite, lienVise);
  const uint32_t autre = DocumentLie(actualite, lienAutre);
  ASSERT_NE(static_cast<int64_t>(visee), documents.Donnees(visee).Ident);
  // The link services that the deletion calls.
  ServirDepuisListeLocale({IServiceInternetRelationActualiteDocJointEtablissement::IID,
                           IServiceInternetRelationEvenementDocJointEtablissement::IID});

  // The link tables need no label here: the peer names only the document, and the links are found
  // by the service inside the loaded base, where row numbers are used as they are.
  const auto service = ServiceDuPair<IServiceDocJointEtablissement>(
      {{"Supprimer", "ANumeroDocJointEtablissement", "Document"}}, {{"Document", &documents}});
  ASSERT_TRUE(service);
  service->Supprimer(visee);
  EXPECT_FALSE(documents.ArticleExiste(visee));
  // Both links belong to the same news item, so the loss of this one and the survival of the other
  // show that links are removed by document and not by news item.
  EXPECT_FALSE(liens.ArticleExiste(lienVise));
  EXPECT_TRUE(documents.ArticleExiste(autre));
  EXPECT_TRUE(liens.ArticleExiste(lienAutre));
}

// A peer deletes a letterhead by its Ident: the loaded base's service deletes that header and
// hands the establishment that used it the main header, and leaves the other header alone.
TEST_F(ServicesApresLectureBase, APeerDeletesTheLetterheadItNames) {
  // The test needs three headers: the main one, which takes over, the one deleted, and one that
  // must not move. It also needs an establishment that uses the deleted one.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& entetes = TableDeBase<TXiEntete>(*FBase);
  auto& bases = TableDeBase<TXiEtablissementBase>(*FBase);
  // The main header is what the establishment falls back on. With 0 here the last expectation
  // would compare one absence with another.
  ASSERT_NE(entetes.EntetePrincipal(), 0u);
  const auto creer = [&](const std::string& ALibelle) {
    TypeEnteteCP entete = entetes.NouvelArticle();
    entete.Libelle = ALibelle;
    return entetes.Creer(entete);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) entetes.Supprimer(creer("Ancien " + std::to_string(i)));
  // Two declarators in one statement are still initialised from left to right, so the header to
  // delete is created before the other and takes the row freed last.
  const uint32_t visee = creer("Annexe"), autre = creer("Lycée");
  ASSERT_NE(static_cast<int64_t>(visee), entetes.Donnees(visee).Ident);
  const TypeListeCardinal etablissements = bases.ListeNumeros();
  // The first number of the list is dereferenced next, which an empty list would not allow.
  ASSERT_GT(etablissements.Count(), 0);
  const uint32_t etablissement = *etablissements.begin();
  // A copy of the row: setting the field changes nothing in the table until Modifier writes the
  // copy back under the same number.
  TypeEtablissementBase ligne = bases.Donnees(etablissement);
  // Without this the establishment might already use the main header, and the replacement at the
  // end would be seen even if the service had done nothing.
  ligne.NumeroEnteteParDefaut = visee;
  bases.Modifier(etablissement, ligne);
  // The establishment service that the deletion calls.
  ServirDepuisListeLocale({IServiceEtablissementBase::IID});

  const auto service = ServiceDuPair<IServiceEntete>({{"Supprimer", "ANumeroEntete", "Entete"}},
                                                     {{"Entete", &entetes}});
  ASSERT_TRUE(service);
  service->Supprimer(visee);
  EXPECT_FALSE(entetes.ArticleExiste(visee));
  EXPECT_TRUE(entetes.ArticleExiste(autre));
  // The main header is asked for again after the deletion instead of being kept from before, so
  // the comparison is with the header that is main at that time.
  EXPECT_EQ(bases.Donnees(etablissement).NumeroEnteteParDefaut, entetes.EntetePrincipal());
}

// The pupils' service carries its pupils, their parts in error, tracks and whole rows by Ident
// once a base has been read.
TEST_F(ServicesApresLectureBase, PupilsTravelAsRowsOfTheTablesTheReadStored) {
  // Checks both forms for the pupils' service: bare numbers in the list of cases, then complete
  // records by the row helper.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  const TXiClientServeur_* eleves = TableDeBaseSiPresente<TXiEleve>(*FBase);
  // The longest path goes through two arrays: each pupil in error has a list of parts, and
  // NumeroPartie inside each of them is a row of the class parts, not a pupil. The photo service
  // has an interface of its own and is checked with the pupils' table as well.
  const TParametreDeTable cas[] = {
      {IServiceEleve::IID, "Supprimer", "ANumeroEleve", eleves},
      {IServiceEleve::IID, "SupprimerTableau", "ATableauEleves.Elements", eleves},
      {IServiceEleve::IID, "CreerDansClasse", "ANumeroCree", eleves},
      {IServiceEleve::IID, "CreerDansClasse", "ANumeroClasse",
       TableDeBaseSiPresente<TXiClasse>(*FBase)},
      {IServiceEleve::IID, "ModifierNumeroFiliere", "ANumeroFiliere",
       TableDeBaseSiPresente<TXiFiliere>(*FBase)},
      {IServiceEleve::IID, "ModifierPaysNationaliteTableau", "ANumeroPaysNat",
       TableDeBaseSiPresente<TXiPays>(*FBase)},
      {IServiceEleve::IID, "TtTableauSurChangementAnneeScolaire",
       "AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
       TableDeBaseSiPresente<TXiPartieDeClasse>(*FBase)},
      {IServicePhotoEleve::IID, "LirePhotos", "ANumerosEleves.Elements", eleves},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    ASSERT_NE(c.Table, nullptr);
    EXPECT_EQ(TableDuNumero(c.Guid, c.Methode, c.Parametre), c.Table);
  }
  // The pupils' table is already known to be non-null from the first case above, so this equality
  // cannot come from two nulls.
  EXPECT_EQ(TableDeLaLigne(IServiceEleve::IID, "ModifierSurModele", "AEleve"), eleves);
  EXPECT_EQ(TableDeLaLigne(IServiceEleve::IID, "ModifierSurModeleAvecCoordonneesEtAuthentifiants",
                           "AAuthentifiantENT"),
            TableDeBaseSiPresente<TXiAuthentifiant>(*FBase));
}

// A peer gives a pupil a track and many pupils a nationality by Ident: the loaded base's
// service changes those pupils, not the rows that bear their Idents as numbers.
TEST_F(ServicesApresLectureBase, APeerChangesThePupilsItNames) {
  // Three pupils with different fates make the check: the first gets a track and a nationality,
  // the second only the nationality, and the witness nothing. One call carries single numbers and
  // the other an array, so both forms of translation are exercised.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  auto& filieres = TableDeBase<TXiFiliere>(*FBase);
  auto& pays = TableDeBase<TXiPays>(*FBase);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  // A pupil row names its own login and ENT accounts.
  const auto compte = [&](const std::string& ALogin, TypeGenreAuthentifiant AGenre) {
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    ligne.GenreAuthentifiant = AGenre;
    ligne.GenreConnexion = GConnex_Eleves;
    return comptes.Creer(ligne);
  };
  // The two accounts are created before the pupil row that names them. The prefixes "essai." and
  // "ent." keep the two logins of one pupil apart, and the pupil's name keeps them apart from
  // those of the other pupils.
  const auto eleve = [&](const std::string& ANom) {
    TypeEleve ligne = eleves.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = compte("essai." + ANom, GAut_Morvex);
    ligne.NumeroAuthentifiantENT = compte("ent." + ANom, GAut_ENT);
    return eleves.Creer(ligne);
  };
  const auto filiere = [&](const std::string& ALibelle) {
    TypeFiliere ligne = filieres.NouvelArticle();
    ligne.LibelleCourt = ALibelle;
    return filieres.Creer(ligne);
  };
  const auto unPays = [&](const std::string& ANom) {
    TypePays ligne = pays.NouvelArticle();
    // Name and nationality get the same text; the test goes by row number and never reads either.
    ligne.Nom = ligne.Nationalite = ANom;
    return pays.Creer(ligne);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) {
    // Three tables are worn in, because the calls translate numbers of three tables, and a track
    // or country whose number equals its Ident would hide a missed translation as well as a pupil
    // would.
    eleves.Supprimer(eleve("ANCIEN" + std::to_string(i)));
    filieres.Supprimer(filiere("Ancienne " + std::to_string(i)));
    pays.Supprimer(unPays("Ancien " + std::to_string(i)));
  }
  // The pupil changed by both calls is the first created here, so it takes a row freed by the
  // loop; its Ident is then ahead of its row number.
  const uint32_t martin = eleve("MARTIN"), durand = eleve("DURAND"), temoin = eleve("TEMOIN");
  const uint32_t generale = filiere("Générale"), italie = unPays("Italie");
  ASSERT_NE(static_cast<int64_t>(martin), eleves.Donnees(martin).Ident);
  ASSERT_NE(static_cast<int64_t>(generale), filieres.Donnees(generale).Ident);
  // The witness's values are noted before the calls, so the last expectations compare with what
  // the row really held and not with an assumed 0.
  const uint32_t filiereTemoin = eleves.Donnees(temoin).NumeroFiliere;
  const uint32_t paysTemoin = eleves.Donnees(temoin).InfoNaissance.NumeroPaysNat;

  // The label "Eleve" is used twice, once for a single number and once for the elements of an
  // array: a label stands for a table, whatever the shape of the parameter.
  const auto service = ServiceDuPair<IServiceEleve>(
      {{"ModifierNumeroFiliere", "ANumeroEleve", "Eleve"},
       {"ModifierNumeroFiliere", "ANumeroFiliere", "Filiere"},
       {"ModifierPaysNationaliteTableau", "ATableauEleves.Elements", "Eleve"},
       {"ModifierPaysNationaliteTableau", "ANumeroPaysNat", "Pays"}},
      {{"Eleve", &eleves}, {"Filiere", &filieres}, {"Pays", &pays}});
  ASSERT_TRUE(service);
  service->ModifierNumeroFiliere(martin, generale);
  EXPECT_EQ(eleves.Donnees(martin).NumeroFiliere, generale);
  // Each element of the array is translated on its own. A serializer declared on the array's path
  // without ".Elements" would not describe the numbers inside it.
  service->ModifierPaysNationaliteTableau({martin, durand}, italie, OOT_AnnulerSiErreur);
  EXPECT_EQ(eleves.Donnees(martin).InfoNaissance.NumeroPaysNat, italie);
  EXPECT_EQ(eleves.Donnees(durand).InfoNaissance.NumeroPaysNat, italie);
  // A wrong translation changes some other row or none; the witness stands for the rows that must
  // not move.
  EXPECT_EQ(eleves.Donnees(temoin).NumeroFiliere, filiereTemoin);
  EXPECT_EQ(eleves.Donnees(temoin).InfoNaissance.NumeroPaysNat, paysTemoin);
}

// A peer deletes a letter template by its Ident: the loaded base's service deletes that template
// and its file row, the template that had it as its follow-up and the letter sent from it name
// none, and the other template is left alone.
TEST_F(ServicesApresLectureBase, APeerDeletesTheLetterTemplateItNames) {
  // One template is tied to its surroundings in three ways: it names a file row, an earlier
  // template names it as follow-up, and a sent letter names it as its source. The test sets up
  // each tie before the deletion and looks at each afterwards.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& modeles = TableDeBase<TXiLettreType>(*FBase);
  auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
  auto& envoyees = TableDeBase<TXiLettreEnvoyee>(*FBase);
  // The file row is created first, since the template stores its number. Each template thus has a
  // file row of its own, which lets the deletion of one be checked without touching another's.
  const auto creer = [&](const std::string& ALibelle) {
    TypeFichierExterne fichier;
    fichier.Genre = kGenreFichierModeleLettre;
    fichier.CheminRelatif = ALibelle + ".COU";
    TypeLettreTypeCP modele = modeles.NouvelArticle();
    modele.Libelle = ALibelle;
    modele.NumeroFichierExterne = fichiers.Creer(fichier);
    return modeles.Creer(modele);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) modeles.Supprimer(creer("Ancien " + std::to_string(i)));
  // Two templates are kept after the wearing in: the one to delete and the one that points to it.
  // The second also plays the bystander that must survive.
  const uint32_t visee = creer("Rappel"), precedente = creer("Premier envoi");
  ASSERT_NE(static_cast<int64_t>(visee), modeles.Donnees(visee).Ident);
  TypeLettreTypeCP ligne = modeles.Donnees(precedente);
  // The follow-up is stored as an Ident, unlike the file and the letter's template, which are
  // stored as row numbers. The service has to look for the deleted template by its Ident here and
  // by its number in the sent letters; mixing them up would leave one of the two references in
  // place.
  ligne.IdentLettreTypeSuivante = modeles.Donnees(visee).Ident;
  modeles.Modifier(precedente, ligne);
  // Read now because the template row, and with it this number, is gone after the deletion.
  const uint32_t fichierVise = modeles.Donnees(visee).NumeroFichierExterne;
  TypeLettreEnvoyeeCP lettre = envoyees.NouvelArticle();
  lettre.NomDestinataire = "M. Dupont";
  // A plain row number, as the letter is written straight into the loaded base's table and does
  // not pass through the peer's proxy.
  lettre.NumeroLettreType = visee;
  const uint32_t envoyee = envoyees.Creer(lettre);
  // The sent-letter service that the deletion calls; the external-file service is made in the
  // client list, as the link to the data server makes it.
  ServirDepuisListeLocale({IServiceLettreEnvoyee::IID});
  // Called outside local mode, so GetServicesCourants answers the client list and the file service
  // is made there.
  CreerServiceFichierExterneMrv(*FImage->GetServicesCourants(),
                                static_cast<IInterface*>(FImage.get()), nullptr);

  // One declaration is enough: the peer names only the template, and the follow-up, file and
  // letter are found on the loaded base's side.
  const auto service = ServiceDuPair<IServiceLettreType>(
      {{"Supprimer", "ANumeroLettreType", "LettreType"}}, {{"LettreType", &modeles}});
  ASSERT_TRUE(service);
  service->Supprimer(visee);
  EXPECT_FALSE(modeles.ArticleExiste(visee));
  EXPECT_FALSE(fichiers.ArticleExiste(fichierVise));
  ASSERT_TRUE(modeles.ArticleExiste(precedente));
  // The earlier template is kept and loses only its follow-up; 0 stands for no follow-up. The
  // ASSERT before it protects the reading of the row.
  EXPECT_EQ(modeles.Donnees(precedente).IdentLettreTypeSuivante, 0u);
  EXPECT_EQ(envoyees.Donnees(envoyee).NumeroLettreType, 0u);
  // The letter is a record of something sent, so it outlives its template; its recipient shows
  // that the row was kept and not blanked along with the reference.
  EXPECT_EQ(envoyees.Donnees(envoyee).NomDestinataire, "M. Dupont");
}

// A peer halves a class of the loaded base by its Ident: the local list's service makes the
// partition and its two parts, and the peer gets the partition's row back; a second halving
// answers none.
TEST_F(ServicesApresLectureBase, APeerHalvesAClassOfTheLoadedBaseOnce) {
  // Two calls with the same class are made: the first must build a partition with two parts, the
  // second must find the class already halved and build nothing.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  TXiClasse& classes = TableDeBase<TXiClasse>(*FBase);
  TXiPartition& partitions = TableDeBase<TXiPartition>(*FBase);
  auto& contraintes = TableDeBase<TXiContraintesClasse>(*FBase);
  TypeClasse donnees = classes.NouvelArticle();
  donnees.Nom = "3C";
  donnees.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
  // One throwaway class is enough to set number and Ident apart. The record is then reused with
  // another name, so the class that is kept names the same constraints row as the deleted one did.
  classes.Supprimer(classes.Creer(donnees));
  donnees.Nom = "3D";
  const uint32_t classe = classes.Creer(donnees);
  ASSERT_NE(static_cast<int64_t>(classe), classes.Donnees(classe).Ident);
  // The services the halving calls.
  ServirDepuisListeLocale(
      {IServicePartition::IID, IServicePartieDeClasse::IID, IServiceRelationPartiesDeClasse::IID});
  // Partitions and classes are both declared in this proxy, as the call sends a class and receives
  // a partition.
  const TRef<IServicePartition> service = PartitionsDuPair();
  ASSERT_TRUE(service);
  uint32_t cree = 0;
  service->CreerDedoublement(classe, cree);
  ASSERT_TRUE(partitions.ArticleExiste(cree));
  // The partition must hang on the class that the peer meant, given back as the row number that
  // the test holds.
  EXPECT_EQ(partitions.Donnees(cree).NumeroClasse, classe);
  EXPECT_EQ(partitions.Donnees(cree).GenerationAutomatique, GAPDedoublementManuel);
  // Counts the parts by the number that came back, so it also shows that cree names the partition
  // whose parts were made and not just some existing partition.
  EXPECT_EQ(TableDeBase<TXiPartieDeClasse>(*FBase).NumerosPartiesDePartition(cree).size(), 2u);
  // Starts at a value that is not 0, so the 0 expected below has to come from the call; left at 0,
  // the check would pass even if the call wrote nothing.
  uint32_t seconde = 42;
  service->CreerDedoublement(classe, seconde);
  // The refusal is told by a 0 and not by an exception, and it also shows that an absent row
  // crosses to the peer as 0.
  EXPECT_EQ(seconde, 0u);
}

// The model of a new calendar period or period link, and the whole grading period a peer writes,
// travel as rows of the loaded base's tables, their Idents standing for their numbers.
TEST_F(ServicesApresLectureBase, PeriodRowsTravelAsRowsOfTheTablesTheReadStored) {
  // Looks at the declarations alone, without a call: the complete period records that a peer may
  // send are each tied to their table in the loaded base.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  ASSERT_EQ(demo.RapportPremiereLecture(), "");
  CablerPuisLire(demo.Image());
  // CreerSurModele and ForcerCreerSurModele both take a calendar period but under different
  // parameter names, so one being declared does not cover the other.
  const TParametreDeTable cas[] = {
      {IServicePeriodeCalendrier::IID, "CreerSurModele", "APeriodeCalendrier",
       TableDeBaseSiPresente<TXiPeriodeCalendrier>(*FBase)},
      {IServicePeriodeCalendrier::IID, "ForcerCreerSurModele", "AModele",
       TableDeBaseSiPresente<TXiPeriodeCalendrier>(*FBase)},
      {IServicePeriodeNotation::IID, "Modifier", "APeriodeNotation",
       TableDeBaseSiPresente<TXiPeriodeNotation>(*FBase)},
      {IServiceRelationAlternancePeriodeCalendrierCalendrier::IID, "CreerSurModele",
       "ARelationAlternancePeriodeCalendrierCalendrier",
       TableDeBaseSiPresente<TXiRelationAlternancePeriodeCalendrierCalendrier>(*FBase)},
  };
  AttendreLignes(cas);
}

// A peer deletes a calendar period by its Ident: the loaded base's service deletes that period,
// hands the meeting session held in it the full-year period and leaves the other period and its
// session alone; the full-year period itself is refused.
TEST_F(ServicesApresLectureBase, APeerDeletesTheCalendarPeriodItNames) {
  // Two periods each hold one meeting session. Deleting one period must move its own session and
  // leave the other alone, which shows that sessions are picked by the period they name. A last
  // call checks the limit: the full-year period cannot be deleted.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& periodes = TableDeBase<TXiPeriodeCalendrier>(*FBase);
  auto& sessions = TableDeBase<TXiSessionRencontre>(*FBase);
  const uint32_t annee = periodes.PeriodeAnneeComplete();
  // The full-year period is where the orphaned session goes, and 0 would mean that there is none
  // to go to.
  ASSERT_NE(annee, 0u);
  // The periods made here all get the same interval, 3 to 9, so they cover the same time: what
  // sets them apart for the service is their row and not their dates.
  const auto creer = [&](const std::string& ALibelle) {
    TypePeriodeCalendrier periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode.AjouterIntervalle(3, 9);
    return periodes.Creer(periode);
  };
  // Makes a session held in the given period. The period has to exist already, as its row number
  // is stored in the session.
  const auto tenir = [&](uint32_t APeriode, const std::string& ALibelle) {
    TypeSessionRencontre session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.NumeroPeriodeCalendrier = APeriode;
    return sessions.Creer(session);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) periodes.Supprimer(creer("Ancienne " + std::to_string(i)));
  const uint32_t visee = creer("Stage"), autre = creer("Examens");
  ASSERT_NE(static_cast<int64_t>(visee), periodes.Donnees(visee).Ident);
  // Each session is tied to its period by a row number of the loaded base, since these rows are
  // written directly and do not go through the peer.
  const uint32_t sessionVisee = tenir(visee, "Parents de 3e"), sessionAutre = tenir(autre, "Bac");
  // The services the deletion calls answer from the base's client list, as the connected data
  // server would: here the local list's own.
  FImage->EntrerModeLocal();
  // The reference to the local list is kept for the loop, in which GetServicesCourants answers the
  // client list because local mode has been left.
  TListeProxiesServicesInvocables& locale = *FImage->GetServicesCourants();
  FImage->SortirModeLocal();
  for (const TGUID& guid :
       {IServiceSessionRencontre::IID, IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
        IServiceAlternance::IID})
    FImage->GetServicesCourants()->SetProxy(guid, locale.GetProxy(guid));

  // The declarations come from the production function instead of being written out, so the tables
  // for the three labels it uses are given, though Supprimer itself names only a period.
  const auto service = ServiceDuPair<IServicePeriodeCalendrier>(
      NumerosArticlesServicePeriodeCalendrier(),
      {{"PeriodeCalendrier", &periodes},
       {"Alternance", &TableDeBase<TXiAlternance>(*FBase)},
       {"Calendrier", &TableDeBase<TXiCalendrier>(*FBase)}});
  ASSERT_TRUE(service);
  // By the time the service runs, the Ident has become a row number again, and the sessions that
  // name this number are moved.
  service->Supprimer(visee);
  EXPECT_FALSE(periodes.ArticleExiste(visee));
  EXPECT_TRUE(periodes.ArticleExiste(autre));
  EXPECT_EQ(sessions.Donnees(sessionVisee).NumeroPeriodeCalendrier, annee);
  // The other session has the same dates behind it, so it stays put only if the service compares
  // period numbers.
  EXPECT_EQ(sessions.Donnees(sessionAutre).NumeroPeriodeCalendrier, autre);
  // The refusal is an exception that comes back through the local invoker and the peer's proxy to
  // the caller. The row is checked afterwards, because a service that threw after deleting would
  // pass the first expectation alone.
  EXPECT_ANY_THROW(service->Supprimer(annee));
  EXPECT_TRUE(periodes.ArticleExiste(annee));
}

// A peer deletes a grading period by its Ident: the loaded base's service deletes that period
// and moves the council session held in it to the annual period; the other period keeps its own.
TEST_F(ServicesApresLectureBase, APeerDeletesTheGradingPeriodItNames) {
  // The same pattern as for calendar periods, with council sessions in place of meetings: each
  // period holds one session, and only the session of the deleted period may move.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& periodes = TableDeBase<TXiPeriodeNotation>(*FBase);
  auto& sessions = TableDeBase<TXiSessionConseil>(*FBase);
  // The annual period is found by its predefined role and not by a label or a fixed number, so the
  // test does not depend on where the demo school stores it.
  const uint32_t annuelle = periodes.GetPeriodePredefinie(PeriodeContinue);
  // A 0 here would make the final comparison meaningless, as a session that lost its period could
  // also show 0.
  ASSERT_NE(annuelle, 0u);
  const auto creer = [&](const std::string& ALibelle) {
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    return periodes.Creer(periode);
  };
  // The session stores the period's row number, so it can be made only after its period; the two
  // periods are therefore created first below.
  const auto tenir = [&](uint32_t APeriode, const std::string& ALibelle) {
    TypeSessionConseil session = sessions.NouvelArticle();
    session.Libelle = ALibelle;
    session.NumeroPeriodeNotation = APeriode;
    return sessions.Creer(session);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) periodes.Supprimer(creer("Ancienne " + std::to_string(i)));
  const uint32_t visee = creer("Oral blanc"), autre = creer("Examen de juin");
  ASSERT_NE(static_cast<int64_t>(visee), periodes.Donnees(visee).Ident);
  const uint32_t sessionVisee = tenir(visee, "Conseils de l'oral blanc"),
                 sessionAutre = tenir(autre, "Conseils de juin");
  // Only the council-session service is needed in the client list, so its proxy is copied there by
  // hand: the local list is caught in local mode, then the client list is reached after leaving
  // it.
  FImage->EntrerModeLocal();
  TListeProxiesServicesInvocables& locale = *FImage->GetServicesCourants();
  FImage->SortirModeLocal();
  FImage->GetServicesCourants()->SetProxy(IServiceSessionConseil::IID,
                                          locale.GetProxy(IServiceSessionConseil::IID));

  // The label "PeriodeNotation" must be the one used by NumerosArticlesServicePeriodeNotation,
  // whose declarations are taken whole; the grading periods are the one table they are given.
  const auto service = ServiceDuPair<IServicePeriodeNotation>(
      NumerosArticlesServicePeriodeNotation(), {{"PeriodeNotation", &periodes}});
  ASSERT_TRUE(service);
  service->Supprimer(visee);
  EXPECT_FALSE(periodes.ArticleExiste(visee));
  EXPECT_TRUE(periodes.ArticleExiste(autre));
  // The moved session now names the annual period while its neighbour still names its own, so
  // sessions were chosen by period and not moved in bulk.
  EXPECT_EQ(sessions.Donnees(sessionVisee).NumeroPeriodeNotation, annuelle);
  EXPECT_EQ(sessions.Donnees(sessionAutre).NumeroPeriodeNotation, autre);
}

// A peer deletes a login account by its Ident: the loaded base's service deletes that account,
// gives the pupil who held it a new initial account of its kind, and leaves the other pupil's.
TEST_F(ServicesApresLectureBase, APeerDeletesTheLoginAccountItNames) {
  // A pupil cannot be left without the account that was deleted, so the deletion has two effects,
  // one in the accounts' table and one in the pupils'. A second pupil with an account of the same
  // kind shows that only the holder is touched.
  essai::TEcoleDemoComplete demo(FVersion, 1, 3);
  CablerPuisLire(demo.Image());
  auto& eleves = TableDeBase<TXiEleve>(*FBase);
  auto& comptes = TableDeBase<TXiAuthentifiant>(*FBase);
  // The kind defaults to GAut_ENT, the kind deleted in this test; the pupil helper asks for the
  // other one by name.
  const auto compte = [&](const std::string& ALogin, TypeGenreAuthentifiant AGenre = GAut_ENT) {
    TypeAuthentifiant ligne = comptes.NouvelArticle();
    ligne.Login.Creer(ALogin);
    ligne.GenreAuthentifiant = AGenre;
    ligne.GenreConnexion = GConnex_Eleves;
    return comptes.Creer(ligne);
  };
  // Rows freed by deletions are taken again under new Idents, as in a base that has lived.
  for (int i = 0; i < 3; ++i) comptes.Supprimer(compte("ancien." + std::to_string(i)));
  // Takes the ENT account from the caller, which needs its number to delete it, and makes the
  // other account itself because nothing below refers to it.
  const auto eleve = [&](const std::string& ANom, uint32_t ACompte) {
    TypeEleve ligne = eleves.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroAuthentifiant = compte("essai." + ANom, GAut_Morvex);
    ligne.NumeroAuthentifiantENT = ACompte;
    return eleves.Creer(ligne);
  };
  // The accounts exist before the pupils, whose rows store their numbers. They are also the first
  // accounts made after the throwaway ones, so the one to delete takes a freed row.
  const uint32_t vise = compte("ent.martin"), autre = compte("ent.durand");
  const uint32_t martin = eleve("MARTIN", vise), durand = eleve("DURAND", autre);
  ASSERT_NE(static_cast<int64_t>(vise), comptes.Donnees(vise).Ident);
  // Creating and changing an account send the complete record, checked here on the local proxy.
  // The expected value is the address of a live table and cannot be null, so no prior check is
  // needed.
  for (const char* methode : {"Creer", "Modifier"})
    EXPECT_EQ(TableDeLaLigne(IServiceAuthentifiant::IID, methode, "AAuthentifiant"), &comptes)
        << methode;
  // The pupils' service that the deletion hands the holder to.
  ServirDepuisListeLocale({IServiceEleve::IID});

  // The peer names an account and nothing else; which pupil held it, and the new account given to
  // that pupil, are settled on the loaded base's side.
  const auto service = ServiceDuPair<IServiceAuthentifiant>(
      {{"Supprimer", "ANumeroAuthentifiant", "Compte"}}, {{"Compte", &comptes}});
  ASSERT_TRUE(service);
  service->Supprimer(vise);
  // Freed rows can be taken again, so this also says that the new account does not sit in the row
  // of the deleted one.
  EXPECT_FALSE(comptes.ArticleExiste(vise));
  // Read after the deletion: the pupil's row must by now name the new account, and the ASSERT that
  // follows makes sure that the number leads to a row before that row is read.
  const uint32_t nouveau = eleves.Donnees(martin).NumeroAuthentifiantENT;
  ASSERT_TRUE(comptes.ArticleExiste(nouveau));
  // The kind must be carried over, since the number is stored in the pupil's ENT field; an account
  // of another kind there would not fit the field.
  EXPECT_EQ(comptes.Donnees(nouveau).GenreAuthentifiant, GAut_ENT);
  // A different login shows a newly made account and not a copy of the deleted one under another
  // number.
  EXPECT_NE(comptes.Donnees(nouveau).Login.EnClair(), "ent.martin");
  EXPECT_EQ(eleves.Donnees(durand).NumeroAuthentifiantENT, autre);
  EXPECT_TRUE(comptes.ArticleExiste(autre));
}

}  // namespace
}  // namespace calvane
